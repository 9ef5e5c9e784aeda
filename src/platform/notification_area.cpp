#include "platform/notification_area.h"

#include <QSystemTrayIcon>

namespace qv {

bool DesktopNotificationArea::available() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

} // namespace qv
