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

// The proxy a download would take, as libcurl reads the environment.
TEST(NetworkProxy, TheProxyForAnAddress)
{
    struct Case {
        const char* name;
        std::initializer_list<std::pair<const char*, QByteArray>> env;
        const char* address;
        const char* proxy;
    } cases[] = {
        {"nothing set", {}, "https://example.org/", ""},
        {"http_proxy for http", {{"http_proxy", "http://p:3128"}}, "http://example.org/", "http://p:3128"},
        {"http_proxy is not for https", {{"http_proxy", "http://p:3128"}}, "https://example.org/", ""},
        {"HTTP_PROXY is never read", {{"HTTP_PROXY", "http://p:3128"}}, "http://example.org/", ""},
        {"HTTPS_PROXY for https", {{"HTTPS_PROXY", "http://q:8080"}}, "https://example.org/", "http://q:8080"},
        {"lower case first", {{"https_proxy", "http://a:1"}, {"HTTPS_PROXY", "http://b:2"}}, "https://x.org/", "http://a:1"},
        {"all_proxy else", {{"ALL_PROXY", "http://all:1"}}, "http://example.org/", "http://all:1"},
        {"no_proxy domain", {{"all_proxy", "http://all:1"}, {"no_proxy", ".example.org"}}, "https://www.example.org/", ""},
        {"no_proxy another domain", {{"all_proxy", "http://all:1"}, {"no_proxy", "example.org"}}, "https://notexample.org/",
         "http://all:1"},
        {"no_proxy range", {{"all_proxy", "http://all:1"}, {"no_proxy", "10.0.0.0/8"}}, "http://10.1.2.3/", ""},
        {"no_proxy star", {{"all_proxy", "http://all:1"}, {"NO_PROXY", "*"}}, "http://example.org/", ""},
    };
    for (const Case& c : cases) {
        ProxyEnvironment env(c.env);
        EXPECT_EQ(ProxyFor(QUrl(QString::fromLatin1(c.address))), QString::fromLatin1(c.proxy)) << c.name;
    }
}

// With only the proxy reaching a host, the reachability check asks
// through it (a request to the host) and finds the host; without a proxy
// the check stays direct and finds nothing there.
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
    ProxyEnvironment env{{"http_proxy", proxy.url().toUtf8()}, {"https_proxy", proxy.url().toUtf8()}};
    const ReachResult viaTunnel = net.reach("127.0.0.1", httpsPort, 2500);
    EXPECT_TRUE(viaTunnel.reached);
    EXPECT_FALSE(viaTunnel.icmp);
    const ReachResult viaGet = net.reach("127.0.0.1", httpPort, 2500);
    EXPECT_TRUE(viaGet.reached);
    EXPECT_EQ(proxy.log, (QList<QByteArray>{"CONNECT 127.0.0.1:" + QByteArray::number(httpsPort) + " HTTP/1.1",
                                            "HEAD http://127.0.0.1/ HTTP/1.1"}));
    // A host the proxy cannot reach is not reached.
    const int nowhere = closedPort(httpsPort);
    ASSERT_GT(nowhere, 0);
    EXPECT_FALSE(net.reach("127.0.0.1", nowhere, 2500).reached);
}
