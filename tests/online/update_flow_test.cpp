// The update checks and downloads of the main window against a web site on
// 127.0.0.1 that the test starts.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include "online/online_services.h"
#include "platform/ini_file.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "shell/system_helpers.h"
#include "shell/web_site.h"
#include "support/await_download.h"
#include "support/fake_platform.h"
#include "support/local_http_server.h"
#include "support/local_proxy.h"
#include "support/proxy_environment.h"

using namespace qv;
using qv::test::LocalHttpServer;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QByteArray sample(int size, char seed)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char(seed + i % 61);
    return b;
}

class UpdateFlowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        State().Run = RunState{};
        State().Beat = HeartbeatState{};
        State().Options.AutomaticUpdates = 0;
        State().Options.AutoDetectNews = false;
        ASSERT_TRUE(platform.copyData({"news2014a.ini", "OLDNEWS9.INI", "QV2014.INI", "Data/ALL_LOCATIONS_3.TXT"}));
        // The downloads turn the event loop: no heartbeat tick may run in between.
        if (form.Timer1)
            form.Timer1->stop();
        form.createVersionLabels();
        setWeb("Site", server.url());
    }
    void TearDown() override
    {
        State().Run = RunState{};
        State().Beat = HeartbeatState{};
    }
    void setWeb(const QString& key, const QString& value)
    {
        IniFile(platform.path("news2014a.ini")).writeString("Web", key, value);
        online().ReadNewsIndexAtStart();
    }
    OnlineServices& online() { return form.online(); }
    QString errorLog() { return QString::fromUtf8(readAll(ErrorLogPath())); }

    test::FakePlatform platform;
    LocalHttpServer server;
    TForm1 form;
};

} // namespace

TEST_F(UpdateFlowTest, ProgramUpdateIsKeptCheckedAndNeverRun)
{
    const QByteArray update = sample(200000, 'A');
    server.route("/QVUPDATE.BIN", {200, update, LocalHttpServer::Behaviour::Normal, {}, 20});
    setWeb("Download", "QVUPDATE.BIN");
    setWeb("DownloadSize", QString::number(update.size()));
    setWeb("DownloadSHA256", QString::fromLatin1(QCryptographicHash::hash(update, QCryptographicHash::Sha256).toHex()));

    online().StartProgramUpdate();
    EXPECT_TRUE(test::AwaitDownloads());
    EXPECT_TRUE(online().Panel36->isVisibleTo(form.HelpTabSheet));
    const QString kept = platform.path("Updates/QVUPDATE.BIN");
    EXPECT_EQ(readAll(kept), update);
    EXPECT_EQ(online().dxfProgressBar1->maximum(), update.size());
    EXPECT_EQ(online().dxfProgressBar1->value(), update.size());
    EXPECT_TRUE(online().Button9->text().startsWith("Downloaded: 195 KB in ")) << online().Button9->text().toStdString();
    EXPECT_TRUE(online().Button14->text().startsWith("Average Rate: "));

    online().BitBtn63Click();
    ASSERT_EQ(platform.messages.shown.size(), 1);
    EXPECT_EQ(platform.messages.shown[0].kind, MessageKind::Information);
    EXPECT_TRUE(platform.messages.shown[0].text.contains(QFileInfo(kept).fileName()));
    EXPECT_EQ(online().KeptDownload, kept);
    EXPECT_TRUE(platform.shell.requests.isEmpty());  // nothing started
}

TEST_F(UpdateFlowTest, UpdateThatFailsItsChecksIsNotKept)
{
    const QByteArray update = sample(5000, 'a');
    server.serve("/QVUPDATE.BIN", update);
    setWeb("Download", "QVUPDATE.BIN");
    struct Case {
        qint64 size;
        QString sha;
        QString message;
    } cases[] = {
        {update.size() + 1, {}, "Update file is corrupt!\r\rSource Size: 5000, Target Size: 5001\r\rPlease try to update again."},
        // The sizes agree: the checksum is what is wrong.
        {update.size(), QString(64, '0'),
         "Update file is corrupt!\r\rIts size is right (5000 bytes), but its SHA-256 checksum is not the one the news "
         "index gives.\r\rPlease try to update again."},
    };
    for (const Case& c : cases) {
        platform.messages.clear();
        setWeb("DownloadSize", QString::number(c.size));
        setWeb("DownloadSHA256", c.sha);
        online().StartProgramUpdate();
        EXPECT_TRUE(test::AwaitDownloads());
        online().BitBtn63Click();
        ASSERT_EQ(platform.messages.shown.size(), 1);
        EXPECT_EQ(platform.messages.shown[0].kind, MessageKind::Error);
        EXPECT_EQ(platform.messages.shown[0].text, c.message);
        EXPECT_FALSE(QFileInfo::exists(platform.path("Updates/QVUPDATE.BIN")));
        EXPECT_TRUE(online().KeptDownload.isEmpty());
    }
}

TEST_F(UpdateFlowTest, CheckedLocationDataReplacesTheDatabase)
{
    // The database as shipped, of a later release.
    QByteArray data = readAll(platform.path("Data/ALL_LOCATIONS_3.TXT"));
    data.replace(0, data.indexOf('\r'), "1 January 2027");
    ASSERT_NE(data, readAll(platform.path("Data/ALL_LOCATIONS_3.TXT")));
    server.serve("/LOCATIONS.TXT", data);
    setWeb("LocationUpdates", "LOCATIONS.TXT");
    setWeb("LocationSize", QString::number(data.size()));
    online().StartLocationUpdate();
    EXPECT_TRUE(test::AwaitDownloads());
    EXPECT_EQ(readAll(platform.path("Data/ALL_LOCATIONS_3.TXT")), data);
    EXPECT_TRUE(State().Run.LocationUpdatePending);
    int status = 0;
    QString value;
    RegReadString("Software\\Vezozor Ederozev", "CRCAWAITINGUPDATE", value, status);
    EXPECT_EQ(value, "1");
    EXPECT_TRUE(platform.shell.requests.isEmpty());
}

// Location data of the wrong size or SHA-256 is refused with its message
// and one line in the error log; the database stays byte for byte.
TEST_F(UpdateFlowTest, LocationDataFailingItsChecksIsLogged)
{
    const QString database = platform.path("Data/ALL_LOCATIONS_3.TXT");
    const QByteArray before = readAll(database);
    QByteArray data = before;
    data.replace(0, data.indexOf('\r'), "1 January 2027");
    server.serve("/LOCATIONS.TXT", data);
    setWeb("LocationUpdates", "LOCATIONS.TXT");
    struct Case {
        qint64 size;
        QString sha;
        const char* logged;
    } cases[] = {
        {data.size() + 1, {}, "Downloaded location data refused (size check)"},
        {data.size(), QString(64, '0'), "Downloaded location data refused (SHA-256 check)"},
    };
    for (const Case& c : cases) {
        platform.messages.clear();
        QFile::remove(ErrorLogPath());
        setWeb("LocationSize", QString::number(c.size));
        setWeb("LocationSHA256", c.sha);
        EXPECT_FALSE(test::Await<bool>([&](std::function<void(bool)> done) { online().StartLocationUpdate(done); })) << c.logged;
        EXPECT_EQ(readAll(database), before) << c.logged;
        ASSERT_EQ(platform.messages.shown.size(), 1) << c.logged;
        EXPECT_TRUE(platform.messages.shown[0].text.startsWith("Location data file is corrupt!")) << c.logged;
        EXPECT_EQ(errorLog().count(c.logged), 1) << errorLog().toStdString();
        EXPECT_FALSE(QFileInfo::exists(platform.path("LOCATIONS.TXT")));
    }
}

// Every way a location-data download can fail leaves the database as it
// was, byte for byte.
TEST_F(UpdateFlowTest, FailedLocationDataLeavesTheDatabase)
{
    const QString database = platform.path("Data/ALL_LOCATIONS_3.TXT");
    const QByteArray before = readAll(database);
    const QByteArray data = sample(30000, 'M');
    const QByteArray portal = "<html><head><title>Sign in</title></head><body>Hotel WiFi</body></html>\r\n";
    server.serve("/GOOD.TXT", data);
    server.serve("/PORTAL.TXT", portal);
    server.route("/CUT.TXT", {200, data, LocalHttpServer::Behaviour::Truncate, {}, 0});
    server.route("/TOFILE.TXT", {302, {}, LocalHttpServer::Behaviour::Redirect, "file:///etc/passwd", 0});
    // Ten times what the index announces, its length not told: it ends soon
    // after the announced size.
    server.route("/LONG.TXT", {200, data, LocalHttpServer::Behaviour::Chunked, {}, 0, "text/plain", 10ll * data.size()});
    struct Case {
        const char* name;
        qint64 size;
        QString message;  // the start of the one message, empty for none
        QString panel;    // the start of the panel's size line, when the download ended
        qint64 receivedAtLeastKb = 0;  // what the message and the panel tell as received
    } cases[] = {
        {"GOOD.TXT", data.size() - 1, "Location data file is corrupt!\r\rSource Size: 30000, Target Size: 29999", ""},
        {"PORTAL.TXT", portal.size(), "Location data file is corrupt!\r\rThe download holds no location data", ""},
        {"MISSING.TXT", data.size(), "Download failed: " + server.url("/MISSING.TXT") + "\r\rReceived: 0 KB (HTTP status 404)",
         "Downloaded: 0 KB in "},
        {"CUT.TXT", data.size(), "Download failed: " + server.url("/CUT.TXT") + "\r\rReceived: 14 KB (", "Downloaded: 14 KB in "},
        {"TOFILE.TXT", data.size(), "Download failed: " + server.url("/TOFILE.TXT"), ""},
        // Every byte read is told, the piece that passed the limit too.
        {"LONG.TXT", data.size(), "Download failed: " + server.url("/LONG.TXT") + "\r\rReceived: ", "Downloaded: ",
         (data.size() + 64 * 1024) / 1024},
        {"../QV2014.INI", data.size(), "", ""},
    };
    for (const Case& c : cases) {
        platform.messages.clear();
        setWeb("LocationUpdates", c.name);
        setWeb("LocationSize", QString::number(c.size));
        online().StartLocationUpdate();
        EXPECT_TRUE(test::AwaitDownloads());
        EXPECT_EQ(readAll(database), before) << c.name;
        EXPECT_FALSE(State().Run.LocationUpdatePending) << c.name;
        if (!c.message.isEmpty()) {
            ASSERT_EQ(platform.messages.shown.size(), 1) << c.name;
            EXPECT_TRUE(platform.messages.shown[0].text.startsWith(c.message))
                << c.name << ": " << platform.messages.shown[0].text.toStdString();
            EXPECT_FALSE(QFileInfo::exists(platform.path(c.name))) << c.name;  // not kept
        } else {
            EXPECT_TRUE(platform.messages.shown.isEmpty()) << c.name;
        }
        if (!c.panel.isEmpty()) {
            EXPECT_TRUE(online().Button9->text().startsWith(c.panel)) << c.name << ": " << online().Button9->text().toStdString();
        }
        if (c.receivedAtLeastKb > 0) {
            const QString said = platform.messages.shown.value(0).text;
            const auto received = QRegularExpression("Received: (\\d+) KB \\(body larger than the limit\\)").match(said);
            ASSERT_TRUE(received.hasMatch()) << c.name << ": " << said.toStdString();
            EXPECT_GE(received.captured(1).toLongLong(), c.receivedAtLeastKb) << c.name;
            const auto downloaded = QRegularExpression("^Downloaded: (\\d+) KB in ").match(online().Button9->text());
            ASSERT_TRUE(downloaded.hasMatch()) << c.name;
            EXPECT_GE(downloaded.captured(1).toLongLong(), c.receivedAtLeastKb) << c.name;
        }
    }
    EXPECT_TRUE(errorLog().contains("Downloaded location data refused (no location database header)"));
    EXPECT_FALSE(server.requested.contains("/../QV2014.INI"));
    EXPECT_TRUE(errorLog().contains("Refused location data file name: ../QV2014.INI"));
    EXPECT_TRUE(errorLog().contains("refused redirect to file:///etc/passwd"));
}

// A news index that announces a download but names no file for it: the
// panel and the log say that no file is named, and nothing is asked.
TEST_F(UpdateFlowTest, ADownloadWithoutAFileNameSaysNoFileIsNamed)
{
    struct Case {
        const char* key;
        std::function<void()> start;
        QString said;
    } cases[] = {
        {"Download", [this] { online().StartProgramUpdate(); }, "The news index names no update file to download"},
        {"LocationUpdates", [this] { online().StartLocationUpdate(); },
         "The news index names no location data file to download"},
    };
    for (const Case& c : cases) {
        for (const char* name : {"", "   "}) {
            QFile::remove(ErrorLogPath());
            setWeb(c.key, name);
            c.start();
            EXPECT_TRUE(test::AwaitDownloads());
            EXPECT_EQ(online().Button1->text(), c.said) << c.key << " '" << name << "'";
            EXPECT_TRUE(errorLog().contains(c.said)) << errorLog().toStdString();
            EXPECT_FALSE(errorLog().contains("Refused")) << errorLog().toStdString();
        }
    }
    EXPECT_TRUE(server.requested.isEmpty());
}

TEST_F(UpdateFlowTest, NonWebLinkOfTheNewsIndexIsRefusedAndLogged)
{
    setWeb("Bugs", "file:///etc/passwd");
    setWeb("Revisions", "https://example.org/revisions");
    NewsIndexWeb web;
    ReadNewsIndexWeb(platform.path("news2014a.ini"), web);
    EXPECT_FALSE(OpenWebSite(web.url("Bugs")));
    EXPECT_TRUE(OpenWebSite(web.url("Revisions")));
    ASSERT_EQ(platform.shell.requests.size(), 1);
    EXPECT_EQ(platform.shell.requests[0].target, "https://example.org/revisions");
    EXPECT_TRUE(errorLog().contains("Refused address: file:///etc/passwd"));
}

TEST_F(UpdateFlowTest, HeartbeatCheckFindsANewVersion)
{
    const QByteArray index = "[Web]\r\nSite=" + server.url().toUtf8()
                             + "\r\n[Latest]\r\nVersion=1.03\r\nBuild=1\r\nDate=1st May 2016\r\nLocations=1\r\n"
                               "Released=2 May 2016\r\n[News]\r\nDay:=0\r\nMonth:=0\r\nYear:=0\r\n";
    server.serve("/news2014a.ini", index);
    EXPECT_EQ(test::Await<UpdateCheckResult>([&](std::function<void(UpdateCheckResult)> done) { online().RunUpdateCheck(done); }), UpdateCheckResult::NewsIndexStored);
    EXPECT_TRUE(readAll(platform.path("news2014a.ini")).startsWith(index));
    form.LatestNews.LatestVersion = "1.03";
    form.LatestNews.LatestBuild = "1";
    form.LatestNews.LatestDate = "1st May 2016";
    State().Beat.UpdateCheckFromHeartbeat = true;
    online().UpdateCheck();
    EXPECT_TRUE(test::AwaitDownloads());
    EXPECT_TRUE(online().NewVersionFound);
    EXPECT_TRUE(form.NoticeIconShown);
    EXPECT_EQ(form.Label369->text(), "New version of Quen Vradik ready for download - v1.03 (Build 1), 1st May 2016");
    EXPECT_EQ(online().LastBalloonTitle, "Quen Vradik v1.03 (Build 1) ready for download!");
    EXPECT_EQ(online().LastBalloonText, "Click the balloon to update Quen Vradik now.\r\rReleased: 1st May 2016");
}

TEST_F(UpdateFlowTest, NoSiteNoCheck)
{
    setWeb("Site", "");
    EXPECT_EQ(test::Await<UpdateCheckResult>([&](std::function<void(UpdateCheckResult)> done) { online().RunUpdateCheck(done); }), UpdateCheckResult::NoUsableConnection);
    EXPECT_FALSE(test::Await<bool>([&](std::function<void(bool)> done) { online().FetchNewsIndex(done); }));
    EXPECT_TRUE(server.requested.isEmpty());
}

TEST_F(UpdateFlowTest, FailedIndexDownloadKeepsTheIndex)
{
    server.route("/news2014a.ini", {200, sample(4000, 'n'), LocalHttpServer::Behaviour::Truncate, {}, 0});
    const QByteArray before = readAll(platform.path("news2014a.ini"));
    EXPECT_EQ(test::Await<UpdateCheckResult>([&](std::function<void(UpdateCheckResult)> done) { online().RunUpdateCheck(done); }), UpdateCheckResult::DownloadFailed);
    EXPECT_EQ(readAll(platform.path("news2014a.ini")), before);
    server.route("/news2014a.ini", {404, "gone", LocalHttpServer::Behaviour::Normal, {}, 0});
    EXPECT_FALSE(test::Await<bool>([&](std::function<void(bool)> done) { online().FetchNewsIndex(done); }));
    EXPECT_EQ(readAll(platform.path("news2014a.ini")), before);
}

TEST_F(UpdateFlowTest, WorkOfflineIsTheProgramsOwnSetting)
{
    online().SetWorkOffline(true);
    EXPECT_TRUE(form.IsWorkOffline());
    platform.messages.answers = {mrYes};
    online().PingQVWebsiteNotify();
    EXPECT_FALSE(online().InternetReachable);
    ASSERT_EQ(platform.messages.shown.size(), 1);
    EXPECT_TRUE(platform.messages.shown[0].text.startsWith("Internet Explorer is in Offline mode !!"));
    EXPECT_FALSE(form.IsWorkOffline());
    online().PingQVWebsite();
    EXPECT_TRUE(online().InternetReachable);
    EXPECT_FALSE(online().PingReplyText.isEmpty());
}

// With no site named (the shipped index) the news buttons, and the update
// and location-data downloads, say there is nothing to ask, not that the
// network is at fault.
TEST_F(UpdateFlowTest, WithoutASiteTheNewsButtonsSayThereIsNothingToAsk)
{
    setWeb("Site", "");
    setWeb("Download", "QVUPDATE.BIN");
    setWeb("LocationUpdates", "LOCATIONS.TXT");
    const std::function<void()> buttons[] = {[&] { online().JvImgBtn2Click(); }, [&] { online().QVNewsButtonClick(); },
                                             [&] { online().StartProgramUpdate(); },
                                             [&] { online().StartLocationUpdate(); }};
    for (const auto& click : buttons) {
        platform.messages.clear();
        QFile::remove(ErrorLogPath());
        click();
        EXPECT_TRUE(test::AwaitDownloads());
        ASSERT_EQ(platform.messages.shown.size(), 1);
        EXPECT_EQ(platform.messages.shown[0].text,
                  "No web site to ask for updates and news !!\r\rThe news index (news2014a.ini) names no web site for "
                  "Quen Vradik, so there is nothing to check.\r\rYour network connection is not at fault.");
        EXPECT_FALSE(errorLog().contains("Refused")) << errorLog().toStdString();
    }
    EXPECT_TRUE(server.requested.isEmpty());
}

// A newsletter that arrives on a desktop without a notification area is no
// fault: nothing is said, the newsletter is in the Help tab's viewer, and
// the notice icon waits for an area (it is placed when one appears).
TEST_F(UpdateFlowTest, ANewsletterWithoutANotificationAreaSaysNoFailure)
{
    server.serve("/news2014.rtf", "{\\rtf1\\ansi The May news.\\par}");
    const struct {
        const char* what;
        std::function<void()> arrive;
    } arrivals[] = {
        {"the newsletter check", [&] { online().CheckForNewNews(); }},
        {"the heartbeat's news notice", [&] {
             State().Options.AutoDetectNews = true;
             online().ShowNewsNotices();
         }},
    };
    int month = 4;
    for (const auto& a : arrivals) {
        ASSERT_FALSE(platform.notificationArea.available());
        IniFile index(platform.path("news2014a.ini"));
        index.writeInteger("News", "Day: ", 1);
        index.writeInteger("News", "Month: ", ++month);
        index.writeInteger("News", "Year: ", 2015);
        platform.messages.clear();
        online().RichEdit1->clear();
        a.arrive();
        EXPECT_TRUE(test::AwaitDownloads());
        EXPECT_TRUE(platform.messages.shown.isEmpty())
            << a.what << ": " << (platform.messages.shown.isEmpty() ? "" : platform.messages.shown[0].text.toStdString());
        EXPECT_TRUE(online().NewsletterShown) << a.what;
        EXPECT_TRUE(online().RichEdit1->toPlainText().contains("The May news.")) << a.what;
        EXPECT_TRUE(form.NoticeIconShown) << a.what;
    }
}

// A server that stops sending is said as that, not as a cancel.
TEST_F(UpdateFlowTest, ATimeOutIsSaidAsOne)
{
    const QByteArray update = sample(40000, 'T');
    server.route("/QVUPDATE.BIN", {200, update, LocalHttpServer::Behaviour::Stall, {}, 0});
    setWeb("Download", "QVUPDATE.BIN");
    setWeb("DownloadSize", QString::number(update.size()));
    platform.network.timeoutCapMs = 500;
    online().StartProgramUpdate();
    EXPECT_TRUE(test::AwaitDownloads());
    ASSERT_EQ(platform.messages.shown.size(), 1);
    const QString text = platform.messages.shown[0].text;
    EXPECT_TRUE(text.contains("(no data for 0.5 s (20000 bytes received))")) << text.toStdString();
    EXPECT_FALSE(text.contains("canceled", Qt::CaseInsensitive)) << text.toStdString();
}

TEST_F(UpdateFlowTest, BalloonTextsAreCut)
{
    online().AddNewsTrayIcon();
    online().ShowVersionBalloon(QString(80, '9'), QString(300, 'r'));
    EXPECT_EQ(online().LastBalloonTitle.size(), 63);
    EXPECT_EQ(online().LastBalloonText.size(), 255);
    online().JvBitBtn1Click();
    EXPECT_EQ(online().LastBalloonText, "Click the balloon to update Quen Vradik now.\r\rRelease Date: 23/1/2010");
}

// A download the user started runs while the window goes on: the panel says
// it is under way, a second start meanwhile starts nothing, and its end is
// applied when it comes.
TEST_F(UpdateFlowTest, AStartedUpdateShowsItIsUnderWayAndDoesNotStartTwice)
{
    const QByteArray update = sample(40000, 'U');
    server.route("/QVUPDATE.BIN", {200, update, LocalHttpServer::Behaviour::Trickle, {}, 150});
    setWeb("Download", "QVUPDATE.BIN");
    setWeb("DownloadSize", QString::number(update.size()));
    setWeb("DownloadSHA256", {});
    platform.network.timeoutCapMs = 700;
    platform.network.deadlineCapMs = 1200;

    QElapsedTimer took;
    took.start();
    online().StartProgramUpdate();
    EXPECT_LT(took.elapsed(), 500) << "the start returns while the download runs";
    EXPECT_TRUE(online().NetworkBusy());
    EXPECT_EQ(online().Button1->text(), QStringLiteral("Downloading QVUPDATE.BIN ..."));
    online().StartProgramUpdate();
    online().StartLocationUpdate();
    EXPECT_TRUE(test::AwaitDownloads());
    EXPECT_EQ(server.requested.count("/QVUPDATE.BIN"), 1);
    EXPECT_FALSE(online().NetworkBusy());
    // The trickle outlasts the deadline: the end is said on the panel and in one message.
    EXPECT_TRUE(online().Button1->text().startsWith("Download failed: ")) << online().Button1->text().toStdString();
    EXPECT_EQ(platform.messages.shown.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(platform.path("Updates/QVUPDATE.BIN")));
}

// A proxy that wants a user name and password stops the update and the
// location data, which no check precedes: the box and the error log name
// that proxy and what it asks, as the checks do, for a plain http site and
// for an https one (the proxy's answer to the tunnel request).
TEST_F(UpdateFlowTest, ADownloadAProxyStopsForAPasswordNamesIt)
{
    test::LocalProxy proxy;
    proxy.asksPassword = true;
    const test::ProxyEnvironment env{{"http_proxy", proxy.url().toUtf8()}, {"https_proxy", proxy.url().toUtf8()}};
    setWeb("Download", "QVUPDATE.BIN");
    setWeb("DownloadSize", "100");
    setWeb("LocationUpdates", "LOCATIONS.TXT");
    setWeb("LocationSize", "100");
    const QString named = QStringLiteral("127.0.0.1:%1").arg(proxy.port());
    const struct {
        const char* what;
        std::function<void()> start;
        const char* file;
    } downloads[] = {
        {"update", [&] { online().StartProgramUpdate(); }, "/QVUPDATE.BIN"},
        {"location data", [&] { online().StartLocationUpdate(); }, "/LOCATIONS.TXT"},
    };
    for (const QString& site : {server.url(), QStringLiteral("https://127.0.0.1:%1").arg(server.port())}) {
        setWeb("Site", site);
        for (const auto& d : downloads) {
            const QString address = site + d.file;
            const std::string what = d.what + (" from " + address.toStdString());
            platform.messages.clear();
            QFile::remove(ErrorLogPath());
            d.start();
            EXPECT_TRUE(test::AwaitDownloads()) << what;
            const QString asks = "the proxy " + named + " asks for a user name and password before it lets " + address + " through";
            ASSERT_EQ(platform.messages.shown.size(), 1) << what;
            EXPECT_EQ(platform.messages.shown[0].text.toStdString(),
                      ("Quen Vradik cannot access the Internet !!\r\rT" + asks.mid(1)
                       + ".\r\rPlease put them in the address of your proxy variable (http://user:password@host:port) "
                         "and try again!\r\rThe files already here are kept as they were.")
                          .toStdString())
                << what;
            EXPECT_TRUE(errorLog().contains("Download failed: " + address + ", " + asks)) << errorLog().toStdString();
            EXPECT_FALSE(errorLog().contains("407")) << errorLog().toStdString();
        }
    }
    EXPECT_TRUE(server.requested.isEmpty());
}

// Check for Updates whose news index does not come says the check failed,
// as the news button does: the old index on disk is no answer, and no
// "already installed" is said from it. The site answers 500; a proxy that
// answers for the site's page but 503 for the index; a head with two
// lengths, which is refused.
TEST_F(UpdateFlowTest, ACheckForUpdatesWithoutTheIndexSaysItFailed)
{
    LocalHttpServer proxy;
    const QString hidden = LocalHttpServer::refusingAddress();
    ASSERT_FALSE(hidden.isEmpty());
    proxy.route((hidden + "/").toUtf8(), {200, "the site", LocalHttpServer::Behaviour::Normal, {}, 0, "text/html", 0});
    proxy.route((hidden + "/news2014a.ini").toUtf8(),
                {503, "Service Unavailable", LocalHttpServer::Behaviour::Normal, {}, 0, "text/html", 0});
    const struct {
        const char* what;
        QString site;
        QByteArray proxy;
        LocalHttpServer::Route index;
        const char* logged;
    } cases[] = {
        {"the site answers 500", server.url(), {},
         {500, "Internal Server Error", LocalHttpServer::Behaviour::Normal, {}, 0, "text/html", 0}, "HTTP status 500"},
        {"a proxy answers 503", hidden, proxy.url().toUtf8(), {}, "HTTP status 503"},
        {"two lengths", server.url(), {},
         {200, "HTTP/1.1 200 OK\r\nContent-Length: 4\r\nContent-Length: 40\r\nConnection: close\r\n\r\n[Web]",
          LocalHttpServer::Behaviour::Raw, {}, 0},
         "length refused"},
    };
    for (const auto& c : cases) {
        // An empty variable is no proxy.
        const test::ProxyEnvironment env{{"http_proxy", c.proxy}};
        setWeb("Site", c.site);
        const QByteArray kept = readAll(platform.path("news2014a.ini"));
        server.route("/news2014a.ini", c.index);
        State().Beat.UpdateCheckDone = false;
        platform.messages.clear();
        QFile::remove(ErrorLogPath());
        online().JvImgBtn2Click();
        EXPECT_TRUE(test::AwaitDownloads()) << c.what;
        ASSERT_EQ(platform.messages.shown.size(), 1) << c.what << ": " << platform.messages.texts().join("\n---\n").toStdString();
        EXPECT_EQ(platform.messages.shown[0].kind, MessageKind::Warning) << c.what;
        EXPECT_EQ(platform.messages.shown[0].text.toStdString(),
                  ("Unable to download news file: " + c.site + "/news2014a.ini\rPlease try again later.").toStdString())
            << c.what;
        EXPECT_TRUE(errorLog().contains("Download failed: " + c.site + "/news2014a.ini, " + c.logged)) << errorLog().toStdString();
        EXPECT_EQ(readAll(platform.path("news2014a.ini")), kept) << c.what;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.what;
    }
}

// A click that comes while the first one's check still waits (its event
// loop turns meanwhile) starts no second run: the news index, the
// newsletter and the rates are each asked for once. So for the heartbeat's
// check and fetch of the index.
TEST_F(UpdateFlowTest, ASecondStartDuringTheCheckDownloadsNothingTwice)
{
    server.serve("/news2014a.ini", readAll(platform.path("news2014a.ini")));  // names the site
    server.serve("/news2014.rtf", "{\\rtf1 News}");
    server.serve("/rates.xml", "<gesmes/>");
    State().Options.ConverterRatesAddress = server.url("/rates.xml");
    const struct {
        const char* what;
        std::function<void()> start;
        int newsletters;
    } cases[] = {
        {"Quen Vradik News", [&] { online().QVNewsButtonClick(); }, 1},
        {"Check for Updates", [&] { online().JvImgBtn2Click(); }, 0},
        {"the heartbeat's update check", [&] { online().RunUpdateCheck([](UpdateCheckResult) {}); }, 0},
        {"the heartbeat's index fetch", [&] { online().FetchNewsIndex([](bool) {}); }, 0},
    };
    for (const auto& c : cases) {
        State().Beat.UpdateCheckDone = false;
        server.requested.clear();
        platform.messages.clear();
        bool secondRan = false;
        QTimer::singleShot(0, &form, [&] {
            c.start();
            secondRan = true;
        });
        c.start();
        EXPECT_TRUE(test::AwaitDownloads()) << c.what;
        ASSERT_TRUE(secondRan) << c.what;
        EXPECT_EQ(server.requested.count("/news2014a.ini"), 1) << c.what;
        EXPECT_EQ(server.requested.count("/news2014.rtf"), c.newsletters) << c.what;
        EXPECT_EQ(server.requested.count("/rates.xml"), c.newsletters) << c.what;
        // The run is over: the next start asks again.
        server.requested.clear();
        c.start();
        EXPECT_TRUE(test::AwaitDownloads()) << c.what;
        EXPECT_EQ(server.requested.count("/news2014a.ini"), 1) << c.what << ": after the run";
    }
}

// The heartbeat's fetch of the news index, stopped at a proxy whose name
// has no address: the error log names that proxy as a download through it
// does, not a silence of the site.
TEST_F(UpdateFlowTest, AFetchAProxyStopsNamesItInTheLog)
{
    const test::ProxyEnvironment env{{"http_proxy", "http://proxy.absent.test:3128"}, {"https_proxy", "http://proxy.absent.test:3128"}};
    platform.network.icmpAllowed = false;
    setWeb("Site", server.url());
    QFile::remove(ErrorLogPath());
    bool fetched = true;
    online().FetchNewsIndex([&](bool Stored) { fetched = Stored; });
    EXPECT_FALSE(fetched);
    EXPECT_TRUE(errorLog().contains("News index not fetched: " + ProxyNotFoundText(QStringLiteral("proxy.absent.test"))))
        << errorLog().toStdString();
    EXPECT_TRUE(server.requested.isEmpty());
}
