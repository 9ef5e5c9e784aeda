#pragma once

// The desktop's notification area, where the tray icon lives. A desktop may
// have none (a bare window manager), and a panel may come and go while the
// program runs.
#include <QStringList>

class QSystemTrayIcon;

namespace qv {

class NotificationArea {
public:
    virtual ~NotificationArea() = default;
    // Whether a notification area is there now; cheap enough to ask once a
    // minute.
    virtual bool available() const = 0;
    // Puts an icon shown before the area appeared into the area now there.
    virtual void place(QSystemTrayIcon& Icon);
};

// The display's notification area as Qt's tray icon support sees it.
class DesktopNotificationArea : public NotificationArea {
public:
    bool available() const override;
};

// A notification area a test puts there or takes away.
class FakeNotificationArea : public NotificationArea {
public:
    bool present = false;
    bool available() const override { return present; }
    // The names of the icons placed, in order; each is shown as well.
    QStringList placed;
    void place(QSystemTrayIcon& Icon) override;
};

} // namespace qv
