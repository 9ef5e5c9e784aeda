/*
 * Drives the main form's sound lists, chime and alarm controls against a FakePlatform that copies
 * the Sounds data into a work folder and records what is played, what messages appear and what the
 * clock reads. ChimeSoundItems and AlarmSoundItems build lists whose optional entries appear only
 * when their wave files exist. Each item keeps its own value when earlier items drop out, and
 * ChimeKind, alarm records and combo box data all use these values rather than list positions.
 * State() is one shared object read and written by both the tests and the form, so the fixture
 * resets its Options before and after each test. The alarm editor tests first call FillSoundLists
 * and a start method, then change widgets and check that only the alarm slot shown (and, for the
 * sound, slot 0) takes the change.
 */
#include <tuple>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QCheckBox>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QSet>
#include <QTimeEdit>
#include <QToolButton>

#include "shell/alarm_time_format.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/sound_lists.h"
#include "support/fake_platform.h"

using namespace qv;

namespace {

// Reduces items to their captions so that whole lists can be compared as QStringList in one
// expectation.
QStringList captions(const QList<SoundItem>& items)
{
    QStringList list;
    for (const SoundItem& item : items)
        list.append(item.Caption);
    return list;
}

// Lists the combo box texts in order, so a caption's position in the box can be found with
// indexOf.
QStringList comboItems(const QComboBox* box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list.append(box->itemText(i));
    return list;
}

// Copies the Sounds folder so the list builders find their wave files. Options are reset because
// State() outlives each test and is shared with every form made.
class SoundListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(platform.copyData({"Sounds"}));
        State().Options = Settings{};
    }
    void TearDown() override { State().Options = Settings{}; }
    // Deletes sound files from this fixture's copy; each name is joined to "Sounds\\" as
    // platform.path takes it.
    void remove(const QStringList& files)
    {
        for (const QString& file : files)
            ASSERT_TRUE(QFile::remove(platform.path("Sounds\\" + file))) << file.toStdString();
    }

    test::FakePlatform platform;
};

} // namespace

// The fixed entries appear in every case. Each optional entry appears, in its set order, only if
// its file is present. For example, without BIG BEN.WAV the chimes end Grandfather, Chime No 2,
// and without all four alarm files nothing lies between the fixed alarms and the PC actions.
TEST_F(SoundListTest, OptionalSoundsAreListedOnlyWhenTheirFilesExist)
{
    const QStringList fixedChimes = {"Chime", "Cuckoo", "None", "User Sound", "Random Chime"};
    const QStringList fixedAlarms = {"Notify", "Drum Roll", "User Sound", "None"};
    const QStringList pcActions = {"Shut Down PC", "Hibernate PC", "Log Off PC"};
    struct Case {
        QStringList missing;
        QStringList chimes;  // after the fixed ones
        QStringList alarms;  // between the fixed ones and the computer actions
    } cases[] = {
        {{}, {"Grandfather", "Big Ben", "Chime No 2"}, {"Alarm", "Laser Beam", "Honk", "Rooster"}},
        {{"BIG BEN.WAV"}, {"Grandfather", "Chime No 2"}, {"Alarm", "Laser Beam", "Honk", "Rooster"}},
        {{"GRANDFATHER.WAV", "CHIME2.WAV", "LASER.WAV"}, {"Big Ben"}, {"Alarm", "Honk", "Rooster"}},
        {{"ALARM.WAV", "LASER.WAV", "HONK.WAV", "ROOSTER.WAV"},
         {"Grandfather", "Big Ben", "Chime No 2"},
         {}},
    };
    for (const Case& c : cases) {
        // A new platform is used for each case because files removed by an earlier case are not
        // copied back.
        test::FakePlatform fresh;
        ASSERT_TRUE(fresh.copyData({"Sounds"}));
        for (const QString& file : c.missing)
            ASSERT_TRUE(QFile::remove(fresh.path("Sounds\\" + file)));
        EXPECT_EQ(captions(ChimeSoundItems(fresh.workFolder())), fixedChimes + c.chimes) << c.missing.join(",").toStdString();
        EXPECT_EQ(captions(AlarmSoundItems(fresh.workFolder())), fixedAlarms + c.alarms + pcActions)
            << c.missing.join(",").toStdString();
    }
}

// Chime values run Chime 0 to Chime No 2 at 7, and alarm values run Notify 0 to Rooster 7, then
// the PC actions 8 to 10. Items keep these values when earlier ones drop out: with Big Ben gone,
// Chime No 2 sits at position 6 but is still 7.
TEST_F(SoundListTest, MissingSoundsMoveLaterItemsUpButKeepTheirValues)
{
    remove({"BIG BEN.WAV", "ALARM.WAV", "LASER.WAV", "HONK.WAV", "ROOSTER.WAV"});
    const QList<SoundItem> chimes = ChimeSoundItems(platform.workFolder());
    ASSERT_EQ(chimes.size(), 7);
    EXPECT_EQ(chimes[6], (SoundItem{"Chime No 2", 7}));
    const QList<SoundItem> alarms = AlarmSoundItems(platform.workFolder());
    ASSERT_EQ(alarms.size(), 7);
    EXPECT_EQ(alarms[4], (SoundItem{"Shut Down PC", 8}));
    EXPECT_EQ(alarms[6], (SoundItem{"Log Off PC", 10}));

    // The form's boxes are filled from the same lists, so positions in the box match list
    // positions, not values.
    TForm1 form;
    form.FillSoundLists();
    EXPECT_EQ(comboItems(form.ChimeComboBox).indexOf("Chime No 2"), 6);
    EXPECT_EQ(comboItems(form.ComboBox9).indexOf("Shut Down PC"), 4);
}

// With BIG BEN.WAV removed, kind 6 has no item and the box shows an empty current text. Only kind
// 3, the user sound, enables the New button.
TEST_F(SoundListTest, TheChimeKindSelectsItsItemAndOnlyTheUserSoundEnablesNew)
{
    remove({"BIG BEN.WAV"});
    struct Case {
        int kind;
        QString item;  // "" when the kind's item is missing
        bool newEnabled;
    } cases[] = {
        {0, "Chime", false}, {2, "None", false}, {3, "User Sound", true},
        {4, "Random Chime", false}, {6, "", false}, {7, "Chime No 2", false},
    };
    // One form is reused for all cases, so each call to ApplyChimeSettingAtStart must set the box
    // and button again from ChimeKind alone.
    TForm1 form;
    form.FillSoundLists();
    for (const Case& c : cases) {
        State().Options.ChimeKind = c.kind;
        form.ApplyChimeSettingAtStart();
        EXPECT_EQ(form.ChimeComboBox->currentText(), c.item) << c.kind;
        EXPECT_EQ(form.SoundButton->isEnabled(), c.newEnabled) << c.kind;
        EXPECT_EQ(State().Options.ChimeKind, c.kind) << "showing the setting does not change it";
    }
    // Choosing "Chime No 2" (item 6 here) gives kind 7, not 6.
    form.ChimeComboBox->setCurrentIndex(6);
    EXPECT_EQ(State().Options.ChimeKind, 7);
    EXPECT_FALSE(form.SoundButton->isEnabled());
    // Position 3 holds User Sound, whose value is also 3, and picking it enables New again.
    form.ChimeComboBox->setCurrentIndex(3);
    EXPECT_EQ(State().Options.ChimeKind, 3);
    EXPECT_TRUE(form.SoundButton->isEnabled());
}

// The heartbeat starts at 12:59:58, and the form is ticked every second up to 15:00:01 with the
// 15:00:00 tick left out. The expected two plays match the two exact hour ticks, 13:00:00 and
// 14:00:00. Kind 4, the random chime, is tested apart, since its sound is not fixed.
TEST_F(SoundListTest, TheChimeSoundsOnceAtEachFullHourOnly)
{
    TForm1 form;
    struct Case {
        int kind;
        QString userPath;
        QString played;  // "" = nothing
    } cases[] = {
        {0, "", "Sounds\\CHIME.WAV"}, {1, "", "Sounds\\CUCKOO.WAV"},   {2, "", ""},
        {3, "/home/me/bell.wav", "/home/me/bell.wav"},              {5, "", "Sounds\\GRANDFATHER.WAV"},
        {6, "", "Sounds\\BIG BEN.WAV"}, {7, "", "Sounds\\CHIME2.WAV"},
    };
    const QDate day(2015, 6, 1);
    for (const Case& c : cases) {
        State().Options.ChimeKind = c.kind;
        State().Options.ChimeSoundPath = c.userPath;
        platform.sound.played.clear();
        platform.clock.set(QDateTime(day, QTime(12, 59, 58)));
        form.heartbeat().Start(platform.clock.now());
        // Every second over two full hours; the tick of 15:00:00 comes late, at 15:00:01.
        for (QDateTime t = QDateTime(day, QTime(12, 59, 59)); t <= QDateTime(day, QTime(15, 0, 1)); t = t.addSecs(1)) {
            if (t.time() == QTime(15, 0, 0))
                continue;
            platform.clock.set(t);
            form.Timer1Timer(&form);
        }
        QStringList expected;
        if (!c.played.isEmpty()) {
            // The user sound plays from the path stored in Options as it stands; every other chime
            // plays from the work folder's Sounds folder.
            const QString path = c.kind == ChimeUserSound ? c.played : platform.path(c.played);
            expected = {path, path};
        }
        QStringList played;
        for (const RecordingSound::Played& p : platform.sound.played) {
            played.append(p.path);
            // Each chime must be played asynchronously.
            EXPECT_EQ(p.mode, SoundMode::Asynchronous);
        }
        EXPECT_EQ(played, expected) << c.kind;
    }
}

// For the random kind, draws are taken until one is neither None (2) nor the random kind (4). With
// 2, 4, 4, 2, 6 all five draws are used and 6 is returned. Any other kind is returned as it is,
// whatever the draw gives.
TEST_F(SoundListTest, TheRandomChimeDrawsUntilASoundAndThePreviewPlaysTheSame)
{
    // Draws of "None" and of the random pick itself are passed over.
    QList<int> draws = {2, 4, 4, 2, 6};
    EXPECT_EQ(ChimeKindToPlay(ChimeRandom, [&] { return draws.takeFirst(); }), 6);
    EXPECT_TRUE(draws.isEmpty());
    EXPECT_EQ(ChimeKindToPlay(1, [] { return 0; }), 1);

    TForm1 form;
    State().Options.ChimeKind = ChimeRandom;
    State().Options.ChimeSoundPath = "/home/me/bell.wav";
    // The six sounds a random chime can reach are every chime kind but None and Random, with the
    // user sound taken from ChimeSoundPath.
    const QStringList possible = {platform.path("Sounds\\CHIME.WAV"),       platform.path("Sounds\\CUCKOO.WAV"),
                                  "/home/me/bell.wav",                       platform.path("Sounds\\GRANDFATHER.WAV"),
                                  platform.path("Sounds\\BIG BEN.WAV"), platform.path("Sounds\\CHIME2.WAV")};
    QSet<QString> heard;
    // Two hundred presses of the preview button make two hundred plays. The test expects all six
    // sounds among them, which it takes to be near certain rather than guaranteed.
    for (int i = 0; i < 200; ++i)
        form.JvImgBtn8Click(form.JvImgBtn8);
    ASSERT_EQ(platform.sound.played.size(), 200);
    for (const RecordingSound::Played& p : platform.sound.played) {
        EXPECT_TRUE(possible.contains(p.path)) << p.path.toStdString();
        heard.insert(p.path);
    }
    EXPECT_EQ(heard.size(), possible.size()) << "200 draws reach every one of the six sounds";

    // With the kind set to None, the preview plays nothing.
    State().Options.ChimeKind = ChimeNone;
    platform.sound.played.clear();
    form.JvImgBtn8Click(form.JvImgBtn8);
    EXPECT_TRUE(platform.sound.played.isEmpty());
}

// OpenDialog2 is replaced with a lambda that records the folder it is opened in and returns
// answer, where an empty string stands for Cancel. A cancel changes nothing. A .txt file is
// refused with one message and leaves the kind and path alone. ".MID" in capitals is accepted, so
// the check does not depend on case, and no second message appears.
TEST_F(SoundListTest, NewTakesAWaveOrMidiFileAndRefusesOthers)
{
    TForm1 form;
    form.createSoundAndAlarmControls();
    QString answer;
    QString openedIn;
    form.OpenDialog2 = [&](const QString& folder) {
        openedIn = folder;
        return answer;
    };
    State().Options.ChimeKind = 0;
    answer = "";  // cancelled
    form.SoundButtonClick(form.SoundButton);
    EXPECT_EQ(openedIn, platform.path("Sounds"));
    answer = "/home/me/notes.txt";
    form.SoundButtonClick(form.SoundButton);
    EXPECT_EQ(platform.messages.texts(), QStringList{"Not a recognized file type!"});
    EXPECT_EQ(State().Options.ChimeKind, 0);
    EXPECT_TRUE(State().Options.ChimeSoundPath.isEmpty());
    answer = "/home/me/Organ.MID";
    form.SoundButtonClick(form.SoundButton);
    EXPECT_EQ(State().Options.ChimeKind, ChimeUserSound);
    EXPECT_EQ(State().Options.ChimeSoundPath, answer);
    EXPECT_EQ(platform.messages.texts().size(), 1);
}

// Slot 0 supplies the date, time, sound and check boxes, but the On button follows slot 1. The
// file button is enabled only for sound 2, the alarm user sound. Each picker is enabled only when
// alarm one is on and its own check is set: case 2 enables only the date and case 4 only the time.
TEST_F(SoundListTest, TheMainAlarmAtStartFollowsSlotZeroWithTheOnButtonOfAlarmOne)
{
    struct Case {
        int sound;
        bool alarmDate, alarmTime, alarmOneOn;
        bool fileButton, dateEnabled, timeEnabled;
    } cases[] = {
        {2, true, true, true, true, true, true},
        {3, true, false, true, false, true, false},
        {2, true, true, false, true, false, false},
        {0, false, true, true, false, false, true},
    };
    TForm1 form;
    form.FillSoundLists();
    for (const Case& c : cases) {
        AlarmRecord& main = State().Options.AlarmSlots[0];
        main = AlarmRecord{};
        main.Day = 24, main.Month = 12, main.Year = 2026;
        main.Hours = 7, main.Minutes = 30, main.Seconds = 15;
        main.Sound = c.sound;
        main.AlarmDate = c.alarmDate;
        main.AlarmTime = c.alarmTime;
        main.AlarmOn = !c.alarmOneOn;  // slot 0's own switch is not the one shown
        State().Options.AlarmSlots[1].AlarmOn = c.alarmOneOn;
        form.ShowMainAlarmAtStart();
        EXPECT_EQ(form.DateTimePicker4->date(), QDate(2026, 12, 24));
        EXPECT_EQ(form.JvDateTimePicker5->time(), QTime(7, 30, 15));
        EXPECT_EQ(form.ComboBox9->currentData().toInt(), c.sound);
        EXPECT_EQ(form.DateCheck->isChecked(), c.alarmDate);
        EXPECT_EQ(form.TimeCheck->isChecked(), c.alarmTime);
        EXPECT_EQ(form.JvToolButton59->isEnabled(), c.fileButton) << c.sound;
        EXPECT_EQ(form.JvToolButton54->isChecked(), c.alarmOneOn);
        EXPECT_EQ(form.DateTimePicker4->isEnabled(), c.dateEnabled);
        EXPECT_EQ(form.JvDateTimePicker5->isEnabled(), c.timeEnabled);
        // Showing changes no alarm.
        EXPECT_EQ(State().Options.AlarmSlots[1].AlarmOn, c.alarmOneOn);
        EXPECT_EQ(main.AlarmOn, !c.alarmOneOn);
    }
}

// Label371 shows TimesUsed, 42 here.
TEST_F(SoundListTest, TheStartShowsAlarmOneAndTheEditorChangesOnlyTheShownAlarm)
{
    remove({"ALARM.WAV"});  // "Laser Beam" is item 4, value 5
    State().Options.TimesUsed = 42;
    AlarmRecord& one = State().Options.AlarmSlots[1];
    one.Day = 1, one.Month = 6, one.Year = 2027, one.Hours = 6, one.Minutes = 45, one.Seconds = 0;
    one.Sound = 1, one.AlarmTime = true, one.AlarmOn = true;
    const AlarmRecord two = State().Options.AlarmSlots[2];
    TForm1 form;
    form.FillSoundLists();
    form.ShowAlarmOneAtStart();
    EXPECT_EQ(form.Label371->text(), "42");
    // The start counter waits hidden on the About page (a right click on
    // its system line shows it), not beside the alarm's "Test" button.
    EXPECT_EQ(form.Label371->parentWidget(), form.AboutTabSheet);
    EXPECT_TRUE(form.Label371->isHidden());
    EXPECT_TRUE(form.JvAlarm1Button->isChecked());
    EXPECT_EQ(form.SelectedAlarmSlot, 1);
    EXPECT_EQ(form.DateTimePicker4->date(), QDate(2027, 6, 1));
    EXPECT_EQ(form.JvDateTimePicker5->time(), QTime(6, 45));
    EXPECT_EQ(form.ComboBox9->currentText(), "Drum Roll");
    EXPECT_FALSE(form.DateTimePicker4->isEnabled());
    EXPECT_TRUE(form.JvDateTimePicker5->isEnabled());

    // Position 4 selects value 5, which is written to the shown slot 1 and also to slot 0.
    form.ComboBox9->setCurrentIndex(4);
    EXPECT_EQ(one.Sound, 5);
    EXPECT_EQ(State().Options.AlarmSlots[0].Sound, 5);
    form.JvDateTimePicker5->setTime(QTime(7, 0, 30));
    EXPECT_EQ(std::tuple(one.Hours, one.Minutes, one.Seconds), std::tuple(7, 0, 30));
    // Checking Date enables the date picker while the alarm is on, so setDate can then reach the
    // record.
    form.DateCheck->setChecked(true);
    EXPECT_TRUE(one.AlarmDate);
    EXPECT_TRUE(form.DateTimePicker4->isEnabled());
    form.DateTimePicker4->setDate(QDate(2027, 7, 2));
    EXPECT_EQ(std::tuple(one.Year, one.Month, one.Day), std::tuple(2027, 7, 2));
    // Switching the alarm off disables both pickers, and slot 2 still equals the copy taken before
    // any change.
    form.JvToolButton54->setChecked(false);
    EXPECT_FALSE(one.AlarmOn);
    EXPECT_FALSE(form.DateTimePicker4->isEnabled());
    EXPECT_FALSE(form.JvDateTimePicker5->isEnabled());
    EXPECT_EQ(State().Options.AlarmSlots[2], two);

    // The test button plays the chosen sound of the work folder.
    form.JvBitBtn23Click(form.JvBitBtn23);
    ASSERT_EQ(platform.sound.played.size(), 1);
    // Value 5 is Laser Beam, so the test button plays LASER.WAV from the work folder.
    EXPECT_EQ(platform.sound.played[0].path, platform.path("Sounds\\LASER.WAV"));
    EXPECT_EQ(platform.sound.played[0].mode, SoundMode::Asynchronous);

    // Another alarm shown: its own values, and the first keeps its changes.
    form.JvAlarm2Button->click();
    EXPECT_EQ(form.SelectedAlarmSlot, 2);
    EXPECT_FALSE(form.JvToolButton54->isChecked());
    EXPECT_EQ(one.Sound, 5);
}

// The alarm time reads as the clock does, 24 hours or 12 with AM/PM, and
// digits typed into its hour change the alarm's hour.
TEST_F(SoundListTest, TheAlarmTimeFollowsTheClockFormAndTakesTypedDigits)
{
    AlarmRecord& one = State().Options.AlarmSlots[1];
    one.Hours = 7, one.Minutes = 0, one.Seconds = 0, one.AlarmTime = true, one.AlarmOn = true;
    State().Home.Use24HourClock = true;
    TForm1 form;
    form.FillSoundLists();
    form.ShowAlarmOneAtStart();
    // The format is applied by this call, not by watching Use24HourClock, so each change of the
    // setting is followed by a call.
    ApplyClockFormatToAlarmTime(form.JvDateTimePicker5, State().Home.Use24HourClock);
    QTimeEdit& time = *form.JvDateTimePicker5;
    EXPECT_EQ(time.text(), "07:00:00");
    State().Home.Use24HourClock = false;
    ApplyClockFormatToAlarmTime(form.JvDateTimePicker5, State().Home.Use24HourClock);
    EXPECT_EQ(time.text(), "07:00:00 AM");
    State().Home.Use24HourClock = true;
    ApplyClockFormatToAlarmTime(form.JvDateTimePicker5, State().Home.Use24HourClock);

    ASSERT_TRUE(time.isEnabled());
    // With the hour section current and selected, the typed 1 and 9 replace the hour and make 19
    // in 24-hour form. The change also passes through to slot 1's Hours.
    time.setCurrentSection(QDateTimeEdit::HourSection);
    time.setSelectedSection(QDateTimeEdit::HourSection);
    for (const char digit : {'1', '9'}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + (digit - '0'), Qt::NoModifier, QString(QChar(digit)));
        QApplication::sendEvent(&time, &press);
    }
    EXPECT_EQ(time.time().hour(), 19);
    EXPECT_EQ(one.Hours, 19);
}

TEST_F(SoundListTest, TheUserSoundNoteAndLabelsChangeTheShownAlarm)
{
    // The fixed clock gives the Date and Time labels known values to put into the pickers: 4 March
    // 2027 at 08:15:20.
    platform.clock.set(QDateTime(QDate(2027, 3, 4), QTime(8, 15, 20)));
    TForm1 form;
    form.FillSoundLists();
    form.ShowAlarmOneAtStart();
    form.JvAlarm3Button->click();
    ASSERT_EQ(form.SelectedAlarmSlot, 3);
    AlarmRecord& three = State().Options.AlarmSlots[3];

    // The user sound: the box's sound and the file; another extension is refused.
    form.ComboBox9->setCurrentIndex(form.ComboBox9->findData(AlarmUserSound));
    QString answer = "/home/me/bell.txt";
    form.OpenDialog2 = [&](const QString&) { return answer; };
    // Path is cleared first so that the refused .txt answer can be seen to leave it empty.
    three.Path.clear();
    form.JvToolButton59->click();
    EXPECT_EQ(platform.messages.texts(), QStringList{"Not a recognized file type!"});
    EXPECT_TRUE(three.Path.isEmpty());
    answer = "/home/me/bell.wav";
    form.JvToolButton59->click();
    EXPECT_EQ(three.Path, answer);
    EXPECT_EQ(three.Sound, AlarmUserSound);
    EXPECT_TRUE(State().Options.AlarmSlots[1].Path.isEmpty()) << "only the shown alarm";

    // The note: the alarm's text is offered, Cancel keeps it.
    three.Note = "Old";
    QString offered;
    std::optional<QString> reply = QStringLiteral("Dentist at nine");
    // The third argument is the text offered for editing. A std::nullopt reply stands for Cancel
    // and leaves the note unchanged.
    form.AlarmNoteInput = [&](const QString&, const QString&, const QString& text) {
        offered = text;
        return reply;
    };
    form.JvBitBtn22->click();
    EXPECT_EQ(offered, "Old");
    EXPECT_EQ(three.Note, "Dentist at nine");
    reply.reset();
    form.JvBitBtn22->click();
    EXPECT_EQ(three.Note, "Dentist at nine");

    // "Date" and "Time": today and now into the pickers, and so into the alarm.
    form.JvToolButton54->setChecked(true);
    // A left click on the Date label puts today into the date picker, and from there into slot 3.
    // A click on the Time label does the same with the current time.
    form.Label345MouseDown(Qt::LeftButton);
    EXPECT_EQ(form.DateTimePicker4->date(), QDate(2027, 3, 4));
    EXPECT_EQ(std::tuple(three.Year, three.Month, three.Day), std::tuple(2027, 3, 4));
    form.Label344MouseDown(Qt::LeftButton);
    EXPECT_EQ(std::tuple(three.Hours, three.Minutes, three.Seconds), std::tuple(8, 15, 20));
    // Both labels keep their captions after being clicked.
    EXPECT_EQ(form.Label345->text(), "Date");
    EXPECT_EQ(form.Label344->text(), "Time");
}
