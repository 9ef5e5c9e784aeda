#pragma once

#include <functional>
#include <memory>

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <array>

class QSaveFile;
class QTimer;

// HTTP(S) downloads and the reachability test of a host. A download is
// asynchronous: it is started, the window goes on, and its completion is
// called from the event loop when it ends. It ends at its no-data
// time-out, at its overall deadline, or as soon as the body (or its
// announced length) passes the size limit. libcurl speaks HTTP, driven from
// the program's event loop: it follows the user's proxy settings, checks
// TLS and reports every cut body (a close before the told length or the
// last chunk, a reset, a TLS close without its close message). The body's
// content coding is expanded here, within the limit.
namespace qv {

class ContentDecoder;
class CurlDriver;
struct CurlCallbacks;

struct DownloadLimits {
    int timeoutMs = 30000;                  // no byte for this long ends the download
    // A longer body ends it, as soon as it passes the limit: as sent, and as
    // expanded when it comes compressed.
    qint64 maxBytes = 64ll * 1024 * 1024;
    int deadlineMs = 180000;                // the whole download, however slowly the bytes come
};

// The deadlines of the program's downloads: a few minutes for the large
// ones, less for the small texts and feeds.
constexpr int kLargeDownloadDeadlineMs = 300000;
constexpr int kTextDownloadDeadlineMs = 60000;

struct DownloadResult {
    bool ok = false;      // the whole body arrived with a 2xx status
    int httpStatus = 0;   // 0 when no answer came
    qint64 bytes = 0;     // body bytes received as sent, all of them, the ones past a limit too
    QString error;        // why not ok, for the log
    // Where libcurl took the transfer: the address and port of the
    // connection it made (or tried last), which is the proxy's when it took
    // one; empty when it connected nowhere.
    QString peerAddress;
    int peerPort = 0;
    // libcurl went by a proxy for certain: the proxy answered a tunnel
    // request (its status in proxyStatus), or its name was not found.
    bool proxyTaken = false;
    int proxyStatus = 0;
    // The proxy libcurl took has a name whose address it could not find
    // (in time): its name is in peerAddress.
    bool proxyUnresolved = false;
};

// Bytes received so far and the total announced (0 when the server sent none).
using DownloadProgressFn = std::function<void(qint64 received, qint64 total)>;
// The end of a download: its result and, into memory, the body (empty
// unless the result is ok).
using DownloadDoneFn = std::function<void(const DownloadResult& result, const QByteArray& body)>;

// One download under way. It belongs to the object named at its start:
// when that object goes (the window at the program's end), the download is
// aborted and its completion never called. It deletes itself after its
// completion has run.
class Download : public QObject {
public:
    ~Download() override;
    // Ends the download now, without calling its completion.
    void abort();
    bool running() const { return !completed_; }
    // The downloads started and not yet ended (their completion included).
    static int active() { return active_; }

private:
    friend class Network;
    friend class CurlDriver;
    friend struct CurlCallbacks;
    explicit Download(QObject* Owner);
    void complete();
    // Asks libcurl for Address.
    void send(const QUrl& Address);
    // The answer's head has come: its status, length, codings and
    // redirect; false when the transfer must stop.
    bool headArrived();
    // Counts, decodes and keeps a piece of the body as it came; false when
    // the download must stop (failure_ says why).
    bool take(const char* Data, qsizetype Size);
    // libcurl has ended the transfer with Code.
    void transferDone(int Code);
    // Ends the transfer, with Why as the failure or empty for success; the
    // completion follows from the event loop.
    void end(const QString& Why);
    // Keeps a piece of the body; false when it could not be written.
    bool store(const char* Data, qsizetype Size);
    void dropConnection();
    void restartIdle();
    // The body bytes as sent, counted so far.
    qint64 bytesSoFar() const;
    // Writes the body bytes held for a file download; false when it cannot.
    bool writePending();

    void* easy_ = nullptr;  // the libcurl transfer under way
    std::array<char, 256> curlError_{};
    QTimer* deadline_ = nullptr;
    QTimer* idle_ = nullptr;   // no byte for the no-data time-out
    QSaveFile* file_ = nullptr;
    // Made when the answer's head has come, for a coded body: the transfer
    // coding's (gzip or deflate before the chunks), then the content coding's.
    std::unique_ptr<ContentDecoder> transferDecoder_;
    std::unique_ptr<ContentDecoder> decoder_;
    QString path_;
    QByteArray body_;  // the body of a download into memory; of one into a file, the bytes not yet written
    bool toMemory_ = true;
    bool probe_ = false;     // a reachability check: any answer of the host will do
    bool routeOnly_ = false; // only where libcurl would connect is asked: no connection is made
    DownloadLimits limits_;
    DownloadResult result_;
    DownloadDoneFn done_;
    DownloadProgressFn progress_;
    bool ended_ = false;      // the outcome is decided
    bool completed_ = false;  // the completion has run, or never will
    bool headDone_ = false;   // the final answer's head has come
    bool progressDue_ = false;
    bool closeDelimited_ = false;  // an https body that ends at the connection's close
    bool tlsCloseRead_ = false;    // the server's TLS close message came
    qint64 counted_ = 0;      // body bytes as sent (the chunks' framing aside)
    qint64 stored_ = 0;       // body bytes as kept
    qint64 announced_ = 0;    // the length the server told, 0 when none
    QString failure_;         // why a callback stopped the transfer
    QUrl redirect_;           // where the answer sends the download next
    int redirects_ = 0;  // followed so far
    bool active_counted_ = true;
    static inline int active_ = 0;
    void uncount();
    QUrl address_;   // the address asked for now, after the redirects followed
    QString caFile_;
    QString proxyNamed_;  // the host of the proxy variable libcurl took, as it said
    bool socketAsked_ = false;  // libcurl has come as far as connecting
};

struct ReachResult {
    bool reached = false;
    bool icmp = false;          // answered by an ICMP echo, else by a TCP connection
    int bytesReceived = 0;      // of the echo reply
    QString fromAddress;
    int sequence = 0;
    int ttl = 0;
    int roundTripMs = 0;
    // The proxy the check went through ("127.0.0.1:3128"), empty when it
    // went direct; and whether that proxy asked for a user name and password.
    QString proxy;
    bool proxyAsksPassword = false;
    // The proxy libcurl takes has a name whose address could not be found
    // (in time); proxy holds that name.
    bool proxyNotFound = false;
    // The status the proxy answered in place of the site (a refused tunnel,
    // or its own refusal of a plain http request); 0 when none.
    int proxyAnswer = 0;
};

class Network {
public:
    virtual ~Network() = default;

    // Starts a GET into memory; `done` is called once, from the event loop,
    // when it ends (never from inside this call). Only http and https
    // addresses are fetched; a redirect to any other scheme is refused.
    Download* download(const QString& url, QObject* owner, DownloadDoneFn done, const DownloadLimits& limits = {},
                       DownloadProgressFn progress = {});
    // Starts a GET into a file. The body goes to a temporary file beside the
    // target as it arrives, which replaces the target only when the download
    // is complete; after a failure the target is left exactly as it was.
    // `done` gets an empty body.
    Download* downloadToFile(const QString& url, const QString& path, QObject* owner, DownloadDoneFn done,
                             const DownloadLimits& limits = {}, DownloadProgressFn progress = {});

    // Asks for the head of url, within timeoutMs; ok when the host (or the
    // proxy on its way) gave any answer at all.
    Download* probe(const QString& url, DownloadDoneFn done, int timeoutMs);

    // The check goes the way a download of the host goes, by the scheme
    // given (without one: https for any port but 80): libcurl is asked
    // which way it takes. Through a proxy, a request to the host through
    // it, which counts only when the host answered (not the proxy for it).
    // Direct, one ICMP echo with an empty payload where the system allows
    // unprivileged ICMP sockets, otherwise a TCP connection to the port.
    // Virtual, so that a test can count the checks a schedule makes.
    virtual ReachResult reach(const QString& host, int port, int timeoutMs = 2500, const QString& scheme = QString());

    // The proxy libcurl takes for Url ("127.0.0.1:3128", its address and
    // port as libcurl found them), empty when it goes direct. libcurl is
    // asked without any connection being made.
    QString proxyFor(const QString& Url, int TimeoutMs);

    // Whether this computer is on a network at all: an interface other than
    // loopback that is up, running and has an address. Virtual, so that a
    // test can take the computer off every network.
    virtual bool interfaceUp() const;

    // The program's own work-offline mode; while it is on nothing is
    // downloaded and no host counts as reached.
    bool workOffline() const { return offline_; }
    void setWorkOffline(bool offline) { offline_ = offline; }

    // Whether ICMP is tried at all (tests switch it off to test the TCP way).
    // When libcurl takes a proxy for the host, the check asks through it
    // and this does not matter.
    bool icmpAllowed = true;
    // When above 0, every download's no-data time-out and overall deadline
    // are cut to at most these (tests run a slow server in a second or two).
    int timeoutCapMs = 0;
    int deadlineCapMs = 0;
    // When set, the certificate authorities an https download trusts
    // instead of the system's (tests trust their own).
    QString caFile;

private:
    Download* start(Download* job, const QString& url, const DownloadLimits& limits);
    // A check of Url's: its head (probe), or where libcurl would connect
    // for it, with no connection made (RouteOnly).
    Download* check(const QString& Url, DownloadDoneFn Done, int TimeoutMs, bool RouteOnly);
    // Where libcurl takes a transfer of Url: the question of the way.
    DownloadResult wayTo(const QString& Url, int TimeoutMs);
    // A request to Site through the proxy libcurl takes for it (Way).
    ReachResult reachThroughProxy(const QUrl& Site, const DownloadResult& Way, int TimeoutMs);
    bool offline_ = false;
};

// The one-line account of a reply, "%d bytes from %s: icmp_seq=%d ttl=%d
// time%s%d ms" for an echo ("< 1" for 0 ms, else "="), "connected to %s
// port %d: time%s%d ms" for a TCP answer, "answer from %s port %d through
// the proxy %s: time%s%d ms" for a check through a proxy; empty when
// nothing answered.
QString ReplyText(const ReachResult& reply, int port);

// "127.0.0.1:3128", "[::1]:3128": an address and port as a proxy is named.
QString HostAndPort(const QString& Address, int Port);
// The words for a proxy whose name has no address, and for a proxy that
// answered in place of the site: a download's failure and a check's
// warning say them alike.
QString ProxyNotFoundText(const QString& Proxy);
QString ProxyAnswerText(const QString& Proxy, int Status);
// Why a check found nothing when the proxy on the way is the cause (it
// cannot be found, or it answered in place of the site); empty otherwise.
QString ProxyFaultText(const ReachResult& Reply);

} // namespace qv
