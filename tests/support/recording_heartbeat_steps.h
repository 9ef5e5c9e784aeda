// A heartbeat's window side that keeps every step a tick hands over.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <QDateTime>

#include "shell/heartbeat.h"

namespace qv::test {

// Keeps every step a tick hands over, in order; network results come from a
// script.
class RecordingSteps : public HeartbeatSteps {
public:
    std::vector<std::string> calls;
    std::vector<std::pair<QDateTime, bool>> weatherDownloads; // when, first download
    std::vector<QDateTime> updateChecks;
    std::function<WeatherOutcome(bool)> weatherResult = [](bool) {
        return WeatherOutcome{WeatherResult::AllSucceeded, 0};
    };
    UpdateCheckResult updateResult = UpdateCheckResult::NewsIndexStored;
    bool newsIndexFetched = true;
    std::vector<WeatherDisplay> weatherDisplays;
    std::vector<QString> trayIcons;
    std::vector<QString> julianTexts;
    ClockCaptions lastCaptions;
    QDateTime now;                  // the time the test ticks at
    ScreenFacts screen{1024, 768, false};
    bool dailyDiaryDown = false;
    std::function<void()> onAlarms;

    int count(const std::string& name) const { return int(std::count(calls.begin(), calls.end(), name)); }

    void AddTaskBarIcon() override { calls.push_back("AddTaskBarIcon"); }
    ScreenFacts Screen() override { return screen; }
    void ShowTaskbarOffset(int) override {}
    void ShowToolMenus(int) override {}
    void RightButtonCal() override { calls.push_back("RightButtonCal"); }
    void RedrawGlobes() override { calls.push_back("RedrawGlobes"); }
    // The scripted results are handed over at once, as a download that
    // ended at once.
    void RunUpdateCheck(std::function<void(UpdateCheckResult)> done) override
    {
        updateChecks.push_back(now);
        done(updateResult);
    }
    void SynchronisePcClock() override { calls.push_back("SynchronisePcClock"); }
    void ShowNewsNotices() override { calls.push_back("ShowNewsNotices"); }
    void SetWebIcon() override { calls.push_back("SetWebIcon"); }
    void DownloadWeather(bool first, std::function<void(WeatherOutcome)> done) override
    {
        weatherDownloads.emplace_back(now, first);
        done(weatherResult(first));
    }
    void ShowWeatherOutcome(const WeatherDisplay& d) override { weatherDisplays.push_back(d); }
    QString SlotName(int slot) override { return QStringLiteral("City%1").arg(slot); }
    void RefreshFeedClick() override { calls.push_back("RefreshFeedClick"); }
    void DownloadFeedsClick() override { calls.push_back("DownloadFeedsClick"); }
    void FetchNewsIndex(std::function<void(bool)> done) override
    {
        calls.push_back("FetchNewsIndex");
        done(newsIndexFetched);
    }
    void UpdateCheck() override { calls.push_back("UpdateCheck"); }
    void DownloadExchangeRates() override { calls.push_back("DownloadExchangeRates"); }
    bool DailyDiaryViewDown() override { return dailyDiaryDown; }
    void PressMoonPhasesView() override { calls.push_back("PressMoonPhasesView"); }
    void ApplySlotDaylightSaving(int, int, int, int, int) override { calls.push_back("ApplySlotDaylightSaving"); }
    void SortAndShowEvents() override { calls.push_back("SortAndShowEvents"); }
    void ShowDaylightSaving(bool) override {}
    bool captionsShown = true;
    int captionWrites = 0;
    bool ClockCaptionsShown() override { return captionsShown; }
    void ShowClockCaptions(const ClockCaptions& c) override
    {
        lastCaptions = c;
        ++captionWrites;
    }
    int julianLookups = 0;
    double GregToJul(int, int, double, bool& found) override
    {
        ++julianLookups;
        found = true;
        return 2457174.5;
    }
    void ShowSystemLine() override { calls.push_back("ShowSystemLine"); }
    void WatchNotificationArea() override { calls.push_back("WatchNotificationArea"); }
    void ShowJulianDate(const QString& text) override { julianTexts.push_back(text); }
    void SunTexts() override { calls.push_back("SunTexts"); }
    void CheckScreenSaver() override {}
    void PositionTexts() override {}
    void Planets(bool) override {}
    void LocationsAndMoon() override { calls.push_back("LocationsAndMoon"); }
    void MoreSkyTexts() override {}
    void EveryTickSkyTexts() override {}
    void HourlyChime() override { calls.push_back("HourlyChime"); }
    double MoonTabTimeFraction() override { return 0.5; }
    bool MoonRealTimeSwitchOn() override { return false; }
    void SetTrayIcon(const QString& name) override { trayIcons.push_back(name); }
    void CheckAlarms() override
    {
        calls.push_back("CheckAlarms");
        if (onAlarms)
            onAlarms();
    }
    QString FreeMemoryText() override { return QStringLiteral("512"); }
    void SetCaption(const QString&) override {}
};

} // namespace qv::test
