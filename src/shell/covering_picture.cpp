#include "shell/covering_picture.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

namespace qv {

void PagePictureLabel::paintEvent(QPaintEvent* event)
{
    const QPixmap picture = pixmap();
    const int m = margin();
    const QRect area = contentsRect().adjusted(m, m, -m, -m);
    // Anything but an opaque picture scaled to the label at one device
    // pixel a pixel is left to the label: a blend or a drawn frame must
    // come out exactly as it draws them.
    if (picture.isNull() || picture.hasAlphaChannel() || !hasScaledContents() || frameShape() != QFrame::NoFrame ||
        !isEnabled() || devicePixelRatio() != 1.0 || style() != QApplication::style() || area.isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    if (scaled_.isNull() || scaledFrom_ != picture.cacheKey() || scaledTo_ != area.size()) {
        scaled_ = QPixmap::fromImage(picture.toImage().scaled(area.size(), Qt::IgnoreAspectRatio,
                                                              Qt::SmoothTransformation));
        scaledFrom_ = picture.cacheKey();
        scaledTo_ = area.size();
    }
    // Each piece of the repainted region copied as a plain rectangle.
    QPainter painter(this);
    const int align = int(QStyle::visualAlignment(layoutDirection(), alignment()));
    for (const QRect& piece : event->region()) {
        painter.setClipRect(piece);
        style()->drawItemPixmap(&painter, area, align, scaled_);
    }
}

} // namespace qv
