#include "platform/network.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QHostInfo>
#include <QPointer>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QSslSocket>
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

#include "platform/content_decoder.h"
#include "platform/paths.h"

namespace qv {
namespace {

constexpr int kMaxRedirects = 5;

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

Download::Download(QObject* Owner) : QObject(Owner)
{
    ++active_;
}

Download::~Download()
{
    abort();
    uncount();
}

void Download::uncount()
{
    if (counted_)
        --active_;
    counted_ = false;
}

void Download::dropConnection()
{
    if (idle_)
        idle_->stop();
    if (deadline_)
        deadline_->stop();
    if (!socket_)
        return;
    QObject::disconnect(socket_, nullptr, this, nullptr);
    socket_->abort();
    socket_->deleteLater();
    socket_ = nullptr;
}

void Download::abort()
{
    if (completed_)
        return;
    completed_ = true;
    ended_ = true;
    dropConnection();
    if (file_)
        file_->cancelWriting();
}

void Download::failNow(const QString& Why)
{
    // Said from the event loop, as every other end.
    end(Why);
}

void Download::end(const QString& Why)
{
    if (ended_ || completed_)
        return;
    ended_ = true;
    result_.error = Why;
    result_.ok = Why.isEmpty();
    dropConnection();
    QTimer::singleShot(0, this, [this] { complete(); });
}

QString Download::take(const QByteArray& Chunk)
{
    // Every byte read counts, the piece that passes the limit too.
    result_.bytes += Chunk.size();
    if (result_.bytes > limits_.maxBytes)
        return QStringLiteral("body larger than the limit");
    if (!decoder_)
        decoder_ = std::make_unique<ContentDecoder>(answer_.field("Content-Encoding"), limits_.maxBytes);
    QByteArray decoded;
    if (!decoder_->feed(Chunk, decoded))
        return decoder_->error();
    if (!decoded.isEmpty() && !store(decoded))
        return QStringLiteral("cannot store the body");
    return {};
}

bool Download::store(const QByteArray& Chunk)
{
    if (toMemory_) {
        body_.append(Chunk);
        return true;
    }
    return file_->write(Chunk) == Chunk.size();
}

void Download::complete()
{
    if (completed_)
        return;
    completed_ = true;
    dropConnection();
    if (file_) {
        if (!result_.ok) {
            file_->cancelWriting();
        } else if (!file_->commit()) {
            result_.ok = false;
            result_.error = QStringLiteral("cannot replace ") + path_;
        }
    }
    if (!result_.ok)
        body_.clear();
    const DownloadDoneFn done = std::move(done_);
    const QByteArray body = std::move(body_);
    const DownloadResult result = result_;
    deleteLater();
    // Counted until its completion has run, so a download the completion
    // starts keeps the count above nothing.
    QPointer<Download> self(this);
    if (done)
        done(result, body);
    if (self)
        uncount();
}

namespace {

// The request line and fields of a GET of Address: the body asked for in
// the codings the download expands itself, and the connection closed after.
QByteArray getRequest(const QUrl& Address)
{
    QByteArray target = Address.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (Address.hasQuery())
        target += '?' + Address.query(QUrl::FullyEncoded).toLatin1();
    QUrl host = Address;
    host.setUserInfo({});
    return "GET " + target + " HTTP/1.1\r\nHost: " + host.authority(QUrl::FullyEncoded).toLatin1()
           + "\r\nUser-Agent: QV2015\r\nAccept: */*\r\nAccept-Encoding: " + ContentDecoder::acceptedCodings()
           + "\r\nConnection: close\r\n\r\n";
}

bool isSecureAddress(const QUrl& Address)
{
    return Address.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

} // namespace

void Download::send(const QUrl& Address)
{
    address_ = Address;
    answer_ = HttpResponseReader();
    decoder_.reset();
    const bool secure = isSecureAddress(Address);
    if (secure && !QSslSocket::supportsSsl()) {
        end(QStringLiteral("no TLS on this system for ") + Address.host());
        return;
    }
    QTcpSocket* socket = secure ? new QSslSocket(this) : new QTcpSocket(this);
    socket_ = socket;
    const QByteArray request = getRequest(Address);
    const auto ask = [this, socket, request] {
        idle_->start(std::max(1, limits_.timeoutMs));
        socket->write(request);
    };
    if (secure)
        connect(static_cast<QSslSocket*>(socket), &QSslSocket::encrypted, this, ask);
    else
        connect(socket, &QTcpSocket::connected, this, ask);
    connect(socket, &QTcpSocket::readyRead, this, [this] { readAnswer(); });
    connect(socket, &QTcpSocket::disconnected, this, [this] { connectionClosed(); });
    connect(socket, &QTcpSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError)
            connectionClosed();
        else
            end(socket->errorString());
    });
    idle_->start(std::max(1, limits_.timeoutMs));
    const quint16 port = quint16(Address.port(secure ? 443 : 80));
    if (secure)
        static_cast<QSslSocket*>(socket)->connectToHostEncrypted(Address.host(), port);
    else
        socket->connectToHost(Address.host(), port);
}

void Download::readAnswer()
{
    if (ended_ || !socket_)
        return;
    idle_->start(std::max(1, limits_.timeoutMs));
    const bool hadHead = answer_.headComplete();
    const QTcpSocket* socket = socket_;
    QByteArray body;
    const bool readable = answer_.feed(socket_->readAll(), body);
    if (!hadHead && answer_.headComplete()) {
        headArrived();
        if (ended_ || socket_ != socket)
            return;  // ended, or gone on to a redirect
    }
    if (!body.isEmpty()) {
        const QString why = take(body);
        if (!why.isEmpty()) {
            end(why);
            return;
        }
        if (progress_)
            progress_(result_.bytes, std::max<qint64>(0, answer_.contentLength()));
    }
    if (!readable) {
        end(answer_.error());
        return;
    }
    if (answer_.complete()) {
        end(decoder_ && !decoder_->finish() ? decoder_->error() : QString());
    }
}

void Download::connectionClosed()
{
    if (ended_ || !socket_)
        return;
    readAnswer();
    if (ended_)
        return;
    if (!answer_.finishAtClose()) {
        end(answer_.error());
        return;
    }
    end(decoder_ && !decoder_->finish() ? decoder_->error() : QString());
}

void Download::headArrived()
{
    result_.httpStatus = answer_.status();
    if (followRedirect())
        return;
    // A redirect still standing was not followed: one past the last
    // followed, or to an address that is not fetched.
    const int status = answer_.status();
    const QByteArray location = answer_.field("Location");
    if (status >= 300 && status <= 399 && !location.isEmpty()) {
        const QUrl target = address_.resolved(QUrl(QString::fromUtf8(location)));
        end(isWebAddress(target) ? QStringLiteral("more than %1 redirects").arg(kMaxRedirects)
                                 : QStringLiteral("refused redirect to ") + target.toString());
        return;
    }
    if (status < 200 || status > 299) {
        end(QStringLiteral("HTTP status %1").arg(status));
        return;
    }
    if (answer_.contentLength() > limits_.maxBytes) {
        end(QStringLiteral("body larger than the limit"));
        return;
    }
    decoder_ = std::make_unique<ContentDecoder>(answer_.field("Content-Encoding"), limits_.maxBytes);
    if (!decoder_->error().isEmpty())
        end(decoder_->error());
}

bool Download::followRedirect()
{
    const int status = answer_.status();
    const QByteArray location = answer_.field("Location");
    if (status < 300 || status > 399 || location.isEmpty() || redirects_ >= kMaxRedirects)
        return false;
    const QUrl next = address_.resolved(QUrl(QString::fromUtf8(location)));
    if (!isWebAddress(next))
        return false;  // refused by headArrived(), which names it
    ++redirects_;
    QObject::disconnect(socket_, nullptr, this, nullptr);
    socket_->abort();
    socket_->deleteLater();
    socket_ = nullptr;
    result_.httpStatus = 0;
    send(next);
    return true;
}

Download* Network::start(Download* job, const QString& url, const DownloadLimits& givenLimits)
{
    DownloadLimits limits = givenLimits;
    if (timeoutCapMs > 0)
        limits.timeoutMs = std::min(limits.timeoutMs, timeoutCapMs);
    if (deadlineCapMs > 0)
        limits.deadlineMs = std::min(limits.deadlineMs, deadlineCapMs);
    job->limits_ = limits;
    job->address_ = QUrl(url.trimmed(), QUrl::StrictMode);
    if (offline_) {
        job->failNow(QStringLiteral("working offline"));
        return job;
    }
    if (!isWebAddress(job->address_)) {
        job->failNow(QStringLiteral("refused address: ") + url);
        return job;
    }
    if (job->file_ && !job->file_->open(QIODevice::WriteOnly)) {
        job->failNow(QStringLiteral("cannot create ") + job->path_);
        return job;
    }
    // No byte for the no-data time-out ends the download.
    job->idle_ = new QTimer(job);
    job->idle_->setSingleShot(true);
    QObject::connect(job->idle_, &QTimer::timeout, job, [job] {
        job->end(QStringLiteral("no data for %1 s (%2 bytes received)")
                     .arg(QString::number(job->limits_.timeoutMs / 1000.0, 'g', 4))
                     .arg(job->result_.bytes));
    });
    job->send(job->address_);
    // However slowly the bytes come, the download ends at its deadline.
    job->deadline_ = new QTimer(job);
    job->deadline_->setSingleShot(true);
    QObject::connect(job->deadline_, &QTimer::timeout, job, [job] {
        job->stop(QStringLiteral("no complete answer within %1 s (%2 bytes received)")
                      .arg(QString::number(job->limits_.deadlineMs / 1000.0, 'g', 4))
                      .arg(job->result_.bytes));
    });
    job->deadline_->start(std::max(1, limits.deadlineMs));
    return job;
}

Download* Network::download(const QString& url, QObject* owner, DownloadDoneFn done, const DownloadLimits& limits,
                            DownloadProgressFn progress)
{
    auto* job = new Download(owner);
    job->done_ = std::move(done);
    job->progress_ = std::move(progress);
    return start(job, url, limits);
}

Download* Network::downloadToFile(const QString& url, const QString& path, QObject* owner, DownloadDoneFn done,
                                  const DownloadLimits& limits, DownloadProgressFn progress)
{
    auto* job = new Download(owner);
    job->done_ = std::move(done);
    job->progress_ = std::move(progress);
    job->toMemory_ = false;
    job->path_ = path;
    job->file_ = new QSaveFile(resolvePath(path), job);
    job->file_->setDirectWriteFallback(false);
    return start(job, url, limits);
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
