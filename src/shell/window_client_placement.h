#pragma once

#include <QPoint>

class QWidget;

namespace qv {

// Places a top-level window by the top-left corner of its client area. The
// start's placement and the pages' centring use it alike, so a page change
// leaves the window where the start put it. A position given before the
// window manager has framed the window cannot count a frame whose size is
// not known yet, and a frame-inclusive one makes X keep the window's gravity
// at its frame, under which the first resize while the frame's extents are
// being re-read moves the window by its title bar.
void PlaceClientArea(QWidget& Window, const QPoint& TopLeft);

} // namespace qv
