#include "shell/tab_sheet.h"

#include <QPainter>
#include <QPalette>
#include <QShowEvent>

TTabSheet::TTabSheet(const QString& objectName, QWidget* parent)
    : QWidget(parent), SheetColor(palette().color(QPalette::Button))
{
    setObjectName(objectName);
}

void TTabSheet::paintEvent(QPaintEvent* event)
{
    if (SheetColor != palette().color(QPalette::Button)) {
        QPainter painter(this);
        painter.fillRect(rect(), SheetColor);
    }
    QWidget::paintEvent(event);
}

void TTabSheet::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        emit shown();
}
