#pragma once

#include <array>

#include <QLabel>

#include "calendar/label_colour.h"
#include "core/month_grid.h"

namespace qv {

// A widget's own cursor, set only when it has not that shape already: the
// grids are shown again at every date.
inline void SetCursorShape(QWidget* widget, Qt::CursorShape shape)
{
    if (widget->testAttribute(Qt::WA_SetCursor) && widget->cursor().shape() == shape)
        return;
    widget->setCursor(shape);
}

// The day cells of a month grid in their labels: the day, its colour, and
// the hand over the days that can be chosen.
inline void ShowMonthGridCells(const std::array<QLabel*, MonthGridCells>& labels, const MonthGrid& cells)
{
    for (int n = 0; n < MonthGridCells; ++n) {
        QLabel* label = labels[std::size_t(n)];
        const MonthCell& cell = cells[std::size_t(n)];
        const QString caption = QString::fromStdString(cell.Caption);
        if (label->text() != caption)
            label->setText(caption);
        SetLabelTextColour(label, cell.FontColour);
        SetCursorShape(label, cell.FontColour == CellColourOtherMonth ? Qt::ArrowCursor : Qt::PointingHandCursor);
    }
}

} // namespace qv
