#pragma once

// What the main window keeps for the Mini tab: the controls the page adds
// around its grid panel, and the Julian view's grid and clicked cell.

#include <array>

#include "core/month_grid.h"

class QLabel;
class QString;
class QLineEdit;
class QToolButton;
class QWidget;

namespace qv {

// The Julian view shows the years 1 to 1752.
inline constexpr int JulianViewFirstYear = 1;
inline constexpr int JulianViewLastYear = 1752;

// The Julian month box takes the digits typed up to the first other
// character (0 when there are none; a leading minus makes the number
// negative).
int JulianYearFromText(const QString& Text);

// The height of a row of the Mini grid, its day and week-number labels.
inline constexpr int MiniGridRowHeight = 20;

// The tops of the calendar group and of the Julian month and year panels,
// with the toolbar shown or hidden. The group has no frame to hide, so it
// starts at the page's top without the toolbar and right under it with it.
inline constexpr int MiniGroupTopWithToolbar = 30;
inline constexpr int MiniGroupTopWithoutToolbar = 0;
inline constexpr int MiniJulianPanelsTopWithToolbar = 54;
inline constexpr int MiniJulianPanelsTopWithoutToolbar = 24;

struct MiniTabControls {
    QWidget* Panel5 = nullptr;   // title line
    QLabel* Label447 = nullptr;  // today's date and time, by the heartbeat
    QWidget* Panel9 = nullptr;   // the step buttons and the picker
    QToolButton* SpeedButton23 = nullptr;  // "-Y"
    QToolButton* SpeedButton29 = nullptr;  // "-M"
    QToolButton* SpeedButton30 = nullptr;  // "-D"
    QToolButton* SpeedButton31 = nullptr;  // "+D"
    QToolButton* SpeedButton32 = nullptr;  // "+M"
    QToolButton* SpeedButton33 = nullptr;  // "+Y"
    QLabel* Image5 = nullptr;              // opens the month menu
    std::array<QLabel*, MonthGridCells> Cells{};  // Label377 .. Label424, in row order
    std::array<QLabel*, 6> WeekNumbers{};         // Label426 .. Label431
    QWidget* Panel7 = nullptr;   // the sun line
    QLabel* Label448 = nullptr;
    QWidget* Panel10 = nullptr;  // the moon line
    QLabel* Label446 = nullptr;
    QWidget* ToolBar2 = nullptr;        // on Panel11
    QToolButton* ToolButton9 = nullptr;  // the Julian view, a check button
    QToolButton* ToolButton12 = nullptr;
    QWidget* Panel33 = nullptr;  // the Julian month's name
    QLabel* JulLabel = nullptr;
    QWidget* Panel34 = nullptr;  // the Julian year
    QLineEdit* JulYearEdit2 = nullptr;

    MonthGrid JulianMonthGrid{};
    int JulianSelectedCell = 0;  // 0: none clicked yet
};

} // namespace qv
