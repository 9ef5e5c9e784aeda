// The main window's links, test pings, hidden test buttons and the news
// index fetched when the window is shown, against a recording shell and a
// web site on 127.0.0.1 that the test starts.
#include <gtest/gtest.h>

#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTcpServer>
#include <QTimer>

#include "locations/city_details.h"
#include "online/online_services.h"
#include "platform/ini_file.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "shell/program_icon.h"
#include "support/await_download.h"
#include "support/fake_platform.h"
#include "support/file_checks.h"
#include "support/local_http_server.h"
#include "wintools/fake_desktop.h"

using namespace qv;
using qv::test::LocalHttpServer;
using qv::test::fileBytes;

namespace {

// A port of 127.0.0.1 on which nothing listens.
int closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

class WebLinksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        State().Run = RunState{};
        State().Beat = HeartbeatState{};
        ASSERT_TRUE(platform.copyData({"news2014a.ini", "OLDNEWS9.INI"}));
        if (form.Timer1)
            form.Timer1->stop();
        form.createVersionLabels();
        // The pings go by TCP, so that the test decides who answers.
        platform.network.icmpAllowed = false;
        for (int i = 1; i <= 12; ++i)
            web(QStringLiteral("Weather%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("https://sat.example/w%1").arg(i));
        for (const char* key : {"Weather", "WeatherUK", "Finance", "FinanceUS", "Getty"})
            web(QString::fromLatin1(key), QStringLiteral("https://pages.example/") + QString::fromLatin1(key));
        online().ReadNewsIndexAtStart();
    }
    void TearDown() override
    {
        State().Run = RunState{};
        State().Beat = HeartbeatState{};
        State().Home = HomeState{};
    }
    void web(const QString& key, const QString& value)
    {
        IniFile(platform.path("news2014a.ini")).writeString("Web", key, value);
    }
    void setWeb(const QString& key, const QString& value)
    {
        web(key, value);
        online().ReadNewsIndexAtStart();
    }
    OnlineServices& online() { return form.online(); }
    // The addresses handed to the browser since the last call.
    QStringList opened()
    {
        QStringList urls;
        for (const auto& r : platform.shell.requests)
            if (r.kind == RecordingShell::Request::Url)
                urls << r.target;
        platform.shell.requests.clear();
        return urls;
    }
    static void press(QWidget* w, Qt::MouseButton button)
    {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), button, button, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    test::FakePlatform platform;
    LocalHttpServer server;
    TForm1 form;
};

} // namespace

TEST_F(WebLinksTest, TheSatelliteMenuOpensEachItsPage)
{
    QMenu* menu = online().satelliteMenu();
    ASSERT_EQ(menu, form.findChild<QMenu*>("PopupMenu4"));
    QStringList captions;
    QStringList pages;
    for (QAction* item : menu->actions()) {
        captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
        if (!item->isSeparator() && !item->isCheckable()) {
            item->trigger();
            pages << opened();
        }
    }
    // The Weather page's two gauges stand above the links.
    EXPECT_EQ(captions, QStringList({"Temperature in °C", "Wind Speed in mph", "-", "UK Visible", "UK Visible 2", "UK Rain Radar", "-", "Europe Rain Radar",
                                     "Europe Pressure Chart", "Europe Temperature", "Europe Visible", "-",
                                     "North America", "North America Temperature", "-", "Africa", "-", "Asia", "-",
                                     "Australasia", "-", "South America"}));
    const QString s = QStringLiteral("https://sat.example/w");
    EXPECT_EQ(pages, QStringList({s + "2", "https://www.sat24.com/en/gb", s + "11", s + "3", s + "1", s + "10", s + "4",
                                  s + "5", s + "12", s + "6", s + "7", s + "8", s + "9"}));
}

TEST_F(WebLinksTest, TheHandlersNoControlCallsOpenTheirPages)
{
    struct Case {
        void (OnlineServices::*handler)();
        QString page;
    } cases[] = {
        {&OnlineServices::EuropeInfraRed1Click, "https://sat.example/w1"},
        {&OnlineServices::AsiaSouthEast1Click, "https://sat.example/w4"},
        {&OnlineServices::MiddleEast2Click, "https://sat.example/w9"},
        {&OnlineServices::EuropeNorth1Click, "https://sat.example/w10"},
        {&OnlineServices::EuropeWest1Click, "https://sat.example/w11"},
        {&OnlineServices::EuropeEast1Click, "https://sat.example/w12"},
        {&OnlineServices::SpeedButton74Click, "https://www.nasa.gov/"},
        {&OnlineServices::SpeedButton76Click, "https://skyandtelescope.org/observing/skychart/"},
        {&OnlineServices::BitBtn54Click, "https://pages.example/Getty"},
    };
    for (const Case& c : cases) {
        (online().*c.handler)();
        EXPECT_EQ(opened(), QStringList{c.page}) << c.page.toStdString();
    }
    // An index may name its own pages in place of the program's.
    setWeb("SkyChart", "  https://chart.example/tonight  ");
    online().SpeedButton76Click();
    EXPECT_EQ(opened(), QStringList{"https://chart.example/tonight"});
}

TEST_F(WebLinksTest, TheSharesPageFollowsTheHomeMeridian)
{
    const struct {
        double offset;
        const char* page;
    } cases[] = {{0, "https://www.londonstockexchange.com/stocks/ftse350/"},
                 {5.5, "https://www.londonstockexchange.com/stocks/ftse350/"},
                 {-5, "https://money.cnn.com/markets/stocks/movers_index_dow.html"},
                 {-0.5, "https://money.cnn.com/markets/stocks/movers_index_dow.html"}};
    for (const auto& c : cases) {
        State().Home.HomeUtcOffset = c.offset;
        online().ToolButton31Click();
        EXPECT_EQ(opened(), QStringList{c.page}) << c.offset;
    }
}

TEST_F(WebLinksTest, TheWeatherAndFinanceButtonsChooseByButtonKeyAndCountry)
{
    online().Button26MouseDown(Qt::RightButton);
    online().Button26MouseDown(Qt::LeftButton);
    platform.keyboard.held.leftCtrl = true;
    online().Button26MouseDown(Qt::LeftButton);
    online().Button26MouseDown(Qt::MiddleButton);
    online().Button26MouseDown(Qt::RightButton);
    platform.keyboard.held.leftCtrl = false;
    const QString local = "https://www.bbc.co.uk/weather/local/SW1A?x=18&where2=1AA&y=10";
    EXPECT_EQ(opened(), QStringList({"https://pages.example/WeatherUK", "https://pages.example/Weather", local, local,
                                     "https://pages.example/WeatherUK"}));

    QLineEdit* country = form.CityDetails ? form.CityDetails->CountryEdit : form.findChild<QLineEdit*>("CountryEdit");
    QLineEdit own(&form);
    if (!country) {
        own.setObjectName("CountryEdit");
        country = &own;
    }
    country->setText("USA");
    online().Button25MouseDown(Qt::LeftButton);
    online().Button25MouseDown(Qt::RightButton);
    country->setText("England");
    online().Button25MouseDown(Qt::LeftButton);
    online().Button25MouseDown(Qt::MiddleButton);
    EXPECT_EQ(opened(), QStringList({"https://pages.example/FinanceUS", "https://pages.example/FinanceUS",
                                     "https://pages.example/Finance", "https://pages.example/FinanceUS"}));
}

TEST_F(WebLinksTest, OnlyWebAddressesFromTheIndexReachTheBrowser)
{
    setWeb("Weather03", "file:///etc/passwd");
    setWeb("Weather05", "javascript:alert(1)");
    setWeb("SpaceFlight", "/usr/bin/xterm");
    online().Africa2Click();
    online().AsiaSouth1Click();
    online().SpeedButton74Click();
    EXPECT_TRUE(opened().isEmpty());
    const QString log = QString::fromUtf8(fileBytes(ErrorLogPath()));
    EXPECT_TRUE(log.contains("Refused address: file:///etc/passwd")) << log.toStdString();
    EXPECT_TRUE(log.contains("Refused address: /usr/bin/xterm")) << log.toStdString();
    // The maker's home page needs a site named by the index.
    online().BitBtn8Click();
    EXPECT_TRUE(opened().isEmpty());
    setWeb("Site", server.url());
    online().BitBtn8Click();
    EXPECT_EQ(opened(), QStringList{server.url() + "/"});
}

TEST_F(WebLinksTest, TheTestPingsReachTheirHostsAndTheHiddenButtonSaysSuccess)
{
    ASSERT_NE(online().Button21, nullptr);
    EXPECT_FALSE(online().Button21->isVisible());
    EXPECT_EQ(online().Button21->parentWidget(), form.MoonTabSheet);
    setWeb("PingHost2", server.url());
    online().Button21->click();
    EXPECT_TRUE(online().InternetReachable);
    EXPECT_TRUE(online().PingReplyText.contains(QString::number(server.port()))) << online().PingReplyText.toStdString();
    EXPECT_EQ(platform.messages.texts(), QStringList{"Success"});

    platform.messages.clear();
    setWeb("PingHost2", QStringLiteral("http://127.0.0.1:%1").arg(closedPort()));
    online().Button21Click();
    EXPECT_FALSE(online().InternetReachable);
    EXPECT_TRUE(online().PingReplyText.isEmpty());
    EXPECT_TRUE(platform.messages.texts().isEmpty());

    setWeb("PingHost1", server.url());
    online().PingMSNWebsite();
    EXPECT_TRUE(online().InternetReachable);
    // Working offline no host counts as reached.
    online().SetWorkOffline(true);
    online().PingMSNWebsite();
    EXPECT_FALSE(online().InternetReachable);
    online().SetWorkOffline(false);
}

TEST_F(WebLinksTest, TheHiddenHelpButtonsRunTheirChecks)
{
    for (QPushButton* b : {online().JvBitBtn1, online().JvBitBtn2, online().Button22, online().Button12}) {
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->parentWidget(), form.HelpTabSheet);
        EXPECT_TRUE(b->isHidden());
    }
    online().JvBitBtn2->click();
    EXPECT_EQ(IniFile(platform.path("OLDNEWS9.INI")).readString("Updates", "Locations: ", QString()), "2");
    online().JvBitBtn1->click();
    EXPECT_EQ(online().LastBalloonText, "Click the balloon to update Quen Vradik now.\r\rRelease Date: 23/1/2010");

    // Button22 looks for a newer newsletter on the site.
    setWeb("Site", server.url());
    IniFile(platform.path("news2014a.ini")).writeInteger("News", "Day: ", 9);
    IniFile(platform.path("news2014a.ini")).writeInteger("News", "Month: ", 3);
    IniFile(platform.path("news2014a.ini")).writeInteger("News", "Year: ", 2015);
    server.serve("/news2014.rtf", "{\\rtf1 Spring news\\par}");
    online().Button22->click();
    EXPECT_TRUE(test::AwaitDownloads());
    EXPECT_TRUE(server.requested.contains("/news2014.rtf"));
    EXPECT_EQ(ReadNewsDate(platform.path("OLDNEWS9.INI"), "Updates"), (NewsDate{9, 3, 2015}));
}

TEST_F(WebLinksTest, TheAboutTitleGivesTheConnectionReportOnARightPress)
{
    QLabel* title = form.AboutTabSheet->findChild<QLabel*>("Label645");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Quen Vradik 2015");
    setWeb("Site", server.url());
    press(title, Qt::LeftButton);
    platform.keyboard.held.leftShift = true;
    press(title, Qt::RightButton);
    platform.keyboard.held.leftShift = false;
    EXPECT_TRUE(platform.messages.texts().isEmpty());
    press(title, Qt::RightButton);
    ASSERT_EQ(platform.messages.texts().size(), 1);
    const QString report = platform.messages.texts()[0];
    EXPECT_TRUE(report.startsWith("Internet connection okay !!\r\r" + online().PingReplyText + "\r\r")) << report.toStdString();
    EXPECT_TRUE(report.endsWith("Internet Explorer Online!")) << report.toStdString();
}

// With no site named (the shipped index) the title's report says there is
// nothing to check, not that the network is at fault.
TEST_F(WebLinksTest, WithoutASiteTheAboutTitleSaysThereIsNothingToCheck)
{
    QLabel* title = form.AboutTabSheet->findChild<QLabel*>("Label645");
    ASSERT_NE(title, nullptr);
    setWeb("Site", "");
    ASSERT_TRUE(online().Site().isEmpty());
    press(title, Qt::RightButton);
    const QStringList texts = platform.messages.texts();
    ASSERT_EQ(texts.size(), 1) << texts.join("\n---\n").toStdString();
    EXPECT_EQ(texts[0], "No web site to ask for updates and news !!\r\rThe news index (news2014a.ini) names no web site "
                        "for Quen Vradik, so there is nothing to check.\r\rYour network connection is not at fault.");
    EXPECT_TRUE(server.requested.isEmpty());
}

TEST_F(WebLinksTest, ShowingTheWindowFetchesTheNewsIndexOnce)
{
    const QByteArray index = "[Latest]\r\nVersion=1.09\r\n[Web]\r\nSite=" + server.url().toLatin1() + "\r\n";
    server.serve("/news2014a.ini", index);
    // Without a site named nothing is fetched.
    form.Details1Click(&form);
    EXPECT_TRUE(server.requested.isEmpty());
    EXPECT_FALSE(State().Beat.UpdateCheckDone);

    setWeb("Site", server.url());
    State().Run.StartupInProgress = true;  // the start-up's showing leaves it to the heartbeat
    form.Details1Click(&form);
    EXPECT_TRUE(server.requested.isEmpty());
    State().Run.StartupInProgress = false;

    form.Details1Click(&form);
    EXPECT_TRUE(test::AwaitDownloads());
    EXPECT_EQ(server.requested, QList<QByteArray>{"/news2014a.ini"});
    EXPECT_TRUE(State().Beat.UpdateCheckDone);
    EXPECT_EQ(IniFile(platform.path("news2014a.ini")).readString("Latest", "Version", QString()), "1.09");
    form.Details1Click(&form);
    EXPECT_TRUE(test::AwaitDownloads());
    EXPECT_EQ(server.requested.size(), 1);
}

TEST_F(WebLinksTest, AFailedFetchOnShowingLeavesTheIndexAndTriesAgainLater)
{
    setWeb("Site", server.url());
    const QByteArray before = fileBytes(platform.path("news2014a.ini"));
    server.route("/news2014a.ini", {404, "gone", LocalHttpServer::Behaviour::Normal, {}, 0});
    form.Details1Click(&form);
    EXPECT_TRUE(test::AwaitDownloads());
    EXPECT_TRUE(server.requested.contains("/news2014a.ini"));
    EXPECT_EQ(fileBytes(platform.path("news2014a.ini")), before);
    EXPECT_FALSE(State().Beat.UpdateCheckDone);
}

TEST_F(WebLinksTest, AWeatherRunShowsTheWebIconUntilTheNextTick)
{
    form.AddTaskBarIcon();
    ASSERT_NE(form.TrayIcon, nullptr);
    State().Options.NightDayIconEnabled = true;
    State().Beat.ScreenSaverEnabled = false;
    QToolButton* realTime = form.findChild<QToolButton*>("JvSwitch1");
    ASSERT_NE(realTime, nullptr);
    // With the Moon tab's real time running the tick leaves the tray icon as it is.
    realTime->setCheckable(true);
    realTime->setChecked(true);
    State().Beat.WeatherRequested = true;
    platform.clock.set(QDateTime(QDate(2015, 6, 1), QTime(12, 0, 50)));
    form.heartbeat().Start(platform.clock.now());
    form.Timer1Timer(&form);
    QCoreApplication::processEvents();  // the online schedule runs after the tick
    EXPECT_EQ(form.windowIcon().cacheKey(), TrayStateIcon("WEBICON").cacheKey());
    EXPECT_EQ(form.TrayIcon->icon().cacheKey(), TrayStateIcon("WEBICON").cacheKey());
    EXPECT_EQ(form.TrayIcon->toolTip(), form.windowTitle());
    EXPECT_NE(TrayStateIcon("WEBICON").cacheKey(), ProgramIcon().cacheKey());

    realTime->setChecked(false);
    State().Beat.WeatherRequested = false;
    State().Beat.WeatherArmed = false;
    platform.clock.set(QDateTime(QDate(2015, 6, 1), QTime(12, 0, 51)));
    form.Timer1Timer(&form);
    EXPECT_NE(form.windowIcon().cacheKey(), TrayStateIcon("WEBICON").cacheKey());
    EXPECT_NE(form.TrayIcon->icon().cacheKey(), TrayStateIcon("WEBICON").cacheKey());
    State().Options = Settings{};
}

// Without a browser, mail program or file manager (no handler took the
// address) every link says so in one message instead of doing nothing.
// The Diagnose button's right click starts the program that "System
// Properties" starts, found the same way; only without one does it say the
// program is not available.
TEST_F(WebLinksTest, DiagnoseRightClickStartsTheSystemInformationProgram)
{
    form.createHelpTabControls();
    ASSERT_NE(form.JvImgBtn53, nullptr);
    struct Case {
        const char* what;
        std::function<void(const test::FakeDesktop&)> install;
        const char* started;  // nullptr: none
    } const cases[] = {
        {"nothing installed", [](const test::FakeDesktop&) {}, nullptr},
        {"a program on the path", [](const test::FakeDesktop& d) { d.installProgram("hardinfo"); }, "hardinfo"},
        {"an application entry",
         [](const test::FakeDesktop& d) {
             d.installProgram("kinfocenter");
             test::FakeDesktop::writeEntry(d.systemApplications(), "org.kde.kinfocenter.desktop",
                                           "Name=Info Center\nExec=kinfocenter\n");
         },
         "kinfocenter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test::FakeDesktop desktop;
        c.install(desktop);
        platform.messages.clear();
        platform.shell.requests.clear();
        press(form.JvImgBtn53, Qt::RightButton);
        if (c.started == nullptr) {
            EXPECT_TRUE(platform.shell.requests.isEmpty());
            EXPECT_EQ(platform.messages.texts(),
                      QStringList{"The system-information program is not available on this system."});
            continue;
        }
        ASSERT_EQ(platform.shell.requests.size(), 1);
        EXPECT_EQ(platform.shell.requests[0].target, desktop.bin() + "/" + c.started);
        EXPECT_TRUE(platform.messages.shown.isEmpty()) << platform.messages.texts().join(" | ").toStdString();
    }
}

TEST_F(WebLinksTest, WithoutAProgramToOpenThemTheLinksSaySo)
{
    const test::FakeDesktop bareDesktop;  // no system-information program either
    platform.shell.result = false;
    form.createHelpTabControls();
    ASSERT_NE(form.Button30, nullptr);
    setWeb("Query", "support@example.org");
    setWeb("Site", "https://maker.example");
    setWeb("Convert", "https://convert.example/more");
    for (const char* key : {"Tourist", "Tax", "Flexible", "Unit", "Clothing"})
        setWeb(key, QStringLiteral("https://convert.example/") + QString::fromLatin1(key));
    form.conversions();
    const auto click = [this](const char* name) {
        return [this, name] {
            auto* button = form.findChild<QAbstractButton*>(QString::fromLatin1(name));
            ASSERT_NE(button, nullptr) << name;
            button->click();
        };
    };
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* expected;
    } cases[] = {
        {"Help's Web Site", [&] { online().JvImgBtn1Click(); },
         "No program is set up on this system to open web pages (https://maker.example/)."},
        {"More Conversions", click("JvImgBtn9"),
         "No program is set up on this system to open web pages (https://convert.example/more)."},
        {"Tourist rates", click("JvImgBtn13"), "No program is set up on this system to open web pages (https://convert.example/Tourist)."},
        {"Tax", click("JvImgBtn11"), "No program is set up on this system to open web pages (https://convert.example/Tax)."},
        {"Flexible mortgages", click("JvImgBtn14"),
         "No program is set up on this system to open web pages (https://convert.example/Flexible)."},
        {"Unit conversions", click("JvImgBtn12"), "No program is set up on this system to open web pages (https://convert.example/Unit)."},
        {"Clothing sizes", click("JvImgBtn15"),
         "No program is set up on this system to open web pages (https://convert.example/Clothing)."},
        // The shipped news index names no page for it.
        {"Body Mass Index", click("JvImgBtn10"),
         "No web address is known for this page: the news index (news2014a.ini) names none."},
        {"a page link", [&] { online().AsiaSouth1Click(); }, "No program is set up on this system to open web pages (https://sat.example/w"},
        {"Email Support", [&] { form.Button30Click(form.Button30); },
         "No program is set up on this system to open mail addresses (support@example.org)."},
        {"QV Work Folder", [&] { form.JvBitBtn31MouseDown(Qt::LeftButton); },
         "No program is set up on this system to open folders ("},
        {"Diagnose, right button", [&] { press(form.JvImgBtn53, Qt::RightButton); },
         "The system-information program is not available on this system."},
    };
    for (const Case& c : cases) {
        platform.messages.clear();
        c.act();
        ASSERT_EQ(platform.messages.shown.size(), 1) << c.what;
        EXPECT_TRUE(platform.messages.shown[0].text.startsWith(c.expected))
            << c.what << ": " << platform.messages.shown[0].text.toStdString();
    }
}
