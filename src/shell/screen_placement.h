#pragma once

#include <QList>
#include <QRect>

// Window rectangles read from a store are placed on the screens that exist.
namespace qv {

// The rectangle stored as left, top, width and height (any values a store
// holds), placed on `screens`: at least 1 x 1 and no larger than the
// screen it goes to, on the screen its middle lies nearest to (the first
// screen as it comes), moved just enough to lie wholly within that screen.
// No screens: the rectangle within 0..16384 either way.
QRect PlacedOnScreens(long long left, long long top, long long width, long long height, const QList<QRect>& screens);
// The same on the available areas of the screens the desktop has now.
QRect PlacedOnDesktop(long long left, long long top, long long width, long long height);

} // namespace qv
