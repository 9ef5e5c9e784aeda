// What the sky tabs' widget tests share: London with the summer hour of 2015 and a mouse
// press on a control.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "support/london_home.h"

namespace qv::test {

// A press of a mouse button on a widget, at a point of it.
inline void Press(QWidget* widget, Qt::MouseButton button, QPoint at = QPoint(2, 2))
{
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button, {});
    QApplication::sendEvent(widget, &press);
}

} // namespace qv::test
