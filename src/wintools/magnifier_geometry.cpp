#include "wintools/magnifier_geometry.h"

#include <cmath>

#include <QPainter>

namespace qv {

QRect MagnifierSourceRect(QPoint pointer, int width, int height, int position, QSize screen)
{
    const int p = position < 1 ? 1 : position;
    // The default rounding mode rounds halves to even.
    const int dx = int(std::nearbyint(double(width) / (4.0 * p)));
    const int dy = int(std::nearbyint(double(height) / (4.0 * p)));
    int left = pointer.x() - dx;
    int right = pointer.x() + dx;
    int top = pointer.y() - dy;
    int bottom = pointer.y() + dy;
    if (left < 0) {
        right -= left;
        left = 0;
    }
    if (right > screen.width()) {
        left -= right - screen.width();
        right = screen.width();
    }
    if (top < 0) {
        bottom -= top;
        top = 0;
    }
    if (bottom > screen.height()) {
        top -= bottom - screen.height();
        bottom = screen.height();
    }
    return QRect(QPoint(left, top), QSize(right - left, bottom - top));
}

void DrawMagnified(QImage& picture, const QImage& source, const QRect& sourceRect, QPoint pointer, int position,
                   bool crosshair)
{
    if (picture.isNull())
        return;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (source.isNull())
        painter.fillRect(picture.rect(), Qt::white);
    else
        painter.drawImage(picture.rect(), source, source.rect());
    if (!crosshair)
        return;
    const int w = picture.width();
    const int h = picture.height();
    const int x0 = (pointer.x() - sourceRect.left()) * 2 * position;
    const int y0 = (pointer.y() - sourceRect.top()) * 2 * position;
    // Each line leaves out its end point.
    painter.setPen(QPen(Qt::black, 0));
    painter.drawLine(x0 - w / 4, y0, x0 + w / 4 - 1, y0);
    painter.drawLine(x0, y0 - h / 4, x0, y0 + h / 4 - 1);
}

} // namespace qv
