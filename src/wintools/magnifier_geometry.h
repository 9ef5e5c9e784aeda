#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

// The magnifier's arithmetic: which part of the screen it shows and how it
// draws it, apart from the window.
namespace qv {

// The screen area shown for the pointer P in a picture of w x h pixels at
// the slider position p (zoom 2p): P widened by round(w / 4p) to each side
// and round(h / 4p) up and down (halves to even), then moved inside the
// screen, the horizontal correction first.
QRect MagnifierSourceRect(QPoint pointer, int width, int height, int position, QSize screen);

// Draws `source` (the screen area `sourceRect`) stretched over the whole of
// `picture`, pixel by pixel, and with `crosshair` two black lines through
// the pointer, each half the picture long.
void DrawMagnified(QImage& picture, const QImage& source, const QRect& sourceRect, QPoint pointer, int position,
                   bool crosshair);

} // namespace qv
