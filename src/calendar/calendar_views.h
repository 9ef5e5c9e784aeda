#pragma once

// What the main window keeps for the Calendar tab's side panel: the labels
// of the two mini calendars and what they were last built for.

#include <array>
#include <string>

#include "calendar/mini_calendar.h"
#include "core/month_grid.h"

class QLabel;

namespace qv {

// The years the diaries cover.
constexpr bool IsDiaryYear(int year)
{
    return year >= 2000 && year <= 2020;
}

// Where the side panel's views stand on the Calendar tab.
inline constexpr int SidePanelLeft = 285;
inline constexpr int SidePanelTop = 246;

struct MiniCalendarLabels {
    QLabel* Title = nullptr;
    std::array<QLabel*, 7> Headers{};
    std::array<QLabel*, 6> WeekNumbers{};
    std::array<QLabel*, MonthGridCells> Cells{};  // in row order
};

// The mini calendars are rebuilt at every refresh of the selected date; a
// build for the months and week start already shown changes nothing. Out of
// view only their grids (which the reports print) are made, once for each
// months and week start.
struct MiniCalendarBuild {
    bool Built = false;
    MiniMonths Months;
    bool WeekStartsSunday = false;
    bool GridsBuilt = false;
    MiniMonths GridMonths;
    bool GridsWeekStartsSunday = false;
    bool HeadersBuilt = false;
    bool HeadersWeekStartsSunday = false;
    bool LanguageKnown = false;
    std::string Language;  // English name of the desktop language
};

} // namespace qv
