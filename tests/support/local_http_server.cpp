#include "support/local_http_server.h"

#include <algorithm>
#include <memory>

#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/socket.h>

namespace qv::test {
namespace {

bool runOpenssl(const QStringList& arguments, const QString& folder)
{
    QProcess openssl;
    openssl.setWorkingDirectory(folder);
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"), arguments);
    return openssl.waitForFinished(30000) && openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0;
}

TestCertificates makeCertificates(const QString& folder)
{
    TestCertificates made;
    const QStringList ec{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                         QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    made.made = runOpenssl(QStringList{"req", "-x509"} + ec
                               + QStringList{"-keyout", "ca.key", "-out", "ca.pem", "-days", "2", "-subj",
                                             "/CN=QV2015 test authority"},
                           folder)
                && runOpenssl(QStringList{"req"} + ec
                                  + QStringList{"-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1",
                                                "-addext", "subjectAltName=IP:127.0.0.1,IP:::1,DNS:localhost"},
                              folder)
                && runOpenssl({"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
                               "-out", "server.pem", "-days", "2", "-copy_extensions", "copy"},
                              folder);
    made.authorityFile = folder + QStringLiteral("/ca.pem");
    made.certificateFile = folder + QStringLiteral("/server.pem");
    made.keyFile = folder + QStringLiteral("/server.key");
    return made;
}

QByteArray pemBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A reset instead of an orderly close: no lingering, so the close sends RST.
void resetConnection(QTcpSocket* socket)
{
    socket->flush();
    const linger none{1, 0};
    ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &none, sizeof none);
    socket->abort();
}

// The TCP connection closes; the TLS close message is never sent.
void closeWithoutTlsClose(QTcpSocket* socket)
{
    socket->flush();
    ::shutdown(int(socket->socketDescriptor()), SHUT_RDWR);
    socket->abort();
}

} // namespace

const TestCertificates& TestAuthority()
{
    static QTemporaryDir folder;
    static const TestCertificates made = makeCertificates(folder.path());
    return made;
}

LocalHttpServer::LocalHttpServer(bool Tls, bool Ipv6) : tls_(Tls && TestAuthority().made), ipv6_(Ipv6)
{
    if (tls_) {
        auto* secure = new QSslServer;
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.setLocalCertificate(QSslCertificate(pemBytes(TestAuthority().certificateFile)));
        config.setPrivateKey(QSslKey(pemBytes(TestAuthority().keyFile), QSsl::Ec));
        config.setPeerVerifyMode(QSslSocket::VerifyNone);
        secure->setSslConfiguration(config);
        server_.reset(secure);
    } else {
        server_ = std::make_unique<QTcpServer>();
    }
    server_->listen(Ipv6 ? QHostAddress::LocalHostIPv6 : QHostAddress::LocalHost, 0);
    connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket* socket = server_->nextPendingConnection())
            handle(socket);
    });
}

void LocalHttpServer::handle(QTcpSocket* socket)
{
    open_.append(socket);
    auto buffer = std::make_shared<QByteArray>();
    const auto readRequest = [this, socket, buffer] {
        buffer->append(socket->readAll());
        if (!buffer->contains("\r\n\r\n"))
            return;
        const QList<QByteArray> words = buffer->left(buffer->indexOf("\r\n")).split(' ');
        requested.append(words.value(1));
        requestHeads.append(*buffer);
        buffer->clear();
        socket->setProperty("path", words.value(1));
        answer(socket);
    };
    connect(socket, &QTcpSocket::readyRead, socket, readRequest);
    if (socket->bytesAvailable() > 0)
        readRequest();
}

LocalHttpServer::~LocalHttpServer()
{
    for (const QPointer<QTcpSocket>& socket : open_)
        if (socket)
            socket->abort();
}

QString LocalHttpServer::url(const QString& path) const
{
    return QStringLiteral("%1://%2:%3%4")
        .arg(tls_ ? "https" : "http", ipv6_ ? "[::1]" : "127.0.0.1")
        .arg(port())
        .arg(path);
}

QString LocalHttpServer::refusingAddress()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return {};
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

void LocalHttpServer::answer(QTcpSocket* socket)
{
    const QByteArray path = socket->property("path").toByteArray();
    const auto found = routes_.constFind(path);
    const Route r = found != routes_.constEnd() ? *found : Route{404, QByteArray("not here"), Behaviour::Normal, {}, 0, "text/plain", 0};
    if (r.behaviour == Behaviour::Raw || r.behaviour == Behaviour::RawReset || r.behaviour == Behaviour::RawTlsCut) {
        socket->write(r.body);
        if (r.behaviour == Behaviour::RawReset)
            resetConnection(socket);
        else if (r.behaviour == Behaviour::RawTlsCut)
            closeWithoutTlsClose(socket);
        else
            socket->disconnectFromHost();
        return;
    }
    if (r.behaviour == Behaviour::ResetBeforeHead) {
        resetConnection(socket);
        return;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(r.status) + (r.status == 200 ? " OK" : " Other") + "\r\n";
    if (!r.contentEncoding.isEmpty())
        head += "Content-Encoding: " + r.contentEncoding + "\r\n";
    if (r.behaviour == Behaviour::Redirect) {
        head = "HTTP/1.1 302 Found\r\nLocation: " + r.location + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        socket->write(head);
        socket->disconnectFromHost();
        return;
    }
    if (r.behaviour == Behaviour::Chunked) {
        head += "Content-Type: " + r.contentType + "\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
        socket->write(head);
        sendRepeated(socket, r.body.isEmpty() ? QByteArray(65536, 'x') : r.body, r.chunkedBytes, true);
        return;
    }
    if (r.behaviour == Behaviour::Announced) {
        head += "Content-Type: " + r.contentType + "\r\nContent-Length: " + QByteArray::number(r.chunkedBytes)
                + "\r\nConnection: close\r\n\r\n";
        socket->write(head);
        sendRepeated(socket, r.body.isEmpty() ? QByteArray(65536, 'x') : r.body, r.chunkedBytes, false);
        return;
    }
    const bool delimitedByClose = r.behaviour == Behaviour::CloseDelimited || r.behaviour == Behaviour::ResetAfterHead
                                  || r.behaviour == Behaviour::TlsCut;
    head += "Content-Type: " + r.contentType;
    if (!delimitedByClose)
        head += "\r\nContent-Length: " + QByteArray::number(r.body.size());
    head += "\r\nConnection: close\r\n\r\n";
    socket->write(head);
    if (r.behaviour == Behaviour::Trickle) {
        auto* timer = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        connect(timer, &QTimer::timeout, socket, [socket, timer, sent, body = r.body] {
            if (*sent >= body.size()) {
                timer->stop();
                socket->disconnectFromHost();
                return;
            }
            socket->write(body.mid((*sent)++, 1));
        });
        timer->start(std::max(1, r.chunkDelayMs));
        return;
    }
    const QByteArray half = r.body.left(r.body.size() / 2);
    switch (r.behaviour) {
    case Behaviour::Stall:
        socket->write(half);
        return;  // the connection stays open, silent
    case Behaviour::Truncate:
        socket->write(half);
        socket->flush();
        socket->disconnectFromHost();
        return;
    case Behaviour::ResetAfterHead:
        socket->write(half);
        resetConnection(socket);
        return;
    case Behaviour::TlsCut:
        socket->write(half);
        closeWithoutTlsClose(socket);
        return;
    default:
        break;
    }
    if (r.chunkDelayMs <= 0) {
        socket->write(r.body);
        socket->disconnectFromHost();
        return;
    }
    const qsizetype part = (r.body.size() + 3) / 4;
    for (int i = 0; i < 4; ++i) {
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(r.chunkDelayMs * (i + 1), socket, [guard, body = r.body, part, i] {
            if (!guard)
                return;
            guard->write(body.mid(part * i, part));
            if (i == 3)
                guard->disconnectFromHost();
        });
    }
}

} // namespace qv::test

namespace qv::test {

// Writes the body's bytes as the socket drains, so the server itself holds
// little: in chunks, or plain after an announced length.
void LocalHttpServer::sendRepeated(QTcpSocket* socket, const QByteArray& piece, qint64 total, bool chunked)
{
    auto left = std::make_shared<qint64>(total);
    auto more = [this, socket, left, piece, chunked] {
        while (*left > 0 && socket->bytesToWrite() < 4 * 65536) {
            const QByteArray part = *left >= piece.size() ? piece : piece.left(*left);
            socket->write(chunked ? QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n" : part);
            *left -= part.size();
            sentBytes += part.size();
            if (*left == 0) {
                if (chunked)
                    socket->write("0\r\n\r\n");
                socket->disconnectFromHost();
                return;
            }
        }
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, more);
    more();
}

} // namespace qv::test
