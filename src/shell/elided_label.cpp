#include "shell/elided_label.h"

#include <QPainter>
#include <QStyle>

namespace qv {

void ElidedLabel::paintEvent(QPaintEvent* event)
{
    const int m = margin();
    const QRect area = contentsRect().adjusted(m, m, -m, -m);
    const QFontMetrics metrics(font());
    const QString whole = text();
    if (wordWrap() || textFormat() == Qt::RichText || whole.contains(u'\n') ||
        metrics.horizontalAdvance(whole) <= area.width()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, area, int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                          isEnabled(), metrics.elidedText(whole, Qt::ElideRight, area.width()), foregroundRole());
}

} // namespace qv
