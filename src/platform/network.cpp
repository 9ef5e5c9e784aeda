#include "platform/network.h"

#include <QHostAddress>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <curl/curl.h>
#include <openssl/ssl.h>

#include "platform/content_decoder.h"
#include "platform/curl_driver.h"
#include "platform/paths.h"

namespace qv {
namespace {

constexpr int kMaxRedirects = 5;
// Where the question of the way sends a direct connection (a documentation
// address, never a proxy's), so that it looks up no name of the site.
constexpr char kDirectMark[] = "192.0.2.1";

bool isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool isSecureAddress(const QUrl& Address)
{
    return Address.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

// The statuses that send a download elsewhere.
bool isRedirectStatus(long Status)
{
    return Status == 301 || Status == 302 || Status == 303 || Status == 307 || Status == 308;
}

// A field of the answer's head: its values joined by ", ", empty when absent.
QByteArray answerField(CURL* Easy, const char* Name)
{
    QByteArray value;
    curl_header* field = nullptr;
    for (size_t i = 0; curl_easy_header(Easy, Name, i, CURLH_HEADER, -1, &field) == CURLHE_OK; ++i) {
        if (!value.isEmpty())
            value += ", ";
        value += QByteArray(field->value).trimmed();
        if (i + 1 >= field->amount)
            break;
    }
    return value;
}

// Whether the Content-Length fields of an answer (their values joined by
// ", ") tell one length that fits a file: none at all, or the same digits
// each time, at most 18 of them.
bool isOneLength(const QByteArray& Lengths)
{
    if (Lengths.isEmpty())
        return true;
    const QList<QByteArray> values = Lengths.split(',');
    const QByteArray first = values.first().trimmed();
    if (first.isEmpty() || first.size() > 18)
        return false;
    for (const char c : first)
        if (c < '0' || c > '9')
            return false;
    return std::all_of(values.begin(), values.end(), [&](const QByteArray& v) { return v.trimmed() == first; });
}

// Whether the TLS handshake of the transfer's connection chose HTTP/2, the
// only way a download comes to speak it.
bool tlsChoseHttp2(CURL* Easy)
{
    curl_tlssessioninfo* info = nullptr;
    if (curl_easy_getinfo(Easy, CURLINFO_TLS_SSL_PTR, &info) != CURLE_OK || info == nullptr
        || info->backend != CURLSSLBACKEND_OPENSSL || info->internals == nullptr)
        return false;
    const unsigned char* chosen = nullptr;
    unsigned int length = 0;
    SSL_get0_alpn_selected(static_cast<SSL*>(info->internals), &chosen, &length);
    return length == 2 && std::memcmp(chosen, "h2", 2) == 0;
}

// Why libcurl ended a transfer, for the log: each way a body is cut says
// what it was.
QString transferError(CURLcode Code, const char* Detail, bool HeadCame)
{
    const QString detail = QString::fromUtf8(*Detail ? Detail : curl_easy_strerror(Code));
    // libcurl reads a chunk line it cannot take (a size of "0x5") as the
    // last chunk and what follows as trailer fields, which it then calls
    // malformed; after the head, a field libcurl refuses is of the chunks.
    if (detail.contains(QLatin1String("chunked-encod"), Qt::CaseInsensitive)
        || (HeadCame && Code == CURLE_BAD_FUNCTION_ARGUMENT))
        return QStringLiteral("the body's chunks are broken: ") + detail;
    switch (Code) {
    case CURLE_PARTIAL_FILE:
        return QStringLiteral("body cut short: ") + detail;
    case CURLE_GOT_NOTHING:
        return QStringLiteral("connection closed before any answer: ") + detail;
    case CURLE_UNSUPPORTED_PROTOCOL:
        // Only http and https addresses come this far, so libcurl refused
        // the answer's first line: an HTTP version there is none of
        // (HTTP/1.9), a status of more than three digits.
        return QStringLiteral("status line refused: ") + detail;
    // libcurl's own words for a head it cannot read mislead: it runs "out
    // of memory" on a field too long, and calls a field folded onto the
    // status line "a bad argument".
    case CURLE_OUT_OF_MEMORY:
        return QStringLiteral("the server's answer has a header too long");
    case CURLE_BAD_FUNCTION_ARGUMENT:
        return QStringLiteral("the server's answer has a malformed header");
    case CURLE_COULDNT_RESOLVE_PROXY:
        // libcurl names the proxy it could not find after its last ": ".
        return ProxyNotFoundText(detail.mid(detail.lastIndexOf(QLatin1String(": ")) + 2).trimmed());
    case CURLE_RECV_ERROR:
        if (detail.contains(QLatin1String("unexpected eof"), Qt::CaseInsensitive))
            return QStringLiteral("connection closed without the TLS close message: ") + detail;
        if (detail.contains(QLatin1String("reset"), Qt::CaseInsensitive))
            return QStringLiteral("connection reset: ") + detail;
        return QStringLiteral("connection broken: ") + detail;
    default:
        return detail;
    }
}

} // namespace

// libcurl's callbacks: each only notes and counts. What ends a transfer is
// left to the driver, after libcurl has returned.
struct CurlCallbacks {
    static size_t head(char* Data, size_t Size, size_t Count, void* Self)
    {
        auto* job = static_cast<Download*>(Self);
        const size_t n = Size * Count;
        job->restartIdle();
        const QByteArray line = QByteArray::fromRawData(Data, qsizetype(n)).trimmed();
        if (!line.isEmpty() || job->headDone_)
            return n;
        // The head's end: an interim (1xx) answer is passed over.
        long status = 0;
        curl_easy_getinfo(static_cast<CURL*>(job->easy_), CURLINFO_RESPONSE_CODE, &status);
        if (status < 200)
            return n;
        return job->headArrived() ? n : 0;
    }
    static size_t body(char* Data, size_t Size, size_t Count, void* Self)
    {
        auto* job = static_cast<Download*>(Self);
        const size_t n = Size * Count;
        job->restartIdle();
        return job->take(Data, qsizetype(n)) ? n : 0;
    }
    // The TLS context of a transfer's connection (a connection of its own:
    // none is reused) tells its download when the server's close message
    // comes. libcurl takes a close without it as the end of a body that
    // runs to the close; the download holds that to be a cut.
    static int tlsIndex()
    {
        static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
        return index;
    }
    static void tlsEvent(const SSL* Ssl, int Where, int Value)
    {
        if ((Where & SSL_CB_READ_ALERT) != SSL_CB_READ_ALERT || (Value & 0xff) != SSL_AD_CLOSE_NOTIFY)
            return;
        if (auto* job = static_cast<Download*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(Ssl), tlsIndex())))
            job->tlsCloseRead_ = true;
    }
    // Where libcurl connects for a check: noted, and for a question of the
    // way alone, no socket given.
    static curl_socket_t openSocket(void* Self, curlsocktype Purpose, curl_sockaddr* Address)
    {
        auto* job = static_cast<Download*>(Self);
        if (Purpose == CURLSOCKTYPE_IPCXN) {
            job->socketAsked_ = true;
            const QHostAddress peer(&Address->addr);
            // Sent there by the question of the way: a direct connection.
            if (job->routeOnly_ && peer == QHostAddress(QLatin1String(kDirectMark)))
                return CURL_SOCKET_BAD;
            job->result_.peerAddress = peer.toString();
            if (Address->family == AF_INET)
                job->result_.peerPort = ntohs(reinterpret_cast<const sockaddr_in*>(&Address->addr)->sin_port);
            else if (Address->family == AF_INET6)
                job->result_.peerPort = ntohs(reinterpret_cast<const sockaddr_in6*>(&Address->addr)->sin6_port);
        }
        if (job->routeOnly_)
            return CURL_SOCKET_BAD;
        return ::socket(Address->family, Address->socktype | SOCK_CLOEXEC, Address->protocol);
    }
    // libcurl's account of a transfer, read only for the proxy variable it
    // took: "Uses proxy env variable http_proxy == 'http://host:3128'".
    static int info(CURL*, curl_infotype Type, char* Data, size_t Size, void* Self)
    {
        if (Type != CURLINFO_TEXT)
            return 0;
        const QByteArray text = QByteArray::fromRawData(Data, qsizetype(Size)).trimmed();
        static const QByteArray said = "Uses proxy env variable ";
        const qsizetype from = text.indexOf("== '");
        if (!text.startsWith(said) || from < 0 || !text.endsWith('\'')
            || text.mid(said.size()).toLower().startsWith("no_proxy"))
            return 0;
        QString value = QString::fromUtf8(text.mid(from + 4, text.size() - from - 5)).trimmed();
        if (!value.contains(QLatin1String("://")))
            value.prepend(QLatin1String("http://"));
        static_cast<Download*>(Self)->proxyNamed_ = QUrl(value).host();
        return 0;
    }
    static CURLcode tlsContext(CURL*, void* Context, void* Self)
    {
        auto* context = static_cast<SSL_CTX*>(Context);
        if (X509_STORE* trusted = CurlDriver::instance().trusted(static_cast<Download*>(Self)->caFile_))
            SSL_CTX_set1_cert_store(context, trusted);
        SSL_CTX_set_ex_data(context, tlsIndex(), Self);
        SSL_CTX_set_info_callback(context, &CurlCallbacks::tlsEvent);
        return CURLE_OK;
    }
};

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
    if (active_counted_)
        --active_;
    active_counted_ = false;
}

void Download::restartIdle()
{
    if (idle_)
        idle_->start(std::max(1, limits_.timeoutMs));
}

qint64 Download::bytesSoFar() const
{
    return counted_;
}

void Download::dropConnection()
{
    if (idle_)
        idle_->stop();
    if (deadline_)
        deadline_->stop();
    if (!easy_)
        return;
    CurlDriver::instance().remove(this);
    curl_easy_cleanup(static_cast<CURL*>(easy_));
    easy_ = nullptr;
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

void Download::end(const QString& Why)
{
    if (ended_ || completed_)
        return;
    ended_ = true;
    if (routeOnly_ && !socketAsked_ && !proxyNamed_.isEmpty()) {
        // Ended before libcurl connected anywhere: it was still looking up
        // the one name it looks up for the question, the proxy's.
        result_.proxyTaken = true;
        result_.proxyUnresolved = true;
        result_.peerAddress = proxyNamed_;
    }
    if (easy_) {
        curl_off_t received = 0;
        curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_SIZE_DOWNLOAD_T, &received);
        counted_ = std::max<qint64>(counted_, received);
        long proxyStatus = 0;
        curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_HTTP_CONNECTCODE, &proxyStatus);
        result_.proxyStatus = int(proxyStatus);
        result_.proxyTaken = result_.proxyTaken || proxyStatus > 0;
    }
    result_.bytes = counted_;
    result_.error = Why;
    result_.ok = Why.isEmpty();
    dropConnection();
    QTimer::singleShot(0, this, [this] { complete(); });
}

bool Download::take(const char* Data, qsizetype Size)
{
    if (!headDone_ || probe_)
        return true;
    // Every byte read counts, the piece that passes the limit too.
    counted_ += Size;
    progressDue_ = true;
    if (counted_ > limits_.maxBytes) {
        failure_ = QStringLiteral("body larger than the limit");
        return false;
    }
    if (!transferDecoder_ && !decoder_)
        return store(Data, Size);
    QByteArray piece = QByteArray::fromRawData(Data, Size);
    for (ContentDecoder* decoder : {transferDecoder_.get(), decoder_.get()}) {
        if (!decoder)
            continue;
        QByteArray decoded;
        if (!decoder->feed(piece, decoded)) {
            failure_ = decoder->error();
            return false;
        }
        piece = std::move(decoded);
    }
    return piece.isEmpty() || store(piece.constData(), piece.size());
}

bool Download::store(const char* Data, qsizetype Size)
{
    if (stored_ + Size > limits_.maxBytes) {
        failure_ = QStringLiteral("body larger than the limit");
        return false;
    }
    stored_ += Size;
    body_.append(Data, Size);
    // libcurl hands the body over in pieces of 16 KiB: a file takes them a
    // megabyte at a time, not one system call each.
    constexpr qsizetype fileBlock = 1024 * 1024;
    if (toMemory_ || body_.size() < fileBlock)
        return true;
    return writePending();
}

bool Download::writePending()
{
    if (body_.isEmpty() || file_->write(body_) == body_.size()) {
        body_.resize(0);
        return true;
    }
    failure_ = QStringLiteral("cannot store the body");
    return false;
}

void Download::complete()
{
    if (completed_)
        return;
    completed_ = true;
    dropConnection();
    if (file_) {
        if (result_.ok && !writePending()) {
            result_.ok = false;
            result_.error = failure_;
        }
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
    address_ = Address;
    headDone_ = false;
    closeDelimited_ = false;
    tlsCloseRead_ = false;
    failure_.clear();
    redirect_ = QUrl();
    result_.httpStatus = 0;
    result_.peerAddress.clear();
    result_.peerPort = 0;
    result_.proxyTaken = false;
    result_.proxyUnresolved = false;
    proxyNamed_.clear();
    socketAsked_ = false;
    decoder_.reset();
    transferDecoder_.reset();
    curlError_.fill(0);
    CURL* easy = curl_easy_init();
    if (!easy) {
        end(QStringLiteral("cannot start a transfer"));
        return;
    }
    easy_ = easy;
    const QByteArray url = Address.toEncoded();
    curl_easy_setopt(easy, CURLOPT_URL, url.constData());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed here, one by one, each checked.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "QV2015");
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, curlError_.data());
    // libcurl takes the chunks apart; the compressed codings are expanded
    // here, within the limit and with the end of the compressed stream
    // checked (libcurl takes a gzip stream cut at its end as whole).
    static curl_slist* const fields = curl_slist_append(nullptr, "Accept-Encoding: gzip, deflate");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, fields);
    curl_easy_setopt(easy, CURLOPT_HTTP_CONTENT_DECODING, 0L);
    // A proxy's answer to CONNECT is not the host's head.
    curl_easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, 256L * 1024);
    // The certificate authorities trusted are read by the driver, once and
    // off the event loop, and given to each connection (tlsContext): libcurl
    // reads none of its own, which it did for each transfer, holding the
    // window up to a few hundred milliseconds.
    curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    // libcurl's own keeping of authorities would keep the first ones it met
    // for every connection, whatever a download trusts.
    curl_easy_setopt(easy, CURLOPT_CA_CACHE_TIMEOUT, 0L);
    // A TLS session resumed skips the check of the certificate, and libcurl,
    // seeing no authorities of its own, cannot tell the ones it was checked
    // with: every connection checks the certificate again.
    curl_easy_setopt(easy, CURLOPT_SSL_SESSIONID_CACHE, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &CurlCallbacks::tlsContext);
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, this);
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
    // A transfer that ends while libcurl still looks up a name leaves the
    // lookup's thread behind, which ends by itself when the system's
    // resolver gives up; without this libcurl would wait for it, and the
    // window with it.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    if (routeOnly_) {
        // The question of the way needs no address of the site: a direct
        // connection is sent to an address no proxy has, so only a proxy's
        // name is ever looked up. libcurl tells which proxy variable it
        // took as it starts, before any lookup.
        static curl_slist* const anywhere = curl_slist_append(nullptr, (QByteArray("::") + kDirectMark + ':').constData());
        curl_easy_setopt(easy, CURLOPT_CONNECT_TO, anywhere);
        curl_easy_setopt(easy, CURLOPT_DEBUGFUNCTION, &CurlCallbacks::info);
        curl_easy_setopt(easy, CURLOPT_DEBUGDATA, this);
        curl_easy_setopt(easy, CURLOPT_VERBOSE, 1L);
    }
    if (probe_ || routeOnly_) {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &CurlCallbacks::openSocket);
        curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, this);
    }
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CurlCallbacks::head);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlCallbacks::body);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    restartIdle();
    CurlDriver::instance().add(this);
}

bool Download::headArrived()
{
    CURL* easy = static_cast<CURL*>(easy_);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    result_.httpStatus = int(status);
    headDone_ = true;
    if (probe_)
        return true;
    // libcurl takes a status line that claims HTTP/2 on a connection that
    // speaks HTTP/1.1; its body would then end at the close unchecked.
    long version = 0;
    curl_easy_getinfo(easy, CURLINFO_HTTP_VERSION, &version);
    if ((version == CURL_HTTP_VERSION_2_0 && !tlsChoseHttp2(easy)) || version == CURL_HTTP_VERSION_3) {
        failure_ = QStringLiteral("status line refused: HTTP/%1 on a connection that speaks HTTP/1.1")
                       .arg(version == CURL_HTTP_VERSION_3 ? 3 : 2);
        return false;
    }
    const QByteArray location = answerField(easy, "Location");
    if (isRedirectStatus(status) && !location.isEmpty()) {
        QUrl target = address_.resolved(QUrl(QString::fromUtf8(location)));
        // A user name and password in the target are never sent on.
        target.setUserInfo(QString());
        if (!isWebAddress(target))
            failure_ = QStringLiteral("refused redirect to ") + target.toString();
        else if (isSecureAddress(address_) && !isSecureAddress(target))
            failure_ = QStringLiteral("refused redirect from https to http: ") + target.toString();
        else if (redirects_ >= kMaxRedirects)
            failure_ = QStringLiteral("more than %1 redirects").arg(kMaxRedirects);
        else
            redirect_ = target;
        return false;
    }
    if (status < 200 || status > 299) {
        failure_ = QStringLiteral("HTTP status %1").arg(status);
        return false;
    }
    if (status == 204) {
        failure_ = QStringLiteral("empty answer");
        return false;
    }
    // libcurl takes the last of two lengths, and reads a length of more
    // digits than it can hold as none (a body to the close).
    const QByteArray lengths = answerField(easy, "Content-Length");
    if (!isOneLength(lengths)) {
        failure_ = QStringLiteral("length refused: ") + QString::fromLatin1(lengths.left(80));
        return false;
    }
    curl_off_t length = -1;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    announced_ = std::max<qint64>(0, length);
    if (announced_ > limits_.maxBytes) {
        failure_ = QStringLiteral("body larger than the limit");
        return false;
    }
    // The transfer codings: chunked, which libcurl takes apart, and at most
    // one compression before it.
    QByteArray compression;
    bool chunked = false;
    for (const QByteArray& part : answerField(easy, "Transfer-Encoding").split(',')) {
        const QByteArray name = part.trimmed().toLower();
        chunked = chunked || name == "chunked";
        if (name.isEmpty() || name == "chunked" || name == "identity")
            continue;
        if (!compression.isEmpty() || ContentDecoder::codingOf(name) == ContentDecoder::Coding::Unsupported) {
            failure_ = QStringLiteral("transfer coding refused: ") + QString::fromLatin1(name.left(40));
            return false;
        }
        compression = name;
    }
    closeDelimited_ = isSecureAddress(address_) && length < 0 && !chunked && version != CURL_HTTP_VERSION_2_0
                      && version != CURL_HTTP_VERSION_3;
    if (!compression.isEmpty())
        transferDecoder_ = std::make_unique<ContentDecoder>(compression, limits_.maxBytes);
    const QByteArray contentCoding = answerField(easy, "Content-Encoding");
    if (ContentDecoder::codingOf(contentCoding) != ContentDecoder::Coding::Identity) {
        decoder_ = std::make_unique<ContentDecoder>(contentCoding, limits_.maxBytes);
        if (!decoder_->error().isEmpty()) {
            failure_ = decoder_->error();
            return false;
        }
    }
    if (toMemory_ && announced_ > 0 && !decoder_ && !transferDecoder_)
        body_.reserve(announced_);
    return true;
}

void Download::transferDone(int Code)
{
    if (ended_)
        return;
    if (redirect_.isValid()) {
        const QUrl next = redirect_;
        ++redirects_;
        dropConnection();
        counted_ = 0;
        stored_ = 0;
        announced_ = 0;
        send(next);
        return;
    }
    if (!failure_.isEmpty()) {
        end(failure_);
        return;
    }
    if (Code == CURLE_COULDNT_RESOLVE_PROXY) {
        // libcurl names the proxy it could not find after its last ": ".
        const QString detail = QString::fromUtf8(curlError_.data());
        result_.proxyTaken = true;
        result_.proxyUnresolved = true;
        result_.peerAddress = detail.mid(detail.lastIndexOf(QLatin1String(": ")) + 2).trimmed();
        result_.peerPort = 0;
    }
    if (routeOnly_) {
        end(QString());
        return;
    }
    long tunnelStatus = 0;
    curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_HTTP_CONNECTCODE, &tunnelStatus);
    if (Code != CURLE_OK && tunnelStatus >= 300) {
        // The proxy refused the tunnel: its answer, not the site's.
        char* ip = nullptr;
        long port = 0;
        curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_PRIMARY_IP, &ip);
        curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_PRIMARY_PORT, &port);
        end(ProxyAnswerText(HostAndPort(QString::fromLatin1(ip ? ip : ""), int(port)), int(tunnelStatus)));
        return;
    }
    if (Code != CURLE_OK) {
        end(transferError(CURLcode(Code), curlError_.data(), headDone_));
        return;
    }
    if (probe_) {
        end(result_.httpStatus > 0 ? QString() : QStringLiteral("no answer"));
        return;
    }
    if (!headDone_) {
        end(QStringLiteral("no answer"));
        return;
    }
    if (closeDelimited_ && !tlsCloseRead_) {
        end(QStringLiteral("connection closed without the TLS close message (%1 bytes received)").arg(counted_));
        return;
    }
    for (ContentDecoder* decoder : {transferDecoder_.get(), decoder_.get()})
        if (decoder && !decoder->finish()) {
            end(decoder->error());
            return;
        }
    end(stored_ == 0 ? QStringLiteral("empty answer") : QString());
}

Download* Network::start(Download* job, const QString& url, const DownloadLimits& givenLimits)
{
    DownloadLimits limits = givenLimits;
    if (timeoutCapMs > 0)
        limits.timeoutMs = std::min(limits.timeoutMs, timeoutCapMs);
    if (deadlineCapMs > 0)
        limits.deadlineMs = std::min(limits.deadlineMs, deadlineCapMs);
    job->limits_ = limits;
    job->caFile_ = caFile;
    job->address_ = QUrl(url.trimmed(), QUrl::StrictMode);
    // The question of the way connects nowhere: it is answered offline too.
    if (offline_ && !job->routeOnly_) {
        job->end(QStringLiteral("working offline"));
        return job;
    }
    if (!isWebAddress(job->address_)) {
        job->end(QStringLiteral("refused address: ") + url);
        return job;
    }
    if (job->file_ && !job->file_->open(QIODevice::WriteOnly)) {
        job->end(QStringLiteral("cannot create ") + job->path_);
        return job;
    }
    // No byte for the no-data time-out ends the download.
    job->idle_ = new QTimer(job);
    job->idle_->setSingleShot(true);
    QObject::connect(job->idle_, &QTimer::timeout, job, [job] {
        job->end(QStringLiteral("no data for %1 s (%2 bytes received)")
                     .arg(QString::number(job->limits_.timeoutMs / 1000.0, 'g', 4))
                     .arg(job->bytesSoFar()));
    });
    // However slowly the bytes come, the download ends at its deadline.
    job->deadline_ = new QTimer(job);
    job->deadline_->setSingleShot(true);
    QObject::connect(job->deadline_, &QTimer::timeout, job, [job] {
        job->end(QStringLiteral("no complete answer within %1 s (%2 bytes received)")
                     .arg(QString::number(job->limits_.deadlineMs / 1000.0, 'g', 4))
                     .arg(job->bytesSoFar()));
    });
    job->deadline_->start(std::max(1, limits.deadlineMs));
    job->send(job->address_);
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

Download* Network::probe(const QString& url, DownloadDoneFn done, int timeoutMs)
{
    return check(url, std::move(done), timeoutMs, false);
}

Download* Network::check(const QString& Url, DownloadDoneFn Done, int TimeoutMs, bool RouteOnly)
{
    auto* job = new Download(nullptr);
    job->done_ = std::move(Done);
    job->probe_ = !RouteOnly;
    job->routeOnly_ = RouteOnly;
    return start(job, Url, {TimeoutMs, 0, TimeoutMs});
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

} // namespace qv
