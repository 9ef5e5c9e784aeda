#pragma once

// The 42-cell month grid every month view draws from: six weeks of seven
// days in row order, each cell with its text, font colour, month name and
// year, plus the six week numbers kept beside the grid.

#include <array>
#include <cstdint>
#include <string>

#include "core/calendar.h"
#include "core/date_texts.h"

namespace qv {

// Font colours of the cells, as $00BBGGRR values.
inline constexpr std::uint32_t CellColourOrdinary = 0x000000;
inline constexpr std::uint32_t CellColourWeekend = 0x0000FF;       // red
// A neighbouring month's day: a grey, plainly dimmer than the month's own
// black days, that reads at 6.3:1 on white and so at 3:1 or more on every
// ground a grid stands on (the light grid panels over the month picture, the
// Options page, today's yellow), also in the small mini calendars' digits.
inline constexpr std::uint32_t CellColourOtherMonth = 0x606060;
inline constexpr std::uint32_t CellColourSelected = 0xFFFFFF;      // white on the navy marker
inline constexpr std::uint32_t CellColourSelectedToday = 0x800000; // navy on the yellow marker

struct MonthCell {
    std::string Caption;             // the day number, "1" .. "31"
    std::uint32_t FontColour = CellColourOrdinary;
    std::string MonthName;           // the long name of the cell's own month
    std::string Year;                // the cell's own year
};

inline constexpr int MonthGridCells = 42;
// Cell c (1..42) is element c - 1.
using MonthGrid = std::array<MonthCell, MonthGridCells>;

// What the grid of the selected month is built from.
struct MonthGridRequest {
    int Year = 2000;
    int Month = 1;
    int Day = 1;                // 0: no day is selected (the markers then mean nothing)
    bool WeekStartsSunday = false;
    int LargeCalendarFont = 0; // 0 or 1, pixels added to the marker tops
    int TodayYear = 0;
    int TodayMonth = 0;
    int TodayDay = 0;
    bool CellNames = true;      // false leaves MonthName and Year of every cell empty
};

struct MarkerPosition {
    int Left = 0;
    int Top = 0;
};

// Where the fill puts the selected-day and today markers, and the layout it used.
struct MonthGridMarks {
    int WeekdayOfFirst = 0;   // of the grid's month, 0 = Monday
    int LeadingCells = 0;     // cells of the previous month before the 1st
    int DaysInMonth = 0;
    int SelectedCell = 1;     // 1..42
    int SelectedWeekday = 0;  // 0 = Monday
    MarkerPosition CalendarMarker; // Calendar tab (Shape9, and Shape10 when moved)
    MarkerPosition MiniMarker;     // Mini tab grid (Shape46, and Shape44 when moved)
    bool MoveTodayMarkers = false; // the selected date is today
    // Shown only while the grid shows today's month of today's year: the same
    // month of another year has no today, and the marker would stand on a day
    // that is not today (or under the selected day's white number).
    bool TodayMarkersVisible = false;
};

// Cells of the previous month before the 1st: the weekday of the 1st (0 =
// Monday) when the week starts on Monday, one more when it starts on Sunday
// (so a month starting on a Sunday begins in row 2).
int LeadingCellCount(int WeekdayOfFirst, bool WeekStartsSunday);

// Fills all four fields of every cell of Grid and the week numbers for the
// month of the request, colours weekends, neighbouring-month days, the
// selected day and today, and works out the marker positions. Follows the
// calendar mode of the calendar unit.
void FillMonthGrid(const MonthGridRequest& Request, const LocaleNames& Locale, MonthGrid& Grid,
                   WeekNumberRows& WeekNumbers, MonthGridMarks& Marks);

} // namespace qv
