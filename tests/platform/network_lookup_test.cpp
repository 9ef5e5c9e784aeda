// The window never waits on a name lookup (a transfer that ends while
// libcurl still looks up its site's or its proxy's name, a check of a name
// that gets no answer, an owner that goes meanwhile) nor on the reading of
// the certificate authorities an https download trusts; a check tries the
// addresses a download would (IPv6 too), and a proxy whose name has no
// address is no way around it. The names are answered by the test program
// itself (support/private_resolver.h), never by this machine's servers.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/network.h"
#include "support/await_download.h"
#include "support/local_http_server.h"
#include "support/loop_pauses.h"
#include "support/private_resolver.h"
#include "support/proxy_environment.h"

using namespace qv;
using qv::test::LocalHttpServer;
using qv::test::LoopPauses;
using qv::test::ProxyEnvironment;
using qv::test::SilentNameServers;

namespace {

// The longest the window may go without turning.
constexpr int kMaxPauseMs = 500;
// The time a check that should succeed may take: an answer ends it at once.
constexpr int kAnswerMs = 30000;

// Turns the event loop until a lookup beyond Asked has been started (at
// most a few seconds); false when none came.
bool awaitLookup(int Asked)
{
    const QDeadlineTimer deadline(5000);
    QEventLoop loop;
    while (SilentNameServers::asked() <= Asked && !deadline.hasExpired()) {
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return SilentNameServers::asked() > Asked;
}

struct SilentCase {
    const char* name;
    std::initializer_list<std::pair<const char*, QByteArray>> env;
    const char* url;
};

// The site's name, or the proxy's, gets no answer.
const SilentCase kSilentCases[] = {
    {"the site's name", {}, "http://site.silent.test/a"},
    {"the site's name over https", {}, "https://site.silent.test/a"},
    {"the proxy's name", {{"http_proxy", "http://proxy.silent.test:3128"}}, "http://127.0.0.1:9/a"},
};

} // namespace

// A download ends at its deadline while libcurl still looks up a name, and
// one whose owner goes meanwhile (the window at the program's end) is
// dropped: the event loop turns on throughout.
TEST(NetworkLookups, ADownloadEndedMidLookupNeverStopsTheWindow)
{
    SilentNameServers silent;
    Network net;
    for (const SilentCase& c : kSilentCases) {
        ProxyEnvironment env(c.env);
        int asked = SilentNameServers::asked();
        LoopPauses pauses;
        QByteArray body;
        const DownloadResult r = test::DownloadAndWait(net, QString::fromLatin1(c.url), body, {200, 1 << 20, 300});
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_GT(SilentNameServers::asked(), asked) << c.name << ": no lookup was asked";
        EXPECT_LT(pauses.longestMs(), kMaxPauseMs) << c.name << " at the deadline";

        asked = SilentNameServers::asked();
        auto* owner = new QObject;
        bool called = false;
        net.download(QString::fromLatin1(c.url), owner, [&](const DownloadResult&, const QByteArray&) { called = true; });
        ASSERT_TRUE(awaitLookup(asked)) << c.name;
        QElapsedTimer ending;
        ending.start();
        delete owner;
        EXPECT_LT(ending.elapsed(), kMaxPauseMs) << c.name << " at the owner's end";
        EXPECT_FALSE(called) << c.name;
        EXPECT_TRUE(test::AwaitDownloads(5000)) << c.name;
    }
}

// A check of a name that gets no answer ends within its own limit, the
// event loop turning meanwhile; the question of the way looks up no name
// of the site at all.
TEST(NetworkLookups, ACheckOfANameWithoutAnswerEndsWithinItsLimit)
{
    SilentNameServers silent;
    ProxyEnvironment none;
    Network net;
    net.icmpAllowed = false;
    const int asked = SilentNameServers::asked();
    EXPECT_EQ(net.proxyFor(QStringLiteral("https://site.silent.test/"), 1000), "");
    EXPECT_EQ(SilentNameServers::asked(), asked) << "the way needs no address of the site";
    for (const bool echo : {false, true}) {
        net.icmpAllowed = echo;
        LoopPauses pauses;
        QElapsedTimer clock;
        clock.start();
        const ReachResult r = net.reach(QStringLiteral("site.silent.test"), 443, 1000);
        EXPECT_FALSE(r.reached);
        // Well within the silence: nothing waited for the lookup to end.
        EXPECT_LT(clock.elapsed(), SilentNameServers::kSilentMs / 2) << echo;
        EXPECT_LT(pauses.longestMs(), kMaxPauseMs) << echo;
    }
    EXPECT_GT(SilentNameServers::asked(), asked);
}

// A site with only an IPv6 address, by name or as a literal, is reached
// directly, as its downloads reach it.
TEST(NetworkLookups, AnIpv6OnlySiteIsReachedDirectly)
{
    LocalHttpServer server(false, true);
    if (!server.listening())
        GTEST_SKIP() << "this machine has no IPv6 loopback";
    server.serve("/a", "over IPv6");
    ProxyEnvironment none;
    Network net;
    net.icmpAllowed = false;
    for (const QString& host : {QStringLiteral("::1"), QStringLiteral("site.v6.test")}) {
        const ReachResult r = net.reach(host, server.port(), kAnswerMs, QStringLiteral("http"));
        EXPECT_TRUE(r.reached) << host.toStdString();
        EXPECT_EQ(r.fromAddress, "::1") << host.toStdString();
        EXPECT_EQ(ReplyText(r, server.port()).left(21), "connected to ::1 port") << host.toStdString();
        QByteArray got;
        const QString address = host.contains(':') ? QLatin1Char('[') + host + QLatin1Char(']') : host;
        const DownloadResult d = test::DownloadAndWait(net, QStringLiteral("http://%1:%2/a").arg(address).arg(server.port()), got);
        EXPECT_TRUE(d.ok) << host.toStdString() << ": " << d.error.toStdString();
        EXPECT_EQ(got, "over IPv6");
    }
}

// A proxy whose name has no address, found out at once or never answered
// in time, is the way libcurl takes: the check does not go around it to
// the site (which answers directly here), it names the proxy that cannot
// be found, and the downloads say the same.
TEST(NetworkLookups, AProxyWhoseNameHasNoAddressIsNotGoneAround)
{
    SilentNameServers silent;
    LocalHttpServer site;
    site.serve("/a", "direct");
    Network net;
    net.icmpAllowed = false;
    for (const char* proxy : {"proxy.absent.test", "proxy.silent.test"}) {
        ProxyEnvironment env{{"http_proxy", "http://" + QByteArray(proxy) + ":3128"}};
        EXPECT_EQ(net.proxyFor(site.url("/a"), 1000), proxy);
        const ReachResult r = net.reach(QStringLiteral("127.0.0.1"), site.port(), 1000, QStringLiteral("http"));
        EXPECT_FALSE(r.reached) << proxy;
        EXPECT_TRUE(r.proxyNotFound) << proxy;
        EXPECT_EQ(r.proxy, proxy);
        EXPECT_EQ(ProxyFaultText(r), ProxyNotFoundText(QString::fromLatin1(proxy)));
        EXPECT_TRUE(ProxyFaultText(r).contains(QLatin1String(proxy)));
    }
    ProxyEnvironment env{{"http_proxy", "http://proxy.absent.test:3128"}};
    QByteArray got;
    const DownloadResult d = test::DownloadAndWait(net, site.url("/a"), got);
    EXPECT_FALSE(d.ok);
    EXPECT_EQ(d.error, ProxyNotFoundText(QStringLiteral("proxy.absent.test")));
}

// The certificate authorities an https download trusts are read once, and
// never on the event loop: here they come from a pipe whose writer takes
// its time, and which holds them for one reading only.
TEST(NetworkLookups, TheAuthoritiesAreReadOnceAndOffTheEventLoop)
{
    ASSERT_TRUE(test::TestAuthority().made);
    LocalHttpServer secure(true);
    secure.serve("/a", "trusted");
    QTemporaryDir folder;
    const QByteArray pipe = folder.filePath(QStringLiteral("authorities.pem")).toLocal8Bit();
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    QFile authority(test::TestAuthority().authorityFile);
    ASSERT_TRUE(authority.open(QIODevice::ReadOnly));
    const QByteArray pem = authority.readAll();
    std::thread writer([&] {
        const int fd = ::open(pipe.constData(), O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        // A store that takes long to read, as a large one on a slow disk.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        [[maybe_unused]] const ssize_t n = ::write(fd, pem.constData(), size_t(pem.size()));
        ::close(fd);
    });
    ProxyEnvironment none;
    Network net;
    net.caFile = QString::fromLocal8Bit(pipe);
    for (int i = 0; i < 2; ++i) {
        LoopPauses pauses;
        QByteArray got;
        const DownloadResult r = test::DownloadAndWait(net, secure.url("/a"), got, {10000, 1 << 20, 10000});
        EXPECT_TRUE(r.ok) << i << ": " << r.error.toStdString();
        EXPECT_EQ(got, "trusted") << i;
        EXPECT_LT(pauses.longestMs(), kMaxPauseMs) << i;
    }
    // A writer still waiting for its reader is let go.
    const int reader = ::open(pipe.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    writer.join();
    if (reader >= 0)
        ::close(reader);
}
