#pragma once

// The date steps of the navigation controls (the month menu, "+D", "-D",
// "+M", "-M", the year and month up-downs): plain arithmetic on a day,
// month and year that keeps the date between 1 January 1753 and
// 31 December 2150 by clamping, and lowers a day beyond the new month's
// length to the month's last day.
#include "core/program_years.h"

namespace qv {

struct CalendarDate {
    int Year = FirstProgramYear;
    int Month = 1;
    int Day = 1;
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// "+D" and "-D": the next and the previous day; the range's ends stay put.
CalendarDate NextDay(CalendarDate Date);
CalendarDate PreviousDay(CalendarDate Date);
// "+M" and "-M": the next and the previous month, the day lowered to the
// new month's length; at the range's ends the date stays as it was.
CalendarDate NextMonth(CalendarDate Date);
CalendarDate PreviousMonth(CalendarDate Date);
// The month menu: month Month of the same year, the day lowered to fit.
CalendarDate WithMonth(CalendarDate Date, int Month);
// The year up-downs: the year held to the range, the day lowered to fit.
CalendarDate WithYear(CalendarDate Date, int Year);

// The month up-down: positions 0 and 13 stand for the month before January
// and the month after December, which move the year on (not past the
// range). The result's position is the month to show.
struct MonthUpDownStep {
    CalendarDate Date;
    int Position = 1;
};
MonthUpDownStep StepMonthUpDown(CalendarDate Date, int Position);

} // namespace qv
