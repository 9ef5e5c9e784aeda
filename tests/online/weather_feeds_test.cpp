// The Weather tab, the five-day forecast window and the RSS tab of the main
// window against web servers on 127.0.0.1 that the test starts, serving
// fixture documents in each provider's layout and news feeds.
#include <gtest/gtest.h>

#include <optional>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>

#include "convert/conversions.h"
#include "online/download_texts.h"
#include "online/online_services.h"
#include "online/text_fader.h"
#include "online/weather_feeds.h"
#include "online/weather_forecast_window.h"
#include "platform/ini_file.h"
#include "platform/locale_names.h"
#include "platform/services.h"
#include "platform/text_file.h"
#include "platform/user_file_net.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/pages.h"
#include "shell/settings_files.h"
#include "shell/startup_repairs.h"
#include "support/await_download.h"
#include "support/fake_platform.h"
#include "support/file_checks.h"
#include "support/local_http_server.h"
#include "support/london_home.h"
#include "support/local_proxy.h"
#include "support/proxy_environment.h"

using namespace qv;
using qv::test::LocalHttpServer;

namespace {

QByteArray onlineFixture(const QString& name)
{
    QFile f(QStringLiteral(QV_SOURCE_DIR "/tests/online/data/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The network with its reachability checks counted; with offNetwork set,
// the computer is on no network at all, whatever interfaces it has.
class CountingNetwork : public Network {
public:
    int checks = 0;
    bool offNetwork = false;
    ReachResult reach(const QString& host, int port, int timeoutMs, const QString& scheme) override
    {
        ++checks;
        return Network::reach(host, port, timeoutMs, scheme);
    }
    bool interfaceUp() const override { return !offNetwork && Network::interfaceUp(); }
};

const QString kCodes[8] = {"UKXX0085", "FRXX0076", "XXXXXXXX", "USNY0996", "JAXX0085", "ASXX0112", "GMXX0007", "ITXX0067"};

class WeatherFeedsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        State().Run = RunState{};
        State().Beat = HeartbeatState{};
        State().Options.TemperatureCelsius = true;
        State().Options.SpeedInMph = false;
        State().Options.WeatherProvider = 0;
        State().Options.RssFeedIndex = 0;
        State().Options.RssItemIndex = 0;
        ASSERT_TRUE(platform.copyData({"news2014a.ini", "OLDNEWS9.INI", "QV2014.INI", "QV2011.INI", "BLOGS2012b.TXT"}));
        platform.clock.set(QDateTime(QDate(2015, 6, 14), QTime(15, 5)));
        if (form.Timer1)
            form.Timer1->stop();
        form.DesktopLocale = LocaleNamesFromQLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
        for (int i = 1; i <= 16; ++i) {
            form.WeatherIcons[std::size_t(i)] = QImage(61, 32, QImage::Format_RGB32);
            form.WeatherIcons[std::size_t(i)].fill(QColor(i * 10, 0, 0));
        }
        for (int n = 1; n <= 8; ++n) {
            LocationSlot& slot = State().Locations.World.Slots[std::size_t(n)];
            slot.SlotWeatherCode = kCodes[n - 1];
            slot.SlotName = QStringLiteral("City %1, Land").arg(n);
            feeds().Panels[n].Labels[1]->setText(QStringLiteral("City %1").arg(n));
        }
        IniFile index(platform.path("news2014a.ini"));
        index.writeString("Web", "Site", server.url());
        index.writeString("Web", "WeatherRSS1", server.url("/forecastrss/"));
        index.writeString("Web", "WeatherRSS2", server.url("/page?code="));
        form.online().ReadNewsIndexAtStart();
        const QByteArray feed = onlineFixture("weather/first_provider.xml");
        const QByteArray page = onlineFixture("weather/second_provider.html");
        for (const QString& code : kCodes) {
            const QString c = code == "XXXXXXXX" ? QStringLiteral("UKXX0023") : code;
            server.serve(("/forecastrss/" + c + "_c.xml").toUtf8(), QByteArray(feed).replace("UKXX0085", c.toUtf8()));
            server.serve(("/page?code=" + c + "&weadegreetype=C").toUtf8(), page);
        }
    }
    void TearDown() override
    {
        State().Run = RunState{};
        State().Beat = HeartbeatState{};
    }
    WeatherFeeds& feeds() { return form.weatherFeeds(); }
    QString label(int n, int k) { return feeds().Panels[n].Labels[k]->text(); }
    // Serves one document for every location of one provider.
    void serveAll(const char* provider, const LocalHttpServer::Route& answer)
    {
        for (const QString& code : kCodes) {
            const QString c = code == "XXXXXXXX" ? QStringLiteral("UKXX0023") : code;
            const QString path = provider == QLatin1String("first") ? "/forecastrss/" + c + "_c.xml"
                                                                    : "/page?code=" + c + "&weadegreetype=C";
            server.route(path.toUtf8(), answer);
        }
    }

    test::FakePlatform platform;
    LocalHttpServer server;
    TForm1 form;
};

} // namespace

TEST_F(WeatherFeedsTest, EightLocationsFromTheFirstProvider)
{
    const WeatherOutcome outcome = test::Await<WeatherOutcome>([&](std::function<void(WeatherOutcome)> done) { feeds().DownloadWeather(true, done); });
    ASSERT_EQ(outcome.Result, WeatherResult::AllSucceeded);
    EXPECT_EQ(label(1, 5), QStringLiteral("Wind Chill: 9°C , Speed: 11.27 kmh, Direction: 230° SW"));
    EXPECT_EQ(label(1, 6), QStringLiteral("Sun - Showers. High: 13°C Low: 8°C "));
    EXPECT_EQ(label(1, 7), QStringLiteral("Mon - Scattered Showers. High: 17°C Low: 9°C "));
    EXPECT_EQ(label(1, 8), QStringLiteral("82% Humidity on Sun, 14 Jun 2015 3:50 pm BST"));
    EXPECT_EQ(label(1, 9), QStringLiteral("Cloudy, 12°C "));
    EXPECT_EQ(feeds().WeatherSummary[1], QStringLiteral("City 1 - Cloudy, 12°C "));
    EXPECT_EQ(feeds().Records.WeatherForecastTable[4][3].DayText, QStringLiteral("Tue - 16/6"));
    EXPECT_FALSE(feeds().Records.WeatherSecondProviderUsed);
    // 12 degrees: yellow behind black text.
    EXPECT_EQ(feeds().Panels[1].Background->palette().color(QPalette::Window), QColor(255, 255, 0));
    EXPECT_EQ(feeds().Panels[1].Labels[5]->palette().color(QPalette::WindowText), QColor(0, 0, 0));

    // The slot without a code: the fixed texts, money green, no summary.
    EXPECT_TRUE(label(3, 5).isEmpty());
    EXPECT_EQ(label(3, 6), QStringLiteral(">>> User Defined Location <<<"));
    EXPECT_EQ(label(3, 7), QStringLiteral("Weather conditions not available for this location."));
    EXPECT_EQ(label(3, 9), QStringLiteral("Current Weather: N/A"));
    EXPECT_TRUE(feeds().WeatherSummary[3].isEmpty());
    EXPECT_EQ(feeds().Panels[3].Background->palette().color(QPalette::Window), QColor(192, 220, 192));
    EXPECT_TRUE(platform.messages.shown.isEmpty());
}

TEST_F(WeatherFeedsTest, SecondProviderWhenTheFeedFails)
{
    serveAll("first", {404, "gone", LocalHttpServer::Behaviour::Normal, {}, 0});
    ASSERT_EQ(test::Await<WeatherOutcome>([&](std::function<void(WeatherOutcome)> done) { feeds().DownloadWeather(false, done); }).Result, WeatherResult::AllSucceeded);
    EXPECT_TRUE(feeds().Records.WeatherSecondProviderUsed);
    EXPECT_EQ(label(2, 5), QStringLiteral("Temperature: 12°C, Wind Speed: SW 17 km/h"));
    EXPECT_EQ(label(2, 6), QStringLiteral("Sun 14/6 - Thunderstorms, High: 13°C, Low: 8°C"));
    EXPECT_EQ(label(2, 9), QStringLiteral("Light Showers, 12°C "));

    // The chance of rain of the second provider on the picture.
    feeds().WeatherImageMouseDown(2);
    ASSERT_EQ(platform.messages.shown.size(), 1);
    EXPECT_EQ(platform.messages.shown[0].text,
              QStringLiteral("City 2\r\rChance of Rain: \r\rSun 14/6, 40%\rMon 15/6, 10%\rTue 16/6, 60%\rWed 17/6, "
                             "0%\rThu 18/6, 70%"));

    // A chance that is no number, or none, is not known, not 0.
    const QByteArray page = onlineFixture("weather/second_provider.html");
    serveAll("second", {200, QByteArray(page).replace("Rain:40%", "Rain:99999999999999999999%").replace("Rain:0%", "Rain:%"),
                        LocalHttpServer::Behaviour::Normal, {}, 0});
    ASSERT_EQ(test::Await<WeatherOutcome>([&](std::function<void(WeatherOutcome)> done) { feeds().DownloadWeather(false, done); }).Result,
              WeatherResult::AllSucceeded);
    platform.messages.clear();
    feeds().WeatherImageMouseDown(2);
    ASSERT_EQ(platform.messages.shown.size(), 1);
    EXPECT_EQ(platform.messages.shown[0].text,
              QStringLiteral("City 2\r\rChance of Rain: \r\rSun 14/6, N/A\rMon 15/6, 10%\rTue 16/6, 60%\rWed 17/6, "
                             "N/A\rThu 18/6, 70%"));
}

TEST_F(WeatherFeedsTest, HostileDocumentsKeepThePreviousWeather)
{
    ASSERT_EQ(test::Await<WeatherOutcome>([&](std::function<void(WeatherOutcome)> done) { feeds().DownloadWeather(true, done); }).Result, WeatherResult::AllSucceeded);
    const WeatherRecords before = feeds().Records;
    const QString shown = label(1, 5) + label(1, 6) + label(1, 9);
    const QByteArray feed = onlineFixture("weather/first_provider.xml");
    const QByteArray hostile[] = {
        {},
        feed.left(feed.size() / 2),
        QByteArray("<html><body>Service unavailable</body></html>").repeated(40),
        QByteArray(feed).replace("<item>", "<entry>").replace("</item>", "</entry>"),
        QByteArray(feed).replace("Cloudy", "<script>alert(1)</script>"),
        QByteArray(2 * 1024 * 1024, 'h'),
        QByteArray(feed).replace("UTF-8", "UTF-16"),
    };
    for (const QByteArray& doc : hostile) {
        platform.messages.clear();
        serveAll("first", {200, doc, LocalHttpServer::Behaviour::Normal, {}, 0});
        serveAll("second", {200, doc.left(300), LocalHttpServer::Behaviour::Normal, {}, 0});
        const WeatherOutcome outcome = test::Await<WeatherOutcome>([&](std::function<void(WeatherOutcome)> done) { feeds().DownloadWeather(false, done); });
        EXPECT_EQ(outcome.Result, WeatherResult::FeedFailed) << doc.left(40).toStdString();
        EXPECT_EQ(outcome.FailedSlot, 1);
        EXPECT_EQ(label(1, 5) + label(1, 6) + label(1, 9), shown);
        EXPECT_EQ(feeds().Records.WeatherForecastTable, before.WeatherForecastTable);
        EXPECT_TRUE(platform.messages.shown.isEmpty());  // the panel's line is the message
    }
    // A truncated download is refused whole.
    serveAll("first", {200, feed, LocalHttpServer::Behaviour::Truncate, {}, 0});
    serveAll("second", {200, onlineFixture("weather/second_provider.html"), LocalHttpServer::Behaviour::Truncate, {}, 0});
    EXPECT_EQ(test::Await<WeatherOutcome>([&](std::function<void(WeatherOutcome)> done) { feeds().DownloadWeather(false, done); }).Result, WeatherResult::FeedFailed);
    EXPECT_EQ(feeds().Records.WeatherForecastTable, before.WeatherForecastTable);

    // After a failed transfer the last good reading stays in view with its
    // time, and the line over it names what failed, not the location.
    WeatherDisplay display;
    display.PanelShown = true;
    display.ErrorText = QStringLiteral(">>> Error downloading weather data! Please replace City 1, Land <<<");
    feeds().ShowWeatherOutcome(display);
    const QString line = feeds().Label3->text();
    EXPECT_TRUE(line.startsWith(">>> Weather download failed: feed 127.0.0.1: ")) << line.toStdString();
    EXPECT_TRUE(line.contains("; page 127.0.0.1: ")) << line.toStdString();
    EXPECT_TRUE(line.contains(" - weather of 14 Jun")) << line.toStdString();
    EXPECT_FALSE(line.contains("City 1"));
    EXPECT_TRUE(feeds().Panel38->isVisibleTo(form.WeatherTabSheet1));
    EXPECT_TRUE(QRect(269, 0, 300, 50).contains(feeds().Panel38->geometry()))
        << "only the line lies over the panels, on the first location's weather lines";

    // Before any good reading the panel covers the tab with the heartbeat's line.
    feeds().LastGoodTime = QDateTime();
    feeds().LastError.clear();
    feeds().ShowWeatherOutcome(display);
    EXPECT_EQ(feeds().Label3->text(), display.ErrorText);
    EXPECT_EQ(feeds().Panel38->height(), 407);
}

TEST_F(WeatherFeedsTest, ForecastWindowShortensConditions)
{
    ASSERT_EQ(test::Await<WeatherOutcome>([&](std::function<void(WeatherOutcome)> done) { feeds().DownloadWeather(true, done); }).Result, WeatherResult::AllSucceeded);
    feeds().WeatherLabel5Click(1);
    TWeatherForm* window = feeds().WeatherForm;
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Label1->text(), QStringLiteral("5 Day Weather Forecast for: City 1"));
    EXPECT_EQ(window->DayLabels[1]->text(), QStringLiteral("Sun - 14/6"));
    EXPECT_EQ(window->HighLabels[2]->text(), QStringLiteral("17°C"));
    EXPECT_EQ(window->LowLabels[2]->text(), QStringLiteral("9°C"));
    EXPECT_EQ(window->ConditionLabels[2]->text(), QStringLiteral("Showers"));
    EXPECT_EQ(window->ConditionLabels[5]->text(), QStringLiteral("AM Fog"));
    EXPECT_EQ(feeds().Records.WeatherForecastTable[1][2].Condition, QStringLiteral("Showers"));
    // The panel keeps the long form it showed.
    EXPECT_EQ(label(1, 7), QStringLiteral("Mon - Scattered Showers. High: 17°C Low: 9°C "));
    ASSERT_FALSE(window->ForecastImages[1]->pixmap().isNull());

    // A location without a code leaves the window as it was.
    feeds().WeatherLabel5Click(3);
    EXPECT_EQ(window->Label1->text(), QStringLiteral("5 Day Weather Forecast for: City 1"));
    // Another location replaces everything.
    feeds().WeatherLabel5Click(4);
    EXPECT_EQ(window->Label1->text(), QStringLiteral("5 Day Weather Forecast for: City 4"));
    window->hide();
}

TEST_F(WeatherFeedsTest, UnitSwitchesRequestADownload)
{
    feeds().ApplyWeatherSettingsAtStart();
    feeds().TemperatureGaugeClick();
    EXPECT_FALSE(State().Options.TemperatureCelsius);
    feeds().TemperatureGaugeClick();
    EXPECT_TRUE(State().Options.TemperatureCelsius);
    EXPECT_TRUE(State().Beat.WeatherRequested);
    feeds().SpeedGaugeClick();
    EXPECT_EQ(feeds().units().SpeedUnitText, QStringLiteral(" mph"));
    feeds().SpeedGaugeClick();
    EXPECT_EQ(feeds().units().SpeedUnitText, QStringLiteral(" kph"));
    IniFile ini(platform.path("QV2014.INI"));
    EXPECT_TRUE(ini.readBool("Weather", "Temperature:", false));
    EXPECT_FALSE(ini.readBool("Weather", "Speed:", true));
    // A right click on the refresh picture does nothing.
    State().Beat.WeatherRequested = false;
    feeds().Image11MouseDown(Qt::RightButton);
    EXPECT_FALSE(State().Beat.WeatherRequested);
}

// One click on "Temperature in °C" while the feed's host refuses every
// connection: in the minute of heartbeat ticks that follows the host is
// checked once for the request and once at the next pass (second 50), not
// on every tick, and the panel says what did not answer.
TEST_F(WeatherFeedsTest, AnUnansweredUnitSwitchChecksTheHostOncePerPass)
{
    const QString refusing = LocalHttpServer::refusingAddress();
    ASSERT_FALSE(refusing.isEmpty());
    IniFile(platform.path("news2014a.ini")).writeString("Web", "WeatherRSS1", refusing + "/forecastrss/");
    form.online().ReadNewsIndexAtStart();
    CountingNetwork counting;
    counting.icmpAllowed = false;  // the connection itself is refused, whatever the system allows
    struct NetworkBack {
        Network* saved = services().network;
        ~NetworkBack() { services().network = saved; }
    } back;
    services().network = &counting;
    State().Beat.UpdateCheckDone = true;
    form.heartbeat().Start(platform.clock.now());

    feeds().ApplyWeatherSettingsAtStart();
    feeds().TemperatureGauge->trigger();
    ASSERT_TRUE(State().Beat.WeatherRequested);
    for (int tick = 1; tick <= 60; ++tick) {
        platform.clock.advanceSeconds(1);
        form.Timer1Timer(&form);
        // The online schedule runs once the tick has returned.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(counting.checks, 2) << "checks of the refusing host in one minute";
    EXPECT_FALSE(State().Beat.WeatherRequested);
    EXPECT_TRUE(feeds().Panel38->isVisibleTo(form.WeatherTabSheet1));
    EXPECT_TRUE(feeds().Label3->text().contains("no answer from " + refusing)) << feeds().Label3->text().toStdString();
}

// A news index without any weather address, on a computer on no network
// whose maker's site is elsewhere: nothing is asked of the network, and
// from the first showing of the Weather tab, before any attempt, and at
// every attempt, the banner and the box behind it say that no weather
// source is set, never that the connection is awaited nor that the network
// did not answer.
TEST_F(WeatherFeedsTest, WithoutAWeatherAddressTheBannerSaysNoSourceIsSet)
{
    IniFile index(platform.path("news2014a.ini"));
    index.writeString("Web", "Site", "https://www.quenvradik.invalid/");
    index.writeString("Web", "WeatherRSS1", "");
    index.writeString("Web", "WeatherRSS2", "");
    form.online().ReadNewsIndexAtStart();
    CountingNetwork counting;
    counting.offNetwork = true;
    struct NetworkBack {
        Network* saved = services().network;
        ~NetworkBack() { services().network = saved; }
    } back;
    services().network = &counting;
    QString kind;
    ASSERT_FALSE(form.online().GetConnectionType(kind)) << "no usable connection: " << kind.toStdString();
    const QString noSource =
        ">>> Weather download failed: no weather source is set (the news index names no weather address) <<<";

    // The tab's first showing, before the heartbeat has made any attempt.
    form.PageControl1->setCurrentIndex(PageWeather);
    form.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(feeds().Label3->isVisible());
    EXPECT_EQ(feeds().Label3->text(), noSource) << feeds().Label3->text().toStdString();
    EXPECT_FALSE(feeds().WeatherPromptShape->isHidden());
    platform.messages.clear();
    feeds().Label3Click();
    ASSERT_EQ(platform.messages.shown.size(), 1);
    EXPECT_TRUE(platform.messages.shown[0].text.contains("no web address to ask"))
        << platform.messages.shown[0].text.toStdString();
    form.hide();

    // A request's first pass, on the first tick.
    State().Beat.UpdateCheckDone = true;
    form.heartbeat().Start(platform.clock.now());
    State().Beat.WeatherRequested = true;
    platform.clock.advanceSeconds(1);
    form.Timer1Timer(&form);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(State().Beat.WeatherRequested) << "the request is answered, not left waiting for a connection";
    EXPECT_TRUE(feeds().Panel38->isVisibleTo(form.WeatherTabSheet1));
    EXPECT_EQ(feeds().Label3->text(),
              ">>> Weather download failed: no weather source is set (the news index names no weather address) <<<")
        << feeds().Label3->text().toStdString();

    for (const bool second : {false, true}) {
        feeds().WeatherSecondProvider = second;
        const WeatherOutcome outcome =
            test::Await<WeatherOutcome>([&](std::function<void(WeatherOutcome)> done) { feeds().DownloadWeather(false, done); });
        EXPECT_EQ(outcome.Result, WeatherResult::NotReachable) << second;
        // The first attempt of a request says it too, whatever the connection.
        const WeatherOutcome first =
            test::Await<WeatherOutcome>([&](std::function<void(WeatherOutcome)> done) { feeds().DownloadWeather(true, done); });
        EXPECT_EQ(first.Result, WeatherResult::NotReachable) << second;
        WeatherDisplay display;
        display.PanelShown = true;
        display.PromptShown = true;
        display.ErrorText = QStringLiteral(">>> Weather download failed: no answer from the weather site <<<");
        feeds().ShowWeatherOutcome(display);
        EXPECT_EQ(feeds().Label3->text(),
                  ">>> Weather download failed: no weather source is set (the news index names no weather address) <<<")
            << second;
        platform.messages.clear();
        feeds().Label3Click();
        ASSERT_EQ(platform.messages.shown.size(), 1) << second;
        EXPECT_TRUE(platform.messages.shown[0].text.contains("no web address to ask"))
            << platform.messages.shown[0].text.toStdString();
    }
    EXPECT_EQ(counting.checks, 0) << "no host asked";
    EXPECT_TRUE(server.requested.isEmpty());
}

// After a good reading, the feed stalls and the page is not found: the line
// over the panels names both with their reasons whole, fits its band, and
// leaves the refresh and satellite buttons to the mouse. A reason too long
// for the band is cut in its middle, keeping its ends.
TEST_F(WeatherFeedsTest, TheFailureLineFitsBesideTheButtonsAndNamesWhatFailed)
{
    platform.network.timeoutCapMs = 700;
    form.show();
    form.PageControl1->setCurrentWidget(form.WeatherTabSheet1);
    ASSERT_EQ(test::Await<WeatherOutcome>([&](std::function<void(WeatherOutcome)> done) { feeds().DownloadWeather(true, done); }).Result,
              WeatherResult::AllSucceeded);
    serveAll("first", {200, QByteArray(120, 'w'), LocalHttpServer::Behaviour::Stall, {}, 0});
    serveAll("second", {404, "Not Found", LocalHttpServer::Behaviour::Normal, {}, 0});
    ASSERT_EQ(test::Await<WeatherOutcome>([&](std::function<void(WeatherOutcome)> done) { feeds().DownloadWeather(false, done); }).Result,
              WeatherResult::FeedFailed);
    WeatherDisplay display;
    display.PanelShown = true;
    display.ErrorText = QStringLiteral(">>> Error downloading weather data! Please replace City 1, Land <<<");

    QLabel* line = feeds().Label3;
    const auto fits = [&] {
        const QRect needed = QFontMetrics(line->font()).boundingRect(QRect(0, 0, line->width(), 100000),
                                                                     int(line->alignment()) | Qt::TextWordWrap, line->text());
        return needed.width() <= line->width() && needed.height() <= line->height()
               && QRect(QPoint(), feeds().Panel38->size()).contains(line->geometry());
    };
    feeds().ShowWeatherOutcome(display);
    EXPECT_EQ(line->text(), ">>> Weather download failed: feed 127.0.0.1: no data for 0.7 s (60 bytes received); page "
                            "127.0.0.1: HTTP status 404 - weather of 14 Jun, 3:05 pm <<<");
    EXPECT_TRUE(fits()) << line->width() << "x" << line->height();
    for (QLabel* button : {feeds().Image11, feeds().Image12}) {
        EXPECT_TRUE(button->isVisible()) << button->objectName().toStdString();
        const QPoint centre = button->mapTo(form.WeatherTabSheet1, button->rect().center());
        EXPECT_EQ(form.WeatherTabSheet1->childAt(centre), button) << button->objectName().toStdString();
    }

    feeds().LastError = QStringLiteral("feed 127.0.0.1: ") + QStringLiteral("no answer ").repeated(40)
                        + QStringLiteral("(60 bytes received)");
    feeds().ShowWeatherOutcome(display);
    EXPECT_TRUE(line->text().startsWith(">>> Weather download failed: feed 127.0.0.1: no answer")) << line->text().toStdString();
    EXPECT_TRUE(line->text().endsWith("(60 bytes received) - weather of 14 Jun, 3:05 pm <<<")) << line->text().toStdString();
    EXPECT_TRUE(fits()) << line->width() << "x" << line->height();
    EXPECT_TRUE(line->toolTip().contains(feeds().LastError));

    // Both providers failed with long reasons: however short the cut, both
    // names stay whole; with room, each reason keeps its ends.
    feeds().LastError = QStringLiteral("feed 127.0.0.1: ") + QStringLiteral("no answer ").repeated(30)
                        + QStringLiteral("(60 bytes received); page 127.0.0.1: ") + QStringLiteral("refused ").repeated(30)
                        + QStringLiteral("(HTTP status 404)");
    feeds().ShowWeatherOutcome(display);
    EXPECT_TRUE(line->text().startsWith(">>> Weather download failed: feed 127.0.0.1: no answer")) << line->text().toStdString();
    EXPECT_TRUE(line->text().contains("received); page 127.0.0.1: refused")) << line->text().toStdString();
    EXPECT_TRUE(line->text().endsWith("(HTTP status 404) - weather of 14 Jun, 3:05 pm <<<")) << line->text().toStdString();
    EXPECT_TRUE(fits()) << line->width() << "x" << line->height();
    for (const qsizetype length : {0, 8, 30, 60, 120, 400}) {
        const QString cut = feeds().FailureLine(length);
        EXPECT_TRUE(cut.contains("failed: feed 127.0.0.1: ")) << length << ": " << cut.toStdString();
        EXPECT_TRUE(cut.contains("; page 127.0.0.1: ")) << length << ": " << cut.toStdString();
        EXPECT_TRUE(cut.contains(" - weather of 14 Jun")) << length << ": " << cut.toStdString();
    }
    form.hide();
}

class RssTabTest : public WeatherFeedsTest {
protected:
    void SetUp() override
    {
        WeatherFeedsTest::SetUp();
        IniFile list(platform.path("BLOGS2012b.TXT"));
        list.writeString("RSS", "RSS01A", "Test World News");
        list.writeString("RSS", "RSS01C", server.url("/world.xml"));
        list.writeString("RSS", "RSS02A", "Many Items");
        list.writeString("RSS", "RSS02C", server.url("/many.xml"));
        server.serve("/world.xml", onlineFixture("rss/world_news.xml"));
        QByteArray many = "<rss version=\"2.0\"><channel><title>Many</title>";
        for (int i = 1; i <= 500; ++i)
            many += "<item><title>Headline " + QByteArray::number(i) + "</title><link>https://news.example/" +
                    QByteArray::number(i) + "</link><description>About " + QByteArray::number(i) +
                    "</description></item>";
        server.serve("/many.xml", many + "</channel></rss>");
    }
};

// "Download Feeds" fills the list of feeds from its local file whatever the
// network says, and a chosen feed without an address is said as that, not
// as a silent exchange-rate host or maker's site.
TEST_F(RssTabTest, DownloadFeedsSaysWhatKeepsTheFeedAndFillsTheListOffline)
{
    IniFile(platform.path("BLOGS2012b.TXT")).writeString("RSS", "RSS01C", "");
    State().Options.ConverterRatesAddress = "http://127.0.0.1:1/rates.xml";  // silent
    feeds().DownloadFeedsClick();
    EXPECT_TRUE(test::AwaitDownloads());
    EXPECT_EQ(feeds().ComboBox10->count(), 26);
    ASSERT_EQ(platform.messages.shown.size(), 1);
    EXPECT_EQ(platform.messages.shown[0].text,
              "RSS news feed selected has no web address!\r\rPlease choose a different news feed.");

    // Offline, with the feed's address back.
    IniFile(platform.path("BLOGS2012b.TXT")).writeString("RSS", "RSS01C", server.url("/world.xml"));
    feeds().ComboBox10->clear();
    feeds().RssFeedListLoaded = false;
    form.online().SetWorkOffline(true);
    platform.messages.clear();
    feeds().DownloadFeedsClick();
    EXPECT_TRUE(test::AwaitDownloads());
    form.online().SetWorkOffline(false);
    EXPECT_EQ(feeds().ComboBox10->count(), 26) << "the local list, offline too";
    EXPECT_EQ(server.requested.count("/world.xml"), 0);
}

TEST_F(RssTabTest, RefreshBeforeTheListDoesNothing)
{
    feeds().RefreshFeedClick();
    EXPECT_TRUE(test::AwaitDownloads());
    EXPECT_FALSE(server.requested.contains("/world.xml"));
    EXPECT_FALSE(feeds().RssFeedShown);
    EXPECT_TRUE(platform.messages.shown.isEmpty());
}

TEST_F(RssTabTest, DownloadFeedsListsTheSavedFeed)
{
    feeds().DownloadFeedsClick();
    EXPECT_TRUE(test::AwaitDownloads());
    ASSERT_TRUE(platform.messages.shown.isEmpty()) << platform.messages.shown[0].text.toStdString();
    EXPECT_EQ(feeds().ComboBox10->count(), 26);
    EXPECT_EQ(feeds().ComboBox10->itemText(0), QStringLiteral("Test World News"));
    QTreeWidget* lv = feeds().Lv;
    ASSERT_EQ(lv->topLevelItemCount(), 3);
    EXPECT_EQ(lv->topLevelItem(0)->text(0), QStringLiteral("Rivers rise after <b>storm</b> & floods"));
    EXPECT_EQ(lv->topLevelItem(1)->text(1), QStringLiteral("Mon, 01 Jun 2015 14:00:00 GMT"));
    EXPECT_TRUE(lv->topLevelItem(2)->text(1).isEmpty());
    EXPECT_EQ(feeds().dxfLabel18->text(), QStringLiteral("Test World News - Sunday, 14 June 2015 at 3:05 pm"));
    EXPECT_EQ(feeds().dxfLabel18->textFormat(), Qt::PlainText);
    EXPECT_TRUE(feeds().RssFeedShown);
    EXPECT_TRUE(feeds().TextFader1->isVisibleTo(form.CalendarTabSheet));
    EXPECT_EQ(feeds().TextFader1->Lines[0], QStringLiteral("Rivers rise after <b>storm</b> & floods"));

    // Links open through the shell, http and https only.
    lv->setCurrentItem(lv->topLevelItem(0));
    feeds().LvClick();
    lv->setCurrentItem(lv->topLevelItem(2));
    feeds().LvClick();
    ASSERT_EQ(platform.shell.requests.size(), 1);
    EXPECT_EQ(platform.shell.requests[0].target, QStringLiteral("https://news.example/story/1"));
    feeds().TextFader1MouseDown(Qt::LeftButton, 1);
    ASSERT_EQ(platform.shell.requests.size(), 2);
    EXPECT_EQ(platform.shell.requests[1].target, QStringLiteral("https://news.example/story/2"));
    feeds().TextFader1MouseDown(Qt::LeftButton, 20);  // a repeated title opens nothing
    EXPECT_EQ(platform.shell.requests.size(), 2);

    // A feed of 500 items lists 29, and the choice is saved.
    feeds().ComboBox10->setCurrentIndex(1);
    feeds().ComboBox10Change();
    EXPECT_TRUE(test::AwaitDownloads());
    EXPECT_EQ(lv->topLevelItemCount(), 29);
    EXPECT_EQ(feeds().RssItemCount, 29);
    EXPECT_EQ(IniFile(platform.path("QV2011.INI")).readInteger("RSS", "Item:", -1), 1);
}

// The fader's next eclipses are its own: after a start on the Calendar tab the Astronomy
// tab's eclipse lines are not searched yet, and the fader still names both eclipses.
TEST_F(RssTabTest, TheFaderNamesTheNextEclipsesWithoutTheAstronomyTab)
{
    ASSERT_EQ(State().AstroLib.Load(AstroLibraryPath(QV_WORK_DIR)), AstroLoadStatus::Loaded);
    State().Home = test::LondonWithSummerTime();
    form.PageControl1->setCurrentIndex(PageCalendar);
    form.show();
    form.heartbeat().Start(platform.clock.now());
    State().Run.RefreshAll = true;
    form.Timer1Timer(&form);
    EXPECT_TRUE(form.findChild<QLabel*>(QStringLiteral("SolarEclipseLabel"))->text().isEmpty());

    feeds().DownloadFeedsClick();
    EXPECT_TRUE(test::AwaitDownloads());
    EXPECT_TRUE(feeds().TextFader1->isVisible());
    EXPECT_FALSE(form.Label102->isVisible()) << "the line beneath the fader";
    const QStringList& lines = feeds().TextFader1->Lines;
    // 14 June 2015: the partial solar eclipse of 13 September (06:55 UT) and the total lunar
    // eclipse of 28 September (02:48 UT), in British summer time.
    const auto lineStarting = [&](const QString& lead) {
        for (const QString& line : lines)
            if (line.startsWith(lead))
                return line.toStdString();
        return std::string();
    };
    const std::string solar = lineStarting(QStringLiteral("Partial Solar Eclipse: "));
    const std::string lunar = lineStarting(QStringLiteral("Total Lunar Eclipse: "));
    EXPECT_NE(solar.find("13 September 2015"), std::string::npos) << solar;
    EXPECT_TRUE(solar.ends_with(" (91 days)")) << solar;
    EXPECT_NE(lunar.find("28 September 2015"), std::string::npos) << lunar;
    EXPECT_TRUE(lunar.ends_with(" (106 days)")) << lunar;
    State().AstroLib.Unload();
}

// The description of the row under the resting pointer stays shown: the
// list's own tool-tip event, which comes after the hover delay, keeps the
// hint rather than taking it away.
TEST_F(RssTabTest, TheHintStaysWhileThePointerRestsOnTheRow)
{
    form.PageControl1->setCurrentIndex(PageRSS);
    form.show();
    feeds().DownloadFeedsClick();
    EXPECT_TRUE(test::AwaitDownloads());
    QTreeWidget* lv = feeds().Lv;
    ASSERT_EQ(lv->topLevelItemCount(), 3);
    ASSERT_TRUE(lv->isVisible());
    QWidget* viewport = lv->viewport();
    const auto moveTo = [&](int row) {
        const QPoint at = lv->visualItemRect(lv->topLevelItem(row)).center();
        QCursor::setPos(viewport->mapToGlobal(at));
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        return at;
    };
    const auto waitMs = [](int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };
    const QPoint at = moveTo(1);
    EXPECT_EQ(feeds().RssHoverText, QStringLiteral("Prices & taxes"));
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Prices &amp; taxes"))) << QToolTip::text().toStdString();
    // The pointer rests: the view's tool-tip event, then longer than a hidden
    // tip takes to go.
    QHelpEvent rest(QEvent::ToolTip, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &rest);
    waitMs(600);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Prices &amp; taxes")));

    // A row without a description has no hint.
    moveTo(2);
    EXPECT_TRUE(feeds().RssHoverText.isEmpty());
    QToolTip::hideText();
}

// The fader's rates line is there only once a rates download has brought
// rates: a failed one leaves it out, though the banner says what it holds.
TEST_F(RssTabTest, TheFaderShowsTheRatesLineOnlyAfterARatesDownload)
{
    ASSERT_TRUE(platform.copyData({"EURORATE2.INI"}));
    form.conversions().ReadExchangeRates();
    State().Options.ConverterRatesAddress = server.url("/rates.xml");
    server.route("/rates.xml", {404, "<html>Not Found</html>", LocalHttpServer::Behaviour::Normal, {}, 0});
    feeds().DownloadFeedsClick();
    EXPECT_TRUE(test::AwaitDownloads());
    ASSERT_TRUE(feeds().RssFeedShown);
    const QString failed = feeds().Label64->text();
    EXPECT_TRUE(failed.endsWith(QStringLiteral("(download failed)"))) << failed.toStdString();
    for (const QString& line : feeds().TextFader1->Lines)
        EXPECT_FALSE(line.contains(QStringLiteral("rates of"))) << line.toStdString();

    QFile rates(QStringLiteral(QV_SOURCE_DIR "/tests/convert/data/eurofxref_daily.xml"));
    ASSERT_TRUE(rates.open(QIODevice::ReadOnly));
    server.serve("/rates.xml", rates.readAll());
    form.DownloadExchangeRates();
    EXPECT_TRUE(test::AwaitDownloads());
    const QString banner = feeds().Label64->text();
    ASSERT_TRUE(banner.startsWith(QStringLiteral("1 GBP = "))) << banner.toStdString();
    feeds().RefreshFeedClick();
    EXPECT_TRUE(test::AwaitDownloads());
    // Three titles, then the banner.
    EXPECT_EQ(feeds().TextFader1->Lines[3], banner);
}

TEST_F(RssTabTest, HostileFeedsKeepTheList)
{
    feeds().DownloadFeedsClick();
    EXPECT_TRUE(test::AwaitDownloads());
    ASSERT_EQ(feeds().Lv->topLevelItemCount(), 3);
    const QStringList fader = feeds().TextFader1->Lines;
    const QByteArray good = onlineFixture("rss/world_news.xml");
    // A feed that could not be fetched is unavailable, and says why; one
    // that arrived and is no feed contains errors.
    const QString unavailable = "RSS news feed selected currently unavailable!\r\r127.0.0.1: ";
    const QString chooseAnother = "\r\rPlease choose a different news feed.";
    struct Case {
        LocalHttpServer::Route route;
        QString message;
        bool whole = true;  // else the message's start
    } cases[] = {
        // An empty answer is no download at all.
        {{200, {}, LocalHttpServer::Behaviour::Normal, {}, 0}, unavailable + "empty answer" + chooseAnother},
        {{200, good, LocalHttpServer::Behaviour::Truncate, {}, 0}, unavailable, false},
        {{200, good.left(good.size() / 2), LocalHttpServer::Behaviour::Normal, {}, 0},
         FeedFailureMessage(FeedError::NotWellFormed)},
        {{200, "<html>Moved</html>", LocalHttpServer::Behaviour::Normal, {}, 0},
         FeedFailureMessage(FeedError::Other)},
        {{200, "<rss><channel><title>none</title></channel></rss>", LocalHttpServer::Behaviour::Normal, {}, 0},
         FeedFailureMessage(FeedError::Other)},
        {{200, QByteArray(5 * 1024 * 1024, '<'), LocalHttpServer::Behaviour::Normal, {}, 0},
         unavailable + "body larger than the limit" + chooseAnother},
        {{500, good, LocalHttpServer::Behaviour::Normal, {}, 0}, unavailable + "HTTP status 500" + chooseAnother},
        {{404, "<html>Not Found</html>", LocalHttpServer::Behaviour::Normal, {}, 0},
         unavailable + "HTTP status 404" + chooseAnother},
    };
    for (const Case& c : cases) {
        platform.messages.clear();
        server.route("/world.xml", c.route);
        feeds().RefreshFeedClick();
        EXPECT_TRUE(test::AwaitDownloads());
        ASSERT_EQ(platform.messages.shown.size(), 1);
        if (c.whole)
            EXPECT_EQ(platform.messages.shown[0].text, c.message);
        else
            EXPECT_TRUE(platform.messages.shown[0].text.startsWith(c.message)) << platform.messages.shown[0].text.toStdString();
        EXPECT_EQ(feeds().Lv->topLevelItemCount(), 3);
        EXPECT_EQ(feeds().TextFader1->Lines, fader);
    }
}

TEST_F(WeatherFeedsTest, HiddenWeatherHandlers)
{
    feeds().JvHTButton1Click();
    ASSERT_EQ(platform.messages.shown.size(), 1);
    EXPECT_EQ(platform.messages.shown[0].text, server.url("/forecastrss/") + "\r" + server.url("/page?code="));

    feeds().Shape78MouseDown();
    EXPECT_FALSE(State().Beat.WeatherDownloaded);
    EXPECT_TRUE(State().Beat.WeatherRequested);

    ASSERT_EQ(test::Await<WeatherOutcome>([&](std::function<void(WeatherOutcome)> done) { feeds().DownloadWeather(true, done); }).Result, WeatherResult::AllSucceeded);
    feeds().WeatherLabelA6Click();
    ASSERT_NE(feeds().WeatherForm, nullptr);
    EXPECT_TRUE(feeds().WeatherForm->isVisible());
    EXPECT_EQ(feeds().WeatherForm->Label1->text(), QStringLiteral("5 Day Weather Forecast for: City 1"));
    feeds().WeatherForm->hide();

    // The hidden second-provider picture chooses the second provider (set
    // before the ping, whatever it answers).
    feeds().Image14MouseDown();
    EXPECT_TRUE(feeds().WeatherSecondProvider);
    EXPECT_EQ(State().Options.WeatherProvider, 2);
}

TEST_F(WeatherFeedsTest, TestWeatherCodesChecksEveryCity)
{
    // Three cities of 18 lines each; the weather code on line 17.
    auto city = [](const QString& name, const QString& country, const QString& code) {
        QStringList lines{name, country};
        for (int k = 3; k <= 16; ++k)
            lines << QStringLiteral("0");
        return lines << code << QStringLiteral("");
    };
    QStringList list{QStringLiteral("3"), QString()};
    list << city("Leeds", "United Kingdom", "UKXX0085") << city("Nowhere", "Land", "NOXX0001")
         << city("Odd", "Place", "A/../b?c=1#");
    const QString alpha = services().workFolder.path("Data\\ALPHA_3.TXT");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(alpha).path()));
    ASSERT_TRUE(writeTextLines(alpha, list));
    server.serve("/forecastrss/NOXX0001_c.xml", "<rss/>");  // too small to be weather
    form.setWindowTitle(QStringLiteral("Quen Vradik 2015"));

    feeds().Label72MouseDown(Qt::LeftButton);  // only the right button starts it
    EXPECT_FALSE(QFile::exists(services().workFolder.path("Data\\LOCATION_TEST.TXT")));
    feeds().Label72MouseDown(Qt::RightButton);
    EXPECT_TRUE(test::AwaitDownloads());

    EXPECT_EQ(readTextLines(services().workFolder.path("Data\\LOCATION_TEST.TXT")),
              (QStringList{"Leeds - United Kingdom, UKXX0085 - OK", "Nowhere - Land, NOXX0001 - FAIL",
                           "Odd - Place, A/../b?c=1# - FAIL"}));
    // The code goes into the address as one encoded path segment.
    EXPECT_TRUE(server.requested.contains("/forecastrss/A%2F..%2Fb%3Fc%3D1%23_c.xml"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Quen Vradik 2015"));
}

TEST_F(RssTabTest, HiddenListSourceButtonsAndFeedBox)
{
    // The start-up puts down the button of the saved source, the third for none.
    EXPECT_TRUE(feeds().JvSpeedButtons[2]->isChecked());
    EXPECT_FALSE(feeds().GroupBox7->isVisibleTo(form.RSSTabSheet));
    EXPECT_EQ(feeds().ComboBox10X->count(), 0);
    EXPECT_EQ(feeds().ComboBox10X->toolTip(), QStringLiteral("Seelct Your RSS News Feed"));

    feeds().DownloadFeedsClick();
    EXPECT_TRUE(test::AwaitDownloads());  // as the heartbeat does first
    feeds().JvSpeedButtons[1]->setChecked(true);
    feeds().JvSpeedButton2Click();
    EXPECT_EQ(State().Options.RssFeedIndex, 2);
    // The source box is not changed: the list still comes from the third source.
    EXPECT_EQ(feeds().ComboBox10->itemText(0), QStringLiteral("Test World News"));
    EXPECT_TRUE(feeds().RssFeedShown);
    // A button that is not down leaves the number.
    feeds().JvSpeedButton3Click();
    EXPECT_EQ(State().Options.RssFeedIndex, 2);

    feeds().ComboBox10->setCurrentIndex(1);
    feeds().ComboBox10XChange();
    EXPECT_TRUE(test::AwaitDownloads());
    EXPECT_EQ(feeds().RssItemCount, 29);
    EXPECT_EQ(IniFile(platform.path("QV2011.INI")).readInteger("RSS", "Feed:", -1), 2);
    EXPECT_EQ(IniFile(platform.path("QV2011.INI")).readInteger("RSS", "Item:", -1), 1);
}

// QV2011.INI whose [RSS] header lost its bracket, with a line of stray
// bytes: the start says the save writes the header whole and leaves the
// stray line out, and the RSS page's own write of the chosen feed does so
// too, after the file as it was is kept.
TEST_F(RssTabTest, TheRssPagesWriteRepairsTheFileAsTheStartSaid)
{
    ASSERT_TRUE(platform.copyData({"DI600.INI"}));
    const QString path = platform.path("QV2011.INI");
    const QByteArray damaged = "[RSS\r\nFeed:=3\r\n\xff\xfe\r\nItem:=0\r\n\r\n[Converter]\r\nCommission:=2\r\n";
    ASSERT_TRUE(test::writeBytes(path, damaged));
    ReadRssAndConverterSettings(State(), platform.workFolder());
    NoteMainSettingsDamage(State(), platform.workFolder());
    ShowReplacedValuesNotice();
    const QString said = platform.messages.texts().join(" | ");
    EXPECT_TRUE(said.contains("line 1: [RSS (read as the header [RSS], which the save writes whole)"))
        << said.toStdString();
    EXPECT_TRUE(said.contains("the next save of the settings leaves it out:\r\r" + IniFile(path).fileName() +
                              "\rline 3: "))
        << said.toStdString();

    feeds().DownloadFeedsClick();
    EXPECT_TRUE(test::AwaitDownloads());
    feeds().ComboBox10->setCurrentIndex(1);
    feeds().ComboBox10Change();
    EXPECT_TRUE(test::AwaitDownloads());
    EndImplicitUserFileCommand();
    EXPECT_EQ(test::fileBytes(path), "[RSS]\r\nFeed:=3\r\nItem:=1\r\n\r\n[Converter]\r\nCommission:=2\r\n");
    const QStringList kept =
        QDir(platform.path("Backups")).entryList({QStringLiteral("Replaced *")}, QDir::Dirs, QDir::Name);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(test::fileBytes(platform.path("Backups/" + kept[0] + "/QV2011.INI")), damaged);
}

TEST_F(RssTabTest, CurrencyMenuAndRatesWithTheFeeds)
{
    form.conversions();
    auto* menu = form.findChild<QMenu*>(QStringLiteral("PopupMenu6"));
    ASSERT_NE(menu, nullptr);
    feeds().Image9MouseDown(QPoint(300, 200));
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->pos(), QPoint(240, 210));
    menu->hide();

    // Downloading the feed list and the news button fetch the rates too.
    State().Options.ConverterRatesAddress = server.url("/rates.xml");
    server.serve("/rates.xml", "<gesmes/>");
    feeds().DownloadFeedsClick();
    EXPECT_TRUE(test::AwaitDownloads());
    EXPECT_EQ(server.requested.count("/rates.xml"), 1);
    QFile index(platform.path("news2014a.ini"));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    server.serve("/news2014a.ini", index.readAll());
    server.serve("/news2014.rtf", "{\\rtf1 News}");
    form.online().QVNewsButtonClick();
    EXPECT_TRUE(test::AwaitDownloads());
    EXPECT_TRUE(server.requested.contains("/news2014.rtf"));
    EXPECT_EQ(server.requested.count("/rates.xml"), 2);
}

// A check of the weather site that a proxy stops (its name has no address,
// it wants a user name and password): the weather line says what stopped
// it in the words of the Weather button's box and of the download, not
// "no answer" from the site.
TEST_F(WeatherFeedsTest, AProxyThatStopsTheCheckIsNamedOnTheWeatherLine)
{
    test::LocalProxy asking;
    asking.asksPassword = true;
    const QByteArray unknown = "http://proxy.absent.test:3128";
    platform.network.icmpAllowed = false;
    const QString site = server.url("/forecastrss/");
    for (const QByteArray& proxy : {unknown, asking.url().toUtf8()}) {
        test::ProxyEnvironment env{{"http_proxy", proxy}, {"https_proxy", proxy}};
        std::optional<WeatherOutcome> outcome;
        feeds().DownloadWeather(false, [&](WeatherOutcome o) { outcome = o; });
        ASSERT_TRUE(outcome.has_value()) << proxy.constData();
        EXPECT_EQ(outcome->Result, WeatherResult::NotReachable) << proxy.constData();
        const QString why = proxy == unknown ? ProxyNotFoundText(QStringLiteral("proxy.absent.test"))
                                             : ProxyPasswordReason(QStringLiteral("127.0.0.1:%1").arg(asking.port()), site);
        EXPECT_EQ(feeds().LastError.toStdString(), why.toStdString());
        platform.messages.clear();
        feeds().Label3Click();
        ASSERT_EQ(platform.messages.shown.size(), 1) << proxy.constData();
        EXPECT_TRUE(platform.messages.shown[0].text.contains(why.mid(1))) << platform.messages.shown[0].text.toStdString();
    }
    EXPECT_TRUE(server.requested.isEmpty());
}
