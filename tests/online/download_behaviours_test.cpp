// Every downloader that replaces a local file, against servers on 127.0.0.1
// that answer correctly, trickle, stall, cut the body, send an endless
// chunked body, answer a portal's login page or another type with 200, or
// redirect to such a page elsewhere. A download starts and returns at once;
// while it runs, the window's own date step ("+D") takes under 100 ms; on
// every failure the local file stays byte for byte, the failure is logged,
// and memory stays near the download's limit. A small compressed body that
// expands without bound ends at the limit, at once, and says so.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QColor>
#include <QFile>
#include <QCryptographicHash>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <functional>

#include <time.h>

#include "convert/conversions.h"
#include "online/online_services.h"
#include "online/rss_feed.h"
#include "online/text_fader.h"
#include "online/weather_feeds.h"
#include "platform/ini_file.h"
#include "platform/locale_names.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "support/fake_platform.h"
#include "support/await_download.h"
#include "support/compressed_body.h"
#include "support/file_checks.h"
#include "support/local_proxy.h"
#include "support/proxy_environment.h"
#include "support/local_http_server.h"
#include "support/thread_time.h"
#include "../calendar/select_date.h"

using namespace qv;
using qv::test::LocalHttpServer;
using Behaviour = LocalHttpServer::Behaviour;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizerBuild = true;
#else
constexpr bool kAddressSanitizerBuild = false;
#endif


QByteArray sourceFile(const char* relative)
{
    return test::fileBytes(QStringLiteral(QV_SOURCE_DIR "/tests/") + QLatin1String(relative));
}

// The resident memory of this process in bytes.
qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

const QByteArray kPortal = "<!DOCTYPE html><html><head><title>Hotel WiFi - Sign in</title></head>"
                           "<body><form action=\"/login\"><input name=\"room\"></form></body></html>\r\n";
const QByteArray kPicture = QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + QByteArray(600, '\x7f');

enum class Answer {
    Correct,
    Trickle,
    Stall,
    Cut,
    OverSizeChunked,
    OverSizeAnnounced,
    Portal,
    WrongType,
    PlainRss,
    RatePage,
    RedirectElsewhere,
    DeadSite,
    GzipBomb,
};

struct AnswerCase {
    const char* name;
    Answer answer;
};
const AnswerCase kAnswers[] = {
    {"correct", Answer::Correct},
    {"slow trickle", Answer::Trickle},
    {"stall", Answer::Stall},
    {"cut mid-body", Answer::Cut},
    {"over-size chunked", Answer::OverSizeChunked},
    {"over-size with its length", Answer::OverSizeAnnounced},
    {"portal page with 200", Answer::Portal},
    {"wrong type", Answer::WrongType},
    {"a news feed with no weather in it", Answer::PlainRss},
    // A web page carrying rate attributes, ending like the bank's envelope.
    {"a page with rate attributes", Answer::RatePage},
    {"redirect elsewhere", Answer::RedirectElsewhere},
    // The download's own host answers correctly, but the maker's site is silent.
    {"maker's site dead", Answer::DeadSite},
    {"gzip bomb", Answer::GzipBomb},
};

// 64 MiB of zeros, gzip-compressed into about 64 KB: past every limit once
// expanded, far below them as sent.
const QByteArray& gzipBomb()
{
    static const QByteArray bomb = test::Compressed(QByteArray(1 << 16, '\0'), 64ll << 20);
    return bomb;
}

// One downloader: the path it asks for, a correct answer, the file it
// replaces, its start (which reports its end, true when the file was
// replaced), and the memory it may hold (the size limit of a download kept
// in memory, nothing for one written to its file as it arrives). A
// downloader that replaces no file names what it keeps instead (the feed's
// list), and where it reports a failure when that is not the error log.
// What comes from the maker's site depends on that site; nothing else does.
struct Downloader {
    const char* name;
    QByteArray path;
    QByteArray good;
    QString file;
    std::function<void(std::function<void(bool)>)> start;
    qint64 limit;
    std::function<QByteArray()> keptState = {};
    std::function<bool()> reportedFailure = {};
    bool fromMakerSite = false;
    bool takesNewsFeeds = false;  // a news feed is the right answer for it
    bool run() const { return test::Await<bool>(start); }
    QByteArray kept() const { return keptState ? keptState() : test::fileBytes(file); }
    bool reported() const
    {
        return reportedFailure ? reportedFailure() : !test::fileBytes(ErrorLogPath()).isEmpty();
    }
};

QByteArray sha256Hex(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// A program update as the site would hold it.
QByteArray updateBytes()
{
    QByteArray b(300000, '\0');
    for (int i = 0; i < b.size(); ++i)
        b[i] = char('A' + i % 53);
    return b;
}

class DownloadBehaviours : public ::testing::Test {
protected:
    void SetUp() override
    {
        State().Run = RunState{};
        State().Beat = HeartbeatState{};
        State().Options.WeatherProvider = 0;
        State().Options.TemperatureCelsius = true;
        ASSERT_TRUE(platform.copyData({"news2014a.ini", "OLDNEWS9.INI", "QV2014.INI", "QV2011.INI", "EURORATE2.INI",
                                       "BLOGS2012b.TXT", "Data/ALL_LOCATIONS_3.TXT", "Seasons_Nature_01"}));
        State().Options.PictureSet = 1;
        platform.clock.set(QDateTime(QDate(2015, 6, 14), QTime(15, 5)));
        // Time-outs and deadlines cut short, so a slow server takes a second.
        platform.network.timeoutCapMs = 700;
        platform.network.deadlineCapMs = 1500;
        if (form.Timer1)
            form.Timer1->stop();
        form.DesktopLocale = LocaleNamesFromQLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
        form.createVersionLabels();
        for (int i = 1; i <= 16; ++i) {
            form.WeatherIcons[std::size_t(i)] = QImage(61, 32, QImage::Format_RGB32);
            form.WeatherIcons[std::size_t(i)].fill(QColor(i * 10, 0, 0));
        }
        IniFile index(platform.path("news2014a.ini"));
        index.writeString("Web", "Site", server.url());
        index.writeString("Web", "WeatherRSS1", server.url("/forecastrss/"));
        index.writeString("Web", "WeatherRSS2", "");
        // The update and the location data the site offers, with their sizes
        // and checksums.
        locationData = test::fileBytes(platform.path("Data/ALL_LOCATIONS_3.TXT"));
        locationData.replace(0, locationData.indexOf('\r'), "1 January 2027");
        index.writeString("Web", "Download", "QVUPDATE.BIN");
        index.writeString("Web", "DownloadSize", QString::number(updateBytes().size()));
        index.writeString("Web", "DownloadSHA256", QString::fromLatin1(sha256Hex(updateBytes())));
        index.writeString("Web", "LocationUpdates", "LOCATIONS.TXT");
        index.writeString("Web", "LocationSize", QString::number(locationData.size()));
        index.writeString("Web", "LocationSHA256", QString::fromLatin1(sha256Hex(locationData)));
        IniFile feeds(platform.path("BLOGS2012b.TXT"));
        feeds.writeString("RSS", "RSS01A", "Test World News");
        feeds.writeString("RSS", "RSS01C", server.url("/world.xml"));
        State().Options.RssFeedIndex = 0;
        form.online().ReadNewsIndexAtStart();
        for (int n = 1; n <= 8; ++n)
            State().Locations.World.Slots[std::size_t(n)].SlotWeatherCode = QStringLiteral("UKXX0085");
        State().Options.ConverterRatesAddress = server.url("/eurofxref-daily.xml");
        form.conversions().ReadExchangeRates();
        ASSERT_TRUE(writeFile(platform.path("MYWEATHER.TXT"), "the last good feed\r\n"));
        elsewhere.serve("/login", kPortal);
    }
    void TearDown() override
    {
        State().Options = Settings{};
        State().Run = RunState{};
        State().Beat = HeartbeatState{};
    }
    static bool writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }
    std::vector<Downloader> downloaders()
    {
        QByteArray newsletter = "{\\rtf1\\ansi ";
        for (int i = 1; i <= 40; ++i)
            newsletter += "This month's news, line " + QByteArray::number(i) + ".\\par\r\n";
        newsletter += "}";
        QByteArray index = test::fileBytes(platform.path("news2014a.ini"));
        index.replace("[Latest]", "[Latest]\r\nVersion=1.02");
        return {
            {"news index", "/news2014a.ini", index, platform.path("news2014a.ini"),
             [this](std::function<void(bool)> done) { form.online().FetchNewsIndex(done); }, 4 << 20, {}, {}, true},
            {"weather", "/forecastrss/UKXX0085_c.xml", sourceFile("online/data/weather/first_provider.xml"),
             platform.path("MYWEATHER.TXT"),
             [this](std::function<void(bool)> done) {
                 form.weatherFeeds().DownloadWeather(
                     true, [done](WeatherOutcome o) { done(o.Result == WeatherResult::AllSucceeded); });
             },
             1 << 20,
             // The last good feed and the last good reading's texts.
             [this] { return test::fileBytes(platform.path("MYWEATHER.TXT")) + '\0' + test::fileBytes(platform.path("WEATHER.TXT")); }},
            {"rates", "/eurofxref-daily.xml", sourceFile("convert/data/eurofxref_daily.xml"),
             platform.path("EURORATE2.INI"),
             [this](std::function<void(bool)> done) { form.conversions().DownloadExchangeRates(done); }, 4 << 20},
            {"feed", "/world.xml", sourceFile("online/data/rss/world_news.xml"), QString(),
             [this](std::function<void(bool)> done) {
                 WeatherFeeds& feeds = form.weatherFeeds();
                 if (!feeds.RssFeedListLoaded) {
                     // The list of feeds as "Download Feeds" reads it.
                     ReadRssFeedList(platform.path("BLOGS2012b.TXT"), feeds.RssFeedList);
                     feeds.RssFeedListLoaded = true;
                 }
                 feeds.RssCurrentUrl = server.url("/world.xml");
                 feeds.RefreshFeedClick(done);
             },
             4 << 20, [this] { return shownFeed(); },
             [this] { return !platform.messages.shown.isEmpty() && platform.messages.shown.back().kind == MessageKind::Warning; },
             false, true},
            {"newsletter", "/news2014.rtf", newsletter, platform.path("news2014.rtf"),
             [this](std::function<void(bool)> done) { form.online().downloadNewsletter(done); }, 4 << 20, {}, {}, true},
            {"program update", "/QVUPDATE.BIN", updateBytes(), platform.path("Updates/QVUPDATE.BIN"),
             [this](std::function<void(bool)> done) { form.online().DownloadProgramUpdate(done); }, 0, {}, {}, true},
            {"location data", "/LOCATIONS.TXT", locationData, platform.path("Data/ALL_LOCATIONS_3.TXT"),
             [this](std::function<void(bool)> done) { form.online().StartLocationUpdate(done); }, 0, {}, {}, true},
        };
    }
    // The feed's list as shown: its rows and the fader's lines.
    QByteArray shownFeed() const
    {
        QByteArray shown;
        const WeatherFeeds& feeds = const_cast<TForm1&>(form).weatherFeeds();
        for (int i = 0; i < feeds.Lv->topLevelItemCount(); ++i)
            shown += feeds.Lv->topLevelItem(i)->text(0).toUtf8() + '\t' + feeds.Lv->topLevelItem(i)->text(1).toUtf8() + '\n';
        return shown + feeds.TextFader1->Lines.join(QLatin1Char('\n')).toUtf8();
    }
    LocalHttpServer::Route route(Answer answer, const QByteArray& good) const
    {
        LocalHttpServer::Route r{200, good, Behaviour::Normal, {}, 0, "text/xml", 0};
        switch (answer) {
        case Answer::Correct:
        case Answer::DeadSite:
            break;
        case Answer::Trickle:
            r.behaviour = Behaviour::Trickle;
            r.chunkDelayMs = 20;  // a byte every 20 ms: minutes for the whole
            break;
        case Answer::Stall:
            r.behaviour = Behaviour::Stall;
            break;
        case Answer::Cut:
            r.behaviour = Behaviour::Truncate;
            break;
        case Answer::OverSizeChunked:
            r.behaviour = Behaviour::Chunked;
            r.body = good;
            r.chunkedBytes = 100ll << 20;
            break;
        case Answer::OverSizeAnnounced:
            r.behaviour = Behaviour::Announced;
            r.body = good;
            r.chunkedBytes = 100ll << 20;
            break;
        case Answer::Portal:
            r.body = kPortal;
            r.contentType = "text/html";
            break;
        case Answer::WrongType:
            r.body = kPicture;
            r.contentType = "image/png";
            break;
        case Answer::PlainRss:
            r.body = sourceFile("online/data/rss/world_news.xml");
            r.contentType = "application/rss+xml";
            break;
        case Answer::RatePage:
            r.body = sourceFile("convert/data/eurofxref_rate_page.html");
            r.contentType = "text/html";
            break;
        case Answer::GzipBomb:
            r.body = gzipBomb();
            r.contentEncoding = "gzip";
            break;
        case Answer::RedirectElsewhere:
            r.behaviour = Behaviour::Redirect;
            r.status = 302;
            r.location = elsewhere.url("/login").toUtf8();
            break;
        }
        return r;
    }

    test::FakePlatform platform;
    LocalHttpServer server;
    LocalHttpServer elsewhere;
    TForm1 form;
    QByteArray locationData;
};

} // namespace

TEST_F(DownloadBehaviours, EveryFailureKeepsTheFileSaysSoAndTheWindowRuns)
{
    test::SelectAndRefresh(form, 2015, 6, 14);
    for (const Downloader& d : downloaders()) {
        for (const AnswerCase& c : kAnswers) {
            const std::string what = std::string(d.name) + ", " + c.name;
            if (c.answer == Answer::PlainRss && d.takesNewsFeeds)
                continue;
            IniFile index(platform.path("news2014a.ini"));
            const QString site = index.readString("Web", "Site", "");
            struct SiteBack {
                std::function<void()> restore;
                ~SiteBack() { restore(); }
            } siteBack{[&] {
                index.writeString("Web", "Site", site);
                form.online().ReadNewsIndexAtStart();
            }};
            if (c.answer == Answer::DeadSite) {
                index.writeString("Web", "Site", LocalHttpServer::refusingAddress());
                form.online().ReadNewsIndexAtStart();
            }
            const QByteArray before = d.kept();
            server.route(d.path, route(c.answer, d.good));
            QFile::remove(ErrorLogPath());
            platform.messages.clear();
            server.sentBytes = 0;
            const qsizetype requestsBefore = server.requested.count(d.path);

            // The download starts and the call returns at once (wall time).
            const qint64 residentBefore = residentBytes();
            qint64 residentPeak = residentBefore;
            bool finished = false;
            bool ok = false;
            QElapsedTimer took;
            took.start();
            d.start([&](bool result) {
                ok = result;
                finished = true;
            });
            const qint64 startMs = took.elapsed();
            // A start that waited would take the download's seconds-long
            // deadline on the stalled and trickled answers; a second leaves
            // room for a loaded machine.
            EXPECT_LT(startMs, 1000) << what << ": the start returns without waiting for the download";

            // While it runs, the window's own next-day step, timed in the
            // processor time of the window's thread, between turns of the
            // event loop that carry the download on.
            int steps = 0;
            double slowestStepMs = 0;
            double stepsMs = 0;
            const double processorBefore = test::ThreadProcessorMs();
            QEventLoop loop;
            while (!finished && took.elapsed() < 8000) {
                const double before = test::ThreadProcessorMs();
                form.SpeedButton1->click();
                const double stepMs = test::ThreadProcessorMs() - before;
                slowestStepMs = std::max(slowestStepMs, stepMs);
                stepsMs += stepMs;
                ++steps;
                residentPeak = std::max(residentPeak, residentBytes());
                QTimer::singleShot(20, &loop, &QEventLoop::quit);
                loop.exec();
            }
            // The window's thread did the download's work, less the date steps.
            const double downloadMs = test::ThreadProcessorMs() - processorBefore - stepsMs;
            ASSERT_TRUE(finished) << what << ": ended by its deadline";
            EXPECT_LT(took.elapsed(), 6000) << what << ": ended by its deadline";
            EXPECT_LT(slowestStepMs, 100) << what << ": a date step during the download";
            // An over-size body ends near the limit, or near the size the
            // news index announces, not at its end.
            if (c.answer == Answer::OverSizeChunked || c.answer == Answer::OverSizeAnnounced) {
                EXPECT_LT(server.sentBytes, 16ll << 20) << what << ": stopped long before the end";
            }
            if (c.answer == Answer::Correct) {
                EXPECT_TRUE(ok) << what;
                EXPECT_NE(d.kept(), before) << what;
                continue;
            }
            // What does not come from the maker's site asks its own host.
            if (c.answer == Answer::DeadSite && !d.fromMakerSite) {
                EXPECT_TRUE(ok) << what << ": its own host answers";
                EXPECT_GT(server.requested.count(d.path), requestsBefore) << what;
                continue;
            }
            EXPECT_FALSE(ok) << what;
            EXPECT_EQ(d.kept(), before) << what << ": the file stays byte for byte";
            EXPECT_TRUE(d.reported()) << what << ": the failure is reported";
            if (c.answer == Answer::Trickle || c.answer == Answer::Stall) {
                EXPECT_GE(steps, 5) << what << ": date steps while the download ran";
            }
            // Expanding stops at the limit, and the reason is told.
            if (c.answer == Answer::GzipBomb) {
                EXPECT_LT(downloadMs, 1000) << what << ": work bounded by the limit";
                QString said = QString::fromUtf8(test::fileBytes(ErrorLogPath()));
                for (const auto& shown : platform.messages.shown)
                    said += shown.text;
                EXPECT_TRUE(said.contains(QRegularExpression("expanded past the limit of \\d+ KB")))
                    << what << ": " << said.toStdString();
            }
            // AddressSanitizer keeps freed blocks in its quarantine, so resident
            // memory says nothing of the download's buffers in that build.
            if (!kAddressSanitizerBuild) {
                EXPECT_LT(residentPeak - residentBefore, d.limit + (24 << 20)) << what << ": memory near the limit";
            }
        }
    }
}

// The portal's page at every downloader: every file (and the feed's list)
// stays byte for byte, so the site address survives for the next try.
TEST_F(DownloadBehaviours, APortalPageReplacesNothingAndTheSiteIsKept)
{
    const QString site = IniFile(platform.path("news2014a.ini")).readString("Web", "Site", "");
    for (const Downloader& d : downloaders()) {
        server.route(d.path, route(Answer::Portal, d.good));
        const QByteArray before = d.kept();
        EXPECT_FALSE(d.run()) << d.name;
        EXPECT_EQ(d.kept(), before) << d.name;
    }
    EXPECT_EQ(IniFile(platform.path("news2014a.ini")).readString("Web", "Site", ""), site);
    const QString log = QString::fromUtf8(test::fileBytes(ErrorLogPath()));
    EXPECT_TRUE(log.contains("Downloaded news index refused")) << log.toStdString();
    EXPECT_TRUE(log.contains("Downloaded weather refused")) << log.toStdString();
    EXPECT_TRUE(log.contains("Downloaded exchange rates refused")) << log.toStdString();
    EXPECT_TRUE(log.contains("Downloaded newsletter refused")) << log.toStdString();
    EXPECT_TRUE(log.contains("Downloaded update refused (size check)")) << log.toStdString();
    EXPECT_TRUE(log.contains("Downloaded location data refused (size check)")) << log.toStdString();
    EXPECT_TRUE(form.ConversionsPart->Label64->text().endsWith("(download refused)"))
        << form.ConversionsPart->Label64->text().toStdString();
    EXPECT_TRUE(form.weatherFeeds().LastError.contains("no weather report"))
        << form.weatherFeeds().LastError.toStdString();
}

// Rates far from the last ones are no day's rates: the file stays.
TEST_F(DownloadBehaviours, ImplausibleRatesAreRefused)
{
    const QByteArray good = sourceFile("convert/data/eurofxref_daily.xml");
    const QByteArray before = test::fileBytes(platform.path("EURORATE2.INI"));
    const char* const changes[][2] = {
        {"currency='USD' rate='1.0479'", "currency='USD' rate='104.79'"},   // a hundred times the last
        {"currency='JPY' rate='161.15'", "currency='JPY' rate='0.16115'"},  // a thousandth
        {"currency='GBP' rate='0.82550'", "currency='GBP' rate='0.0'"},     // nothing
    };
    for (const auto& change : changes) {
        QByteArray body = good;
        ASSERT_TRUE(body.contains(change[0])) << change[0];
        body.replace(change[0], change[1]);
        server.serve("/eurofxref-daily.xml", body);
        EXPECT_FALSE(test::Await<bool>([&](std::function<void(bool)> done) { form.conversions().DownloadExchangeRates(done); }))
            << change[1];
        EXPECT_EQ(test::fileBytes(platform.path("EURORATE2.INI")), before) << change[1];
    }
    server.serve("/eurofxref-daily.xml", good);
    EXPECT_TRUE(test::Await<bool>([&](std::function<void(bool)> done) { form.conversions().DownloadExchangeRates(done); }));
}

// A news feed served as the weather: no panel shows its item, the last good
// feed and reading stay byte for byte, and one log line says why.
TEST_F(DownloadBehaviours, ANewsFeedServedAsTheWeatherIsRefusedAndSaysWhy)
{
    const auto panelTexts = [this] {
        QStringList texts;
        for (int n = 1; n <= WeatherLocations; ++n)
            for (QLabel* label : form.weatherFeeds().Panels[std::size_t(n)].Labels)
                if (label)
                    texts << label->text();
        return texts;
    };
    server.serve("/forecastrss/UKXX0085_c.xml", sourceFile("online/data/weather/first_provider.xml"));
    ASSERT_TRUE(test::Await<bool>([&](std::function<void(bool)> done) {
        form.weatherFeeds().DownloadWeather(true, [done](WeatherOutcome o) { done(o.Result == WeatherResult::AllSucceeded); });
    }));
    const QByteArray feed = test::fileBytes(platform.path("MYWEATHER.TXT"));
    const QByteArray reading = test::fileBytes(platform.path("WEATHER.TXT"));
    const QStringList shown = panelTexts();
    QFile::remove(ErrorLogPath());

    server.serve("/forecastrss/UKXX0085_c.xml", sourceFile("online/data/rss/world_news.xml"));
    EXPECT_FALSE(test::Await<bool>([&](std::function<void(bool)> done) {
        form.weatherFeeds().DownloadWeather(true, [done](WeatherOutcome o) { done(o.Result == WeatherResult::AllSucceeded); });
    }));
    EXPECT_EQ(test::fileBytes(platform.path("MYWEATHER.TXT")), feed);
    EXPECT_EQ(test::fileBytes(platform.path("WEATHER.TXT")), reading);
    EXPECT_EQ(panelTexts(), shown);
    const QStringList log = QString::fromUtf8(test::fileBytes(ErrorLogPath())).split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts);
    ASSERT_EQ(log.size(), 1) << log.join('\n').toStdString();
    EXPECT_TRUE(log[0].contains("Downloaded weather refused (no weather condition in the first item), MYWEATHER.TXT kept"))
        << log[0].toStdString();
}

// A chunked answer whose connection closes before its last chunk, at each
// of the points a cut can fall (inside a chunk's size line, inside a
// chunk's data, after a whole chunk, after the last chunk's size but before
// its end, inside a compressed stream), fails every time, into memory and
// into a file, and the file stays as it was. The server writes the answer
// and closes: what decides is where the answer stops, not when the close
// is noticed.
TEST_F(DownloadBehaviours, AChunkedBodyCutBeforeItsLastChunkFailsEveryTime)
{
    const QByteArray document = sourceFile("online/data/weather/first_provider.xml");
    ASSERT_GT(document.size(), 1500);
    const auto chunked = [](const QByteArray& body, const QByteArray& coding) {
        QByteArray answer = "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nTransfer-Encoding: chunked\r\n";
        if (!coding.isEmpty())
            answer += "Content-Encoding: " + coding + "\r\n";
        answer += "Connection: close\r\n\r\n";
        for (qsizetype at = 0; at < body.size(); at += 500) {
            const QByteArray piece = body.mid(at, 500);
            answer += QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
        }
        return answer;
    };
    const QByteArray plain = chunked(document, {});
    const QByteArray gzip = test::Compressed(document);
    const QByteArray lastChunk = "0\r\n\r\n";
    const qsizetype secondChunk = plain.indexOf("\r\n1f4\r\n") + 2;
    ASSERT_GT(secondChunk, 2);
    struct Cut {
        const char* name;
        QByteArray answer;
    } cuts[] = {
        {"inside a chunk's size line", plain.left(secondChunk + 2)},
        {"inside a chunk's data", plain.left(secondChunk + 5 + 300)},
        {"after a whole chunk", plain.left(plain.indexOf("\r\n", secondChunk + 5) + 2)},
        {"after every chunk, before the last", plain},
        {"inside the last chunk", plain + lastChunk.left(3)},
        {"inside a compressed stream, in its chunks", chunked(gzip, "gzip").left(150 + gzip.size() / 2)},
        {"a compressed stream cut, its chunks whole", chunked(gzip.left(gzip.size() - 20), "gzip") + lastChunk},
    };
    Network net;
    const QString target = platform.path("kept.xml");
    ASSERT_TRUE(writeFile(target, "the file that was here"));
    for (const Cut& c : cuts) {
        server.route("/cut.xml", {200, c.answer, Behaviour::Raw, {}, 0});
        for (int run = 1; run <= 5; ++run) {
            QByteArray body = "stale";
            const DownloadResult r = test::DownloadAndWait(net, server.url("/cut.xml"), body, {5000, 1 << 20, 20000});
            EXPECT_FALSE(r.ok) << c.name << ", run " << run;
            EXPECT_FALSE(r.error.isEmpty()) << c.name;
            EXPECT_TRUE(body.isEmpty()) << c.name;
            const DownloadResult f = test::DownloadToFileAndWait(net, server.url("/cut.xml"), target, {5000, 1 << 20, 20000});
            EXPECT_FALSE(f.ok) << c.name << ", run " << run;
            EXPECT_EQ(test::fileBytes(target), "the file that was here") << c.name;
        }
    }
    // The same answers whole arrive whole.
    for (const QByteArray& whole : {plain + lastChunk, chunked(gzip, "gzip") + lastChunk}) {
        server.route("/cut.xml", {200, whole, Behaviour::Raw, {}, 0});
        QByteArray body;
        const DownloadResult r = test::DownloadAndWait(net, server.url("/cut.xml"), body, {5000, 1 << 20, 20000});
        EXPECT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_EQ(body, document);
    }
}

// A user behind a proxy that alone reaches the maker's site, the weather,
// the feeds and the rates: every check of the site asks through the proxy
// and finds it, every download comes through it, and the connection is
// said to be one through a proxy.
TEST_F(DownloadBehaviours, WithOnlyTheProxyReachingTheSitesEveryDownloadComesThroughIt)
{
    QString kind;
    {
        test::ProxyEnvironment none;
        ASSERT_TRUE(form.online().GetConnectionType(kind));
        EXPECT_EQ(kind, "LAN");
    }
    test::LocalProxy proxy;
    // A port where nothing listens: the proxy alone reaches the server there.
    const int hidden = QUrl(LocalHttpServer::refusingAddress()).port();
    ASSERT_GT(hidden, 0);
    proxy.mapPort(hidden, server.port());
    proxy.tunnelPorts = {443};
    test::ProxyEnvironment env{{"http_proxy", proxy.url().toUtf8()}};
    // Without ICMP, a direct check would connect to that port and fail.
    platform.network.icmpAllowed = false;
    // No server here is slow: the downloads keep their own time-outs, which
    // a busy machine does not miss.
    platform.network.timeoutCapMs = 0;
    platform.network.deadlineCapMs = 0;
    const QString site = QStringLiteral("http://127.0.0.1:%1").arg(hidden);
    {
        IniFile index(platform.path("news2014a.ini"));
        index.writeString("Web", "Site", site);
        index.writeString("Web", "WeatherRSS1", site + "/forecastrss/");
        IniFile feeds(platform.path("BLOGS2012b.TXT"));
        feeds.writeString("RSS", "RSS01C", site + "/world.xml");
    }
    form.online().ReadNewsIndexAtStart();
    State().Options.ConverterRatesAddress = site + "/eurofxref-daily.xml";
    ASSERT_TRUE(form.online().GetConnectionType(kind));
    EXPECT_EQ(kind, "Proxy");

    for (const Downloader& d : downloaders()) {
        if (QByteArray(d.name) == "feed")
            continue;  // below, as "Download Feeds" asks for it
        server.route(d.path, route(Answer::Correct, d.good));
        const QByteArray before = d.kept();
        proxy.log.clear();
        EXPECT_TRUE(d.run()) << d.name;
        EXPECT_NE(d.kept(), before) << d.name;
        EXPECT_TRUE(proxy.log.contains("GET " + site.toUtf8() + d.path + " HTTP/1.1")) << d.name;
        if (QByteArray(d.name) == "news index" || QByteArray(d.name) == "weather") {
            EXPECT_TRUE(proxy.log.contains("HEAD " + site.toUtf8() + "/ HTTP/1.1")) << d.name << ": the site's check";
        }
    }
    // The feeds check and download.
    server.route("/world.xml", route(Answer::Correct, sourceFile("online/data/rss/world_news.xml")));
    platform.messages.clear();
    proxy.log.clear();
    form.weatherFeeds().DownloadFeedsClick();
    EXPECT_TRUE(test::AwaitDownloads());
    EXPECT_TRUE(platform.messages.shown.isEmpty()) << platform.messages.shown.value(0).text.toStdString();
    EXPECT_EQ(form.weatherFeeds().Lv->topLevelItemCount(), 3);
    EXPECT_TRUE(proxy.log.contains("GET " + site.toUtf8() + "/world.xml HTTP/1.1"));
    EXPECT_TRUE(proxy.log.contains("HEAD " + site.toUtf8() + "/ HTTP/1.1")) << "the feed host's check";
}

// A proxy whose name has no address, or one that answers every request
// itself, lets no check through; the warning names that proxy and what it
// met in the very words a download through it fails with, instead of the
// site, the network and the firewall.
TEST_F(DownloadBehaviours, AProxyThatCannotBeFoundOrRefusesIsNamedInTheWarning)
{
    test::LocalProxy refusing;
    refusing.refusal = "503 Service Unavailable";
    const QByteArray unknown = "http://proxy.absent.test:3128";
    platform.network.icmpAllowed = false;
    const QString address = server.url("/world.xml");
    for (const QByteArray& proxy : {unknown, refusing.url().toUtf8()}) {
        test::ProxyEnvironment env{{"http_proxy", proxy}, {"https_proxy", proxy}};
        platform.messages.clear();
        form.online().CheckInternetForNotify(address);
        EXPECT_FALSE(form.online().InternetReachable) << proxy.constData();
        ASSERT_EQ(platform.messages.shown.size(), 1) << proxy.constData();
        const QString text = platform.messages.shown.front().text;
        QByteArray body;
        const DownloadResult d = test::DownloadAndWait(platform.network, address, body);
        ASSERT_FALSE(d.ok);
        const QString why = proxy == unknown ? d.error : ProxyAnswerText(QStringLiteral("127.0.0.1:%1").arg(refusing.port()), 503);
        EXPECT_TRUE(why.contains(QLatin1String(proxy == unknown ? "proxy.absent.test" : "503"))) << why.toStdString();
        EXPECT_TRUE(text.contains(why.mid(1))) << text.toStdString() << " / " << why.toStdString();
        EXPECT_TRUE(text.contains("proxy variables")) << text.toStdString();
        EXPECT_FALSE(text.contains("firewall")) << text.toStdString();
    }
}

// A newsletter whose connection closed in the middle (its body ran to the
// close, so nothing in HTTP tells the cut) does not read as whole rich
// text and leaves the newsletter that was there.
TEST_F(DownloadBehaviours, ACutNewsletterKeepsTheOldOne)
{
    ASSERT_TRUE(writeFile(platform.path("news2014.rtf"), "{\\rtf1 the old newsletter}"));
    const QByteArray whole = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 This month's news \\{braces\\}.\\par}";
    // No server here is slow: the downloads keep their own time-outs.
    platform.network.timeoutCapMs = 0;
    platform.network.deadlineCapMs = 0;
    for (const qsizetype cut : {whole.size() / 2, whole.size() - 1, qsizetype(20)}) {
        QFile::remove(ErrorLogPath());  // the refusal logged is this cut's
        server.route("/news2014.rtf", {200, whole.left(cut), Behaviour::CloseDelimited, {}, 0, "application/rtf", 0});
        EXPECT_FALSE(test::Await<bool>([this](std::function<void(bool)> done) { form.online().downloadNewsletter(done); }))
            << cut;
        EXPECT_EQ(test::fileBytes(platform.path("news2014.rtf")), "{\\rtf1 the old newsletter}") << cut;
        EXPECT_TRUE(test::fileBytes(ErrorLogPath()).contains("news2014.rtf kept")) << cut;
    }
    server.route("/news2014.rtf", {200, whole, Behaviour::CloseDelimited, {}, 0, "application/rtf", 0});
    EXPECT_TRUE(test::Await<bool>([this](std::function<void(bool)> done) { form.online().downloadNewsletter(done); }));
    EXPECT_EQ(test::fileBytes(platform.path("news2014.rtf")), whole);
}

// A proxy that wants a user name and password lets no check through, for a
// plain http feature as for an https one, and the warning names that proxy
// and what it asks for instead of the network and the firewall.
TEST_F(DownloadBehaviours, AProxyThatAsksForAPasswordIsNamedInTheWarning)
{
    test::LocalProxy proxy;
    proxy.asksPassword = true;
    test::ProxyEnvironment env{{"http_proxy", proxy.url().toUtf8()}, {"https_proxy", proxy.url().toUtf8()}};
    platform.network.icmpAllowed = false;
    const QString port = QString::number(server.port());
    for (const QString& address : {"http://127.0.0.1:" + port + "/world.xml", "https://127.0.0.1:" + port + "/world.xml"}) {
        platform.messages.clear();
        form.online().CheckInternetForNotify(address);
        EXPECT_FALSE(form.online().InternetReachable) << address.toStdString();
        ASSERT_EQ(platform.messages.shown.size(), 1) << address.toStdString();
        const QString text = platform.messages.shown.front().text;
        EXPECT_TRUE(text.contains(QStringLiteral("The proxy 127.0.0.1:%1 asks for a user name and password").arg(proxy.port())))
            << text.toStdString();
        EXPECT_TRUE(text.contains("proxy variable")) << text.toStdString();
        EXPECT_FALSE(text.contains("firewall")) << text.toStdString();
    }
}
