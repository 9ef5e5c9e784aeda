#include <gtest/gtest.h>

#include <memory>

#include <time.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/network.h"
#include "support/await_download.h"
#include "support/compressed_body.h"
#include "support/local_http_server.h"
#include "support/proxy_environment.h"
#include "support/thread_time.h"

using namespace qv;
using qv::test::LocalHttpServer;

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray pattern(int size)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char('a' + (i * 7) % 26);
    return b;
}

} // namespace

TEST(NetworkDownload, GoodDownloadIntoMemoryAndFile)
{
    LocalHttpServer server;
    const QByteArray body = pattern(70000);
    server.serve("/file.bin", body);
    Network net;
    QByteArray got;
    qint64 lastReceived = 0, lastTotal = 0;
    const DownloadResult r = test::DownloadAndWait(net, server.url("/file.bin"), got, {}, [&](qint64 received, qint64 total) {
        lastReceived = received;
        lastTotal = total;
    });
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.httpStatus, 200);
    EXPECT_EQ(got, body);
    EXPECT_EQ(lastReceived, body.size());
    EXPECT_EQ(lastTotal, body.size());

    QTemporaryDir dir;
    const QString target = dir.filePath("target.bin");
    writeBytes(target, "old contents");
    const DownloadResult f = test::DownloadToFileAndWait(net, server.url("/file.bin"), target);
    EXPECT_TRUE(f.ok) << f.error.toStdString();
    EXPECT_EQ(f.bytes, body.size());
    EXPECT_EQ(fileBytes(target), body);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"target.bin"});  // no temporary left
}

// Every failure leaves the file that was there byte for byte, and no
// temporary file beside it.
TEST(NetworkDownload, FailuresKeepThePreviousFile)
{
    LocalHttpServer server;
    const QByteArray body = pattern(8000);
    server.route("/stall", {200, body, LocalHttpServer::Behaviour::Stall, {}, 0});
    server.route("/cut", {200, body, LocalHttpServer::Behaviour::Truncate, {}, 0});
    server.serve("/big", pattern(50000));
    server.route("/big-chunked", {200, pattern(10000), LocalHttpServer::Behaviour::Chunked, {}, 0, "text/plain", 50000});
    server.route("/to-file", {302, {}, LocalHttpServer::Behaviour::Redirect, "file:///etc/passwd", 0});
    server.route("/to-ftp", {302, {}, LocalHttpServer::Behaviour::Redirect, "ftp://127.0.0.1/x", 0});
    server.route("/loop", {302, {}, LocalHttpServer::Behaviour::Redirect, server.url("/loop").toUtf8(), 0});
    struct Case {
        const char* name;
        QString url;
        const char* errorPart;
        qint64 receivedAtLeast = 0;  // the body bytes told
    } cases[] = {
        {"404", server.url("/missing"), "404"},
        {"stalling server", server.url("/stall"), "no data for 0.4 s"},
        {"redirect loop", server.url("/loop"), "redirects"},
        {"truncated body", server.url("/cut"), ""},
        {"over the limit", server.url("/big"), "limit"},
        // Every byte read is told, the piece that passes the limit too.
        {"over the limit, no length told", server.url("/big-chunked"), "limit", 20001},
        {"redirect to file:", server.url("/to-file"), "refused"},
        {"redirect to ftp:", server.url("/to-ftp"), "refused"},
        {"file: address", QStringLiteral("file:///etc/passwd"), "refused"},
        {"no host answers", QStringLiteral("http://127.0.0.1:1/x"), ""},
    };
    QTemporaryDir dir;
    const QString target = dir.filePath("kept.bin");
    const QByteArray previous = pattern(333);
    Network net;
    for (const Case& c : cases) {
        writeBytes(target, previous);
        const DownloadResult r = test::DownloadToFileAndWait(net, c.url, target, {400, 20000});
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_TRUE(r.error.contains(QLatin1String(c.errorPart))) << c.name << ": " << r.error.toStdString();
        EXPECT_GE(r.bytes, c.receivedAtLeast) << c.name;
        EXPECT_EQ(fileBytes(target), previous) << c.name;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.bin"}) << c.name;
        QByteArray memory = "stale";
        EXPECT_FALSE(test::DownloadAndWait(net, c.url, memory, {400, 20000}).ok) << c.name;
        EXPECT_TRUE(memory.isEmpty()) << c.name;
    }
    // A missing target stays missing.
    QFile::remove(target);
    EXPECT_FALSE(test::DownloadToFileAndWait(net, server.url("/cut"), target, {400, 20000}).ok);
    EXPECT_FALSE(QFile::exists(target));
}

TEST(NetworkDownload, StallingServerTimesOutWhileTheEventLoopTurns)
{
    LocalHttpServer server;
    server.route("/stall", {200, pattern(4000), LocalHttpServer::Behaviour::Stall, {}, 0});
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(20);
    Network net;
    QByteArray got;
    QElapsedTimer clock;
    clock.start();
    const DownloadResult r = test::DownloadAndWait(net, server.url("/stall"), got, {500, 1 << 20});
    EXPECT_FALSE(r.ok);
    EXPECT_GE(clock.elapsed(), 400);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_GE(ticks, 10);  // the window's timers ran during the wait
}

// The overall deadline ends a download however steadily the bytes come,
// and the program's own deadlines can be cut short for tests.
TEST(NetworkDownload, ATrickleEndsAtTheDeadline)
{
    LocalHttpServer server;
    LocalHttpServer::Route trickle{200, pattern(4000), LocalHttpServer::Behaviour::Trickle, {}, 10, "text/plain", 0};
    server.route("/trickle", trickle);
    QTemporaryDir dir;
    const QString target = dir.filePath("kept.bin");
    writeBytes(target, "previous");
    struct Case {
        const char* name;
        DownloadLimits limits;
        int capMs;
    } cases[] = {
        {"its own deadline", {400, 1 << 20, 1000}, 0},
        {"a test's cap on a long deadline", {400, 1 << 20, kLargeDownloadDeadlineMs}, 1000},
    };
    for (const Case& c : cases) {
        Network net;
        net.deadlineCapMs = c.capMs;
        QElapsedTimer clock;
        clock.start();
        const DownloadResult r = test::DownloadToFileAndWait(net, server.url("/trickle"), target, c.limits);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_GE(clock.elapsed(), 900) << c.name;
        EXPECT_LT(clock.elapsed(), 4000) << c.name << ": the no-data time-out alone never ends it";
        EXPECT_GT(r.bytes, 0) << c.name << ": the bytes received are told";
        EXPECT_TRUE(r.error.contains("no complete answer within 1 s")) << c.name << ": " << r.error.toStdString();
        EXPECT_EQ(fileBytes(target), "previous") << c.name;
    }
}

// An endless chunked body (no length announced) is stopped as soon as it
// passes the limit: memory grows by little more than the limit.
TEST(NetworkDownload, AnOverSizeChunkedBodyStopsAtTheLimit)
{
    LocalHttpServer server;
    LocalHttpServer::Route endless{200, pattern(65536), LocalHttpServer::Behaviour::Chunked, {}, 0, "text/plain",
                                   100ll << 20};
    server.route("/endless", endless);
    Network net;
    QByteArray got = "stale";
    QElapsedTimer clock;
    clock.start();
    const DownloadResult r = test::DownloadAndWait(net, server.url("/endless"), got, {2000, 1 << 20, 20000});
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains("limit")) << r.error.toStdString();
    // What was read is told: past the limit, and no more than was sent.
    EXPECT_GT(r.bytes, 1 << 20);
    EXPECT_LE(r.bytes, server.sentBytes);
    EXPECT_TRUE(got.isEmpty());
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_LT(server.sentBytes, 32ll << 20) << "stopped long before the end";
}

TEST(NetworkDownload, SafeRedirectIsFollowed)
{
    LocalHttpServer server;
    server.serve("/real", "the body");
    server.route("/moved", {302, {}, LocalHttpServer::Behaviour::Redirect, server.url("/real").toUtf8(), 0});
    Network net;
    QByteArray got;
    EXPECT_TRUE(test::DownloadAndWait(net, server.url("/moved"), got).ok);
    EXPECT_EQ(got, "the body");
}

// A redirect whose target names a user and password sends no credentials:
// the user part of the target is dropped.
TEST(NetworkDownload, ARedirectSendsNoUserPassword)
{
    LocalHttpServer server;
    server.serve("/real", "the body");
    QByteArray target = server.url("/real").toUtf8();
    target.replace("http://", "http://someone:secret@");
    server.route("/moved", {302, {}, LocalHttpServer::Behaviour::Redirect, target, 0});
    Network net;
    QByteArray got;
    const DownloadResult r = test::DownloadAndWait(net, server.url("/moved"), got);
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(got, "the body");
    ASSERT_EQ(server.requestHeads.size(), 2);
    EXPECT_FALSE(server.requestHeads[1].toLower().contains("authorization")) << server.requestHeads[1].toStdString();
}

TEST(NetworkDownload, WorkingOfflineFetchesNothing)
{
    LocalHttpServer server;
    server.serve("/a", "x");
    Network net;
    net.setWorkOffline(true);
    QByteArray got;
    EXPECT_FALSE(test::DownloadAndWait(net, server.url("/a"), got).ok);
    EXPECT_TRUE(server.requested.isEmpty());
    EXPECT_FALSE(net.reach("127.0.0.1", server.port()).reached);
}

TEST(NetworkReach, TcpWhereIcmpIsNotUsed)
{
    test::ProxyEnvironment noProxy;
    LocalHttpServer server;
    Network net;
    net.icmpAllowed = false;
    const ReachResult open = net.reach("127.0.0.1", server.port(), 2500);
    EXPECT_TRUE(open.reached);
    EXPECT_FALSE(open.icmp);
    EXPECT_EQ(open.fromAddress, "127.0.0.1");
    EXPECT_FALSE(net.reach("127.0.0.1", 1, 2500).reached);
    EXPECT_FALSE(net.reach("", 443, 2500).reached);
}

TEST(NetworkReach, IcmpEchoWhereTheSystemAllowsIt)
{
    test::ProxyEnvironment noProxy;
    Network net;
    const ReachResult r = net.reach("127.0.0.1", 1, 2500);
    if (!r.icmp)
        GTEST_SKIP() << "unprivileged ICMP sockets are not allowed here";
    EXPECT_TRUE(r.reached);
    EXPECT_GE(r.bytesReceived, 8);
    EXPECT_EQ(r.fromAddress, "127.0.0.1");
}

TEST(NetworkReach, ReplyTexts)
{
    ReachResult echo{true, true, 8, "10.0.0.1", 0, 57, 0, {}, false};
    EXPECT_EQ(ReplyText(echo, 443), "8 bytes from 10.0.0.1: icmp_seq=0 ttl=57 time< 10 ms");
    echo.roundTripMs = 23;
    EXPECT_EQ(ReplyText(echo, 443), "8 bytes from 10.0.0.1: icmp_seq=0 ttl=57 time=23 ms");
    ReachResult tcp{true, false, 0, "10.0.0.2", 0, 0, 5, {}, false};
    EXPECT_EQ(ReplyText(tcp, 443), "connected to 10.0.0.2 port 443: time=5 ms");
    ReachResult proxied{true, false, 0, "example.org", 0, 0, 7, "10.0.0.3:3128", false};
    EXPECT_EQ(ReplyText(proxied, 443), "answer from example.org port 443 through the proxy 10.0.0.3:3128: time=7 ms");
    EXPECT_EQ(ReplyText(ReachResult{}, 443), "");
}

// A download belongs to the object that started it: when that object goes
// (the window at the program's end) while the download runs, the download
// is aborted, its completion is never called, and the target and its
// folder are as they were.
TEST(NetworkDownload, AnOwnerThatGoesAbortsItsDownloadWithoutItsCompletion)
{
    LocalHttpServer server;
    server.route("/stall", {200, pattern(40000), LocalHttpServer::Behaviour::Stall, {}, 0});
    QTemporaryDir dir;
    const QString target = dir.filePath("kept.bin");
    writeBytes(target, "the old file");
    Network net;
    const int before = Download::active();
    bool called = false;
    auto owner = std::make_unique<QObject>();
    Download* memory = net.download(server.url("/stall"), owner.get(), [&](const DownloadResult&, const QByteArray&) { called = true; });
    Download* file = net.downloadToFile(server.url("/stall"), target, owner.get(),
                                        [&](const DownloadResult&, const QByteArray&) { called = true; });
    ASSERT_NE(memory, nullptr);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(memory->running());
    EXPECT_EQ(Download::active(), before + 2);
    // Let the transfer reach its stall: the headers and half the body came.
    QElapsedTimer clock;
    clock.start();
    while (server.requested.size() < 2 && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QEventLoop settle;
    QTimer::singleShot(200, &settle, &QEventLoop::quit);
    settle.exec();
    owner.reset();
    QTimer::singleShot(300, &settle, &QEventLoop::quit);
    settle.exec();
    EXPECT_FALSE(called);
    EXPECT_EQ(Download::active(), before);
    EXPECT_EQ(fileBytes(target), QByteArray("the old file"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.bin"});
}

// A compressed body is expanded as it arrives, into memory and into a file,
// in each wrapper a server may send; one that expands past the limit ends as
// soon as it passes it, with the reason, after little work; a damaged, cut
// or unasked-for coding is said as that.
TEST(NetworkDownload, CompressedBodiesAreExpandedWithinTheLimit)
{
    using test::Compressed;
    using test::Compression;
    const QByteArray body = pattern(300000);
    const QByteArray gzip = Compressed(body);
    // 256 MiB of zeros in a body of about a quarter of a megabyte.
    const QByteArray bomb = Compressed(QByteArray(1 << 16, '\0'), 256ll << 20);
    ASSERT_LT(bomb.size(), 512 * 1024);
    QByteArray damaged = gzip;
    damaged.replace(40, 200, QByteArray(200, '\x5a'));
    struct Case {
        const char* name;
        QByteArray sent;
        QByteArray coding;
        const char* error;  // empty: the body arrives whole
    } cases[] = {
        {"gzip", gzip, "gzip", ""},
        {"zlib deflate", Compressed(body, Compression::Zlib), "deflate", ""},
        {"bare deflate", Compressed(body, Compression::RawDeflate), "deflate", ""},
        {"two gzip members", Compressed(body.left(1000)) + Compressed(body.mid(1000)), "gzip", ""},
        {"not compressed", body, "identity", ""},
        {"gzip bomb", bomb, "gzip", "expanded past the limit of 1024 KB"},
        {"damaged", damaged, "gzip", "compressed body damaged (gzip)"},
        {"cut", gzip.left(gzip.size() / 2), "gzip", "compressed body cut short"},
        {"unasked coding", gzip, "br", "body in a coding not asked for: br"},
    };
    LocalHttpServer server;
    Network net;
    QTemporaryDir dir;
    const QString target = dir.filePath("kept.bin");
    const DownloadLimits limits{5000, 1 << 20, 20000};
    for (const Case& c : cases) {
        LocalHttpServer::Route route{200, c.sent, LocalHttpServer::Behaviour::Normal, {}, 0, "text/plain", 0};
        route.contentEncoding = c.coding;
        server.route("/body", route);
        QByteArray got;
        QElapsedTimer clock;
        clock.start();
        const double cpuBefore = test::ThreadProcessorMs();
        const DownloadResult r = test::DownloadAndWait(net, server.url("/body"), got, limits);
        const double cpuMs = test::ThreadProcessorMs() - cpuBefore;
        writeBytes(target, "previous");
        const DownloadResult f = test::DownloadToFileAndWait(net, server.url("/body"), target, limits);
        if (QByteArray(c.error).isEmpty()) {
            EXPECT_TRUE(r.ok) << c.name << ": " << r.error.toStdString();
            EXPECT_EQ(got, body) << c.name;
            EXPECT_EQ(r.bytes, c.sent.size()) << c.name << ": the body as sent";
            EXPECT_TRUE(f.ok) << c.name << ": " << f.error.toStdString();
            EXPECT_EQ(fileBytes(target), body) << c.name;
            continue;
        }
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_EQ(r.error, c.error) << c.name;
        EXPECT_TRUE(got.isEmpty()) << c.name;
        EXPECT_FALSE(f.ok) << c.name;
        EXPECT_EQ(f.error, c.error) << c.name;
        EXPECT_EQ(fileBytes(target), "previous") << c.name;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.bin"}) << c.name;
        // Expanding stops at the limit: a few milliseconds of work, not the
        // whole quarter of a gigabyte.
        EXPECT_LT(cpuMs, 1000) << c.name;
        EXPECT_LT(clock.elapsed(), 10000) << c.name;
    }
}
