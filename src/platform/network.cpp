#include "platform/network.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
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

#include "platform/content_decoder.h"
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

namespace {

// Marks a download's end once: false when it had already come; else its
// deadline stops and no signal of its transfer reaches it any more.
bool endDownloadOnce(bool& Completed, QTimer* Deadline, QNetworkReply* Reply, QObject* Receiver)
{
    if (Completed)
        return false;
    Completed = true;
    if (Deadline)
        Deadline->stop();
    if (Reply)
        QObject::disconnect(Reply, nullptr, Receiver, nullptr);
    return true;
}

} // namespace

void Download::abort()
{
    if (!endDownloadOnce(completed_, deadline_, reply_, this))
        return;
    if (reply_)
        reply_->abort();
    if (file_)
        file_->cancelWriting();
}

void Download::failNow(const QString& Why)
{
    // Said from the event loop, as every other end.
    result_.error = Why;
    failedHere_ = true;
    QTimer::singleShot(0, this, [this] { complete(); });
}

void Download::stop(const QString& Why)
{
    if (failedHere_ || completed_)
        return;
    failedHere_ = true;
    result_.error = Why;
    reply_->abort();  // finished follows, and with it complete()
}

QString Download::take(const QByteArray& Chunk)
{
    // Every byte read counts, the piece that passes the limit too.
    result_.bytes += Chunk.size();
    if (result_.bytes > limits_.maxBytes)
        return QStringLiteral("body larger than the limit");
    if (!decoder_)
        decoder_ = std::make_unique<ContentDecoder>(reply_->rawHeader("Content-Encoding"), limits_.maxBytes);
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
    if (!completed_ && !failedHere_ && reply_ && followRedirect())
        return;
    if (!endDownloadOnce(completed_, deadline_, reply_, this))
        return;
    if (reply_) {
        result_.httpStatus = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A redirect still standing when the reply ends was not followed:
        // one past the last followed, or to an address that is not fetched.
        const QByteArray location = reply_->rawHeader("Location");
        const QUrl target = result_.httpStatus >= 300 && result_.httpStatus <= 399 && !location.isEmpty()
                                ? reply_->url().resolved(QUrl(QString::fromUtf8(location)))
                                : QUrl();
        if (!failedHere_ && target.isValid()) {
            result_.error = isWebAddress(target)
                                ? QStringLiteral("more than %1 redirects").arg(kMaxRedirects)
                                : QStringLiteral("refused redirect to ") + target.toString();
        } else if (!failedHere_) {
            // Qt names its own time-out a cancel: say what happened.
            const QNetworkReply::NetworkError error = reply_->error();
            if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) {
                result_.error = QStringLiteral("no data for %1 s (%2 bytes received)")
                                    .arg(QString::number(limits_.timeoutMs / 1000.0, 'g', 4))
                                    .arg(result_.bytes);
            } else if (result_.httpStatus != 0 && (result_.httpStatus < 200 || result_.httpStatus > 299)) {
                result_.error = QStringLiteral("HTTP status %1").arg(result_.httpStatus);
            } else if (reply_->error() != QNetworkReply::NoError) {
                result_.error = reply_->errorString();
            } else {
                const QByteArray rest = reply_->readAll();
                QString why = rest.isEmpty() ? QString() : take(rest);
                if (why.isEmpty() && decoder_ && !decoder_->finish())
                    why = decoder_->error();
                if (!why.isEmpty()) {
                    result_.error = why;
                } else {
                    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
                    if (length.isValid() && length.toLongLong() != result_.bytes)
                        result_.error = QStringLiteral("body cut short: %1 of %2 bytes")
                                            .arg(result_.bytes)
                                            .arg(length.toLongLong());
                    else
                        result_.ok = true;
                }
            }
        }
        reply_->deleteLater();
        reply_ = nullptr;
    }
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

void Download::send(const QUrl& Address)
{
    QNetworkRequest request(Address);
    // Redirects are followed here, one request after another, rather than
    // inside Qt: a reply Qt redirects and that is then aborted can leave
    // parts of it behind in Qt's network thread.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(limits_.timeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("QV2015"));
    // Asked for here, a compressed body comes as sent and is expanded by the
    // download itself, within its limit, rather than whole inside Qt.
    request.setRawHeader("Accept-Encoding", ContentDecoder::acceptedCodings());
    decoder_.reset();

    Download* job = this;
    QNetworkReply* reply = manager_->get(request);
    reply_ = reply;
    reply->setReadBufferSize(kReadBufferBytes);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, job, [job, reply] {
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (announced > job->limits_.maxBytes)
            job->stop(QStringLiteral("body larger than the limit"));
    });
    QObject::connect(reply, &QNetworkReply::readyRead, job, [job, reply] {
        if (job->failedHere_)
            return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status < 200 || status > 299) {
            reply->skip(reply->bytesAvailable());  // an error page is not the body
            return;
        }
        const QString why = job->take(reply->readAll());
        if (!why.isEmpty())
            job->stop(why);
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, job, [job](qint64 received, qint64 total) {
        if (received > job->limits_.maxBytes && !job->failedHere_) {
            // Arrived, though not yet read: counted all the same.
            job->result_.bytes = std::max(job->result_.bytes, received);
            job->stop(QStringLiteral("body larger than the limit"));
        }
        if (job->progress_ && !job->failedHere_)
            job->progress_(received, total > 0 ? total : 0);
    });
    QObject::connect(reply, &QNetworkReply::finished, this, [this] { complete(); });
}

bool Download::followRedirect()
{
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray location = reply_->rawHeader("Location");
    if (status < 300 || status > 399 || location.isEmpty() || redirects_ >= kMaxRedirects)
        return false;
    const QUrl next = reply_->url().resolved(QUrl(QString::fromUtf8(location)));
    if (!isWebAddress(next))
        return false;  // refused by complete(), which names it
    ++redirects_;
    QObject::disconnect(reply_, nullptr, this, nullptr);
    reply_->deleteLater();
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
    // A manager per download: nothing of it outlives the download.
    job->manager_ = new QNetworkAccessManager(job);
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
