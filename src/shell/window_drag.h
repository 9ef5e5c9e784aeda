#pragma once

#include <QPoint>

class QWidget;

namespace qv {

// A window moved by dragging its own surface with the left button. The press
// only arms the drag: the window moves once the pointer has gone the
// platform's drag distance with the button still held, so a click never
// moves it, and a pointer that moves with no button held ends the drag. The
// window manager moves the window when it can; else it follows the pointer.
class WindowDrag {
public:
    // A left press at `global` (a screen point) on the window's surface.
    void press(const QWidget& window, const QPoint& global);
    // A pointer move to `global`; true while the drag is armed or moving.
    bool move(QWidget& window, const QPoint& global, Qt::MouseButtons held);
    void release() { *this = WindowDrag(); }
    bool moving() const { return moving_; }

private:
    bool armed_ = false;
    bool moving_ = false;
    bool byHand_ = false;
    QPoint pressGlobal_;
    QPoint windowStart_;
};

} // namespace qv
