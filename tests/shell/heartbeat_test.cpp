/*
 * Drives Heartbeat::Tick over simulated time through Rig, one call per second, with RecordingSteps
 * taking the place of every outside step. RecordingSteps records by name each step the beat asks
 * for, returns scripted results such as weather and update-check outcomes, and collects the texts,
 * icons and downloads handed to it. Each test then checks those records and the fields the beat
 * leaves in AppState: day change, clock jumps, the update check and clock sync, the weather
 * schedule, re-entry, chimes, sky state and tray icon, captions, daylight saving and the taskbar.
 * FormatClockText's patterns are checked on their own at the end.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "shell/app_state.h"
#include "shell/clock_texts.h"
#include "shell/heartbeat.h"
#include "support/recording_heartbeat_steps.h"

using namespace qv;
using qv::test::RecordingSteps;

namespace {

// Local date and time with the month before the day: at(2015, 6, 1, ...) is 1 June 2015.
QDateTime at(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

// A fresh application state, a heartbeat started at `start` and a clock.
struct Rig {
    // state is declared before beat because beat is built from it; members are built in
    // declaration order, so swapping the two would hand beat an unbuilt state.
    AppState state;
    Heartbeat beat{state, EnglishLocaleNames()};
    RecordingSteps steps;
    TestClock clock;

    explicit Rig(const QDateTime& start)
    {
        // With the tray icon marked present, ticks do not add it again; the taskbar test clears
        // this flag to see the icon added once.
        state.Run.TrayIconAdded = true;
        // The start-up's first date refresh has drawn the Options preview.
        state.Selected.RefreshPreviewCalendar = false;
        clock.set(start);
        // Clock and beat start at the same moment, so the first tick's clock-jump test measures
        // from the start time.
        beat.Start(start);
    }
    void tick()
    {
        steps.now = clock.now();
        beat.Tick(steps.now, steps);
    }
    void tickAt(const QDateTime& t)
    {
        clock.set(t);
        tick();
    }
    // One tick a second up to and including `end`.
    void runUntil(const QDateTime& end)
    {
        // Each pass advances one second before ticking, so the last tick lands exactly on end, and
        // no tick runs if the clock is already there.
        while (clock.now() < end) {
            clock.advanceSeconds(1);
            tick();
        }
    }
};

} // namespace

TEST(Heartbeat, MidnightRunsTheDayChangeOnceAndRebuilds)
{
    Rig rig(at(2015, 6, 1, 23, 59, 0));
    rig.runUntil(at(2015, 6, 1, 23, 59, 59));
    // Fifty-nine ticks, from 23:59:01 to 23:59:59, stay inside the day, so no rebuild runs.
    EXPECT_EQ(rig.steps.count("SortAndShowEvents"), 0);
    EXPECT_EQ(rig.steps.count("RightButtonCal"), 0);

    rig.steps.calls.clear();
    rig.runUntil(at(2015, 6, 2, 0, 0, 0));
    // The clock-jump test and the day change both fire on the first tick of the day.
    EXPECT_EQ(rig.steps.count("SortAndShowEvents"), 1);
    EXPECT_EQ(rig.steps.count("ApplySlotDaylightSaving"), 1);
    EXPECT_EQ(rig.steps.count("RightButtonCal"), 2);
    EXPECT_TRUE(rig.state.Selected.RefreshPreviewCalendar);
    EXPECT_EQ(rig.state.Beat.TodayDay, 2);
    EXPECT_FALSE(rig.state.Run.RefreshAll) << "served and cleared by the same tick";

    rig.steps.calls.clear();
    // Five more minutes of ticks bring no further rebuild: the day change runs only once per new
    // day.
    rig.runUntil(at(2015, 6, 2, 0, 5, 0));
    EXPECT_EQ(rig.steps.count("SortAndShowEvents"), 0);
    EXPECT_EQ(rig.steps.count("RightButtonCal"), 0);
}

TEST(Heartbeat, DayChangeLeavesTheDailyDiaryViewFrom2011)
{
    for (int year : {2010, 2011}) {
        Rig rig(at(year, 3, 1, 23, 59, 59));
        rig.steps.dailyDiaryDown = true;
        rig.tickAt(at(year, 3, 2, 0, 0, 0));
        // The moon-phase press after a day change, with the daily diary view down, happens only
        // for 2011 and later, so 2010 sees none.
        EXPECT_EQ(rig.steps.count("PressMoonPhasesView"), year >= 2011 ? 1 : 0) << year;
    }
}

TEST(Heartbeat, ClockJumpOfTwoMinutesRebuildsAndOneMinuteDoesNot)
{
    struct Case {
        QTime from, to;
        bool rebuilds;
    } cases[] = {
        {QTime(12, 0, 30), QTime(12, 2, 30), true},   // set forward two minutes
        {QTime(12, 0, 30), QTime(11, 58, 30), true},  // set back two minutes
        {QTime(12, 0, 59), QTime(12, 2, 0), true},    // a late tick: seconds don't count
        {QTime(12, 0, 30), QTime(12, 1, 30), false},  // a one-minute step
        {QTime(12, 0, 59), QTime(12, 1, 0), false},   // the next second
        {QTime(12, 0, 30), QTime(11, 59, 30), false}, // set back one minute
        {QTime(8, 0, 0), QTime(17, 30, 0), true},     // a resume from standby
    };
    // Minutes are compared by their hour and minute fields: 12:00:59 to 12:02:00 is 61 seconds but
    // two minutes and rebuilds, while 12:00:30 to 12:01:30 is a full minute and does not; a move
    // of two minutes either way rebuilds.
    for (const Case& c : cases) {
        Rig rig(QDateTime(QDate(2015, 6, 1), c.from));
        rig.tickAt(QDateTime(QDate(2015, 6, 1), c.to));
        EXPECT_EQ(rig.steps.count("RightButtonCal"), c.rebuilds ? 1 : 0) << c.from.toString().toStdString() << " -> " << c.to.toString().toStdString();
        EXPECT_EQ(rig.state.Selected.RefreshPreviewCalendar, c.rebuilds);
        EXPECT_EQ(rig.steps.count("SunTexts"), c.rebuilds || c.to.second() == 0 ? 1 : 0)
            << "a rebuild runs the per-minute work at any second";
    }
}

TEST(Heartbeat, UpdateCheckOnTheThirdSecond45TickThenOnlyAtTheSyncHours)
{
    for (bool sync : {false, true}) {
        // The first tick falls on second 45 and still counts as only the first.
        Rig rig(at(2015, 6, 1, 9, 57, 44));
        rig.state.Options.SyncPcClock = sync;
        rig.steps.newsIndexFetched = false; // the weather's first download leaves the check to second 45
        // Ticks from 9:57:45 meet second 45 at 9:57:45, 9:58:45 and 9:59:45, and the third is the
        // check. With sync on, further checks follow at second 45 of hours 10, 15 and 20, each
        // also syncing the clock, giving four syncs in all.
        rig.runUntil(at(2015, 6, 1, 20, 59, 59));

        std::vector<QDateTime> expected = {at(2015, 6, 1, 9, 59, 45)};
        if (sync)
            for (int hour : {10, 15, 20})
                expected.push_back(at(2015, 6, 1, hour, 0, 45));
        EXPECT_EQ(rig.steps.updateChecks, expected) << "sync " << sync;
        EXPECT_EQ(rig.steps.count("SynchronisePcClock"), sync ? 4 : 0);
        // Each check in this run is followed by one UpdateCheck step and one DownloadExchangeRates
        // step.
        EXPECT_EQ(rig.steps.count("UpdateCheck"), int(expected.size()));
        EXPECT_EQ(rig.steps.count("DownloadExchangeRates"), int(expected.size()));
        EXPECT_TRUE(rig.state.Beat.UpdateCheckDone);
        EXPECT_FALSE(rig.state.Beat.UpdateCheckFromHeartbeat);
    }
}

// "Synchronize PC Clock" synchronises at the run's first update check,
// whatever came before it: the weather's first step fetching the news index
// (second 50 before the third second 45), or a maker's site that is silent.
TEST(Heartbeat, TheFirstUpdateCheckOfARunSynchronisesThePcClock)
{
    struct Case {
        const char* name;
        bool indexFromWeather;
        UpdateCheckResult update;
    } cases[] = {
        {"the weather fetched the news index first", true, UpdateCheckResult::NewsIndexStored},
        {"the update check fetches it", false, UpdateCheckResult::NewsIndexStored},
        {"the maker's site is silent", false, UpdateCheckResult::NotReachable},
    };
    for (const Case& c : cases) {
        Rig rig(at(2015, 6, 1, 12, 0, 0));
        rig.state.Options.SyncPcClock = true;
        rig.steps.newsIndexFetched = c.indexFromWeather;
        rig.steps.updateResult = c.update;
        // Second 45 falls at 12:00:45, 12:01:45 and 12:02:45, so at 12:02:44 the check has not run
        // yet, while the weather's first download has already fetched the news index.
        rig.runUntil(at(2015, 6, 1, 12, 2, 44));
        EXPECT_EQ(rig.steps.count("FetchNewsIndex"), 1) << c.name << ": the weather's first step came first";
        EXPECT_EQ(rig.steps.count("SynchronisePcClock"), 0) << c.name;
        rig.runUntil(at(2015, 6, 1, 12, 2, 45));
        EXPECT_EQ(rig.steps.count("SynchronisePcClock"), 1) << c.name << ": at the first update check";
        // No new clock hour begins before 12:09:59, so no second sync runs.
        rig.runUntil(at(2015, 6, 1, 12, 9, 59));
        EXPECT_EQ(rig.steps.count("SynchronisePcClock"), 1) << c.name << ": once, until the next clock hour";
        // The check counts as done when the news index was stored, either by the weather first or
        // by the check itself; a silent site with no earlier fetch leaves it undone.
        EXPECT_EQ(rig.state.Beat.UpdateCheckDone, c.update == UpdateCheckResult::NewsIndexStored || c.indexFromWeather)
            << c.name;
    }
}

TEST(Heartbeat, UpdateCheckThatFailsIsTriedAgainAtTheNextSecond45)
{
    Rig rig(at(2015, 6, 1, 9, 0, 0));
    rig.steps.updateResult = UpdateCheckResult::NotReachable;
    rig.steps.weatherResult = [](bool) { return WeatherOutcome{WeatherResult::NoUsableConnection, 0}; };
    // Second 45 falls at 9:00:45, 9:01:45 and 9:02:45; the third is the first attempt, and each
    // unreachable attempt is repeated at the next second 45, at 9:03:45 and 9:04:45.
    rig.runUntil(at(2015, 6, 1, 9, 5, 0));
    EXPECT_EQ(rig.steps.updateChecks,
              (std::vector<QDateTime>{at(2015, 6, 1, 9, 2, 45), at(2015, 6, 1, 9, 3, 45), at(2015, 6, 1, 9, 4, 45)}));
    EXPECT_FALSE(rig.state.Beat.UpdateCheckDone);
    // updateChecks lists every attempt, but none succeeded, so neither follow-up step ran.
    EXPECT_EQ(rig.steps.count("UpdateCheck"), 0);
    EXPECT_EQ(rig.steps.count("DownloadExchangeRates"), 0);
}

TEST(Heartbeat, WeatherSchedule)
{
    using W = WeatherResult;
    struct Case {
        const char* name;
        std::vector<W> outcomes;           // of successive downloads; the last repeats
        std::vector<std::pair<int, bool>> expected; // minute of each download, first download?
    } cases[] = {
        {"success", {W::AllSucceeded}, {{1, true}, {5, false}, {20, false}, {35, false}, {50, false}}},
        {"failures then success",
         {W::FeedFailed, W::NotReachable, W::AllSucceeded},
         {{1, true}, {2, true}, {3, true}, {5, false}, {20, false}, {35, false}, {50, false}}},
        {"periodic failure",
         {W::AllSucceeded, W::AllSucceeded, W::FeedFailed, W::AllSucceeded},
         {{1, true}, {5, false}, {20, false}, {21, true}, {35, false}, {50, false}}},
        {"always failing",
         {W::FeedFailed},
         {{1, true}, {2, true}, {3, true}, {4, true}, {5, true}, {6, true}}},
    };
    for (const Case& c : cases) {
        Rig rig(at(2015, 6, 1, 12, 0, 0));
        // With the update check already done, the first weather download does not start one.
        rig.state.Beat.UpdateCheckDone = true;
        std::size_t n = 0;
        rig.steps.weatherResult = [&](bool) {
            // The scripted results are taken in call order, with the last one repeating once the
            // list runs out; a FeedFailed result carries 3, which the failure text shows as City3.
            const W w = c.outcomes[std::min(n++, c.outcomes.size() - 1)];
            return WeatherOutcome{w, w == W::FeedFailed ? 3 : 0};
        };
        const int lastMinute = c.expected.back().first;
        // Running to second 59 of the last expected minute shows that no extra download came
        // within that minute.
        rig.runUntil(at(2015, 6, 1, 12, lastMinute, 59));
        std::vector<std::pair<int, bool>> got;
        for (const auto& [when, first] : rig.steps.weatherDownloads) {
            EXPECT_EQ(when.time().second(), 50) << c.name;
            got.emplace_back(when.time().minute(), first);
        }
        // Downloads come at second 50: first at minute 1, then minute 5, then every fifteen
        // minutes at 20, 35 and 50. A failure is retried the next minute with the first-download
        // flag set again, as in periodic failure, where 20 fails and 21 succeeds.
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

TEST(Heartbeat, WeatherFailureNamesTheLocationAndShowsThePanel)
{
    Rig rig(at(2015, 6, 1, 12, 0, 0));
    rig.state.Beat.UpdateCheckDone = true;
    rig.steps.weatherResult = [](bool) { return WeatherOutcome{WeatherResult::FeedFailed, 3}; };
    // 12:01:50 is the first download's tick, so exactly one display results.
    rig.runUntil(at(2015, 6, 1, 12, 1, 50));
    ASSERT_EQ(rig.steps.weatherDisplays.size(), 1u);
    const WeatherDisplay& d = rig.steps.weatherDisplays[0];
    EXPECT_TRUE(d.PanelShown);
    EXPECT_TRUE(d.PromptShown);
    EXPECT_EQ(d.ErrorText, ">>> Error downloading weather data! Please replace City3 <<<");
    EXPECT_FALSE(rig.state.Beat.WeatherDownloaded);
    EXPECT_EQ(rig.steps.count("DownloadFeedsClick"), 1);
}

TEST(Heartbeat, WeatherSuccessTextAndFirstDownloadRunsTheUpdateCheck)
{
    Rig rig(at(2015, 6, 1, 13, 0, 0));
    // The first download, at 13:01:50, also fetches the news index and runs the update check, and
    // its time shows as 1:01 pm.
    rig.runUntil(at(2015, 6, 1, 13, 1, 50));
    ASSERT_EQ(rig.steps.weatherDisplays.size(), 1u);
    EXPECT_FALSE(rig.steps.weatherDisplays[0].PanelShown);
    EXPECT_EQ(rig.steps.weatherDisplays[0].DownloadedText,
              ">> Weather and Exchange Rates Downloaded: Monday, 1 June 2015 at 1:01 pm <<");
    EXPECT_TRUE(rig.state.Beat.WeatherDownloaded);
    EXPECT_TRUE(rig.state.Beat.UpdateCheckDone);
    EXPECT_EQ(rig.steps.count("FetchNewsIndex"), 1);
    EXPECT_EQ(rig.steps.count("UpdateCheck"), 1);
}

// A request (a unit switch, say) whose weather host does not answer is not
// asked again on every tick: it waits for the next pass at second 50, as a
// failed automatic pass does, and the panel says why.
TEST(Heartbeat, AnUnansweredWeatherRequestWaitsForTheNextPass)
{
    Rig rig(at(2015, 6, 1, 12, 0, 0));
    rig.state.Beat.UpdateCheckDone = true;
    rig.state.Beat.WeatherRequested = true;
    rig.steps.weatherResult = [](bool) { return WeatherOutcome{WeatherResult::NotReachable, 0}; };
    rig.runUntil(at(2015, 6, 1, 12, 1, 0));  // one minute of ticks
    std::vector<int> seconds;
    for (const auto& [when, first] : rig.steps.weatherDownloads)
        seconds.push_back(when.time().second());
    // The pending request forces an attempt on the first tick, at second 1; once that fails, the
    // request is dropped and the host is tried again only at second 50.
    EXPECT_EQ(seconds, (std::vector<int>{1, 50})) << "checks of the host in one minute: " << seconds.size();
    EXPECT_FALSE(rig.state.Beat.WeatherRequested);
    ASSERT_FALSE(rig.steps.weatherDisplays.empty());
    EXPECT_TRUE(rig.steps.weatherDisplays[0].PanelShown);
    EXPECT_EQ(rig.steps.weatherDisplays[0].ErrorText, ">>> Weather download failed: no answer from the weather site <<<");
}

TEST(Heartbeat, WeatherRequestWaitsForAUsableConnection)
{
    Rig rig(at(2015, 6, 1, 12, 0, 0));
    rig.state.Beat.WeatherRequested = true;
    rig.steps.weatherResult = [](bool) { return WeatherOutcome{WeatherResult::NoUsableConnection, 0}; };
    rig.tickAt(at(2015, 6, 1, 12, 0, 7));
    EXPECT_EQ(rig.steps.weatherDownloads.size(), 1u) << "a request forces an attempt at any second";
    // No usable connection keeps the request pending and shows no panel.
    EXPECT_TRUE(rig.state.Beat.WeatherRequested);
    EXPECT_TRUE(rig.steps.weatherDisplays.empty());
}

TEST(Heartbeat, ATickInsideARunningTickIsSkipped)
{
    Rig rig(at(2015, 6, 1, 12, 0, 0));
    int nested = 0;
    // onAlarms runs during the CheckAlarms step; the nested counter limits the inner Tick to one
    // call, so the callback does not recurse without end.
    rig.steps.onAlarms = [&] {
        // A modal alarm box spins the event loop: the timer fires again.
        if (nested++ == 0)
            rig.beat.Tick(at(2015, 6, 1, 12, 0, 2), rig.steps);
    };
    rig.tickAt(at(2015, 6, 1, 12, 0, 1));
    EXPECT_EQ(rig.steps.count("CheckAlarms"), 1);
    // The inner Tick, arriving while the outer one runs, checks no alarms and only adds to
    // TicksSkipped.
    EXPECT_EQ(rig.state.Beat.TicksSkipped, 1);
    rig.tickAt(at(2015, 6, 1, 12, 0, 3));
    EXPECT_EQ(rig.steps.count("CheckAlarms"), 2) << "the next tick runs again";
}

TEST(Heartbeat, HourlyChimeAndPerMinuteWork)
{
    Rig rig(at(2015, 6, 1, 9, 58, 0));
    rig.runUntil(at(2015, 6, 1, 10, 1, 30));
    // From 9:58:01 to 10:01:30 the ticks meet second 0 at 9:59, 10:00 and 10:01, and the hour
    // changes once, at 10:00.
    EXPECT_EQ(rig.steps.count("HourlyChime"), 1);
    EXPECT_EQ(rig.steps.count("SunTexts"), 3); // 9:59, 10:00, 10:01
    EXPECT_EQ(rig.steps.count("WatchNotificationArea"), 3);
    EXPECT_EQ(rig.steps.julianTexts.size(), 3u);
    EXPECT_EQ(rig.steps.julianTexts.back(), "Julian Date: 2457174.500000");
    EXPECT_EQ(rig.steps.julianLookups, 3) << "worked out only when shown";
}

TEST(Heartbeat, SkyStateBoundaries)
{
    HeartbeatState b;
    b.TwilightStartFraction = 0.2;
    b.SunriseFraction = 0.25;
    b.SunsetFraction = 0.75;
    b.TwilightEndFraction = 0.8;
    struct Case {
        double t;
        int state;
    } cases[] = {{0.1, 0}, {0.2, 2}, {0.22, 2}, {0.25, 1}, {0.5, 1}, {0.75, 1}, {0.77, 2}, {0.8, 2}, {0.81, 0}};
    // Fractions are parts of a day, and each boundary belongs to the brighter side: 0.2 and 0.8
    // already count as twilight (2), 0.25 and 0.75 as day (1), and only beyond them is it night
    // (0).
    for (const Case& c : cases)
        EXPECT_EQ(SkyStateAt(b, c.t), c.state) << c.t;
}

TEST(Heartbeat, TrayIconByDayTwilightNight)
{
    struct Case {
        bool nightDay, saver;
        QTime time;
        const char* icon;
    } cases[] = {
        {true, false, QTime(12, 0), "ZDAY"},    {true, false, QTime(5, 0), "ZTWI"},
        {true, false, QTime(1, 0), "ZNIGHT"},   {true, true, QTime(12, 0), "PQVDAY"},
        {true, true, QTime(19, 0), "PQVTWI"},   {true, true, QTime(23, 0), "NQVICON"},
        {false, false, QTime(12, 0), "NQVICON"}, {false, true, QTime(12, 0), "NQVICON"},
    };
    // The sky fractions, 4:30, 5:30, 18:30 and 19:30, are set after Start and before the one tick
    // at time plus one second, so 5:00 falls in morning twilight and 19:00 in evening twilight.
    for (const Case& c : cases) {
        Rig rig(QDateTime(QDate(2015, 6, 1), c.time));
        rig.state.Options.NightDayIconEnabled = c.nightDay;
        rig.state.Beat.ScreenSaverEnabled = c.saver;
        rig.state.Beat.TwilightStartFraction = 4.5 / 24;
        rig.state.Beat.SunriseFraction = 5.5 / 24;
        rig.state.Beat.SunsetFraction = 18.5 / 24;
        rig.state.Beat.TwilightEndFraction = 19.5 / 24;
        rig.tickAt(QDateTime(QDate(2015, 6, 1), c.time.addSecs(1)));
        ASSERT_EQ(rig.steps.trayIcons.size(), 1u);
        EXPECT_EQ(rig.steps.trayIcons[0], c.icon) << c.time.toString().toStdString();
    }
}

TEST(Heartbeat, ClockCaptionsAndDayOfYear)
{
    Rig rig(at(2016, 12, 31, 21, 5, 0));
    rig.state.Home.Use24HourClock = false;
    rig.tickAt(at(2016, 12, 31, 21, 5, 9));
    const ClockCaptions& c = rig.steps.lastCaptions;
    EXPECT_EQ(c.ShortDate, "31/12/2016");
    EXPECT_EQ(c.TwelveHourTime, "9:05:09 pm");
    EXPECT_EQ(c.LongClock, "Saturday, 31 December 2016 at 9:05:09 pm");
    EXPECT_EQ(c.DateOnly, "Saturday, 31 December 2016 ");
    EXPECT_EQ(c.PrintClock, "Saturday 31 December 2016 at 9:05:09 pm");
    // Day 366-0 reads as day of the year, then days left: 2016 is a leap year of 366 days, and for
    // 1 January 2017 the pair is 1 and 365 - 1 = 364.
    EXPECT_EQ(c.DayOfYear, "Sat, 31 Dec, 2016 at 9:05:09 pm, Day: 366-0");
    EXPECT_TRUE(c.LeapYear);
    EXPECT_EQ(rig.state.Beat.ShortClockText, "Saturday, 31 December 2016 at 9:05 pm");
    // Saturday gives 5, so the index counts from 0 on Monday.
    EXPECT_EQ(rig.state.Beat.WeekdayIndex, 5);

    rig.state.Home.Use24HourClock = true;
    rig.tickAt(at(2017, 1, 1, 0, 7, 3));
    EXPECT_EQ(rig.steps.lastCaptions.LongClock, "Sunday, 1 January 2017 at 00:07:03");
    EXPECT_EQ(rig.steps.lastCaptions.DayOfYear, "Sun, 1 Jan, 2017 at 00:07:03, Day: 1-364");
    EXPECT_FALSE(rig.steps.lastCaptions.LeapYear);
}

// With no caption control on screen the ticks format and write none; one that comes on
// screen gets the texts of that moment.
TEST(Heartbeat, ClockCaptionsOnlyWhileOnScreen)
{
    Rig rig(at(2016, 3, 1, 10, 0, 0));
    rig.state.Home.Use24HourClock = true;
    rig.steps.captionsShown = false;
    rig.runUntil(at(2016, 3, 1, 10, 0, 5));
    EXPECT_EQ(rig.steps.captionWrites, 0);
    EXPECT_TRUE(rig.steps.lastCaptions.LongClock.isEmpty());
    EXPECT_TRUE(rig.state.Beat.LongClockText.isEmpty());

    // Called as the captions come on screen at 10:00:05.5, it writes once and shows the seconds as
    // 05, with the fraction dropped.
    rig.beat.ShowClockCaptions(at(2016, 3, 1, 10, 0, 5).addMSecs(500), rig.steps);
    EXPECT_EQ(rig.steps.captionWrites, 1);
    EXPECT_EQ(rig.steps.lastCaptions.LongClock, "Tuesday, 1 March 2016 at 10:00:05");
    // Day 61-305: 31 + 29 + 1 = 61 days into leap year 2016, and 366 - 61 = 305 days left.
    EXPECT_EQ(rig.steps.lastCaptions.DayOfYear, "Tue, 1 Mar, 2016 at 10:00:05, Day: 61-305");

    rig.steps.captionsShown = true;
    rig.runUntil(at(2016, 3, 1, 10, 0, 8));
    // Ticks at 10:00:06, 07 and 08 each write once more, giving four writes.
    EXPECT_EQ(rig.steps.captionWrites, 4);
    EXPECT_EQ(rig.steps.lastCaptions.TwelveHourTime, "10:00:08 am");
}

TEST(Heartbeat, HomeDaylightSavingNearMidnightKeepsToday)
{
    Rig rig(at(2015, 6, 1, 23, 30, 0));
    rig.state.Home.HomeDaylightType = 1; // always
    // Daylight saving turned on at 23:30 must not carry today into 2 June: the day stays 1 and no
    // day-change steps run.
    rig.tickAt(at(2015, 6, 1, 23, 30, 1));
    EXPECT_TRUE(rig.state.Home.HomeDstActive);
    EXPECT_EQ(rig.state.Beat.TodayDay, 1);
    EXPECT_EQ(rig.steps.count("SortAndShowEvents"), 0);
    rig.state.Home.HomeDaylightType = 2; // none
    rig.tickAt(at(2015, 6, 1, 23, 30, 2));
    EXPECT_FALSE(rig.state.Home.HomeDstActive);
}

TEST(Heartbeat, TaskbarOffsetAndTrayIconReadded)
{
    struct Case {
        int height;
        bool top;
        int offset;
    } cases[] = {{480, true, 56}, {481, true, 0}, {480, false, 0}, {1080, true, 0}};
    // On a 640-pixel-wide screen, only the 480 height with the taskbar on top gives the 56 offset;
    // 481, a bottom taskbar or 1080 give 0.
    for (const Case& c : cases) {
        Rig rig(at(2015, 6, 1, 12, 0, 0));
        rig.state.Run.TrayIconAdded = false;
        rig.steps.screen = {640, c.height, c.top};
        rig.tickAt(at(2015, 6, 1, 12, 0, 1));
        rig.tickAt(at(2015, 6, 1, 12, 0, 2));
        EXPECT_EQ(rig.state.Beat.TaskbarTopOffset, c.offset) << c.height;
        // Two ticks add the tray icon once: the first adds it again, and the second finds it
        // present.
        EXPECT_EQ(rig.steps.count("AddTaskBarIcon"), 1);
    }
}

TEST(ClockTexts, Patterns)
{
    const QDateTime t = at(2015, 6, 1, 0, 4, 7);
    struct Case {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"dd/mm/yyyy", "01/06/2015"},
        {"dddd, d mmmm yyyy \"at\" hh:mm:ss", "Monday, 1 June 2015 at 00:04:07"},
        {"dddd, d mmmm yyyy \"at\" h:mm am/pm", "Monday, 1 June 2015 at 12:04 am"},
        {"ddd, d mmm yyyy \"at\" h:mm:ss am/pm", "Mon, 1 Jun 2015 at 12:04:07 am"},
        {"hh:nn", "00:04"},
        {"h:nn am/pm", "12:04 am"},
    };
    // mm means the month in a date pattern and minutes after h or hh, nn means minutes, quoted
    // text is copied as written, and am/pm turns hour 0 into 12 am and hour 12 into 12 pm.
    for (const Case& c : cases)
        EXPECT_EQ(FormatClockText(EnglishLocaleNames(), QString::fromLatin1(c.pattern), t), c.text) << c.pattern;
    EXPECT_EQ(FormatClockText(EnglishLocaleNames(), "h:mm am/pm", at(2015, 6, 1, 12, 30, 0)), "12:30 pm");
}
