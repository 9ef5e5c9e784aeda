#include "shell/window_drag.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include "platform/services.h"

namespace qv {

void WindowDrag::press(const QWidget& window, const QPoint& global, Qt::MouseButtons dragButtons)
{
    release();
    armed_ = true;
    dragButtons_ = dragButtons;
    pressGlobal_ = global;
    windowStart_ = window.pos();
}

bool WindowDrag::dragButtonStillHeld() const
{
    const Pointer* pointer = services().pointer;
    const std::optional<Qt::MouseButtons> held = pointer ? pointer->heldButtons() : std::nullopt;
    return !held || (*held & dragButtons_);
}

bool WindowDrag::move(QWidget& window, const QPoint& global, Qt::MouseButtons held)
{
    if (!armed_)
        return false;
    // The release went elsewhere (to the window manager's move, say).
    if (!(held & dragButtons_)) {
        release();
        return false;
    }
    if (!moving_) {
        if ((global - pressGlobal_).manhattanLength() < QApplication::startDragDistance())
            return true;
        // The event says the button was held when the pointer moved; it may
        // have been let go since, its release not yet handled. A window
        // manager's move started then would wait for a release that has been
        // made, the window following the pointer until the next click.
        if (!dragButtonStillHeld()) {
            release();
            return false;
        }
        moving_ = true;
        QWindow* handle = window.windowHandle();
        byHand_ = !(handle && handle->startSystemMove());
    }
    if (byHand_)
        window.move(windowStart_ + global - pressGlobal_);
    return true;
}

} // namespace qv
