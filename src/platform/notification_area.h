#pragma once

// The desktop's notification area, where the tray icon lives. A desktop may
// have none (a bare window manager), and a panel may come and go while the
// program runs.
namespace qv {

class NotificationArea {
public:
    virtual ~NotificationArea() = default;
    // Whether a notification area is there now; cheap enough to ask once a
    // minute.
    virtual bool available() const = 0;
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
};

} // namespace qv
