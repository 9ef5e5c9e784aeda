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

    MousePressFilter(QObject* watched, Handler pressed) : QObject(watched), pressed_(std::move(pressed))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            pressed_(*static_cast<QMouseEvent*>(event));
        return QObject::eventFilter(watched, event);
    }

private:
    Handler pressed_;
};

// Runs Pressed with the button of every mouse press on the control.
inline void OnMousePress(QObject* control, std::function<void(Qt::MouseButton)> pressed)
{
    new MousePressFilter(control, [pressed = std::move(pressed)](const QMouseEvent& press) { pressed(press.button()); });
}

} // namespace qv
