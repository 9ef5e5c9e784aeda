#pragma once

#include <utility>

#include <QByteArray>

// The icons the desktop draws, hidden or shown as a whole.
namespace qv {

class DesktopIcons {
public:
    virtual ~DesktopIcons() = default;
    // Hides or shows the desktop's icons. False when the desktop has no
    // icons that can be hidden so (no X display, a Wayland session, a
    // desktop that draws none): nothing is changed then.
    virtual bool setHidden(bool hidden) = 0;
};

// On an X display the desktops that draw icons (xfdesktop, pcmanfm, caja,
// nemo and the others) draw them, with the wallpaper, in a window of type
// _NET_WM_WINDOW_TYPE_DESKTOP. Hiding unmaps that window; showing maps it
// again, only a window this program unmapped (in this run or an earlier
// one): a desktop's shown windows, and one another program hid on purpose,
// are left alone. The display is the one the program runs on (only when that
// is an X display), or the one named.
class X11DesktopIcons : public DesktopIcons {
public:
    explicit X11DesktopIcons(QByteArray display = {}) : display_(std::move(display)) {}
    bool setHidden(bool hidden) override;

private:
    QByteArray display_;
};

} // namespace qv
