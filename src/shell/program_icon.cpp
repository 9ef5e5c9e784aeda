#include "shell/program_icon.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>

#include "shell/deferred_icon.h"

namespace qv {

namespace {

// An icon of a size: a disc of the ground colour, and what Paint draws on it.
template <typename Paint>
QPixmap DiscIcon(int size, const QColor& ground, Paint&& paint)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(0.5, 0.5, size - 1.0, size - 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    p.drawEllipse(disc);
    paint(p, disc);
    return pixmap;
}

QPixmap IconPixmap(int size)
{
    return DiscIcon(size, QColor(0, 0, 85), [size](QPainter& p, const QRectF&) {
        // The crescent: a lit disc with a second disc taken out of it.
        const double r = size * 0.34;
        const QPointF c(size * 0.5, size * 0.5);
        QPainterPath lit;
        lit.addEllipse(c, r, r);
        QPainterPath shade;
        shade.addEllipse(c + QPointF(r * 0.55, -r * 0.2), r, r);
        p.setBrush(QColor(255, 236, 150));
        p.drawPath(lit.subtracted(shade));
    });
}

// The sun: a yellow disc on a day-blue ground; at twilight the sun sits
// half below an orange horizon.
QPixmap SunPixmap(int size, bool twilight)
{
    const QColor ground = twilight ? QColor(60, 40, 110) : QColor(70, 150, 230);
    return DiscIcon(size, ground, [size, twilight](QPainter& p, const QRectF& disc) {
        const double r = size * 0.3;
        const QPointF c(size * 0.5, twilight ? size * 0.62 : size * 0.5);
        p.setBrush(twilight ? QColor(255, 160, 40) : QColor(255, 220, 40));
        p.drawEllipse(c, r, r);
        if (twilight) {
            QPainterPath ground;
            ground.addEllipse(disc);
            QPainterPath below;
            below.addRect(QRectF(0, size * 0.62, size, size));
            p.setBrush(QColor(30, 20, 60));
            p.drawPath(ground.intersected(below));
        }
    });
}

// The web icon shown while the program works online: a globe with its
// meridians and parallels.
QPixmap WebPixmap(int size)
{
    return DiscIcon(size, QColor(40, 110, 210), [size](QPainter& p, const QRectF& disc) {
        p.setPen(QPen(QColor(230, 240, 255), std::max(1.0, size / 16.0)));
        p.setBrush(Qt::NoBrush);
        const QPointF c = disc.center();
        const double r = disc.width() / 2;
        p.drawEllipse(c, r * 0.45, r);
        p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
        p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
        for (double f : {-0.55, 0.55}) {
            const double half = r * std::sqrt(1 - f * f);
            p.drawLine(QPointF(c.x() - half, c.y() + f * r), QPointF(c.x() + half, c.y() + f * r));
        }
    });
}

QIcon IconAtSizes(QPixmap (*draw)(int))
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64})
        icon.addPixmap(draw(size));
    return icon;
}

} // namespace

QIcon TrayStateIcon(const QString& Name)
{
    static const QIcon day = IconAtSizes([](int size) { return SunPixmap(size, false); });
    static const QIcon twilight = IconAtSizes([](int size) { return SunPixmap(size, true); });
    if (Name == QLatin1String("PQVDAY") || Name == QLatin1String("ZDAY"))
        return day;
    if (Name == QLatin1String("PQVTWI") || Name == QLatin1String("ZTWI"))
        return twilight;
    if (Name == QLatin1String("WEBICON")) {
        static const QIcon web = IconAtSizes(WebPixmap);
        return web;
    }
    return ProgramIcon();
}

QIcon ProgramIcon()
{
    static const QIcon icon = IconAtSizes(IconPixmap);
    return icon;
}

QIcon StyleIcon(QStyle::StandardPixmap Picture)
{
    return StyleIcon(*QApplication::style(), Picture);
}

QIcon StyleIcon(const QStyle& Style, QStyle::StandardPixmap Picture)
{
    // A style deleted leaves the pointer null, so a new one at its address
    // is never taken for it.
    static QPointer<const QStyle> readFrom;
    static QHash<int, QIcon> icons;
    if (readFrom != &Style) {
        icons.clear();
        readFrom = &Style;
    }
    auto it = icons.find(int(Picture));
    if (it == icons.end())
        // Read when first drawn or measured (the style reads and decodes the
        // picture's files at every size it has): an icon on a page never
        // shown costs nothing.
        it = icons.insert(int(Picture), DeferredIcon([style = QPointer<const QStyle>(&Style), Picture] {
                              return style ? style->standardIcon(Picture) : QIcon();
                          }));
    return *it;
}

} // namespace qv
