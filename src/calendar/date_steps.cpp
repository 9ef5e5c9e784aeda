/*
 * Steps a CalendarDate by a day or a month, or sets its month or year, holding it between
 * FirstProgramYear and LastProgramYear. Each month or year step builds the new date first and then
 * passes it through withDayInMonth, so the day is lowered only once the target month is known. At
 * the range's ends a day step gives the range's first or last day, and a month step returns the
 * date unchanged.
 */
#include "calendar/date_steps.h"

#include <algorithm>

#include "core/calendar.h"

namespace qv {

namespace {

CalendarDate withDayInMonth(CalendarDate date)
{
    // A day past the month's length becomes its last day; for example, 31 March stepped to April
    // gives 30 April. A day that fits is kept.
    date.Day = std::min(date.Day, MonthLength(date.Month, date.Year));
    return date;
}

} // namespace

CalendarDate NextDay(CalendarDate Date)
{
    if (Date.Day < MonthLength(Date.Month, Date.Year))
        return {Date.Year, Date.Month, Date.Day + 1};
    if (Date.Month < 12)
        return {Date.Year, Date.Month + 1, 1};
    if (Date.Year >= LastProgramYear)
        return {LastProgramYear, 12, 31};
    return {Date.Year + 1, 1, 1};
}

CalendarDate PreviousDay(CalendarDate Date)
{
    if (Date.Day > 1)
        return {Date.Year, Date.Month, Date.Day - 1};
    // The day becomes the previous month's length from MonthLength, so 1 March moves to the last
    // day of February.
    if (Date.Month > 1)
        return {Date.Year, Date.Month - 1, MonthLength(Date.Month - 1, Date.Year)};
    if (Date.Year <= FirstProgramYear)
        return {FirstProgramYear, 1, 1};
    return {Date.Year - 1, 12, 31};
}

CalendarDate NextMonth(CalendarDate Date)
{
    if (Date.Month < 12)
        return withDayInMonth({Date.Year, Date.Month + 1, Date.Day});
    if (Date.Year >= LastProgramYear)
        return Date;
    return withDayInMonth({Date.Year + 1, 1, Date.Day});
}

CalendarDate PreviousMonth(CalendarDate Date)
{
    if (Date.Month > 1)
        return withDayInMonth({Date.Year, Date.Month - 1, Date.Day});
    if (Date.Year <= FirstProgramYear)
        return Date;
    return withDayInMonth({Date.Year - 1, 12, Date.Day});
}

CalendarDate WithMonth(CalendarDate Date, int Month)
{
    return withDayInMonth({Date.Year, std::clamp(Month, 1, 12), Date.Day});
}

CalendarDate WithYear(CalendarDate Date, int Year)
{
    return withDayInMonth({std::clamp(Year, FirstProgramYear, LastProgramYear), Date.Month, Date.Day});
}

MonthUpDownStep StepMonthUpDown(CalendarDate Date, int Position)
{
    CalendarDate next = Date;
    if (Position >= 13) {
        if (Date.Year >= LastProgramYear) {
            next.Month = 12;
        } else {
            next.Month = 1;
            next.Year = Date.Year + 1;
        }
    } else if (Position <= 0) {
        if (Date.Year <= FirstProgramYear) {
            next.Month = 1;
        } else {
            next.Month = 12;
            next.Year = Date.Year - 1;
        }
    } else {
        next.Month = Position;
    }
    // Month 12 after position 13 keeps Date's day, which can never be too long; it is still
    // lowered here, like every other case.
    next = withDayInMonth(next);
    // The returned position is the new month: 13 becomes 1 of the next year, or 12 in
    // LastProgramYear; 0 becomes 12 of the previous year, or 1 in FirstProgramYear.
    return {next, next.Month};
}

} // namespace qv
