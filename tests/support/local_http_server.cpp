#include "support/local_http_server.h"

#include <algorithm>
#include <memory>

#include <QHostAddress>
#include <QTimer>

namespace qv::test {

LocalHttpServer::LocalHttpServer()
{
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            open_.append(socket);
            auto buffer = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                buffer->append(socket->readAll());
                if (!buffer->contains("\r\n\r\n"))
                    return;
                const QList<QByteArray> words = buffer->left(buffer->indexOf("\r\n")).split(' ');
                requested.append(words.value(1));
                buffer->clear();
                socket->setProperty("path", words.value(1));
                answer(socket);
            });
        }
    });
}

LocalHttpServer::~LocalHttpServer()
{
    for (const QPointer<QTcpSocket>& socket : open_)
        if (socket)
            socket->abort();
}

QString LocalHttpServer::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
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
    if (r.behaviour == Behaviour::Raw) {
        socket->write(r.body);
        socket->disconnectFromHost();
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
    head += "Content-Type: " + r.contentType + "\r\nContent-Length: " + QByteArray::number(r.body.size())
            + "\r\nConnection: close\r\n\r\n";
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
