#pragma once

#include "core/calendar.h"
#include "core/month_grid.h"

// The month grid of the printed calendars.
namespace qv {

// Fills Caption and FontColour of all 42 cells (other fields untouched) and
// the six week numbers of Month (1..12) of Year: the last days of the month
// before in grey, the month's days in black with Saturdays and Sundays in
// red, then the first days of the next month in grey. Rows run from Sunday
// when WeekStartsSunday (a month starting on a Sunday then opens with a whole
// row of the month before), else from Monday. The week numbers are the ISO
// weeks of the Monday-based rows whichever day the rows start on. Follows the
// calendar mode in force.
void GenerateCalendar(int Month, int Year, bool WeekStartsSunday, MonthGrid& Cells, WeekNumberRows& WeekNumbers);

} // namespace qv
