#include "platform/sntp_client.h"

#include <cmath>

#include <QEventLoop>
#include <QNetworkDatagram>
#include <QRandomGenerator>
#include <QTimer>
#include <QUdpSocket>

#include "platform/name_lookup.h"
#include "platform/services.h"

namespace qv {

namespace {

qint64 ClockUtcMs()
{
    return Now().toMSecsSinceEpoch();
}

QString SntpSecondsText(double Seconds)
{
    return QString::asprintf("%.3f", Seconds);
}

} // namespace

QString AutoSyncRefusalText(AutoSyncResult Result, double Offset, double MinSync, double MaxSync)
{
    switch (Result) {
    case AutoSyncResult::Set:
        return {};
    case AutoSyncResult::BelowMinimum:
        return QStringLiteral("Clock not set: offset ") + SntpSecondsText(Offset) + QStringLiteral(" s is below MinSync ")
               + SntpSecondsText(MinSync) + QStringLiteral(" s");
    case AutoSyncResult::BeyondMaximum:
        return QStringLiteral("Clock not set: offset ") + SntpSecondsText(Offset) + QStringLiteral(" s is beyond MaxSync ")
               + SntpSecondsText(MaxSync) + QStringLiteral(" s");
    case AutoSyncResult::Inconsistent:
        return QStringLiteral("Clock not set: the server's replies disagree");
    case AutoSyncResult::NoAnswer:
        return QStringLiteral("Clock not set: fewer than two accepted replies");
    case AutoSyncResult::SetFailed:
        return QStringLiteral("Clock not set: the system refused to change the time");
    }
    return {};
}

QString SntpFailureText(bool Answered, SntpReplyCheck Check)
{
    if (!Answered)
        return QStringLiteral("no answer");
    switch (Check) {
    case SntpReplyCheck::Accepted:
        return {};
    case SntpReplyCheck::TooShort:
        return QStringLiteral("reply too short");
    case SntpReplyCheck::NotSynchronised:
        return QStringLiteral("server not synchronised");
    case SntpReplyCheck::WrongVersion:
        return QStringLiteral("wrong protocol version");
    case SntpReplyCheck::NotServer:
        return QStringLiteral("not a server's reply");
    case SntpReplyCheck::KissOfDeath:
        return QStringLiteral("server refused the request");
    case SntpReplyCheck::BadStratum:
        return QStringLiteral("bad stratum");
    case SntpReplyCheck::WrongOriginate:
        return QStringLiteral("reply to another request");
    case SntpReplyCheck::NoTimes:
        return QStringLiteral("reply without times");
    }
    return QStringLiteral("refused reply");
}

SntpClient::SntpClient() = default;

SntpClient::~SntpClient() = default;

void SntpClient::Cancel()
{
    running_ = false;
    if (context_)
        context_.release()->deleteLater();  // a signal of its socket may be on the stack
}

void SntpClient::Query(std::function<void(bool)> Done)
{
    Cancel();
    Answered = false;
    LastCheck = SntpReplyCheck::TooShort;
    const QString host = TargetHost.trimmed();
    context_ = std::make_unique<QObject>();
    QObject* context = context_.get();
    running_ = true;
    if (host.isEmpty()) {
        QTimer::singleShot(0, context, [this, Done] {
            Cancel();
            Done(false);
        });
        return;
    }

    auto* socket = new QUdpSocket(context);
    auto* timer = new QTimer(context);
    timer->setSingleShot(true);
    struct Exchange {
        NtpTimestamp sent = 0;
        qint64 t1 = 0;
        bool finished = false;
    };
    auto exchange = std::make_shared<Exchange>();
    auto finish = [this, Done, exchange, context](bool accepted) {
        if (exchange->finished || context_.get() != context)
            return;
        exchange->finished = true;
        Cancel();
        Done(accepted);
    };
    QObject::connect(timer, &QTimer::timeout, context, [finish] { finish(false); });
    QObject::connect(socket, &QAbstractSocket::errorOccurred, context, [finish] { finish(false); });
    QObject::connect(socket, &QUdpSocket::connected, context, [socket, exchange, finish] {
        exchange->t1 = ClockUtcMs();
        // The lowest bits of the fraction, far below a millisecond, are
        // random, so that a forged answer cannot guess the stamp it must echo.
        exchange->sent = NtpFromUnixMs(exchange->t1) ^ (QRandomGenerator::global()->generate() & 0xFFFFu);
        const auto request = MakeSntpRequest(exchange->sent);
        if (socket->write(reinterpret_cast<const char*>(request.data()), qint64(request.size())) != qint64(request.size()))
            finish(false);
    });
    QObject::connect(socket, &QUdpSocket::readyRead, context, [this, socket, exchange, finish] {
        // The socket is connected: only the server's datagrams arrive. The
        // first one decides; a reply that fails a check is never used.
        while (!exchange->finished && socket->hasPendingDatagrams()) {
            const QNetworkDatagram datagram = socket->receiveDatagram(1024);
            if (!datagram.isValid())
                continue;
            Answered = true;
            const QByteArray bytes = datagram.data();
            SntpReply reply;
            LastCheck = CheckSntpReply(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                       std::size_t(bytes.size()), exchange->sent, reply);
            const bool accepted = LastCheck == SntpReplyCheck::Accepted;
            if (accepted) {
                const qint64 t4 = ClockUtcMs();
                const SntpMeasure m = MeasureSntp(double(exchange->t1) / 1000, NtpToUnixSeconds(reply.Receive),
                                                  NtpToUnixSeconds(reply.Transmit), double(t4) / 1000);
                NTPOffset = m.Offset;
                NTPDelay = m.Delay;
                NTPTime = QDateTime::fromMSecsSinceEpoch(qint64(std::llround(m.ServerUnixSeconds * 1000)), Qt::UTC);
            }
            finish(accepted);
        }
    });
    timer->start(TimeoutMs);
    // The server's name is looked up where nothing waits for it: a socket's
    // own lookup of a name that gets no answer holds up the program's end.
    LookUpName(host, context, [socket, finish, port = TargetPort](const QList<QHostAddress>& Addresses) {
        if (Addresses.isEmpty())
            finish(false);
        else
            socket->connectToHost(Addresses.first(), port);
    });
}

bool SntpClient::GetSNTP()
{
    QEventLoop loop;
    bool finished = false;
    bool accepted = false;
    Query([&](bool ok) {
        finished = true;
        accepted = ok;
        loop.quit();
    });
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return accepted;
}

bool SntpClient::SetClockBy(double Offset)
{
    LastSet = ClockSetResult::Failed;
    ClockSetter* setter = services().clockSetter;
    if (setter == nullptr)
        return false;
    // Set from the clock's reading now, so the time the exchange took is kept.
    LastSet = setter->setUtcMs(ClockUtcMs() + qint64(std::llround(Offset * 1000)));
    return LastSet == ClockSetResult::Set;
}

void SntpClient::SyncAutomatically(std::function<void(AutoSyncResult)> Done)
{
    AutoOffset = 0;
    Query([this, Done](bool first) {
        if (!first) {
            Done(AutoSyncResult::NoAnswer);
            return;
        }
        const double offset1 = NTPOffset;
        const double delay1 = NTPDelay;
        Query([this, Done, offset1, delay1](bool second) {
            if (!second) {
                Done(AutoSyncResult::NoAnswer);
                return;
            }
            // One reply may be forged or wrong: a second must tell the same.
            const double tolerance = ConsistentSeconds + (std::fabs(delay1) + std::fabs(NTPDelay)) / 2;
            AutoOffset = (offset1 + NTPOffset) / 2;
            if (!std::isfinite(AutoOffset) || std::fabs(offset1 - NTPOffset) > tolerance) {
                Done(AutoSyncResult::Inconsistent);
                return;
            }
            if (std::fabs(AutoOffset) < MinSyncDiff) {
                Done(AutoSyncResult::BelowMinimum);
                return;
            }
            if (std::fabs(AutoOffset) > MaxSyncDiff) {
                Done(AutoSyncResult::BeyondMaximum);
                return;
            }
            Done(SetClockBy(AutoOffset) ? AutoSyncResult::Set : AutoSyncResult::SetFailed);
        });
    });
}

} // namespace qv
