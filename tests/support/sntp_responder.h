#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHostAddress>
#include <QList>
#include <QUdpSocket>

namespace qv::test {

// A small SNTP server on 127.0.0.1 (a free port) that answers each request
// in the way it is told: correctly, too late, or with a reply that a client
// must refuse.
class SntpResponder : public QObject {
public:
    enum class Answer {
        Correct,         // version 4, mode 4, stratum 2, our originate
        Late,            // correct, but only after LateMs
        WrongOriginate,  // a stamp that is not the one sent
        KissOfDeath,     // stratum 0
        Truncated,       // the first 40 bytes of a correct reply
        Garbage,         // 48 bytes that are no reply
        Silent,          // no answer at all
    };

    // Every answer a client must refuse.
    static constexpr Answer Rejected[] = {Answer::Late, Answer::WrongOriginate, Answer::KissOfDeath,
                                          Answer::Truncated, Answer::Garbage};

    explicit SntpResponder(Answer answer = Answer::Correct);
    quint16 port() const { return socket_.localPort(); }

    Answer answer;
    // The server's clock: both its receive and its transmit time.
    QDateTime ServerTimeUtc = QDateTime(QDate(2015, 6, 1), QTime(11, 0), Qt::UTC);
    int LateMs = 800;
    // When not empty: request k is answered with the server's clock
    // ServerTimeUtc + StepsMs[k], and a request beyond the list not at all.
    QList<qint64> StepsMs;
    int requests = 0;            // requests received
    QByteArray lastRequest;

private:
    void onReadyRead();
    QByteArray replyTo(const QByteArray& request, qint64 stepMs) const;

    QUdpSocket socket_;
};

} // namespace qv::test
