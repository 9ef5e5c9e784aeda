#pragma once

// Small controls the calendar pages make alike: named labels, the date
// step buttons and the month menu's picture.

#include <QColor>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace qv {

inline QLabel* MakeNamedLabel(QWidget* parent, const QString& name, const QRect& geometry, Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(alignment);
    return label;
}

inline QToolButton* MakeStepButton(QWidget* parent, const char* name, const char* caption, const QRect& geometry)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QString::fromLatin1(caption));
    button->setGeometry(geometry);
    return button;
}

// The month menu's picture (18 x 18): a small leaf of a wall calendar.
inline QPixmap MonthMenuPicture()
{
    QPixmap picture(18, 18);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.setBrush(Qt::white);
    painter.drawRect(1, 2, 15, 14);
    painter.fillRect(2, 3, 14, 4, QColor(0x00, 0x00, 0x80));
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            painter.fillRect(4 + 4 * column, 9 + 3 * row, 2, 2, QColor(0x40, 0x40, 0x40));
    return picture;
}

} // namespace qv
