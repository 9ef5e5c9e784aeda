#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

namespace qv::test {

// The certificate authority of the network tests and the server certificate
// it signs for 127.0.0.1 and localhost, made once per test program with the
// openssl command into a temporary folder (valid for two days from now).
struct TestCertificates {
    QString authorityFile;  // the authority's certificate (PEM), for the client to trust
    QString certificateFile;
    QString keyFile;
    bool made = false;
};
const TestCertificates& TestAuthority();

// A small HTTP/1.1 server on 127.0.0.1 for the network tests, plain or with
// TLS (a certificate of TestAuthority()). It answers on the thread that made
// it, so it serves while the code under test waits in its own event loop.
class LocalHttpServer : public QObject {
public:
    enum class Behaviour {
        Normal,     // status, headers and the whole body
        Stall,      // headers and half the body, then silence with the connection open
        Truncate,   // announces the whole length, sends half, closes
        Redirect,   // 302 to `location`
        Trickle,    // the whole length announced, then one byte every chunkDelayMs
        Chunked,    // no length announced: `chunkedBytes` of the body's bytes over and over, in chunks
        Announced,  // `chunkedBytes` announced as the length, then that many of the body's bytes over and over
        Raw,        // `body` is the whole answer, status line and headers included, sent as it is; then the close
        // The cuts of a body whose end is the connection's close (no length, no chunks):
        CloseDelimited,   // headers and the whole body, then an orderly close (over TLS with its close message)
        ResetBeforeHead,  // the request read, then a reset: no byte of the answer
        ResetAfterHead,   // headers and half the body, then a reset
        TlsCut,           // headers and half the body, then the TCP close without the TLS close message
        RawReset,         // as Raw, then a reset instead of the close
        RawTlsCut,        // as Raw, then the TCP close without the TLS close message
    };
    struct Route {
        int status = 200;
        QByteArray body;
        Behaviour behaviour = Behaviour::Normal;
        QByteArray location;
        int chunkDelayMs = 0;  // the body in four parts, this far apart
        QByteArray contentType = "application/octet-stream";
        qint64 chunkedBytes = 0;  // Chunked: the bytes sent in all
        QByteArray contentEncoding = {};  // sent as Content-Encoding when set; the body is sent as it is
    };

    // With Tls, the server speaks https (when the certificates could be made).
    // It listens on 127.0.0.1, or on ::1 with Ipv6.
    explicit LocalHttpServer(bool Tls = false, bool Ipv6 = false);
    // False when it could not listen (a machine without an IPv6 loopback).
    bool listening() const { return server_->isListening(); }
    ~LocalHttpServer() override;

    void route(const QByteArray& path, const Route& answer) { routes_[path] = answer; }
    void serve(const QByteArray& path, const QByteArray& body) { routes_[path] = Route{200, body, Behaviour::Normal, {}, 0, "application/octet-stream", 0}; }
    quint16 port() const { return server_->serverPort(); }
    bool tls() const { return tls_; }
    // "http://127.0.0.1:<port>" ("http://[::1]:<port>" on ::1, https for a
    // TLS server) followed by the path.
    QString url(const QString& path = {}) const;
    // A web address on this computer where nothing listens: every connection
    // to it is refused. Empty when no free port was found.
    static QString refusingAddress();
    QList<QByteArray> requested;  // the paths asked for, in order
    QList<QByteArray> requestHeads;  // each request's line and fields, as they came
    qint64 sentBytes = 0;         // the body bytes of chunked and announced answers written so far

private:
    void answer(QTcpSocket* socket);
    void sendRepeated(QTcpSocket* socket, const QByteArray& piece, qint64 total, bool chunked);
    void handle(QTcpSocket* socket);
    std::unique_ptr<QTcpServer> server_;
    bool tls_ = false;
    bool ipv6_ = false;
    QHash<QByteArray, Route> routes_;
    QList<QPointer<QTcpSocket>> open_;
};

} // namespace qv::test
