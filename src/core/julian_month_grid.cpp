#include "core/julian_month_grid.h"

#include <charconv>
#include <span>

namespace qv {

namespace {

// The days the changeover left out of its month.
struct Changeover {
    int Year;
    int Month;
    int LastJulianDay;      // the last day counted in the Julian calendar
    int FirstGregorianDay;  // the day that followed it
    int DaysLeftOut;
};
constexpr Changeover kChangeover1582{1582, 10, 4, 15, 10};
constexpr Changeover kChangeover1752{1752, 9, 2, 14, 11};

// Restores the calendar-mode switches when the grid is built.
class CalendarModeScope {
public:
    CalendarModeScope(bool julian, bool british) : julian_(JulianMode), british_(BritishChangeover)
    {
        JulianMode = julian;
        BritishChangeover = british;
    }
    ~CalendarModeScope()
    {
        JulianMode = julian_;
        BritishChangeover = british_;
    }
    CalendarModeScope(const CalendarModeScope&) = delete;
    CalendarModeScope& operator=(const CalendarModeScope&) = delete;

private:
    bool julian_;
    bool british_;
};

bool exists(const Changeover& change, int year, int month, int day)
{
    return year != change.Year || month != change.Month || day <= change.LastJulianDay ||
           day >= change.FirstGregorianDay;
}

// The day after Day in its month, skipping the days the changeover left out.
int nextDay(const Changeover& change, int year, int month, int day)
{
    ++day;
    return exists(change, year, month, day) ? day : change.FirstGregorianDay;
}

void setCaption(MonthCell& cell, int day, std::uint32_t colour)
{
    char buffer[12];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, day);
    cell.Caption.assign(buffer, result.ptr);
    cell.FontColour = colour;
}

bool weekendColumn(int cellIndex, bool sundayFirst)
{
    const int column = cellIndex % 7 + 1;
    return column == 7 || column == (sundayFirst ? 1 : 6);
}

} // namespace

bool ChangeoverWeekNumbers(bool Changeover1752, int Month, int Year, WeekNumberRows& WeekNumbers)
{
    struct Rows {
        int Year, Month;
        WeekNumberRows Weeks;
    };
    static constexpr Rows k1752[] = {
        {1752, 9, {36, 37, 38, 39, 40, 41}},
        {1752, 10, {38, 39, 40, 41, 42, 43}},
        {1752, 11, {43, 44, 45, 46, 47, 48}},
        {1752, 12, {47, 48, 49, 50, 51, 1}},
    };
    static constexpr Rows k1582[] = {
        {1582, 10, {40, 41, 42, 43, 44, 45}},
        {1582, 11, {43, 44, 45, 46, 47, 48}},
        {1582, 12, {47, 48, 49, 50, 51, 1}},
        {1583, 1, {51, 1, 2, 3, 4, 5}},
    };
    for (const Rows& rows : Changeover1752 ? std::span<const Rows>(k1752) : std::span<const Rows>(k1582))
        if (rows.Year == Year && rows.Month == Month) {
            WeekNumbers = rows.Weeks;
            return true;
        }
    return false;
}

void BuildJulianMonthGrid(bool SundayFirst, bool Changeover1752, int Month, int Year, int& FirstWeekday,
                          MonthGrid& Cells, WeekNumberRows& WeekNumbers)
{
    const Changeover& change = Changeover1752 ? kChangeover1752 : kChangeover1582;
    int jan1 = 0, first = 0, length = 0, firstCellDay = 0, prevLength = 0;
    {
        const CalendarModeScope julianCount(true, Changeover1752);
        MonthGridLayout(Month, Year, SundayFirst, jan1, first, length, firstCellDay, prevLength, WeekNumbers);
    }
    FirstWeekday = first;

    // The Julian count runs on past the changeover until the next year's
    // anchor; the months after it in the changeover year begin that many
    // weekdays earlier.
    int weekdayOfFirst = first;
    if (Year == change.Year && Month > change.Month)
        weekdayOfFirst = ((first - change.DaysLeftOut) % 7 + 7) % 7;
    int lead = LeadingCellCount(weekdayOfFirst, SundayFirst);
    // October 1752 begins on a Sunday and is shown from the first row.
    if (Changeover1752 && Year == 1752 && Month == 10 && SundayFirst)
        lead = 0;

    int cell = 0;
    for (; cell < lead; ++cell)
        setCaption(Cells[std::size_t(cell)], prevLength - lead + cell + 1, CellColourOtherMonth);
    for (int day = 1; day <= length && cell < MonthGridCells; day = nextDay(change, Year, Month, day), ++cell)
        setCaption(Cells[std::size_t(cell)], day,
                   weekendColumn(cell, SundayFirst) ? CellColourWeekend : CellColourOrdinary);
    const int nextMonth = Month == 12 ? 1 : Month + 1;
    const int nextYear = Month == 12 ? Year + 1 : Year;
    for (int day = 1; cell < MonthGridCells; day = nextDay(change, nextYear, nextMonth, day), ++cell)
        setCaption(Cells[std::size_t(cell)], day, CellColourOtherMonth);

    if (!SundayFirst)
        ChangeoverWeekNumbers(Changeover1752, Month, Year, WeekNumbers);
}

} // namespace qv
