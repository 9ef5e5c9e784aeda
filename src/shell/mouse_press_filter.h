#pragma once

#include <functional>
#include <utility>

#include <QEvent>
#include <QMouseEvent>
#include <QObject>

namespace qv {

// Hands every mouse press on the watched controls to a handler with the
// button pressed (the controls' "MouseDown" handlers), and lets the press
// go on to the control.
class MousePressFilter : public QObject {
public:
    MousePressFilter(QObject* parent, std::function<void(Qt::MouseButton)> pressed)
        : QObject(parent), pressed_(std::move(pressed))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            pressed_(static_cast<QMouseEvent*>(event)->button());
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(Qt::MouseButton)> pressed_;
};

// Installs a filter on the control that runs Pressed on its mouse presses.
inline void OnMousePress(QObject* control, std::function<void(Qt::MouseButton)> pressed)
{
    control->installEventFilter(new MousePressFilter(control, std::move(pressed)));
}

} // namespace qv
