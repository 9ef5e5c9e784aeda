#include "support/local_proxy.h"

#include <memory>

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QUrl>

namespace qv::test {
namespace {

void answerAndClose(QTcpSocket* client, const QByteArray& status, const QByteArray& fields = {})
{
    client->write("HTTP/1.1 " + status + "\r\n" + fields + "Content-Length: 0\r\nConnection: close\r\n\r\n");
    client->disconnectFromHost();
}

// Bytes each way until either side closes; the other side is closed then.
void pipeBoth(QTcpSocket* client, QTcpSocket* upstream)
{
    QPointer<QTcpSocket> a(client), b(upstream);
    QObject::connect(client, &QTcpSocket::readyRead, upstream, [a, b] {
        if (a && b)
            b->write(a->readAll());
    });
    QObject::connect(upstream, &QTcpSocket::readyRead, client, [a, b] {
        if (a && b)
            a->write(b->readAll());
    });
    QObject::connect(upstream, &QTcpSocket::disconnected, client, [a, b] {
        if (a && b)
            a->write(b->readAll());
        if (a)
            a->disconnectFromHost();
    });
    QObject::connect(client, &QTcpSocket::disconnected, upstream, [b] {
        if (b)
            b->disconnectFromHost();
    });
}

} // namespace

LocalProxy::LocalProxy()
{
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* client = server_.nextPendingConnection())
            serve(client);
    });
}

LocalProxy::~LocalProxy() = default;

QString LocalProxy::url() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

void LocalProxy::serve(QTcpSocket* client)
{
    auto buffer = std::make_shared<QByteArray>();
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(client, &QTcpSocket::readyRead, client, [this, client, buffer, connection] {
        buffer->append(client->readAll());
        const qsizetype end = buffer->indexOf("\r\n\r\n");
        if (end < 0)
            return;
        QObject::disconnect(*connection);
        open(client, buffer->left(end + 4), buffer->mid(end + 4));
    });
}

void LocalProxy::open(QTcpSocket* client, const QByteArray& head, const QByteArray& rest)
{
    const QByteArray line = head.left(head.indexOf("\r\n"));
    log.append(line);
    const QList<QByteArray> words = line.split(' ');
    const QByteArray method = words.value(0);
    const bool tunnel = method == "CONNECT";
    if (asksPassword) {
        answerAndClose(client, "407 Proxy Authentication Required", "Proxy-Authenticate: Basic realm=\"tests\"\r\n");
        return;
    }
    if (!refusal.isEmpty()) {
        answerAndClose(client, refusal);
        return;
    }
    int port = 0;
    QByteArray forwarded;
    if (tunnel) {
        port = words.value(1).mid(words.value(1).lastIndexOf(':') + 1).toInt();
        if (!tunnelPorts.isEmpty() && !tunnelPorts.contains(port)) {
            answerAndClose(client, "403 Forbidden");
            return;
        }
    } else {
        const QUrl target(QString::fromLatin1(words.value(1)));
        if (target.scheme() != QLatin1String("http")) {
            answerAndClose(client, "400 Bad Request");
            return;
        }
        port = target.port(80);
        QByteArray path = target.path(QUrl::FullyEncoded).toLatin1();
        if (path.isEmpty())
            path = "/";
        if (target.hasQuery())
            path += '?' + target.query(QUrl::FullyEncoded).toLatin1();
        forwarded = method + ' ' + path + ' ' + words.value(2) + head.mid(line.size()) + rest;
    }
    auto* upstream = new QTcpSocket(client);
    connect(upstream, &QTcpSocket::connected, client, [client, upstream, tunnel, forwarded, rest] {
        pipeBoth(client, upstream);
        if (tunnel) {
            client->write("HTTP/1.1 200 Connection established\r\n\r\n");
            if (!rest.isEmpty())
                upstream->write(rest);
        } else {
            upstream->write(forwarded);
        }
        if (client->bytesAvailable() > 0)
            upstream->write(client->readAll());
    });
    connect(upstream, &QTcpSocket::errorOccurred, client, [client, upstream](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::ConnectionRefusedError && upstream->state() != QAbstractSocket::ConnectedState)
            answerAndClose(client, "502 Bad Gateway");
    });
    upstream->connectToHost(QHostAddress::LocalHost, quint16(ports_.value(port, port)));
}

} // namespace qv::test
