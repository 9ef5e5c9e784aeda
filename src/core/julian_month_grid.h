#pragma once

// The month grid of the calendar as it was across the change from the
// Julian to the Gregorian calendar: Julian before the changeover, Gregorian
// from it, and the changeover month itself without its missing days
// (4 October 1582 followed by 15 October, or with the 1752 changeover
// 2 September 1752 followed by 14 September).

#include "core/month_grid.h"

namespace qv {

// Fills Caption and FontColour of the 42 cells (MonthName and Year are left
// as they were) and the six week numbers for Month of Year (1..1752, and
// January 1583 and 1753 for the printed year). FirstWeekday is the weekday
// of the 1st (0 = Monday) as the Julian count of the calendar unit gives it.
// The calendar-mode switches hold their previous values again on return.
void BuildJulianMonthGrid(bool SundayFirst, bool Changeover1752, int Month, int Year, int& FirstWeekday,
                          MonthGrid& Cells, WeekNumberRows& WeekNumbers);

// The week numbers of the months around the changeover, whose rows run on
// in real weeks across the missing days. False for any other month.
bool ChangeoverWeekNumbers(bool Changeover1752, int Month, int Year, WeekNumberRows& WeekNumbers);

} // namespace qv
