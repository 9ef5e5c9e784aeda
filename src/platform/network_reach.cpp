// The reachability check of a host, and the proxy libcurl takes for an address.
#include "platform/network.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QSocketNotifier>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include <arpa/inet.h>
#include <netinet/icmp6.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/name_lookup.h"

namespace qv {
namespace {

// The most addresses of a host a direct check tries at once.
constexpr int kMaxAddresses = 8;

int remainingMs(const QDeadlineTimer& Deadline)
{
    return int(std::max<qint64>(0, Deadline.remainingTime()));
}

// The addresses of Host as a download would try them, waited for with the
// event loop turning; none when the lookup outlasts Deadline (it is left
// behind, never waited for).
QList<QHostAddress> lookUp(const QString& Host, const QDeadlineTimer& Deadline)
{
    QHostAddress literal;
    if (literal.setAddress(Host))
        return {literal};
    QEventLoop loop;
    QList<QHostAddress> found;
    bool done = false;
    QObject waiting;  // gone first: a late answer goes nowhere
    LookUpName(Host, &waiting, [&](const QList<QHostAddress>& Addresses) {
        found = Addresses;
        done = true;
        loop.quit();
    });
    if (!done) {
        QTimer::singleShot(remainingMs(Deadline), &loop, &QEventLoop::quit);
        loop.exec();
    }
    return found;
}

// One ICMP echo to each address through unprivileged datagram sockets, the
// first reply taken; false in Tried when the system allows no such socket
// for any of them.
ReachResult icmpEcho(const QList<QHostAddress>& Addresses, const QDeadlineTimer& Deadline, bool& Tried)
{
    ReachResult result;
    Tried = false;
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    std::vector<std::unique_ptr<QSocketNotifier>> notifiers;
    std::vector<int> sockets;
    for (const QHostAddress& address : Addresses) {
        const bool v6 = address.protocol() == QAbstractSocket::IPv6Protocol;
        const int fd = ::socket(v6 ? AF_INET6 : AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC,
                                v6 ? int(IPPROTO_ICMPV6) : int(IPPROTO_ICMP));
        if (fd < 0)
            continue;
        Tried = true;
        sockets.push_back(fd);
        const int on = 1;
        sockaddr_storage to{};
        socklen_t toLength = 0;
        if (v6) {
            ::setsockopt(fd, IPPROTO_IPV6, IPV6_RECVHOPLIMIT, &on, sizeof on);
            auto* to6 = reinterpret_cast<sockaddr_in6*>(&to);
            to6->sin6_family = AF_INET6;
            const Q_IPV6ADDR bytes = address.toIPv6Address();
            std::memcpy(&to6->sin6_addr, &bytes, sizeof bytes);
            to6->sin6_scope_id = address.scopeId().toUInt();
            toLength = sizeof(sockaddr_in6);
        } else {
            ::setsockopt(fd, IPPROTO_IP, IP_RECVTTL, &on, sizeof on);
            auto* to4 = reinterpret_cast<sockaddr_in*>(&to);
            to4->sin_family = AF_INET;
            to4->sin_addr.s_addr = htonl(address.toIPv4Address());
            toLength = sizeof(sockaddr_in);
        }
        // The kernel sets the identifier and the checksum.
        icmphdr request{};
        request.type = v6 ? ICMP6_ECHO_REQUEST : ICMP_ECHO;
        if (::sendto(fd, &request, sizeof request, 0, reinterpret_cast<const sockaddr*>(&to), toLength) < 0)
            continue;
        auto& notifier = notifiers.emplace_back(std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read));
        QObject::connect(notifier.get(), &QSocketNotifier::activated, &loop, [&, fd, v6, address] {
            unsigned char buffer[1500];
            char control[128];
            sockaddr_storage from{};
            iovec io{buffer, sizeof buffer};
            msghdr message{};
            message.msg_name = &from;
            message.msg_namelen = sizeof from;
            message.msg_iov = &io;
            message.msg_iovlen = 1;
            message.msg_control = control;
            message.msg_controllen = sizeof control;
            const ssize_t n = ::recvmsg(fd, &message, 0);
            if (n < static_cast<ssize_t>(sizeof(icmphdr)))
                return;
            icmphdr reply;
            std::memcpy(&reply, buffer, sizeof reply);
            if (reply.type != (v6 ? ICMP6_ECHO_REPLY : ICMP_ECHOREPLY))
                return;
            int ttl = 0;
            for (cmsghdr* c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(&message, c))
                if ((c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_TTL)
                    || (c->cmsg_level == IPPROTO_IPV6 && c->cmsg_type == IPV6_HOPLIMIT))
                    std::memcpy(&ttl, CMSG_DATA(c), sizeof ttl);
            result.reached = true;
            result.icmp = true;
            result.bytesReceived = int(n);
            result.fromAddress = QHostAddress(reinterpret_cast<const sockaddr*>(&from)).toString();
            if (result.fromAddress.isEmpty())
                result.fromAddress = address.toString();
            result.sequence = ntohs(reply.un.echo.sequence);
            result.ttl = ttl;
            result.roundTripMs = int(clock.elapsed());
            loop.quit();
        });
    }
    if (!notifiers.empty()) {
        QTimer::singleShot(remainingMs(Deadline), &loop, &QEventLoop::quit);
        loop.exec();
    }
    notifiers.clear();
    for (const int fd : sockets)
        ::close(fd);
    return result;
}

// A TCP connection to each address at once, the first made taken.
ReachResult tcpConnect(const QList<QHostAddress>& Addresses, int Port, const QDeadlineTimer& Deadline)
{
    ReachResult result;
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    int failed = 0;
    for (const QHostAddress& address : Addresses) {
        auto& socket = sockets.emplace_back(std::make_unique<QTcpSocket>());
        QObject::connect(socket.get(), &QTcpSocket::connected, &loop, [&, address] {
            result.reached = true;
            result.fromAddress = address.toString();
            result.roundTripMs = int(clock.elapsed());
            loop.quit();
        });
        QObject::connect(socket.get(), &QTcpSocket::errorOccurred, &loop, [&] {
            if (++failed == int(sockets.size()))
                loop.quit();
        });
    }
    QTimer::singleShot(remainingMs(Deadline), &loop, &QEventLoop::quit);
    for (std::size_t i = 0; i < sockets.size(); ++i)
        sockets[i]->connectToHost(Addresses[qsizetype(i)], quint16(Port));
    if (!result.reached && failed < int(sockets.size()))
        loop.exec();
    for (auto& socket : sockets) {
        socket->disconnect();
        socket->abort();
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
// or it connected somewhere (the question of the way connects nowhere when
// it goes direct).
bool wentThroughProxy(const DownloadResult& Way)
{
    return Way.proxyTaken || !Way.peerAddress.isEmpty();
}

// The proxy as the report names it: its address and port as libcurl found
// them, or the name libcurl could not find.
QString proxyName(const DownloadResult& Way)
{
    return Way.peerPort == 0 ? Way.peerAddress : HostAndPort(Way.peerAddress, Way.peerPort);
}

} // namespace

DownloadResult Network::wayTo(const QString& Url, int TimeoutMs)
{
    return awaitCheck([&](DownloadDoneFn Done) { return check(Url, std::move(Done), TimeoutMs, true); });
}

QString Network::proxyFor(const QString& Url, int TimeoutMs)
{
    const DownloadResult way = wayTo(Url, TimeoutMs);
    return wentThroughProxy(way) ? proxyName(way) : QString();
}

ReachResult Network::reachThroughProxy(const QUrl& Site, const DownloadResult& Way, int TimeoutMs)
{
    ReachResult result;
    result.proxy = proxyName(Way);
    if (Way.proxyUnresolved) {
        result.proxyNotFound = true;
        return result;
    }
    QElapsedTimer clock;
    clock.start();
    const DownloadResult answer = awaitCheck([&](DownloadDoneFn Done) { return probe(Site.toString(), std::move(Done), TimeoutMs); });
    if (!answer.peerAddress.isEmpty())
        result.proxy = proxyName(answer);
    if (answer.proxyUnresolved) {
        result.proxyNotFound = true;
        return result;
    }
    // The answer to a tunnel request is the proxy's own: any but 2xx is a
    // refusal. A plain http request's answer may be the proxy's in place of
    // the site's, which cannot be told apart: a refusal (403, 407) or a
    // server error (a bad, unavailable or timed-out gateway) counts as the
    // proxy's.
    const int status = answer.proxyStatus != 0 ? answer.proxyStatus : answer.httpStatus;
    const bool byProxy = answer.proxyStatus != 0 ? (status < 200 || status > 299)
                                                 : (status == 403 || status == 407 || status >= 500);
    result.proxyAsksPassword = byProxy && status == 407;
    if (byProxy && status != 407)
        result.proxyAnswer = status;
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
    // One limit for the whole check, each step within what is left of it.
    const QDeadlineTimer deadline(std::max(1, timeoutMs));
    // The check goes the way a download would: through the proxy libcurl
    // takes for the host, if any.
    QUrl site;
    site.setScheme(!scheme.isEmpty() ? scheme.toLower() : port == 80 ? QStringLiteral("http") : QStringLiteral("https"));
    site.setHost(host);
    site.setPort(port);
    site.setPath(QStringLiteral("/"));
    const DownloadResult way = wayTo(site.toString(), remainingMs(deadline));
    if (wentThroughProxy(way))
        return reachThroughProxy(site, way, std::max(1, remainingMs(deadline)));
    QList<QHostAddress> addresses = lookUp(host, deadline);
    if (addresses.isEmpty())
        return {};
    addresses = addresses.mid(0, kMaxAddresses);
    if (icmpAllowed) {
        bool tried = false;
        ReachResult echo = icmpEcho(addresses, deadline, tried);
        if (tried)
            return echo;
    }
    return tcpConnect(addresses, port, deadline);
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

QString HostAndPort(const QString& Address, int Port)
{
    const bool v6 = QHostAddress(Address).protocol() == QAbstractSocket::IPv6Protocol;
    return (v6 ? QLatin1Char('[') + Address + QLatin1Char(']') : Address) + QLatin1Char(':') + QString::number(Port);
}

QString ProxyNotFoundText(const QString& Proxy)
{
    return QStringLiteral("the proxy %1 cannot be found: no address came for its name").arg(Proxy);
}

QString ProxyAnswerText(const QString& Proxy, int Status)
{
    return QStringLiteral("the proxy %1 answered HTTP status %2 in place of the site").arg(Proxy).arg(Status);
}

QString ProxyFaultText(const ReachResult& Reply)
{
    if (Reply.reached)
        return {};
    if (Reply.proxyNotFound)
        return ProxyNotFoundText(Reply.proxy);
    if (Reply.proxyAnswer != 0)
        return ProxyAnswerText(Reply.proxy, Reply.proxyAnswer);
    return {};
}

} // namespace qv
