// The reachability check of a host, and the proxy libcurl takes for an address.
#include "platform/network.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QSocketNotifier>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstring>
#include <functional>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qv {
namespace {

// The addresses of a host name, looked up without blocking the window;
// none when the look-up fails or takes longer than timeoutMs.
QHostInfo lookUp(const QString& host, int timeoutMs)
{
    QEventLoop loop;
    QHostInfo found;
    bool done = false;
    const int id = QHostInfo::lookupHost(host, &loop, [&](const QHostInfo& info) {
        found = info;
        done = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (!done)
        loop.exec();
    if (!done) {
        QHostInfo::abortHostLookup(id);
        return QHostInfo();
    }
    return found;
}

// The first IPv4 address of a host, looked up without blocking the window.
QHostAddress resolveIPv4(const QString& host, int timeoutMs)
{
    QHostAddress literal;
    if (literal.setAddress(host))
        return literal.protocol() == QAbstractSocket::IPv4Protocol ? literal : QHostAddress();
    for (const QHostAddress& a : lookUp(host, timeoutMs).addresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol)
            return a;
    return {};
}

// An ICMP echo through an unprivileged datagram socket; false in `tried`
// when the system does not allow such sockets.
ReachResult icmpEcho(const QHostAddress& address, int timeoutMs, bool& tried)
{
    ReachResult result;
    tried = false;
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (fd < 0)
        return result;
    tried = true;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(address.toIPv4Address());
    icmphdr request{};
    request.type = ICMP_ECHO;
    request.un.echo.sequence = 0;  // the kernel sets the identifier and the checksum
    QElapsedTimer clock;
    clock.start();
    if (::sendto(fd, &request, sizeof request, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) < 0) {
        ::close(fd);
        return result;
    }
    QEventLoop loop;
    QSocketNotifier notifier(fd, QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &loop, [&] {
        unsigned char buffer[1500];
        sockaddr_in from{};
        socklen_t fromLength = sizeof from;
        int ttl = 0;
        char control[64];
        iovec io{buffer, sizeof buffer};
        msghdr message{};
        message.msg_name = &from;
        message.msg_namelen = fromLength;
        message.msg_iov = &io;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        const ssize_t n = ::recvmsg(fd, &message, 0);
        if (n < static_cast<ssize_t>(sizeof(icmphdr)))
            return;
        icmphdr reply;
        std::memcpy(&reply, buffer, sizeof reply);
        if (reply.type != ICMP_ECHOREPLY)
            return;
        for (cmsghdr* c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(&message, c))
            if (c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_TTL)
                std::memcpy(&ttl, CMSG_DATA(c), sizeof ttl);
        result.reached = true;
        result.icmp = true;
        result.bytesReceived = int(n);
        result.fromAddress = QHostAddress(ntohl(from.sin_addr.s_addr)).toString();
        result.sequence = ntohs(reply.un.echo.sequence);
        result.ttl = ttl;
        result.roundTripMs = int(clock.elapsed());
        loop.quit();
    });
    const int on = 1;
    ::setsockopt(fd, IPPROTO_IP, IP_RECVTTL, &on, sizeof on);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    ::close(fd);
    return result;
}

ReachResult tcpConnect(const QHostAddress& address, int port, int timeoutMs)
{
    ReachResult result;
    QTcpSocket socket;
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&socket, &QTcpSocket::connected, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    socket.connectToHost(address, quint16(port));
    loop.exec();
    if (socket.state() == QAbstractSocket::ConnectedState) {
        result.reached = true;
        result.fromAddress = address.toString();
        result.roundTripMs = int(clock.elapsed());
        socket.abort();
    } else {
        socket.abort();
    }
    return result;
}

// A check of Site's to its end, the event loop turning meanwhile.
DownloadResult awaitCheck(const std::function<Download*(DownloadDoneFn)>& Start)
{
    QEventLoop loop;
    DownloadResult answer;
    bool ended = false;
    Start([&](const DownloadResult& r, const QByteArray&) {
        answer = r;
        ended = true;
        loop.quit();
    });
    if (!ended)
        loop.exec();
    return answer;
}

// Whether libcurl took a transfer of Site's through a proxy: it said so,
// or it connected elsewhere than to the site's own port and addresses.
bool wentThroughProxy(const DownloadResult& Way, const QUrl& Site, int TimeoutMs)
{
    if (Way.proxyTaken)
        return true;
    if (Way.peerAddress.isEmpty())
        return false;
    if (Way.peerPort != Site.port())
        return true;
    const QHostAddress peer(Way.peerAddress);
    QHostAddress literal;
    if (literal.setAddress(Site.host()))
        return !literal.isEqual(peer, QHostAddress::ConvertV4MappedToIPv4);
    const QList<QHostAddress> own = lookUp(Site.host(), TimeoutMs).addresses();
    return std::none_of(own.begin(), own.end(), [&](const QHostAddress& a) {
        return a.isEqual(peer, QHostAddress::ConvertV4MappedToIPv4);
    });
}

// The proxy as the report names it: its address and port as libcurl found
// them, or the name libcurl could not find.
QString proxyName(const DownloadResult& Way)
{
    if (Way.peerPort == 0)
        return Way.peerAddress;
    const QHostAddress address(Way.peerAddress);
    const QString host = address.protocol() == QAbstractSocket::IPv6Protocol ? QLatin1Char('[') + Way.peerAddress + QLatin1Char(']')
                                                                            : Way.peerAddress;
    return host + QLatin1Char(':') + QString::number(Way.peerPort);
}

} // namespace

QString Network::proxyFor(const QString& Url, int TimeoutMs)
{
    QUrl site(Url);
    if (site.port() < 0)
        site.setPort(site.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0 ? 80 : 443);
    const DownloadResult way = awaitCheck([&](DownloadDoneFn Done) { return check(Url, std::move(Done), TimeoutMs, true); });
    return wentThroughProxy(way, site, TimeoutMs) ? proxyName(way) : QString();
}

ReachResult Network::reachThroughProxy(const QUrl& Site, const QString& Proxy, int TimeoutMs)
{
    ReachResult result;
    result.proxy = Proxy;
    QElapsedTimer clock;
    clock.start();
    const DownloadResult answer = awaitCheck([&](DownloadDoneFn Done) { return probe(Site.toString(), std::move(Done), TimeoutMs); });
    if (!answer.peerAddress.isEmpty())
        result.proxy = proxyName(answer);
    // A proxy that wants a user name and password answers a tunnel request,
    // or a plain http request, with 407: the host is not reached.
    result.proxyAsksPassword = answer.proxyStatus == 407 || (answer.proxyStatus == 0 && answer.httpStatus == 407);
    // Through a proxy a plain http request is answered by the proxy
    // itself when the host cannot be reached: a bad or timed-out gateway.
    const bool byProxy = answer.proxyStatus == 0
                         && (answer.httpStatus == 502 || answer.httpStatus == 504 || answer.httpStatus == 407);
    if (answer.ok && !byProxy) {
        result.reached = true;
        result.fromAddress = Site.host();
        result.roundTripMs = int(clock.elapsed());
    }
    return result;
}

ReachResult Network::reach(const QString& host, int port, int timeoutMs, const QString& scheme)
{
    if (offline_ || host.isEmpty())
        return {};
    // The check goes the way a download would: through the proxy libcurl
    // takes for the host, if any.
    QUrl site;
    site.setScheme(!scheme.isEmpty() ? scheme.toLower() : port == 80 ? QStringLiteral("http") : QStringLiteral("https"));
    site.setHost(host);
    site.setPort(port);
    site.setPath(QStringLiteral("/"));
    const QString proxy = proxyFor(site.toString(), timeoutMs);
    if (!proxy.isEmpty())
        return reachThroughProxy(site, proxy, timeoutMs);
    const QHostAddress address = resolveIPv4(host, timeoutMs);
    if (address.isNull())
        return {};
    if (icmpAllowed) {
        bool tried = false;
        ReachResult echo = icmpEcho(address, timeoutMs, tried);
        if (tried)
            return echo;
    }
    return tcpConnect(address, port, timeoutMs);
}

bool Network::interfaceUp() const
{
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        const auto flags = i.flags();
        if ((flags & QNetworkInterface::IsUp) && (flags & QNetworkInterface::IsRunning)
            && !(flags & QNetworkInterface::IsLoopBack) && !i.addressEntries().isEmpty())
            return true;
    }
    return false;
}

QString ReplyText(const ReachResult& reply, int port)
{
    if (!reply.reached)
        return {};
    const QString sign = reply.roundTripMs == 0 ? QStringLiteral("< 1") : QStringLiteral("=");
    if (!reply.proxy.isEmpty())
        return QString::asprintf("answer from %s port %d through the proxy %s: time%s%d ms", qPrintable(reply.fromAddress),
                                 port, qPrintable(reply.proxy), qPrintable(sign), reply.roundTripMs);
    if (reply.icmp)
        return QString::asprintf("%d bytes from %s: icmp_seq=%d ttl=%d time%s%d ms", reply.bytesReceived,
                                 qPrintable(reply.fromAddress), reply.sequence, reply.ttl, qPrintable(sign),
                                 reply.roundTripMs);
    return QString::asprintf("connected to %s port %d: time%s%d ms", qPrintable(reply.fromAddress), port,
                             qPrintable(sign), reply.roundTripMs);
}

} // namespace qv
