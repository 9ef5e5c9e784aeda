#pragma once

#include <QLabel>
#include <QPixmap>

namespace qv {

// Shows a page's picture on its label, which scales it to its whole area.
// An opaque picture that covers the label is marked so: a repaint of the
// picture (a new month) then paints nothing of the page and window beneath
// it, which it would hide anyway.
inline void ShowCoveringPicture(QLabel* Label, const QPixmap& Picture)
{
    Label->setPixmap(Picture);
    Label->setAttribute(Qt::WA_OpaquePaintEvent, !Picture.isNull() && !Picture.hasAlphaChannel() &&
                                                     Label->hasScaledContents() && Label->contentsRect() == Label->rect());
}

} // namespace qv
