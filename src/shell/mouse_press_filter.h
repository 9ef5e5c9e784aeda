#pragma once

// Hands the mouse presses on a control to a handler of the form (the
// controls' MouseDown events); the press still reaches the control.

#include <functional>
#include <utility>

#include <QEvent>
#include <QMouseEvent>
#include <QObject>

namespace qv {

class MousePressFilter : public QObject {
public:
    using Handler = std::function<void(const QMouseEvent&)>;

    // `keepRight`: a right-button press ends at the control (a button
    // ignores it, and it would otherwise reach the page under the button as
    // the page's own press).
    MousePressFilter(QObject* watched, Handler pressed, bool keepRight = false)
        : QObject(watched), pressed_(std::move(pressed)), keepRight_(keepRight)
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* press = static_cast<QMouseEvent*>(event);
            pressed_(*press);
            if (keepRight_ && press->button() == Qt::RightButton) {
                press->accept();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Handler pressed_;
    bool keepRight_;
};

// Runs Pressed with the button of every mouse press on the control.
inline void OnMousePress(QObject* control, std::function<void(Qt::MouseButton)> pressed)
{
    new MousePressFilter(control, [pressed = std::move(pressed)](const QMouseEvent& press) { pressed(press.button()); });
}

// The same for a control whose right button has a command of its own: the
// right press goes no further than the control.
inline void OnMousePressKeepingRight(QObject* control, std::function<void(Qt::MouseButton)> pressed)
{
    new MousePressFilter(
        control, [pressed = std::move(pressed)](const QMouseEvent& press) { pressed(press.button()); }, true);
}

} // namespace qv
