#pragma once

#include <functional>

#include <QDateTime>
#include <QString>

#include "core/date_texts.h"
#include "core/date_time.h"

// The one-second heartbeat of the program: what a tick decides, in order, on
// one snapshot of the clock. The window's side (controls, tray icon, the
// features the tick hands work to) sits behind HeartbeatSteps, so the
// decisions run and are tested without widgets.
namespace qv {

struct AppState;

// The heartbeat's own state; it lives in the application state.
struct HeartbeatState {
    TDateTime LastTickTime = 0;    // the previous tick; the start-up sets it before the first
    int TodayYear = 0, TodayMonth = 0, TodayDay = 0;
    int WeekdayIndex = 0;          // 0 Monday .. 6 Sunday, of today
    int TaskbarTopOffset = 0;
    int UpdateCheckTicks = 0;      // ticks with second 45 since start
    bool UpdateCheckDone = false;  // the news index was downloaded in this run
    bool StartSyncDone = false;    // the run's first update check has synchronised the PC clock
    bool UpdateCheckFromHeartbeat = false;
    bool WeatherArmed = false;
    bool WeatherRequested = false; // set by the weather panel's commands
    bool WeatherDownloaded = false;
    int SundialRedrawCountdown = 0;
    bool SundialAutoRedraw = false;
    bool ScreenSaverEnabled = false;
    bool CaptionClockOn = false;
    int SkyStateNow = 0;           // 0 night, 1 day, 2 twilight
    int SkyStateMoonTime = 0;
    // Fractions of the day, written by the sun texts of the per-minute work.
    double TwilightStartFraction = 0, SunriseFraction = 0, SunsetFraction = 0, TwilightEndFraction = 0;
    QString TrayIconName;
    // The clock texts of the last tick that showed the captions.
    QString LongClockText;         // with seconds
    QString ShortClockText;        // to the minute
    QString JulianDateText;        // width 7, six decimals; of the tick (per minute without real-time astronomy)
    int TicksSkipped = 0;          // ticks that came while one was still running
};

inline constexpr double ClockJumpThreshold = 0.0013; // of a day: two minutes or more
inline constexpr int SundialRedrawTicks = 40;

// The sky state of a time of day (hour + minute / 60) / 24: 0 night, 1 day, 2 twilight.
int SkyStateAt(const HeartbeatState& Beat, double DayFraction);

// What the update check found before handing over to the news and rates.
enum class UpdateCheckResult {
    NoUsableConnection,
    NotReachable,      // no reply from the web site (the firewall text is shown)
    DownloadFailed,    // the news index could not be downloaded
    NewsIndexStored,   // "news2014a.ini" downloaded and written
};

// What a weather download found.
enum class WeatherResult {
    NoUsableConnection, // first download only: nothing done, the request stays
    NotReachable,
    FeedFailed,
    AllSucceeded,
};

struct WeatherOutcome {
    WeatherResult Result = WeatherResult::NoUsableConnection;
    int FailedSlot = 0;   // 1..8, the first location whose feed failed
};

// How the weather panel shows an outcome.
struct WeatherDisplay {
    bool PanelShown = false;        // Panel38
    bool PromptShown = false;       // WeatherPromptShape
    QString DownloadedText;         // Help15, on success
    QString ErrorText;              // Label3, on a failed feed
};

// The screen the window is on.
struct ScreenFacts {
    int Width = 0;
    int Height = 0;
    bool TaskbarAtTop = false;
};

// The texts of the clock captions of one tick.
struct ClockCaptions {
    QString ShortDate;        // Label198, "dd/mm/yyyy"
    QString TwelveHourTime;   // Label370
    QString LongClock;        // Label489_2010
    QString DateOnly;         // Label70, with a trailing blank
    QString SundialClock;     // Label488New
    QString PrintClock;       // Datetime77, no comma after the weekday
    QString DayOfYear;        // Label447
    bool LeapYear = false;    // LeapImage
};

// The window's side of a tick. Every hook runs on the window's thread.
class HeartbeatSteps {
public:
    virtual ~HeartbeatSteps() = default;

    virtual void AddTaskBarIcon() = 0;
    virtual ScreenFacts Screen() = 0;
    virtual void ShowTaskbarOffset(int Offset) = 0;
    virtual void ShowToolMenus(int ScreenHeight) = 0;
    virtual void RightButtonCal() = 0;                // every date picker to today
    virtual void RedrawGlobes() = 0;                  // Globe41 and Globe43, completely

    // The online schedule runs through here: its downloads never run inside
    // a tick. The window runs Work once the tick has returned; run at once
    // unless overridden.
    virtual void AfterTick(std::function<void()> Work) { Work(); }
    // The online schedule. Its downloads are asynchronous: each step starts
    // them and runs Done with the result once they ended. The check ends
    // before the news and rates when the news index could not be stored.
    virtual void RunUpdateCheck(std::function<void(UpdateCheckResult)> Done) = 0;
    // Sets the PC clock from the time server and says how that went (Help19).
    virtual void SynchronisePcClock() = 0;
    virtual void ShowNewsNotices() = 0;               // the newsletter and location-data notices
    virtual void SetWebIcon() = 0;
    virtual void DownloadWeather(bool FirstDownload, std::function<void(WeatherOutcome)> Done) = 0;
    virtual void ShowWeatherOutcome(const WeatherDisplay& Display) = 0;
    virtual QString SlotName(int Slot) = 0;
    virtual void RefreshFeedClick() = 0;
    virtual void DownloadFeedsClick() = 0;
    // Ping, download and store the news index; Done(true) when stored.
    virtual void FetchNewsIndex(std::function<void(bool)> Done) = 0;
    virtual void UpdateCheck() = 0;
    // The day's euro reference rates, after a stored news index.
    virtual void DownloadExchangeRates() = 0;

    // The day change.
    virtual bool DailyDiaryViewDown() = 0;            // JvToolButton55
    virtual void PressMoonPhasesView() = 0;           // JvToolButton56
    virtual void ApplySlotDaylightSaving(int Hour, int Minute, int Day, int Month, int Year) = 0;
    virtual void SortAndShowEvents() = 0;

    // Every tick.
    virtual void ShowDaylightSaving(bool Active) = 0; // DSTClockImage, DSTClockImage2
    // Whether a control of the clock captions is on screen: the tick writes them only then.
    virtual bool ClockCaptionsShown() = 0;
    virtual void ShowClockCaptions(const ClockCaptions& Captions) = 0;
    virtual double GregToJul(int Month, int Year, double Day, bool& Found) = 0;

    // Per minute (second 0, or RefreshAll).
    virtual void ShowSystemLine() = 0;                // About348
    virtual void WatchNotificationArea() = 0;         // the tray icon once a notification area appears
    virtual void ShowJulianDate(const QString& Text) = 0; // AstroLabel5
    virtual void SunTexts() = 0;
    virtual void CheckScreenSaver() = 0;
    virtual void PositionTexts() = 0;
    virtual void Planets(bool RefreshAll) = 0;
    virtual void LocationsAndMoon() = 0;
    virtual void MoreSkyTexts() = 0;
    // Every tick: the sky texts that follow the second (real-time distances)
    // or an event that has just passed.
    virtual void EveryTickSkyTexts() = 0;

    virtual void HourlyChime() = 0;
    virtual double MoonTabTimeFraction() = 0;         // DateTimePicker11's time of day
    virtual bool MoonRealTimeSwitchOn() = 0;          // JvSwitch1
    virtual void SetTrayIcon(const QString& IconName) = 0;
    virtual void CheckAlarms() = 0;
    virtual QString FreeMemoryText() = 0;
    virtual void SetCaption(const QString& Caption) = 0;
};

class Heartbeat {
public:
    Heartbeat(AppState& State, const LocaleNames& Locale);

    // Before the first tick: the previous tick is now.
    void Start(const QDateTime& Now);

    // One tick on the snapshot Now. A tick that comes while one is still
    // running (a modal box or a blocking download inside it spins the event
    // loop) is skipped and counted; false then.
    bool Tick(const QDateTime& Now, HeartbeatSteps& Steps);

    // The clock captions of Now, whether shown or not: for a control of
    // theirs that comes on screen between two ticks.
    void ShowClockCaptions(const QDateTime& Now, HeartbeatSteps& Steps);

private:
    void runTick(const QDateTime& Now, HeartbeatSteps& Steps);
    void onlineWork(const QDateTime& Now, HeartbeatSteps& Steps);
    // Each step of the online schedule runs Next once its downloads ended.
    void updateCheck(const QDateTime& Now, HeartbeatSteps& Steps, std::function<void()> Next);
    void weather(const QDateTime& Now, HeartbeatSteps& Steps, std::function<void()> Next);
    void weatherDownload(bool First, const QDateTime& Now, HeartbeatSteps& Steps, std::function<void()> Next);
    void weatherApplied(bool First, const WeatherOutcome& Outcome, const QDateTime& Now, HeartbeatSteps& Steps,
                        const std::function<void()>& Next);
    void dayChange(const QDateTime& Now, HeartbeatSteps& Steps);
    void clockCaptions(const QDateTime& Now, HeartbeatSteps& Steps);
    void showClockCaptions(const QDateTime& Now, const QString& LongClock, HeartbeatSteps& Steps);
    QString longClockText(const QDateTime& Now) const;
    void julianDate(const QDateTime& Now, bool PerMinute, HeartbeatSteps& Steps);
    QString trayIconName(int SkyState) const;
    QString format(const char* Pattern, const QDateTime& Moment) const;

    AppState& state_;
    const LocaleNames& locale_;
    bool running_ = false;
    bool onlineRunning_ = false;  // the online schedule's downloads are under way
};

} // namespace qv
