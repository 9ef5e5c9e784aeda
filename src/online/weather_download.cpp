// The weather download of the heartbeat: the eight favourite locations in
// turn, each from the first provider's feed or the second provider's page,
// into the weather records and the panels.
#include "online/weather_feeds.h"

#include <QUrl>

#include "online/online_services.h"
#include "platform/services.h"
#include "platform/text_file.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"

namespace qv {

namespace {

// The largest feed or page read; a longer one is refused.
constexpr qint64 kWeatherFeedLimit = 1024 * 1024;

// Logs a download that is no weather reading; the reason for the panel.
QString weatherRefused(const QString& Url, const QString& File)
{
    AppendLogLine(ErrorLogPath(), QStringLiteral("Downloaded weather refused (no weather reading), ") + File
                                      + QStringLiteral(" kept: ") + Url.left(200));
    return QStringLiteral("the answer from ") + QUrl(Url).host().left(60) + QStringLiteral(" was no weather report");
}

} // namespace

bool WeatherFeeds::downloadBytes(const QString& Url, QByteArray& Body, int& HttpStatus, qint64 Limit)
{
    Body.clear();
    HttpStatus = 0;
    Network* network = services().network;
    if (network == nullptr || Url.isEmpty())
        return false;
    const NetworkBusyGuard busy(form_.online());
    const DownloadResult r = network->download(Url, Body, {30000, Limit, kTextDownloadDeadlineMs});
    HttpStatus = r.httpStatus;
    if (!r.ok) {
        Body.clear();
        LastError = QUrl(Url).host().left(60) + QStringLiteral(": ") + r.error;
        AppendLogLine(ErrorLogPath(), QStringLiteral("Download failed: ") + Url.left(200) + QStringLiteral(", ") + r.error);
    }
    return r.ok;
}

WeatherOutcome WeatherFeeds::DownloadWeather(bool FirstDownload)
{
    ApplyWeatherSettingsAtStart();
    OnlineServices& online = form_.online();
    if (busy_ || online.NetworkBusy())
        return {WeatherResult::NoUsableConnection, 0};
    LastError.clear();
    online.CheckInternetFor(online.Web.url(QStringLiteral("WeatherRSS1")));
    if (!online.InternetReachable) {
        LastError = QStringLiteral("no answer from ") + (online.CheckedAddress.isEmpty() ? QStringLiteral("the network")
                                                                                         : online.CheckedAddress.left(80));
        return {WeatherResult::NotReachable, 0};
    }
    if (FirstDownload) {
        QString kind;
        online.GetConnectionType(kind);
        if (!UsableConnection(kind))
            return {WeatherResult::NoUsableConnection, 0};
    }
    busy_ = true;
    for (int n = 1; n <= WeatherLocations; ++n) {
        bool ok = false;
        READ_WEATHER_FEED(n, ok, WeatherSecondProvider);
        if (!ok) {
            busy_ = false;
            return {WeatherResult::FeedFailed, n};
        }
    }
    busy_ = false;
    return {WeatherResult::AllSucceeded, 0};
}

void WeatherFeeds::READ_WEATHER_FEED(int Location, bool& Ok, bool SecondProvider)
{
    if (Location < 1 || Location > WeatherLocations)
        return;
    const QString code = slotCode(Location);
    const bool noCode = !HasWeatherCode(code);
    const WeatherUnits u = units();
    const QDate today = Now().date();
    const NewsIndexWeb& web = form_.online().Web;
    WeatherReading reading;
    bool secondUsed = false;

    if (!SecondProvider) {
        WeatherFeedUrl = FirstProviderUrl(web.url(QStringLiteral("WeatherRSS1")), code, u.Celsius);
        QByteArray feed;
        int status = 0;
        if (!web.url(QStringLiteral("WeatherRSS1")).isEmpty() && downloadBytes(WeatherFeedUrl, feed, status, kWeatherFeedLimit)) {
            reading = ReadFirstProviderFeed(feed, u, today);
            // The feed as fetched, for whoever looks at it afterwards: only
            // one that reads as a weather feed replaces the last.
            if (reading.Ok)
                (void)writeFileAtomically(services().workFolder.path(QStringLiteral("MYWEATHER.TXT")), feed);
            else
                LastError = weatherRefused(WeatherFeedUrl, QStringLiteral("MYWEATHER.TXT"));
        }
        if (reading.Ok) {
            WeatherTitle = reading.Title;
            WeatherDescription = reading.Description;
            (void)writeTextLines(services().workFolder.path(QStringLiteral("WEATHER.TXT")),
                                 splitLines(WeatherTitle + QLatin1Char('\n') + WeatherDescription));
        }
    }
    if (!reading.Ok) {
        secondUsed = true;
        QByteArray page;
        int status = 0;
        const QString prefix = web.url(QStringLiteral("WeatherRSS2"));
        if (prefix.isEmpty() && LastError.isEmpty())
            LastError = QStringLiteral("the news index names no weather feed");
        if (prefix.isEmpty() || !downloadBytes(SecondProviderUrl(prefix, code), page, status, kWeatherFeedLimit))
            return;  // Ok stays false; the panel and the records stay as they were
        reading = ReadSecondProviderPage(page, u, today);
        if (!reading.Ok) {
            LastError = weatherRefused(SecondProviderUrl(prefix, code), QStringLiteral("MSNWEATHER.TXT"));
            return;
        }
        (void)writeFileAtomically(services().workFolder.path(QStringLiteral("MSNWEATHER.TXT")), page);
    }

    // The whole reading succeeded: it replaces the location's records.
    Records.WeatherSecondProviderUsed = secondUsed;
    Records.WeatherDate = reading.WeatherDate;
    Records.WeatherForecastTable[std::size_t(Location)] = reading.Days;
    if (secondUsed)
        Records.WeatherRainChance[std::size_t(Location)] = reading.RainChance;

    int icon = reading.Icon;
    if (noCode)
        icon = 16;
    if (isNight(Location)) {
        icon = NightWeatherIcon(icon);
        if (Location == 2 && noCode)
            icon = 1;
    }
    ShowWeatherIcon(Location, icon);
    ShowTemperatureColours(Location, reading.CurrentTemperature, noCode);
    ShowWeatherTexts(Location, reading.Line1, noCode, reading.ConditionLine, reading.HumidityLine, reading.Day2Line,
                     reading.Day1Line);
    LastError.clear();
    LastGoodTime = Now();
    Ok = true;
}

} // namespace qv
