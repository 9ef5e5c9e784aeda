#include "printing/report_month_grid.h"

#include <charconv>

namespace qv {

namespace {

void setReportCell(MonthCell& cell, int day, std::uint32_t colour)
{
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, day).ptr;
    cell.Caption.assign(digits, end);
    cell.FontColour = colour;
}

} // namespace

void GenerateCalendar(int Month, int Year, bool WeekStartsSunday, MonthGrid& Cells, WeekNumberRows& WeekNumbers)
{
    int jan1Weekday = 0;
    int weekdayOfFirst = 0;
    int daysInMonth = 0;
    int firstCellDay = 0;
    int prevMonthLength = 0;
    MonthGridLayout(Month, Year, WeekStartsSunday, jan1Weekday, weekdayOfFirst, daysInMonth, firstCellDay,
                    prevMonthLength, WeekNumbers);

    const int leading = WeekStartsSunday ? weekdayOfFirst + 1 : weekdayOfFirst;
    int cell = 0;
    for (int i = 0; i < leading; ++i)
        setReportCell(Cells[std::size_t(cell++)], firstCellDay + i, CellColourOtherMonth);
    for (int day = 1; day <= daysInMonth; ++day) {
        const int weekday = (weekdayOfFirst + day) % 7;  // 6 Saturday, 0 Sunday
        const bool weekend = weekday == 6 || weekday == 0;
        setReportCell(Cells[std::size_t(cell++)], day, weekend ? CellColourWeekend : CellColourOrdinary);
    }
    for (int day = 1; cell < MonthGridCells; ++day)
        setReportCell(Cells[std::size_t(cell++)], day, CellColourOtherMonth);
}

} // namespace qv
