#include "platform/sntp_client.h"

#include <cmath>

#include <QEventLoop>
#include <QNetworkDatagram>
#include <QRandomGenerator>
#include <QTimer>
#include <QUdpSocket>

#include "platform/services.h"

namespace qv {

namespace {

qint64 ClockUtcMs()
{
    return Now().toMSecsSinceEpoch();
}

} // namespace

bool SntpClient::GetSNTP()
{
    Answered = false;
    LastCheck = SntpReplyCheck::TooShort;
    const QString host = TargetHost.trimmed();
    if (host.isEmpty())
        return false;

    QUdpSocket socket;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool finished = false;
    bool accepted = false;
    NtpTimestamp sent = 0;
    qint64 t1 = 0;
    SntpReply reply;
    auto finish = [&] {
        finished = true;
        timer.stop();
        loop.quit();
    };
    QObject::connect(&timer, &QTimer::timeout, &loop, finish);
    QObject::connect(&socket, &QAbstractSocket::errorOccurred, &loop, finish);
    QObject::connect(&socket, &QUdpSocket::connected, &loop, [&] {
        t1 = ClockUtcMs();
        // The lowest bits of the fraction, far below a millisecond, are
        // random, so that a forged answer cannot guess the stamp it must echo.
        sent = NtpFromUnixMs(t1) ^ (QRandomGenerator::global()->generate() & 0xFFFFu);
        const auto request = MakeSntpRequest(sent);
        if (socket.write(reinterpret_cast<const char*>(request.data()), qint64(request.size())) !=
            qint64(request.size()))
            finish();
    });
    QObject::connect(&socket, &QUdpSocket::readyRead, &loop, [&] {
        // The socket is connected: only the server's datagrams arrive. The
        // first one decides; a reply that fails a check is never used.
        while (!finished && socket.hasPendingDatagrams()) {
            const QNetworkDatagram datagram = socket.receiveDatagram(1024);
            if (!datagram.isValid())
                continue;
            Answered = true;
            const QByteArray bytes = datagram.data();
            LastCheck = CheckSntpReply(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                       std::size_t(bytes.size()), sent, reply);
            accepted = LastCheck == SntpReplyCheck::Accepted;
            if (accepted) {
                const qint64 t4 = ClockUtcMs();
                const SntpMeasure m = MeasureSntp(double(t1) / 1000, NtpToUnixSeconds(reply.Receive),
                                                  NtpToUnixSeconds(reply.Transmit), double(t4) / 1000);
                NTPOffset = m.Offset;
                NTPDelay = m.Delay;
                NTPTime = QDateTime::fromMSecsSinceEpoch(qint64(std::llround(m.ServerUnixSeconds * 1000)),
                                                         Qt::UTC);
            }
            finish();
        }
    });
    timer.start(TimeoutMs);
    socket.connectToHost(host, TargetPort);
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();
    socket.abort();
    return accepted;
}

bool SntpClient::GetSNTPAndSet()
{
    OutOfRange = false;
    LastSet = ClockSetResult::Failed;
    if (!GetSNTP())
        return false;
    // How far our clock is off; a larger step is refused as a likely fault.
    if (std::fabs(NTPOffset) > MaxSyncDiff) {
        OutOfRange = true;
        return false;
    }
    ClockSetter* setter = services().clockSetter;
    if (setter == nullptr)
        return false;
    // Set from the clock's reading now, so the time the exchange took is kept.
    LastSet = setter->setUtcMs(ClockUtcMs() + qint64(std::llround(NTPOffset * 1000)));
    return LastSet == ClockSetResult::Set;
}

} // namespace qv
