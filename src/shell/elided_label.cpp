#include "shell/elided_label.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

namespace qv {

void ElidedLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        measured_ = false;
    QLabel::changeEvent(event);
}

void ElidedLabel::paintEvent(QPaintEvent* event)
{
    const int m = margin();
    const QRect area = contentsRect().adjusted(m, m, -m, -m);
    const QString whole = text();
    if (wordWrap() || textFormat() == Qt::RichText || whole.contains(u'\n')) {
        QLabel::paintEvent(event);
        return;
    }
    if (!measured_ || measuredWidth_ != area.width() || measuredText_ != whole) {
        const QFontMetrics metrics(font());
        // A text whose every character could be the font's widest fits
        // without being measured: most texts of a line fit that way.
        fits_ = qint64(whole.size()) * metrics.maxWidth() <= area.width() ||
                metrics.horizontalAdvance(whole) <= area.width();
        elided_ = fits_ ? QString() : metrics.elidedText(whole, Qt::ElideRight, area.width());
        measuredText_ = whole;
        measuredWidth_ = area.width();
        measured_ = true;
    }
    if (fits_) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, area, int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                          isEnabled(), elided_, foregroundRole());
}

} // namespace qv
