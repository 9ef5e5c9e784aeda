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
QString weatherRefused(const QString& Url, const QString& File, const QString& Why)
{
    AppendLogLine(ErrorLogPath(), QStringLiteral("Downloaded weather refused (")
                                      + (Why.isEmpty() ? QStringLiteral("no weather reading") : Why) + QStringLiteral("), ")
                                      + File + QStringLiteral(" kept: ") + Url.left(200));
    return QUrl(Url).host().left(60) + QStringLiteral(": no weather report");
}

const QString kNoWeatherSource = QStringLiteral("no weather source is set (the news index names no weather address)");

// What failed when the feed failed and then the page: both, each with its reason.
QString bothProvidersFailed(const QString& FeedFailure, const QString& PageFailure)
{
    if (FeedFailure.isEmpty())
        return PageFailure;
    return QStringLiteral("feed ") + FeedFailure + QStringLiteral("; page ") + PageFailure;
}

} // namespace

void WeatherFeeds::downloadBytes(const QString& Url, qint64 Limit, BytesDoneFn Done)
{
    Network* network = services().network;
    if (network == nullptr || Url.isEmpty()) {
        Done(false, {}, 0);
        return;
    }
    form_.online().fetchChecked(
        Url,
        [this, Url, Done = std::move(Done)](bool ok, const QByteArray& body, const DownloadResult& r) {
            if (!ok)
                LastError = QUrl(Url).host().left(60) + QStringLiteral(": ") + r.error;
            Done(ok, body, r.httpStatus);
        },
        Limit);
}

void WeatherFeeds::DownloadWeather(bool FirstDownload, std::function<void(WeatherOutcome)> Done)
{
    ApplyWeatherSettingsAtStart();
    OnlineServices& online = form_.online();
    if (busy_) {
        Done({WeatherResult::NoUsableConnection, 0});
        return;
    }
    LastError.clear();
    // Without a weather address there is nothing to ask, which says nothing
    // of the network: said as that from the first attempt, whatever the
    // connection.
    const QString source = weatherSourceAddress();
    if (source.isEmpty()) {
        LastError = kNoWeatherSource;
        Done({WeatherResult::NotReachable, 0});
        return;
    }
    // Without a usable connection nothing is asked of the network: a request
    // waiting for one looks at the computer's own state on each tick.
    if (FirstDownload) {
        QString kind;
        online.GetConnectionType(kind);
        if (!UsableConnection(kind)) {
            Done({WeatherResult::NoUsableConnection, 0});
            return;
        }
    }
    // The feed host of the provider in use answers, or nothing is asked.
    online.CheckInternetFor(source);
    if (!online.InternetReachable) {
        const QString proxyReason = online.ProxyReason();
        LastError = !proxyReason.isEmpty() ? proxyReason
                                           : QStringLiteral("no answer from ")
                                                 + (online.CheckedAddress.isEmpty() ? QStringLiteral("the network")
                                                                                    : online.CheckedAddress.left(80));
        Done({WeatherResult::NotReachable, 0});
        return;
    }
    busy_ = true;
    weatherFrom(1, std::move(Done));
}

void WeatherFeeds::WeatherTabShown()
{
    // No attempt can do better than say there is nothing to ask; waiting for
    // a connection would suggest the network is at fault.
    if (!weatherSourceAddress().isEmpty() || !LastError.isEmpty() || busy_)
        return;
    LastError = kNoWeatherSource;
    WeatherDisplay display;
    display.PanelShown = true;
    display.PromptShown = true;
    display.ErrorText = QStringLiteral(">>> Weather download failed: ") + LastError + QStringLiteral(" <<<");
    ShowWeatherOutcome(display);
}

QString WeatherFeeds::weatherSourceAddress() const
{
    const NewsIndexWeb& web = form_.online().Web;
    const QString first = web.url(QStringLiteral("WeatherRSS1"));
    return WeatherSecondProvider || first.isEmpty() ? web.url(QStringLiteral("WeatherRSS2")) : first;
}

void WeatherFeeds::weatherFrom(int Location, std::function<void(WeatherOutcome)> Done)
{
    if (Location > WeatherLocations) {
        busy_ = false;
        Done({WeatherResult::AllSucceeded, 0});
        return;
    }
    READ_WEATHER_FEED(Location, WeatherSecondProvider, [this, Location, Done = std::move(Done)](bool ok) mutable {
        if (!ok) {
            busy_ = false;
            Done({WeatherResult::FeedFailed, Location});
            return;
        }
        weatherFrom(Location + 1, std::move(Done));
    });
}

void WeatherFeeds::READ_WEATHER_FEED(int Location, bool SecondProvider, std::function<void(bool)> Done)
{
    if (Location < 1 || Location > WeatherLocations) {
        Done(false);
        return;
    }
    const QString code = slotCode(Location);
    const WeatherUnits u = units();
    const NewsIndexWeb& web = form_.online().Web;
    if (SecondProvider || web.url(QStringLiteral("WeatherRSS1")).isEmpty()) {
        secondProviderReading(Location, std::move(Done));
        return;
    }
    WeatherFeedUrl = FirstProviderUrl(web.url(QStringLiteral("WeatherRSS1")), code, u.Celsius);
    const QString url = WeatherFeedUrl;
    downloadBytes(url, kWeatherFeedLimit, [this, Location, url, code, Done = std::move(Done)](bool ok, const QByteArray& feed, int) mutable {
        WeatherReading reading;
        if (ok) {
            reading = ReadFirstProviderFeed(feed, units(), Now().date(), code);
            // The feed as fetched, for whoever looks at it afterwards: only
            // one that reads as a weather feed replaces the last.
            if (reading.Ok)
                (void)writeFileAtomically(services().workFolder.path(QStringLiteral("MYWEATHER.TXT")), feed);
            else
                LastError = weatherRefused(url, QStringLiteral("MYWEATHER.TXT"), reading.Refusal);
        }
        if (!reading.Ok) {
            secondProviderReading(Location, std::move(Done), LastError);
            return;
        }
        WeatherTitle = reading.Title;
        WeatherDescription = reading.Description;
        (void)writeTextLines(services().workFolder.path(QStringLiteral("WEATHER.TXT")),
                             splitLines(WeatherTitle + QLatin1Char('\n') + WeatherDescription));
        applyReading(Location, reading, false);
        Done(true);
    });
}

void WeatherFeeds::secondProviderReading(int Location, std::function<void(bool)> Done, const QString& FeedFailure)
{
    const QString prefix = form_.online().Web.url(QStringLiteral("WeatherRSS2"));
    if (prefix.isEmpty()) {
        LastError = FeedFailure.isEmpty() ? kNoWeatherSource : FeedFailure;
        Done(false);  // the panel and the records stay as they were
        return;
    }
    const QString url = SecondProviderUrl(prefix, slotCode(Location));
    downloadBytes(url, kWeatherFeedLimit, [this, Location, url, FeedFailure, Done = std::move(Done)](bool ok, const QByteArray& page, int) {
        if (!ok) {
            LastError = bothProvidersFailed(FeedFailure, LastError);
            Done(false);
            return;
        }
        const WeatherReading reading = ReadSecondProviderPage(page, units(), Now().date());
        if (!reading.Ok) {
            LastError = bothProvidersFailed(FeedFailure, weatherRefused(url, QStringLiteral("MSNWEATHER.TXT"), reading.Refusal));
            Done(false);
            return;
        }
        (void)writeFileAtomically(services().workFolder.path(QStringLiteral("MSNWEATHER.TXT")), page);
        applyReading(Location, reading, true);
        Done(true);
    });
}

void WeatherFeeds::applyReading(int Location, const WeatherReading& reading, bool secondUsed)
{
    const bool noCode = !HasWeatherCode(slotCode(Location));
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
}

} // namespace qv
