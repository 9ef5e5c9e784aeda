#pragma once

#include <QPoint>

class QWidget;

namespace qv {

// A window moved by dragging its own surface with the left button. The press
// only arms the drag: the window moves once the pointer has gone the
// platform's drag distance with the button still held, so a click never
// moves it, and a pointer that moves with no button held ends the drag. The
// window manager moves the window when it can; else it follows the pointer.
// The button must still be down on the display (the platform's pointer
// service) when the move starts: a release made and not yet handled ends
// the drag instead, so that no move outlives the button.
// The desk clock's control panel drags with any button, so the buttons that
// drag are given with the press.
class WindowDrag {
public:
    // A press at `global` (a screen point) on the window's surface, of one of
    // the buttons that drag.
    void press(const QWidget& window, const QPoint& global, Qt::MouseButtons dragButtons = Qt::LeftButton);
    // A pointer move to `global`; true while the drag is armed or moving.
    bool move(QWidget& window, const QPoint& global, Qt::MouseButtons held);
    void release() { *this = WindowDrag(); }
    bool moving() const { return moving_; }
    // Moving, and by the window itself: the window manager could not move it.
    bool byHand() const { return moving_ && byHand_; }

private:
    bool dragButtonStillHeld() const;

    bool armed_ = false;
    bool moving_ = false;
    bool byHand_ = false;
    Qt::MouseButtons dragButtons_ = Qt::LeftButton;
    QPoint pressGlobal_;
    QPoint windowStart_;
};

} // namespace qv
