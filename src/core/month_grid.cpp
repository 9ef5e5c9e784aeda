#include "core/month_grid.h"

#include <charconv>

namespace qv {

namespace {

void setNumber(std::string& text, int value)
{
    char buffer[12];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.assign(buffer, result.ptr);
}

void setCell(MonthCell& cell, int day, const std::string& monthName, int year, bool names)
{
    setNumber(cell.Caption, day);
    if (names) {
        cell.MonthName = monthName;
        setNumber(cell.Year, year);
    } else {
        cell.MonthName.clear();
        cell.Year.clear();
    }
}

} // namespace

int LeadingCellCount(int WeekdayOfFirst, bool WeekStartsSunday)
{
    return WeekStartsSunday ? WeekdayOfFirst + 1 : WeekdayOfFirst;
}

void FillMonthGrid(const MonthGridRequest& Request, const LocaleNames& Locale, MonthGrid& Grid,
                   WeekNumberRows& WeekNumbers, MonthGridMarks& Marks)
{
    const int y = Request.Year;
    const int m = Request.Month;
    const int d = Request.Day;
    const bool sundayFirst = Request.WeekStartsSunday;
    const bool names = Request.CellNames;

    int jan1 = 0, first = 0, length = 0, firstCellDay = 0, prevLength = 0;
    MonthGridLayout(m, y, sundayFirst, jan1, first, length, firstCellDay, prevLength, WeekNumbers);
    const int lead = LeadingCellCount(first, sundayFirst);

    // Ordinary days black, the weekend columns red: Sunday and Saturday of
    // every row with the week starting on Sunday; Saturday and Sunday of rows
    // 1 to 5 with it starting on Monday (row 6 then holds next-month days only).
    for (MonthCell& cell : Grid)
        cell.FontColour = CellColourOrdinary;
    for (int row = 0; row < 6; ++row) {
        if (sundayFirst) {
            Grid[std::size_t(row * 7)].FontColour = CellColourWeekend;
            Grid[std::size_t(row * 7 + 6)].FontColour = CellColourWeekend;
        } else if (row < 5) {
            Grid[std::size_t(row * 7 + 5)].FontColour = CellColourWeekend;
            Grid[std::size_t(row * 7 + 6)].FontColour = CellColourWeekend;
        }
    }

    std::string name;
    const int prevMonth = m == 1 ? 12 : m - 1;
    const int prevYear = m == 1 ? y - 1 : y;
    if (names)
        LongMonthName(Locale, prevMonth, name);
    for (int c = 1; c <= lead; ++c) {
        MonthCell& cell = Grid[std::size_t(c - 1)];
        setCell(cell, prevLength - lead + c, name, prevYear, names);
        cell.FontColour = CellColourOtherMonth;
    }

    const bool todaysMonth = m == Request.TodayMonth && y == Request.TodayYear;
    const bool selectedIsToday = todaysMonth && d == Request.TodayDay;
    if (names)
        LongMonthName(Locale, m, name);
    for (int day = 1; day <= length; ++day) {
        MonthCell& cell = Grid[std::size_t(lead + day - 1)];
        setCell(cell, day, name, y, names);
        if (day == d) // never for day 0
            cell.FontColour = selectedIsToday ? CellColourSelectedToday : CellColourSelected;
    }

    const int nextMonth = m == 12 ? 1 : m + 1;
    const int nextYear = m == 12 ? y + 1 : y;
    if (names)
        LongMonthName(Locale, nextMonth, name);
    for (int c = lead + length + 1; c <= MonthGridCells; ++c) {
        MonthCell& cell = Grid[std::size_t(c - 1)];
        setCell(cell, c - lead - length, name, nextYear, names);
        cell.FontColour = CellColourOtherMonth;
    }

    Marks.WeekdayOfFirst = first;
    Marks.LeadingCells = lead;
    Marks.DaysInMonth = length;
    Marks.SelectedCell = lead + d;
    Marks.SelectedWeekday = (first + d - 1) % 7;

    // The marker row counts from 1 at the row of the 1st; a first row made
    // only of the previous month's days moves everything down by t.
    const int column = sundayFirst ? (Marks.SelectedWeekday + 1) % 7 : Marks.SelectedWeekday;
    const int row = (lead % 7 + d - 1) / 7 + 1;
    const int t = sundayFirst && lead == 7 ? 20 : 0;
    Marks.CalendarMarker = {297 + 32 * column, 97 + 19 * row + t + Request.LargeCalendarFont};
    Marks.MiniMarker = {2 + 30 * column, 2 + 20 * row + t + Request.LargeCalendarFont};

    Marks.MoveTodayMarkers = selectedIsToday;
    Marks.TodayMarkersVisible = todaysMonth;
}

} // namespace qv
