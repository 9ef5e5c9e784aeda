#include "platform/screen_saver_inhibit.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

namespace qv {
namespace {

const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
constexpr int kCallTimeoutMs = 2000;

} // namespace

ScreenSaverInhibitor& ScreenSaverInhibitor::instance()
{
    static ScreenSaverInhibitor inhibitor;
    return inhibitor;
}

bool ScreenSaverInhibitor::inhibit(const QString& Reason)
{
    if (cookie_ != 0)
        return true;
    QDBusConnection bus = connection_.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(connection_);
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(kService).value())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Inhibit"));
    call << QStringLiteral("QV2015") << Reason;
    const QDBusReply<quint32> reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
    if (!reply.isValid() || reply.value() == 0)
        return false;
    cookie_ = reply.value();
    return true;
}

void ScreenSaverInhibitor::release()
{
    if (cookie_ == 0)
        return;
    QDBusConnection bus = connection_.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(connection_);
    if (bus.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("UnInhibit"));
        call << cookie_;
        bus.call(call, QDBus::Block, kCallTimeoutMs);
    }
    cookie_ = 0;
}

} // namespace qv
