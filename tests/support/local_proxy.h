#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

namespace qv::test {

// A small forwarding HTTP proxy on 127.0.0.1 for the network tests: a
// request for an absolute http address is forwarded as a GET, CONNECT opens
// a tunnel. Whatever host a request names, the proxy connects only to
// 127.0.0.1, at the port asked for or the one mapped to it, so a test can
// name an address that only the proxy reaches. It logs the first line of
// every request.
class LocalProxy : public QObject {
public:
    LocalProxy();
    ~LocalProxy() override;

    quint16 port() const { return server_.serverPort(); }
    // "http://127.0.0.1:<port>", as the proxy variables name it.
    QString url() const;
    // Requests for Asked go to 127.0.0.1:Real.
    void mapPort(int Asked, int Real) { ports_[Asked] = Real; }
    // Refuses CONNECT (403) to every port but these, as a company proxy
    // allows tunnels only to TLS ports; empty: every port is allowed.
    QList<int> tunnelPorts;
    // Answers every request, a tunnel's too, with 407: it wants a user name
    // and password that no request of the tests gives.
    bool asksPassword = false;
    // When set, the status line every request, a tunnel's too, is answered
    // with ("503 Service Unavailable"): a proxy that reaches nothing.
    QByteArray refusal;
    // Each request's first line as it came: "GET http://127.0.0.1:80/a HTTP/1.1",
    // "CONNECT 127.0.0.1:443 HTTP/1.1".
    QList<QByteArray> log;

private:
    void serve(QTcpSocket* client);
    void open(QTcpSocket* client, const QByteArray& head, const QByteArray& rest);
    QTcpServer server_;
    QHash<int, int> ports_;
};

} // namespace qv::test
