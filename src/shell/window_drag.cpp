#include "shell/window_drag.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace qv {

void WindowDrag::press(const QWidget& window, const QPoint& global, Qt::MouseButtons dragButtons)
{
    release();
    armed_ = true;
    dragButtons_ = dragButtons;
    pressGlobal_ = global;
    windowStart_ = window.pos();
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
        moving_ = true;
        QWindow* handle = window.windowHandle();
        byHand_ = !(handle && handle->startSystemMove());
    }
    if (byHand_)
        window.move(windowStart_ + global - pressGlobal_);
    return true;
}

} // namespace qv
