#include "support/sntp_responder.h"

#include <QNetworkDatagram>
#include <QTimer>

#include "platform/sntp_packet.h"

namespace qv::test {

namespace {

void PutStamp(QByteArray& packet, int at, quint64 stamp)
{
    for (int i = 0; i < 8; ++i)
        packet[at + i] = char(quint8(stamp >> (56 - 8 * i)));
}

} // namespace

SntpResponder::SntpResponder(Answer answer_) : answer(answer_)
{
    socket_.bind(QHostAddress::LocalHost, 0);
    connect(&socket_, &QUdpSocket::readyRead, this, &SntpResponder::onReadyRead);
}

QByteArray SntpResponder::replyTo(const QByteArray& request, qint64 stepMs) const
{
    QByteArray packet(int(SntpPacketSize), '\0');
    if (answer == Answer::Garbage) {
        // Leap 1, version 3, mode 2 (a symmetric peer), then noise.
        packet.fill(char(0x5A));
        return packet;
    }
    const int stratum = answer == Answer::KissOfDeath ? 0 : 2;
    packet[0] = char((0 << 6) | (4 << 3) | 4);
    packet[1] = char(stratum);
    packet[2] = char(6);
    packet[3] = char(-20);
    if (answer == Answer::KissOfDeath)
        packet.replace(12, 4, "RATE");
    quint64 originate = 0;
    for (int i = 0; i < 8 && request.size() >= 48; ++i)
        originate = (originate << 8) | quint8(request[40 + i]);
    if (answer == Answer::WrongOriginate)
        originate ^= 0x0000000100000000ULL;
    const quint64 now = NtpFromUnixMs(ServerTimeUtc.toMSecsSinceEpoch() + stepMs);
    PutStamp(packet, 16, now);        // reference
    PutStamp(packet, 24, originate);  // the client's transmit stamp
    PutStamp(packet, 32, now);        // receive
    PutStamp(packet, 40, now);        // transmit
    if (answer == Answer::Truncated)
        packet.truncate(40);
    return packet;
}

void SntpResponder::onReadyRead()
{
    while (socket_.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket_.receiveDatagram();
        const int k = requests++;
        lastRequest = datagram.data();
        if (answer == Answer::Silent || (!StepsMs.isEmpty() && k >= StepsMs.size()))
            continue;
        const QByteArray reply = replyTo(datagram.data(), StepsMs.isEmpty() ? 0 : StepsMs[k]);
        const QHostAddress to = datagram.senderAddress();
        const quint16 port = quint16(datagram.senderPort());
        if (answer == Answer::Late)
            QTimer::singleShot(LateMs, this, [this, reply, to, port] { socket_.writeDatagram(reply, to, port); });
        else
            socket_.writeDatagram(reply, to, port);
    }
}

} // namespace qv::test
