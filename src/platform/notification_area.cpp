#include "platform/notification_area.h"

#include <QSystemTrayIcon>

namespace qv {

bool DesktopNotificationArea::available() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void NotificationArea::place(QSystemTrayIcon& Icon)
{
    // Showing it again registers it with the area that is there now.
    Icon.hide();
    Icon.show();
}

void FakeNotificationArea::place(QSystemTrayIcon& Icon)
{
    placed.append(Icon.objectName());
    Icon.show();
}

} // namespace qv
