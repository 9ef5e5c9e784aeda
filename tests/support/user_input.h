// The user's mouse and keys on a control, as the window system hands them
// to the program: sent to the control under the pointer or with the focus,
// and passed on to its parents when it ignores them.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace qv::test {

// A mouse event of `type` at a point of `widget`, with the buttons then held.
inline void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A press of a mouse button on a widget, at a point of it.
inline void Press(QWidget* widget, Qt::MouseButton button, QPoint at = QPoint(2, 2))
{
    SendMouse(widget, QEvent::MouseButtonPress, at, button, button);
}

// A press and release of a mouse button at a point of a widget, given to
// the control there that takes the mouse (the widget itself or a child).
inline void Click(QWidget* widget, Qt::MouseButton button, QPoint at)
{
    QWidget* under = widget->childAt(at);
    QWidget* target = under ? under : widget;
    const QPoint local = target->mapFrom(widget, at);
    Press(target, button, local);
    SendMouse(target, QEvent::MouseButtonRelease, local, button, Qt::NoButton);
}

// A key pressed and released on a widget; `text` is what it types (Tab
// types "\t").
inline void KeyClick(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

} // namespace qv::test
