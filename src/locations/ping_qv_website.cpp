// Whether the program's web host answers: a connection to its web port
// (443 unless the address names another) within three seconds, with the
// window kept drawn while it waits.
#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include "shell/main_window.h"

void TForm1::PingQVWebsite()
{
    const QUrl site(WebUrls.Updates.trimmed());
    const QString host = site.host().isEmpty() ? QStringLiteral("www.quenvradik.com") : site.host();
    QTcpSocket socket;
    QEventLoop loop;
    bool finished = false;
    auto finish = [&] {
        finished = true;
        loop.quit();
    };
    QTimer::singleShot(3000, &loop, finish);
    connect(&socket, &QTcpSocket::connected, &loop, finish);
    connect(&socket, &QTcpSocket::errorOccurred, &loop, finish);
    socket.connectToHost(host, quint16(site.port(443)));
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    InternetReachable = socket.state() == QAbstractSocket::ConnectedState;
    socket.abort();
}
