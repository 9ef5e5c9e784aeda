// Downloads and reachability checks through the proxy the user set in the
// environment: a forward GET for http, a CONNECT tunnel for https, no_proxy
// honoured, and a proxy that allows tunnels only to TLS ports still serves
// plain http.
#include <gtest/gtest.h>

#include <QUrl>

#include "platform/network.h"
#include "support/await_download.h"
#include "support/local_http_server.h"
#include "support/local_proxy.h"
#include "support/proxy_environment.h"

using namespace qv;
using qv::test::LocalHttpServer;
using qv::test::LocalProxy;
using qv::test::ProxyEnvironment;

namespace {

// The time a check that should succeed may take: the test's own servers
// answer on its event loop, which a loaded machine may keep waiting; an
// answer ends the wait at once.
constexpr int kAnswerMs = 30000;

// A port on 127.0.0.1 where nothing listens, other than Taken: only the
// proxy reaches what is asked there (it maps the port to a server of the
// test). The system may hand out a port again once it is free, so one the
// test has mapped is never taken for one that nothing answers.
int closedPort(int Taken = 0)
{
    for (;;) {
        const int port = QUrl(LocalHttpServer::refusingAddress()).port();
        if (port != Taken)
            return port;
    }
}

} // namespace

TEST(NetworkProxy, HttpGoesAsAForwardGetAndHttpsThroughATunnel)
{
    LocalHttpServer plain;
    LocalHttpServer secure(true);
    ASSERT_TRUE(secure.tls());
    plain.serve("/a", "plain through the proxy");
    secure.serve("/b", "secure through the proxy");
    LocalProxy proxy;
    ProxyEnvironment env{{"http_proxy", proxy.url().toUtf8()}, {"HTTPS_PROXY", proxy.url().toUtf8()}};
    Network net;
    net.caFile = test::TestAuthority().authorityFile;
    QByteArray got;
    const DownloadResult h = test::DownloadAndWait(net, plain.url("/a"), got);
    EXPECT_TRUE(h.ok) << h.error.toStdString();
    EXPECT_EQ(got, "plain through the proxy");
    const DownloadResult s = test::DownloadAndWait(net, secure.url("/b"), got);
    EXPECT_TRUE(s.ok) << s.error.toStdString();
    EXPECT_EQ(got, "secure through the proxy");
    EXPECT_EQ(proxy.log, (QList<QByteArray>{"GET " + plain.url("/a").toUtf8() + " HTTP/1.1",
                                            "CONNECT 127.0.0.1:" + QByteArray::number(secure.port()) + " HTTP/1.1"}));
}

// The usual company rule: tunnels only to TLS ports. A plain http address
// on port 80 is still fetched, with a forward GET.
TEST(NetworkProxy, AProxyThatTunnelsOnlyToTlsPortsStillServesHttp)
{
    LocalHttpServer plain;
    plain.serve("/page", "the page");
    LocalProxy proxy;
    proxy.tunnelPorts = {443};
    proxy.mapPort(80, plain.port());
    ProxyEnvironment env{{"http_proxy", proxy.url().toUtf8()}};
    Network net;
    QByteArray got;
    const DownloadResult r = test::DownloadAndWait(net, QStringLiteral("http://127.0.0.1/page"), got);
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(got, "the page");
    EXPECT_EQ(proxy.log, QList<QByteArray>{"GET http://127.0.0.1/page HTTP/1.1"});
}

TEST(NetworkProxy, NoProxyNamesTheHostsThatGoDirect)
{
    LocalHttpServer plain;
    plain.serve("/a", "direct");
    LocalProxy proxy;
    for (const char* noProxy : {"127.0.0.1", "localhost,127.0.0.0/8", "*"}) {
        ProxyEnvironment env{{"http_proxy", proxy.url().toUtf8()}, {"NO_PROXY", noProxy}};
        Network net;
        QByteArray got;
        const DownloadResult r = test::DownloadAndWait(net, plain.url("/a"), got);
        EXPECT_TRUE(r.ok) << noProxy << ": " << r.error.toStdString();
        EXPECT_EQ(got, "direct") << noProxy;
        EXPECT_TRUE(proxy.log.isEmpty()) << noProxy;
    }
}

// The proxy libcurl takes for an address, as it reads the environment:
// asked of libcurl, which connects nowhere for the question. "P" and "Q"
// stand for two proxies, "" for a connection of its own.
TEST(NetworkProxy, TheProxyLibcurlTakesForAnAddress)
{
    LocalProxy p, q;
    const QByteArray P = p.url().toUtf8(), Q = q.url().toUtf8();
    const QByteArray http = "http://127.0.0.1:" + QByteArray::number(closedPort()) + "/";
    const QByteArray https = "https://127.0.0.1:" + QByteArray::number(closedPort()) + "/";
    struct Case {
        const char* name;
        std::initializer_list<std::pair<const char*, QByteArray>> env;
        QByteArray address;
        const char* proxy;
    } cases[] = {
        {"nothing set", {}, https, ""},
        {"http_proxy for http", {{"http_proxy", P}}, http, "P"},
        {"http_proxy is not for https", {{"http_proxy", P}}, https, ""},
        {"HTTP_PROXY is never read", {{"HTTP_PROXY", P}}, http, ""},
        {"HTTPS_PROXY for https", {{"HTTPS_PROXY", P}}, https, "P"},
        {"lower case first", {{"https_proxy", P}, {"HTTPS_PROXY", Q}}, https, "P"},
        {"ALL_PROXY else", {{"ALL_PROXY", P}}, http, "P"},
        {"empty scheme variables count as unset: http", {{"http_proxy", ""}, {"https_proxy", ""}, {"all_proxy", P}}, http, "P"},
        {"empty scheme variables count as unset: https", {{"http_proxy", ""}, {"https_proxy", ""}, {"all_proxy", P}}, https,
         "P"},
        {"* inside no_proxy names no host", {{"http_proxy", P}, {"no_proxy", "localhost,*"}}, http, "P"},
        {"* as the whole no_proxy names every host", {{"http_proxy", P}, {"NO_PROXY", "*"}}, http, ""},
        {"no_proxy address", {{"all_proxy", P}, {"no_proxy", "127.0.0.1"}}, https, ""},
        {"no_proxy another address", {{"all_proxy", P}, {"no_proxy", "127.0.0.2"}}, https, "P"},
        {"no_proxy range", {{"all_proxy", P}, {"no_proxy", "127.0.0.0/8"}}, http, ""},
        {"no_proxy lower case first", {{"all_proxy", P}, {"no_proxy", "127.0.0.2"}, {"NO_PROXY", "127.0.0.1"}}, http, "P"},
    };
    Network net;
    for (const Case& c : cases) {
        ProxyEnvironment env(c.env);
        const QString expected = QByteArray(c.proxy) == "P"   ? QStringLiteral("127.0.0.1:%1").arg(p.port())
                                 : QByteArray(c.proxy) == "Q" ? QStringLiteral("127.0.0.1:%1").arg(q.port())
                                                              : QString();
        EXPECT_EQ(net.proxyFor(QString::fromLatin1(c.address), kAnswerMs), expected) << c.name;
    }
    EXPECT_TRUE(p.log.isEmpty());
    EXPECT_TRUE(q.log.isEmpty());
}

// With only the proxy reaching a host, the reachability check asks
// through it (a request to the host) and finds the host, whichever way the
// environment names that proxy for libcurl; without a proxy the check
// stays direct and finds nothing there.
TEST(NetworkProxy, TheReachabilityCheckGoesThroughTheProxy)
{
    LocalHttpServer plain;
    LocalHttpServer secure(true);
    ASSERT_TRUE(secure.tls());
    LocalProxy proxy;
    const int httpPort = 80;
    const int httpsPort = closedPort();
    ASSERT_GT(httpsPort, 0);
    proxy.mapPort(httpPort, plain.port());
    proxy.mapPort(httpsPort, secure.port());
    Network net;
    net.icmpAllowed = false;
    net.caFile = test::TestAuthority().authorityFile;
    {
        ProxyEnvironment env;
        EXPECT_FALSE(net.reach("127.0.0.1", httpsPort, 2500).reached);
    }
    const QByteArray P = proxy.url().toUtf8();
    const QString through = QStringLiteral("through the proxy 127.0.0.1:%1").arg(proxy.port());
    struct Case {
        const char* name;
        std::initializer_list<std::pair<const char*, QByteArray>> env;
    } cases[] = {
        {"the scheme variables", {{"http_proxy", P}, {"https_proxy", P}}},
        {"all_proxy, the scheme variables empty", {{"http_proxy", ""}, {"https_proxy", ""}, {"all_proxy", P}}},
        {"a * inside no_proxy", {{"http_proxy", P}, {"https_proxy", P}, {"no_proxy", "localhost,*"}}},
    };
    for (const Case& c : cases) {
        ProxyEnvironment env(c.env);
        proxy.log.clear();
        const ReachResult viaTunnel = net.reach("127.0.0.1", httpsPort, kAnswerMs);
        EXPECT_TRUE(viaTunnel.reached) << c.name;
        EXPECT_FALSE(viaTunnel.icmp) << c.name;
        EXPECT_FALSE(viaTunnel.proxyAsksPassword) << c.name;
        const QString tunnelText = ReplyText(viaTunnel, httpsPort);
        EXPECT_TRUE(tunnelText.startsWith(QStringLiteral("answer from 127.0.0.1 port %1 %2: time").arg(httpsPort).arg(through)))
            << c.name << ": " << tunnelText.toStdString();
        const ReachResult viaGet = net.reach("127.0.0.1", httpPort, kAnswerMs);
        EXPECT_TRUE(viaGet.reached) << c.name;
        EXPECT_TRUE(ReplyText(viaGet, httpPort).contains(through)) << c.name;
        EXPECT_EQ(proxy.log, (QList<QByteArray>{"CONNECT 127.0.0.1:" + QByteArray::number(httpsPort) + " HTTP/1.1",
                                                "HEAD http://127.0.0.1/ HTTP/1.1"}))
            << c.name;
        // A host the proxy cannot reach is not reached.
        const int nowhere = closedPort(httpsPort);
        ASSERT_GT(nowhere, 0);
        EXPECT_FALSE(net.reach("127.0.0.1", nowhere, 2500).reached) << c.name;
    }
}

// A proxy that wants a user name and password reaches nothing: its 407 is
// no answer of the host, for a plain http site as for an https one, and
// the check says which proxy asked.
TEST(NetworkProxy, AProxyThatAsksForAPasswordReachesNothing)
{
    LocalHttpServer plain;
    LocalHttpServer secure(true);
    ASSERT_TRUE(secure.tls());
    LocalProxy proxy;
    proxy.asksPassword = true;
    ProxyEnvironment env{{"http_proxy", proxy.url().toUtf8()}, {"https_proxy", proxy.url().toUtf8()}};
    Network net;
    net.icmpAllowed = false;
    net.caFile = test::TestAuthority().authorityFile;
    for (const LocalHttpServer* server : {&plain, &secure}) {
        const ReachResult r = net.reach("127.0.0.1", server->port(), kAnswerMs, server->tls() ? "https" : "http");
        EXPECT_FALSE(r.reached) << server->port();
        EXPECT_TRUE(r.proxyAsksPassword) << server->port();
        EXPECT_EQ(r.proxy, QStringLiteral("127.0.0.1:%1").arg(proxy.port()));
        EXPECT_EQ(ReplyText(r, server->port()), "");
    }
    EXPECT_EQ(proxy.log.size(), 2);
}

// A proxy that answers every request itself, refusing (403) or unable to
// reach anything (503), reaches nothing: its answer, to a tunnel request or
// to a plain http one, is no answer of the site, and the check names the
// proxy and what it answered, as a download through its tunnel does.
TEST(NetworkProxy, AProxyThatAnswersInPlaceOfTheSiteReachesNothing)
{
    LocalHttpServer plain;
    LocalHttpServer secure(true);
    ASSERT_TRUE(secure.tls());
    secure.serve("/a", "never");
    LocalProxy proxy;
    ProxyEnvironment env{{"http_proxy", proxy.url().toUtf8()}, {"https_proxy", proxy.url().toUtf8()}};
    Network net;
    net.icmpAllowed = false;
    net.caFile = test::TestAuthority().authorityFile;
    const QString named = QStringLiteral("127.0.0.1:%1").arg(proxy.port());
    for (const auto& [status, code] : {std::pair{"503 Service Unavailable", 503}, std::pair{"403 Forbidden", 403}}) {
        proxy.refusal = status;
        for (const LocalHttpServer* server : {&plain, &secure}) {
            const ReachResult r = net.reach("127.0.0.1", server->port(), kAnswerMs, server->tls() ? "https" : "http");
            EXPECT_FALSE(r.reached) << status << " " << server->url().toStdString();
            EXPECT_EQ(r.proxyAnswer, code) << server->url().toStdString();
            EXPECT_EQ(r.proxy, named);
            EXPECT_EQ(ReplyText(r, server->port()), "");
            const QString why = ProxyFaultText(r);
            EXPECT_EQ(why, ProxyAnswerText(named, code)) << why.toStdString();
            EXPECT_TRUE(why.contains(named) && why.contains(QString::number(code))) << why.toStdString();
        }
        QByteArray got;
        const DownloadResult d = test::DownloadAndWait(net, secure.url("/a"), got);
        EXPECT_FALSE(d.ok);
        EXPECT_EQ(d.error, ProxyAnswerText(named, code));
    }
}
