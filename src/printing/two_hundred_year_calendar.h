#pragma once

#include <array>

#include "printing/report_run.h"

// The "200 Year Calendar": a perpetual calendar for 1889 to 2102 on one
// page. Seven month patterns "A" to "G" (a 31-day month beginning on Monday
// .. Sunday), a table of the years in 14 columns (the weekday of 1 January,
// common then leap) and a table that gives, for each month and column, the
// letter of the pattern the month follows.
namespace qv {

inline constexpr int PerpetualFirstYear = 1889;
inline constexpr int PerpetualLastYear = 2102;
inline constexpr int PerpetualRows = 38;
inline constexpr int PerpetualColumns = 14;

// Column 2w + 1 (1-based) holds the common years whose 1 January falls on
// weekday w (0 = Monday), column 2w + 2 the leap years. 0 marks an empty cell.
using PerpetualYearTable = std::array<std::array<int, PerpetualColumns>, PerpetualRows>;
// The years in ascending order, each on the current row unless its column
// is not right of the previous year's, which starts a new row.
const PerpetualYearTable& PerpetualYears();
// 0-based column of a year.
int PerpetualColumn(int year);
// 'A' .. 'G': the weekday (Monday .. Sunday) of the 1st of `month` in a
// year of `column` (0-based).
char PerpetualLetter(int month, int column);

void DrawTwoHundredYearCalendar(PagePainter& canvas, const ReportOrigin& origin, int dpi, const ReportNames& names,
                                bool weekStartsSunday);

} // namespace qv
