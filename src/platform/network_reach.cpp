// The reachability check of a host, and the proxy the user set for an address.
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

#include <cstring>
#include <initializer_list>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qv {
namespace {

// The first IPv4 address of a host, looked up without blocking the window.
QHostAddress resolveIPv4(const QString& host, int timeoutMs)
{
    QHostAddress literal;
    if (literal.setAddress(host))
        return literal.protocol() == QAbstractSocket::IPv4Protocol ? literal : QHostAddress();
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
        return {};
    }
    for (const QHostAddress& a : found.addresses())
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

// The value of the first of Names that is set (even to nothing).
QByteArray firstSet(std::initializer_list<const char*> Names)
{
    for (const char* name : Names)
        if (qEnvironmentVariableIsSet(name))
            return qgetenv(name);
    return {};
}

// Whether an entry of no_proxy names Host: "*", the host, a domain it is
// in (a leading dot or none), or an address range ("10.0.0.0/8").
bool noProxyNames(const QByteArray& Entry, const QString& Host)
{
    QString entry = QString::fromLatin1(Entry).trimmed().toLower();
    if (entry.isEmpty())
        return false;
    if (entry == QLatin1String("*"))
        return true;
    QString host = Host.toLower();
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    if (entry.startsWith(QLatin1Char('[')) && entry.contains(QLatin1Char(']')))
        entry.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    const QHostAddress address(host);
    if (!address.isNull()) {
        if (!entry.contains(QLatin1Char('/')))
            return QHostAddress(entry) == address;
        const auto range = QHostAddress::parseSubnet(entry);
        return range.first.protocol() != QAbstractSocket::UnknownNetworkLayerProtocol && address.isInSubnet(range);
    }
    if (entry.startsWith(QLatin1Char('.')))
        entry.remove(0, 1);
    if (entry.endsWith(QLatin1Char('.')))
        entry.chop(1);
    if (host.endsWith(QLatin1Char('.')))
        host.chop(1);
    return host == entry || host.endsWith(QLatin1Char('.') + entry);
}

ReachResult reachThroughProxy(const QUrl& Site, const QString& CaFile, int TimeoutMs)
{
    Network asking;
    asking.caFile = CaFile;
    ReachResult result;
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    DownloadResult answer;
    bool ended = false;
    asking.probe(Site.toString(), [&](const DownloadResult& r, const QByteArray&) {
        answer = r;
        ended = true;
        loop.quit();
    }, TimeoutMs);
    if (!ended)
        loop.exec();
    // Through a proxy a plain http request is answered by the proxy
    // itself when the host cannot be reached: a bad or timed-out gateway.
    const bool byProxy = answer.httpStatus == 502 || answer.httpStatus == 504;
    if (answer.ok && !byProxy) {
        result.reached = true;
        result.fromAddress = Site.host();
        result.roundTripMs = int(clock.elapsed());
    }
    return result;
}

} // namespace

QString ProxyFor(const QUrl& Address)
{
    const QString scheme = Address.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return {};
    // As libcurl: the scheme's own variable, lower case first (never
    // HTTP_PROXY, which a web server's CGI environment may set), else
    // all_proxy.
    const bool secure = scheme == QLatin1String("https");
    const bool ownSet = qEnvironmentVariableIsSet(secure ? "https_proxy" : "http_proxy")
                        || (secure && qEnvironmentVariableIsSet("HTTPS_PROXY"));
    const QByteArray proxy = !ownSet ? firstSet({"all_proxy", "ALL_PROXY"})
                             : secure ? firstSet({"https_proxy", "HTTPS_PROXY"})
                                      : qgetenv("http_proxy");
    if (proxy.trimmed().isEmpty())
        return {};
    const QByteArray noProxy = firstSet({"no_proxy", "NO_PROXY"});
    for (const QByteArray& entry : noProxy.split(','))
        for (const QByteArray& word : entry.simplified().split(' '))
            if (noProxyNames(word, Address.host()))
                return {};
    return QString::fromLocal8Bit(proxy.trimmed());
}

ReachResult Network::reach(const QString& host, int port, int timeoutMs, const QString& scheme)
{
    if (offline_ || host.isEmpty())
        return {};
    // The check goes the way a download would: through the user's proxy
    // where one is set for the host.
    QUrl site;
    site.setScheme(!scheme.isEmpty() ? scheme.toLower() : port == 80 ? QStringLiteral("http") : QStringLiteral("https"));
    site.setHost(host);
    site.setPort(port);
    site.setPath(QStringLiteral("/"));
    if (!ProxyFor(site).isEmpty())
        return reachThroughProxy(site, caFile, timeoutMs);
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
    if (reply.icmp)
        return QString::asprintf("%d bytes from %s: icmp_seq=%d ttl=%d time%s%d ms", reply.bytesReceived,
                                 qPrintable(reply.fromAddress), reply.sequence, reply.ttl, qPrintable(sign),
                                 reply.roundTripMs);
    return QString::asprintf("connected to %s port %d: time%s%d ms", qPrintable(reply.fromAddress), port,
                             qPrintable(sign), reply.roundTripMs);
}

} // namespace qv
