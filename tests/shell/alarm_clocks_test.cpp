#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include <QTimeEdit>
#include <QToolButton>

#include "platform/sound.h"
#include "shell/alarm_clocks.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "support/fake_platform.h"

using namespace qv;

namespace {

AlarmRecord alarmAt(QDate date, QTime time, bool onDate, bool atTime, int sound = 0)
{
    AlarmRecord a;
    a.Year = date.year();
    a.Month = date.month();
    a.Day = date.day();
    a.Hours = time.hour();
    a.Minutes = time.minute();
    a.Seconds = time.second();
    a.AlarmOn = true;
    a.AlarmDate = onDate;
    a.AlarmTime = atTime;
    a.Sound = sound;
    return a;
}

const QDate June1(2015, 6, 1);
QDateTime at(int day, int h, int m, int s = 0) { return QDateTime(QDate(2015, 6, day), QTime(h, m, s)); }

class AlarmClockTest : public ::testing::Test {
protected:
    void SetUp() override { State().Options = Settings{}; }
    void TearDown() override { State().Options = Settings{}; }
    AlarmRecord& slot(int k) { return State().Options.AlarmSlots[std::size_t(k)]; }
    // Ticks every second from one moment to another.
    void tickEverySecond(TForm1& form, const QDateTime& from, const QDateTime& to)
    {
        for (QDateTime t = from; t <= to; t = t.addSecs(1)) {
            platform.clock.set(t);
            form.Timer1Timer(&form);
        }
    }
    test::FakePlatform platform;
};

} // namespace

TEST(AlarmDue, EachModeRingsOnceInTheStretchThatHoldsItsMoment)
{
    const AlarmRecord daily = alarmAt(June1, QTime(7, 30), false, true);
    const AlarmRecord dated = alarmAt(June1, QTime(7, 30), true, true);
    const AlarmRecord dayOnly = alarmAt(June1, QTime(), true, false);
    AlarmRecord off = daily;
    off.AlarmOn = false;
    AlarmRecord neither = daily;
    neither.AlarmTime = false;
    struct Case {
        const char* what;
        const AlarmRecord& alarm;
        QDateTime from, to;
        bool due;
    } cases[] = {
        {"daily, its second", daily, at(1, 7, 29, 59), at(1, 7, 30, 0), true},
        {"daily, the second after", daily, at(1, 7, 30, 0), at(1, 7, 30, 1), false},
        {"daily, the next day", daily, at(2, 7, 29, 59), at(2, 7, 30, 0), true},
        {"daily, asleep over it", daily, at(1, 6, 0), at(1, 9, 0), true},
        {"daily, asleep two days", daily, at(1, 8, 0), at(3, 6, 0), true},
        {"daily, clock set back past it", daily, at(1, 7, 31), at(1, 7, 29), false},
        {"dated, its moment", dated, at(1, 7, 29, 59), at(1, 7, 30, 0), true},
        {"dated, a day later", dated, at(2, 7, 29, 59), at(2, 7, 30, 0), false},
        {"dated, asleep over it", dated, at(1, 7, 0), at(2, 7, 0), true},
        {"dated, clock set back past it", dated, at(1, 8, 0), at(1, 7, 0), false},
        {"day only, any tick of its day", dayOnly, at(1, 15, 0, 0), at(1, 15, 0, 1), true},
        {"day only, asleep over the whole day", dayOnly, QDateTime(QDate(2015, 5, 31), QTime(23, 0)), at(2, 1, 0), true},
        {"day only, the day after", dayOnly, at(2, 9, 0, 0), at(2, 9, 0, 1), false},
        {"switched off", off, at(1, 7, 29, 59), at(1, 7, 30, 0), false},
        {"neither date nor time", neither, at(1, 7, 29, 59), at(1, 7, 30, 0), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AlarmDue(c.alarm, c.from, c.to), c.due) << c.what;
}

TEST(AlarmDue, SnoozeCarriesIntoTheHourAndPastMidnight)
{
    struct Case {
        QTime before;
        int minutes;
        QTime after;
    } cases[] = {{QTime(23, 58, 0), 5, QTime(0, 3, 0)}, {QTime(10, 55, 30), 10, QTime(11, 5, 30)},
                 {QTime(7, 0, 0), 5, QTime(7, 5, 0)}};
    for (const Case& c : cases) {
        AlarmRecord a = alarmAt(June1, c.before, false, true);
        SnoozeAlarm(a, c.minutes);
        EXPECT_EQ(QTime(a.Hours, a.Minutes, a.Seconds), c.after) << c.before.toString().toStdString();
        EXPECT_EQ(QDate(a.Year, a.Month, a.Day), June1);
    }
}

TEST_F(AlarmClockTest, ADailyAlarmRingsOnceAtItsSecondAndSnoozeRingsItAgain)
{
    ASSERT_TRUE(platform.copyData({"Sounds"}));
    TForm1 form;
    slot(2) = alarmAt(June1, QTime(7, 30), false, true, 0);
    platform.clock.set(at(1, 7, 29, 50));
    form.heartbeat().Start(platform.clock.now());
    platform.messages.answers = {mrRetry};  // "Snooze 5"
    tickEverySecond(form, at(1, 7, 29, 51), at(1, 7, 30, 10));
    ASSERT_EQ(platform.messages.shown.size(), 1);
    const MessageRequest& ring = platform.messages.shown.front();
    EXPECT_EQ(ring.text, DefaultAlarmNote);
    EXPECT_EQ(ring.kind, MessageKind::Information);
    EXPECT_EQ(ring.buttonCaptions, (QStringList{"Cancel", "Snooze 5", "Snooze 10"}));
    EXPECT_EQ(slot(2).Note, DefaultAlarmNote) << "the default note is kept";
    ASSERT_EQ(platform.sound.played.size(), 1);
    EXPECT_EQ(platform.sound.played.front().path, platform.path("Sounds\\NOTIFY.WAV"));
    EXPECT_EQ(QTime(slot(2).Hours, slot(2).Minutes, slot(2).Seconds), QTime(7, 35));

    platform.messages.answers = {mrAbort};  // "Cancel"
    tickEverySecond(form, at(1, 7, 30, 11), at(1, 7, 36, 0));
    EXPECT_EQ(platform.messages.shown.size(), 2);
    EXPECT_EQ(QTime(slot(2).Hours, slot(2).Minutes, slot(2).Seconds), QTime(7, 35)) << "Cancel keeps the time";
    EXPECT_TRUE(slot(2).AlarmOn);
}

TEST_F(AlarmClockTest, AJumpForwardOverTheMomentRingsOnceAndAJumpBackRingsNothing)
{
    TForm1 form;
    slot(1) = alarmAt(June1, QTime(7, 30), false, true, 3);  // no sound
    slot(3) = alarmAt(June1, QTime(7, 30), true, true, 3);
    platform.messages.answers = {mrAbort, mrAbort};
    platform.clock.set(at(1, 7, 0));
    form.CheckAlarms();
    platform.clock.set(at(1, 9, 15));  // woken from a suspend
    form.CheckAlarms();
    EXPECT_EQ(platform.messages.shown.size(), 2) << "each alarm once";
    platform.clock.set(at(1, 9, 15, 1));
    form.CheckAlarms();
    EXPECT_EQ(platform.messages.shown.size(), 2);

    platform.clock.set(at(1, 7, 0));  // the clock set back past both moments
    form.CheckAlarms();
    EXPECT_EQ(platform.messages.shown.size(), 2);
}

TEST_F(AlarmClockTest, ADayAlarmRingsAtTheFirstTickOfItsDayAndSwitchesItselfOff)
{
    TForm1 form;
    form.createSoundAndAlarmControls();
    slot(1) = alarmAt(June1, QTime(), true, false, 4);  // the looping alarm sound
    slot(1).Note = "Dentist";
    form.SelectedAlarmSlot = 1;
    form.JvToolButton54->setChecked(true);
    platform.clock.set(at(1, 16, 20, 5));
    form.CheckAlarms();
    ASSERT_EQ(platform.messages.shown.size(), 1);
    EXPECT_EQ(platform.messages.shown.front().text, "Dentist");
    EXPECT_EQ(platform.messages.shown.front().buttons, mbOK);
    EXPECT_FALSE(slot(1).AlarmOn);
    EXPECT_FALSE(form.JvToolButton54->isChecked()) << "the editor shows it off";
    ASSERT_EQ(platform.sound.played.size(), 1);
    EXPECT_EQ(platform.sound.played.front().mode, SoundMode::Loop);
    EXPECT_EQ(platform.sound.stops, 1) << "the loop ends with the message";
    platform.clock.set(at(1, 16, 20, 6));
    form.CheckAlarms();
    EXPECT_EQ(platform.messages.shown.size(), 1);
}

TEST_F(AlarmClockTest, ASnoozeOfTheShownAlarmMovesTheEditorsTime)
{
    TForm1 form;
    form.createSoundAndAlarmControls();
    slot(4) = alarmAt(June1, QTime(23, 58), false, true, 3);
    form.SelectedAlarmSlot = 4;
    platform.messages.answers = {mrIgnore};  // "Snooze 10"
    platform.clock.set(at(1, 23, 57, 59));
    form.CheckAlarms();
    platform.clock.set(at(1, 23, 58, 0));
    form.CheckAlarms();
    ASSERT_EQ(platform.messages.shown.size(), 1);
    EXPECT_EQ(QTime(slot(4).Hours, slot(4).Minutes), QTime(0, 8));
    EXPECT_EQ(form.JvDateTimePicker5->time(), QTime(0, 8));
}

// The first heartbeat rings a day alarm; its box stays open while the clock
// passes a second alarm's moment. That alarm rings when the box closes, once;
// one whose moment came before the program started never rings.
TEST_F(AlarmClockTest, AnAlarmWhoseMomentPassesUnderTheFirstTicksBoxRingsWhenItCloses)
{
    struct Case {
        const char* name;
        QTime moment;     // of the second alarm; the first tick is at 16:20:05
        bool onDate;      // the second alarm has today's date as well
        bool rings;
    };
    const Case cases[] = {
        {"time only, passed while the box was open", QTime(16, 21), false, true},
        {"date and time, passed while the box was open", QTime(16, 21), true, true},
        {"time only, passed before the start", QTime(16, 19), false, false},
        {"date and time, passed before the start", QTime(16, 19), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        State().Options = Settings{};
        TForm1 form;
        slot(2) = alarmAt(June1, QTime(), true, false);
        slot(2).Note = "Dentist";
        slot(3) = alarmAt(June1, c.moment, c.onDate, true, 4);
        slot(3).Note = "Train";
        struct ClockPassesWhileShown : RecordingMessageBoxes {
            TestClock* clock = nullptr;
            ModalResult present(const MessageRequest& r) override
            {
                if (r.text == "Dentist")
                    clock->set(at(1, 16, 21, 30));  // the user comes back to the box
                return RecordingMessageBoxes::present(r);
            }
        } boxes;
        boxes.clock = &platform.clock;
        boxes.answers = {mrOk, mrAbort};
        services().messages = &boxes;
        platform.clock.set(at(1, 16, 20, 4));
        form.heartbeat().Start(platform.clock.now());
        platform.clock.set(at(1, 16, 20, 5));
        form.Timer1Timer(&form);
        const QStringList expected = c.rings ? QStringList{"Dentist", "Train"} : QStringList{"Dentist"};
        EXPECT_EQ(boxes.texts(), expected) << "when the first box closes";
        tickEverySecond(form, at(1, 16, 21, 31), at(1, 16, 21, 33));
        EXPECT_EQ(boxes.texts(), expected) << "never twice, nothing later";
        services().messages = &platform.messages;
    }
}

// A box earlier in the first tick (the net's about a damaged file, say) held
// the tick past an alarm's moment: the alarm rings when the tick comes to the
// alarms, once; one whose moment came before the tick never rings.
TEST_F(AlarmClockTest, AnAlarmWhoseMomentPassesUnderAnEarlierBoxOfTheFirstTickRings)
{
    TForm1 form;
    slot(3) = alarmAt(June1, QTime(16, 21), false, true, 3);
    slot(3).Note = "Train";
    slot(4) = alarmAt(June1, QTime(16, 19), false, true, 3);
    slot(4).Note = "Before the start";
    platform.messages.answers = {mrAbort};
    platform.clock.set(at(1, 16, 21, 30));  // the earlier box has closed
    form.CheckAlarms(at(1, 16, 20, 5));     // in the tick that began before it
    EXPECT_EQ(platform.messages.texts(), QStringList{"Train"});
    platform.clock.set(at(1, 16, 21, 31));
    form.CheckAlarms(at(1, 16, 21, 31));
    EXPECT_EQ(platform.messages.texts(), QStringList{"Train"});
}

// A step of the first tick before the alarms holds it, as a box there does:
// the timer's ticks come meanwhile and are skipped while the clock passes an
// alarm's moment. Those skipped ticks leave the tick's own moment alone: the
// alarm rings when the tick comes to the alarms, once; one whose moment came
// before the start never rings.
TEST_F(AlarmClockTest, AnAlarmRingsWhoseMomentPassesWhileSkippedTicksComeUnderTheFirstTick)
{
    TForm1 form;
    slot(3) = alarmAt(June1, QTime(17, 1), false, true, 3);
    slot(3).Note = "Train";
    slot(4) = alarmAt(June1, QTime(16, 59), false, true, 3);
    slot(4).Note = "Before the start";
    // The hourly chime is the step that holds the tick here.
    struct HeldByTheChime : RecordingSound {
        std::function<void()> hold;
        bool play(const QString& path, SoundMode mode) override
        {
            if (const std::function<void()> held = std::exchange(hold, {}))
                held();
            return RecordingSound::play(path, mode);
        }
    } sound;
    sound.hold = [&] { tickEverySecond(form, at(1, 17, 0, 1), at(1, 17, 1, 30)); };
    services().sound = &sound;
    platform.messages.answers = {mrAbort};
    platform.clock.set(at(1, 16, 59, 59));
    form.heartbeat().Start(platform.clock.now());
    platform.clock.set(at(1, 17, 0, 0));
    form.Timer1Timer(&form);
    EXPECT_FALSE(sound.played.isEmpty()) << "the chime held the tick";
    EXPECT_EQ(platform.messages.texts(), QStringList{"Train"});
    tickEverySecond(form, at(1, 17, 1, 31), at(1, 17, 1, 33));
    EXPECT_EQ(platform.messages.texts(), QStringList{"Train"}) << "never twice";
    services().sound = &platform.sound;
}

// An alarm switched off and on again is checked from when it came back on:
// its moment while it was off never rings; a moment after it rings once.
TEST_F(AlarmClockTest, AnAlarmSwitchedOffRingsNothingOfTheTimeItWasOff)
{
    struct Case {
        const char* name;
        QTime backOn;
        int rings;
    };
    const Case cases[] = {
        {"back on after its moment", QTime(8, 59, 58), 0},
        {"back on before its moment", QTime(7, 59, 58), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TForm1 form;
        slot(1) = alarmAt(June1, QTime(8, 0), false, true, 3);
        platform.messages.clear();
        platform.messages.answers = {mrAbort};
        const auto checkAt = [&](const QDateTime& t) {
            platform.clock.set(t);
            form.CheckAlarms(t);
        };
        checkAt(at(1, 7, 0, 0));
        slot(1).AlarmOn = false;  // the editor's "On" released
        checkAt(at(1, 7, 0, 1));
        slot(1).AlarmOn = true;
        for (QDateTime t = at(1, c.backOn.hour(), c.backOn.minute(), c.backOn.second()); t <= at(1, 9, 0, 1);
             t = t.addSecs(1))
            checkAt(t);
        EXPECT_EQ(platform.messages.shown.size(), c.rings);
    }
}
