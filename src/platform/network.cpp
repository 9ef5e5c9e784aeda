#include "platform/network.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/paths.h"

namespace qv {
namespace {

constexpr int kMaxRedirects = 5;
// What the transfer thread holds at most before the body is read: the
// memory a download takes stays near this, whatever the server sends.
constexpr qint64 kReadBufferBytes = 256 * 1024;

bool isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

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

} // namespace

DownloadResult Network::get(const QString& url, const DownloadLimits& givenLimits, const DownloadProgressFn& progress,
                            const std::function<bool(const QByteArray&)>& sink)
{
    DownloadResult result;
    DownloadLimits limits = givenLimits;
    if (timeoutCapMs > 0)
        limits.timeoutMs = std::min(limits.timeoutMs, timeoutCapMs);
    if (deadlineCapMs > 0)
        limits.deadlineMs = std::min(limits.deadlineMs, deadlineCapMs);
    const QUrl address(url.trimmed(), QUrl::StrictMode);
    if (offline_) {
        result.error = QStringLiteral("working offline");
        return result;
    }
    if (!isWebAddress(address)) {
        result.error = QStringLiteral("refused address: ") + url;
        return result;
    }
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    request.setTransferTimeout(limits.timeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("QV2015"));

    // A manager per download: nothing of it outlives the call (or the application).
    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.get(request);
    reply->setReadBufferSize(kReadBufferBytes);
    QEventLoop loop;
    bool failedHere = false;
    auto stop = [&](const QString& why) {
        if (failedHere)
            return;
        failedHere = true;
        result.error = why;
        reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::redirected, &loop, [&](const QUrl& next) {
        if (isWebAddress(next))
            emit reply->redirectAllowed();
        else
            stop(QStringLiteral("refused redirect to ") + next.toString());
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (announced > limits.maxBytes)
            stop(QStringLiteral("body larger than the limit"));
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        if (failedHere)
            return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status < 200 || status > 299) {
            reply->skip(reply->bytesAvailable());  // an error page is not the body
            return;
        }
        const QByteArray chunk = reply->readAll();
        if (result.bytes + chunk.size() > limits.maxBytes) {
            stop(QStringLiteral("body larger than the limit"));
            return;
        }
        result.bytes += chunk.size();
        if (!sink(chunk))
            stop(QStringLiteral("cannot store the body"));
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64 total) {
        if (received > limits.maxBytes)
            stop(QStringLiteral("body larger than the limit"));
        if (progress && !failedHere)
            progress(received, total > 0 ? total : 0);
    });
    // However slowly the bytes come, the download ends at its deadline.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        stop(QStringLiteral("no complete answer within %1 s (%2 bytes received)")
                 .arg(QString::number(limits.deadlineMs / 1000.0, 'g', 4))
                 .arg(result.bytes));
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) {
        deadline.start(std::max(1, limits.deadlineMs));
        loop.exec();
    }
    deadline.stop();

    result.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Qt itself stops at a redirect to a scheme it does not fetch; the
    // refusal is named the same either way.
    const QUrl target = result.httpStatus >= 300 && result.httpStatus <= 399
                            ? QUrl(QString::fromUtf8(reply->rawHeader("Location")))
                            : QUrl();
    if (!failedHere && target.isValid() && !isWebAddress(address.resolved(target))) {
        result.error = QStringLiteral("refused redirect to ") + address.resolved(target).toString();
    } else if (!failedHere) {
        if (result.httpStatus != 0 && (result.httpStatus < 200 || result.httpStatus > 299)) {
            result.error = QStringLiteral("HTTP status %1").arg(result.httpStatus);
        } else if (reply->error() != QNetworkReply::NoError) {
            result.error = reply->errorString();
        } else {
            const QByteArray rest = reply->readAll();
            if (result.bytes + rest.size() > limits.maxBytes) {
                result.error = QStringLiteral("body larger than the limit");
            } else if (!rest.isEmpty() && !sink(rest)) {
                result.error = QStringLiteral("cannot store the body");
            } else {
                result.bytes += rest.size();
                const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
                if (length.isValid() && length.toLongLong() != result.bytes)
                    result.error = QStringLiteral("body cut short: %1 of %2 bytes").arg(result.bytes).arg(length.toLongLong());
                else
                    result.ok = true;
            }
        }
    }
    delete reply;
    return result;
}

DownloadResult Network::download(const QString& url, QByteArray& body, const DownloadLimits& limits,
                                 const DownloadProgressFn& progress)
{
    QByteArray received;
    DownloadResult result = get(url, limits, progress, [&](const QByteArray& chunk) {
        received.append(chunk);
        return true;
    });
    body = result.ok ? received : QByteArray();
    return result;
}

DownloadResult Network::downloadToFile(const QString& url, const QString& path, const DownloadLimits& limits,
                                       const DownloadProgressFn& progress)
{
    QSaveFile file(resolvePath(path));
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        DownloadResult result;
        result.error = QStringLiteral("cannot create ") + path;
        return result;
    }
    DownloadResult result = get(url, limits, progress, [&](const QByteArray& chunk) {
        return file.write(chunk) == chunk.size();
    });
    if (!result.ok) {
        file.cancelWriting();
        return result;
    }
    if (!file.commit()) {
        result.ok = false;
        result.error = QStringLiteral("cannot replace ") + path;
    }
    return result;
}

ReachResult Network::reach(const QString& host, int port, int timeoutMs)
{
    if (offline_ || host.isEmpty())
        return {};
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
