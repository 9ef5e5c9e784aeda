#include "shell/heartbeat.h"

#include <cmath>

#include "core/calendar.h"
#include "core/daylight_saving.h"
#include "shell/app_state.h"
#include "shell/clock_texts.h"

namespace qv {
namespace {

// Restores a flag when the scope ends, also when a step throws.
class FlagGuard {
public:
    explicit FlagGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagGuard() { flag_ = false; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& flag_;
};

TDateTime toDateTime(const QDateTime& moment)
{
    const QDate d = moment.date();
    const QTime t = moment.time();
    return EncodeDate(d.year(), d.month(), d.day()) + EncodeTime(t.hour(), t.minute(), t.second(), t.msec());
}

double minuteFraction(int hour, int minute)
{
    return (hour + minute / 60.0) / 24.0;
}

bool isWeatherRefreshMinute(int minute)
{
    return minute == 5 || minute == 20 || minute == 35 || minute == 50;
}

} // namespace

int SkyStateAt(const HeartbeatState& Beat, double DayFraction)
{
    if (DayFraction < Beat.TwilightStartFraction || DayFraction > Beat.TwilightEndFraction)
        return 0;
    if (DayFraction < Beat.SunriseFraction || DayFraction > Beat.SunsetFraction)
        return 2;
    return 1;
}

Heartbeat::Heartbeat(AppState& State, const LocaleNames& Locale) : state_(State), locale_(Locale) {}

void Heartbeat::Start(const QDateTime& Now)
{
    state_.Beat.LastTickTime = toDateTime(Now);
}

bool Heartbeat::Tick(const QDateTime& Now, HeartbeatSteps& Steps)
{
    if (running_) {
        ++state_.Beat.TicksSkipped;
        return false;
    }
    FlagGuard running(running_);
    runTick(Now, Steps);
    return true;
}

QString Heartbeat::format(const char* Pattern, const QDateTime& Moment) const
{
    return FormatClockText(locale_, QString::fromLatin1(Pattern), Moment);
}

void Heartbeat::runTick(const QDateTime& Now, HeartbeatSteps& Steps)
{
    HeartbeatState& beat = state_.Beat;
    RunState& run = state_.Run;

    if (!run.TrayIconAdded) {
        Steps.AddTaskBarIcon();
        run.TrayIconAdded = true;
    }

    const ScreenFacts screen = Steps.Screen();
    beat.TaskbarTopOffset = screen.TaskbarAtTop && screen.Height <= 480 ? 56 : 0;
    Steps.ShowTaskbarOffset(beat.TaskbarTopOffset);
    Steps.ShowToolMenus(screen.Height);

    // The snapshot: every step below reads these, never the clock again.
    const int hour = Now.time().hour();
    const int minute = Now.time().minute();
    const int second = Now.time().second();
    beat.TodayYear = Now.date().year();
    beat.TodayMonth = Now.date().month();
    beat.TodayDay = Now.date().day();

    int lastHour = 0, lastMinute = 0, lastSecond = 0, lastMs = 0;
    DecodeTime(beat.LastTickTime, lastHour, lastMinute, lastSecond, lastMs);
    if (std::fabs(minuteFraction(lastHour, lastMinute) - minuteFraction(hour, minute)) > ClockJumpThreshold) {
        state_.Selected.RefreshPreviewCalendar = true;
        Steps.RightButtonCal();
        run.RefreshAll = true;
        Steps.RedrawGlobes();
    }

    Steps.AfterTick([this, Now, &Steps] { onlineWork(Now, Steps); });
    dayChange(Now, Steps);

    HomeState& home = state_.Home;
    {
        int dstHour = hour, day = beat.TodayDay, month = beat.TodayMonth, year = beat.TodayYear;
        bool dayChanged = false;
        ApplyDaylightSaving(home.HomeDstStartDay, home.HomeDstEndDay, home.HomeDaylightType,
                            home.HomeDstStartHour, home.HomeDstEndHour, dstHour, minute, day, month, year,
                            dayChanged);
        home.HomeDstActive = dstHour != hour && home.HomeDaylightType < 2;
        Steps.ShowDaylightSaving(home.HomeDstActive);
    }

    const auto perMinute = [&] { return second == 0 || run.RefreshAll; };

    clockCaptions(Now, Steps);
    if (perMinute()) {
        Steps.ShowSystemLine();
        Steps.WatchNotificationArea();
    }
    julianDate(Now, perMinute(), Steps);
    beat.WeekdayIndex = (Now.date().dayOfWeek() + 6) % 7;

    if (minute == 0 && second == 0)
        Steps.HourlyChime();

    if (beat.SundialAutoRedraw && --beat.SundialRedrawCountdown < 1) {
        beat.SundialRedrawCountdown = SundialRedrawTicks;
        Steps.RedrawGlobes();
    }

    if (perMinute()) {
        Steps.SunTexts();
        Steps.CheckScreenSaver();
        Steps.PositionTexts();
        Steps.Planets(run.RefreshAll);
    }

    const double now = minuteFraction(hour, minute);
    beat.SkyStateMoonTime = SkyStateAt(beat, Steps.MoonTabTimeFraction());
    beat.SkyStateNow = SkyStateAt(beat, now);

    if (perMinute()) {
        Steps.LocationsAndMoon();
        Steps.MoreSkyTexts();
    }
    Steps.EveryTickSkyTexts();

    beat.SkyStateNow = SkyStateAt(beat, now);
    beat.TrayIconName = trayIconName(beat.SkyStateNow);
    run.RefreshAll = false;
    if (!Steps.MoonRealTimeSwitchOn())
        Steps.SetTrayIcon(beat.TrayIconName);

    beat.LastTickTime = toDateTime(Now);
    Steps.CheckAlarms();

    if (beat.CaptionClockOn)
        Steps.SetCaption(QStringLiteral("QV 2015 - ") + format("ddd, d mmm yyyy \"at\" h:mm:ss am/pm", Now)
                         + QStringLiteral(" - ") + Steps.FreeMemoryText() + QStringLiteral(" MB"));
}

void Heartbeat::onlineWork(const QDateTime& Now, HeartbeatSteps& Steps)
{
    // One run of the online schedule at a time; the ticks go on meanwhile,
    // and the downloads' results are applied as they end.
    if (onlineRunning_)
        return;
    onlineRunning_ = true;
    updateCheck(Now, Steps, [this, Now, &Steps] {
        weather(Now, Steps, [this] { onlineRunning_ = false; });
    });
}

void Heartbeat::updateCheck(const QDateTime& Now, HeartbeatSteps& Steps, std::function<void()> Next)
{
    HeartbeatState& beat = state_.Beat;
    const int hour = Now.time().hour();
    const bool clockHour = Now.time().minute() == 0 && (hour == 10 || hour == 15 || hour == 20);
    if (Now.time().second() != 45 || ++beat.UpdateCheckTicks <= 2) {
        Next();
        return;
    }
    // The PC clock is only ever set when the user asked for it: then at the
    // run's first update check, even when the weather's first download
    // fetched the news index before it, and at the clock hours.
    const bool sync = state_.Options.SyncPcClock && (clockHour || !beat.StartSyncDone);
    if (sync)
        beat.StartSyncDone = true;
    if (beat.UpdateCheckDone && !(state_.Options.SyncPcClock && clockHour)) {
        if (sync)
            Steps.SynchronisePcClock();
        Next();
        return;
    }
    Steps.RunUpdateCheck([this, &Steps, sync, Next = std::move(Next)](UpdateCheckResult result) {
        // The time server is asked whatever the maker's site said.
        if (sync)
            Steps.SynchronisePcClock();
        if (result == UpdateCheckResult::NewsIndexStored) {
            HeartbeatState& beat = state_.Beat;
            beat.UpdateCheckDone = true;
            Steps.DownloadExchangeRates();
            {
                FlagGuard fromHeartbeat(beat.UpdateCheckFromHeartbeat);
                Steps.UpdateCheck();
            }
            Steps.ShowNewsNotices();
        }
        Next();
    });
}

void Heartbeat::weather(const QDateTime& Now, HeartbeatSteps& Steps, std::function<void()> Next)
{
    HeartbeatState& beat = state_.Beat;
    const bool second50 = Now.time().second() == 50;
    if (beat.WeatherDownloaded) {
        if (second50 && isWeatherRefreshMinute(Now.time().minute()))
            weatherDownload(false, Now, Steps, std::move(Next));
        else
            Next();
        return;
    }
    if (beat.WeatherRequested || (second50 && beat.WeatherArmed)) {
        weatherDownload(true, Now, Steps, std::move(Next));
        return;
    }
    if (second50)
        beat.WeatherArmed = true;
    Next();
}

void Heartbeat::weatherDownload(bool First, const QDateTime& Now, HeartbeatSteps& Steps, std::function<void()> Next)
{
    Steps.SetWebIcon();
    Steps.DownloadWeather(First, [this, First, Now, &Steps, Next = std::move(Next)](WeatherOutcome outcome) {
        weatherApplied(First, outcome, Now, Steps, Next);
    });
}

void Heartbeat::weatherApplied(bool First, const WeatherOutcome& outcome, const QDateTime& Now, HeartbeatSteps& Steps,
                               const std::function<void()>& Next)
{
    HeartbeatState& beat = state_.Beat;
    WeatherDisplay display;
    switch (outcome.Result) {
    case WeatherResult::NoUsableConnection:
        if (First) {
            Next();
            return;
        }
        [[fallthrough]];
    case WeatherResult::NotReachable:
        display.PanelShown = true;
        display.PromptShown = First;
        if (outcome.Result == WeatherResult::NotReachable)
            display.ErrorText = QStringLiteral(">>> Weather download failed: no answer from the weather site <<<");
        // A request that found no answer waits for the next pass at second
        // 50, as a failed automatic pass does, instead of asking the silent
        // host again on every tick.
        if (First) {
            beat.WeatherRequested = false;
            beat.WeatherArmed = true;
        }
        beat.WeatherDownloaded = false;
        Steps.ShowWeatherOutcome(display);
        Next();
        return;
    case WeatherResult::FeedFailed:
        display.PanelShown = true;
        display.PromptShown = First;
        if (First)
            beat.WeatherRequested = false;
        display.ErrorText = QStringLiteral(">>> Error downloading weather data! Please replace ")
                            + Steps.SlotName(outcome.FailedSlot) + QStringLiteral(" <<<");
        beat.WeatherDownloaded = false;
        break;
    case WeatherResult::AllSucceeded:
        beat.WeatherDownloaded = true;
        beat.WeatherRequested = false;
        display.DownloadedText = QStringLiteral(">> Weather and Exchange Rates Downloaded: ")
                                 + format("dddd, d mmmm yyyy", Now) + QStringLiteral(" at ")
                                 + format("h:mm am/pm", Now) + QStringLiteral(" <<");
        break;
    }
    Steps.ShowWeatherOutcome(display);

    if (!First) {
        Steps.RefreshFeedClick();
        Next();
        return;
    }
    if (beat.UpdateCheckDone) {
        Steps.DownloadFeedsClick();
        Next();
        return;
    }
    Steps.FetchNewsIndex([this, &Steps, Next](bool stored) {
        HeartbeatState& beat = state_.Beat;
        if (stored && !beat.UpdateCheckDone) {
            {
                FlagGuard fromHeartbeat(beat.UpdateCheckFromHeartbeat);
                Steps.UpdateCheck();
            }
            beat.UpdateCheckDone = true;
        }
        Steps.DownloadFeedsClick();
        Next();
    });
}

void Heartbeat::dayChange(const QDateTime& Now, HeartbeatSteps& Steps)
{
    HeartbeatState& beat = state_.Beat;
    int lastYear = 0, lastMonth = 0, lastDay = 0;
    DecodeDate(beat.LastTickTime, lastYear, lastMonth, lastDay);
    if (lastYear == beat.TodayYear && lastMonth == beat.TodayMonth && lastDay == beat.TodayDay)
        return;

    Steps.RedrawGlobes();
    if (beat.TodayYear >= 2011 && Steps.DailyDiaryViewDown())
        Steps.PressMoonPhasesView();
    Steps.ApplySlotDaylightSaving(Now.time().hour(), Now.time().minute(), beat.TodayDay, beat.TodayMonth,
                                  beat.TodayYear);
    Steps.RightButtonCal();
    state_.Run.RefreshAll = true;
    Steps.SortAndShowEvents();
}

QString Heartbeat::longClockText(const QDateTime& Now) const
{
    return format(state_.Home.Use24HourClock ? "dddd, d mmmm yyyy \"at\" hh:mm:ss"
                                             : "dddd, d mmmm yyyy \"at\" h:mm:ss am/pm",
                  Now);
}

void Heartbeat::clockCaptions(const QDateTime& Now, HeartbeatSteps& Steps)
{
    // Nothing is formatted for controls that are not on screen.
    if (!Steps.ClockCaptionsShown())
        return;
    HeartbeatState& beat = state_.Beat;
    const bool h24 = state_.Home.Use24HourClock;
    beat.LongClockText = longClockText(Now);
    beat.ShortClockText = format(h24 ? "dddd, d mmmm yyyy \"at\" hh:mm" : "dddd, d mmmm yyyy \"at\" h:mm am/pm", Now);
    showClockCaptions(Now, beat.LongClockText, Steps);
}

void Heartbeat::ShowClockCaptions(const QDateTime& Now, HeartbeatSteps& Steps)
{
    showClockCaptions(Now, longClockText(Now), Steps);
}

void Heartbeat::showClockCaptions(const QDateTime& Now, const QString& LongClock, HeartbeatSteps& Steps)
{
    const bool h24 = state_.Home.Use24HourClock;
    ClockCaptions captions;
    captions.ShortDate = format("dd/mm/yyyy", Now);
    captions.TwelveHourTime = format("h:mm:ss am/pm", Now);
    captions.LongClock = LongClock;
    captions.DateOnly = format("dddd, d mmmm yyyy ", Now);
    captions.SundialClock = LongClock;
    captions.PrintClock = format(h24 ? "dddd d mmmm yyyy \"at\" hh:mm:ss" : "dddd d mmmm yyyy \"at\" h:mm:ss am/pm", Now);

    const QDate today = Now.date();
    const int dayOfYear = DayOfYearFromDate(today.day(), today.month(), today.year());
    captions.LeapYear = CalendarLeapYear(today.year());
    const int daysLeft = (captions.LeapYear ? 366 : 365) - dayOfYear;
    captions.DayOfYear = format(h24 ? "ddd, d mmm, yyyy \"at\" hh:mm:ss" : "ddd, d mmm, yyyy \"at\" h:mm:ss am/pm", Now)
                         + QStringLiteral(", Day: ") + QString::number(dayOfYear) + QLatin1Char('-')
                         + QString::number(daysLeft);
    Steps.ShowClockCaptions(captions);
}

void Heartbeat::julianDate(const QDateTime& Now, bool PerMinute, HeartbeatSteps& Steps)
{
    // Worked out only when shown: the Astronomy tab's line each minute, the
    // real-time astronomy line of the Calendar tab every second.
    if (!PerMinute && !state_.Options.RealTimeAstronomy)
        return;
    HeartbeatState& beat = state_.Beat;
    const QTime t = Now.time();
    const double day = beat.TodayDay + (t.hour() + t.minute() / 60.0 + t.second() / 3600.0) / 24.0;
    bool found = false;
    const double jd = Steps.GregToJul(beat.TodayMonth, beat.TodayYear, day, found);
    if (!found)
        return;
    beat.JulianDateText = QString::number(jd, 'f', 6).rightJustified(7);
    if (PerMinute)
        Steps.ShowJulianDate(QStringLiteral("Julian Date: ") + beat.JulianDateText);
}

QString Heartbeat::trayIconName(int SkyState) const
{
    if (!state_.Options.NightDayIconEnabled)
        return QStringLiteral("NQVICON");
    static const char* const withSaver[] = {"NQVICON", "PQVDAY", "PQVTWI"};
    static const char* const withoutSaver[] = {"ZNIGHT", "ZDAY", "ZTWI"};
    return QString::fromLatin1(state_.Beat.ScreenSaverEnabled ? withSaver[SkyState] : withoutSaver[SkyState]);
}

} // namespace qv
