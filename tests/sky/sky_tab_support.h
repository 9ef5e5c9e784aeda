// What the sky tabs' widget tests share: London with the summer hour of 2015 and a mouse
// press on a control.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "core/home_state.h"

namespace qv::test {

// London with the summer hour of 2015 (29 March to 25 October, switching at 01:00 GMT) and the
// 24-hour clock.
inline HomeState LondonWithSummerTime()
{
    HomeState home;
    home.HomeLatitude = 51.5074;
    home.HomeLongitude = 0.1278;
    home.HomeUtcOffset = 0;
    home.HomeDaylightType = 0;
    home.HomeDstStartDay = 88;
    home.HomeDstEndDay = 298;
    home.HomeDstStartHour = 1;
    home.HomeDstEndHour = 1;
    home.Use24HourClock = true;
    return home;
}

// A press of a mouse button on a widget, at a point of it.
inline void Press(QWidget* widget, Qt::MouseButton button, QPoint at = QPoint(2, 2))
{
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button, {});
    QApplication::sendEvent(widget, &press);
}

} // namespace qv::test
