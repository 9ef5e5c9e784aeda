#include "printing/two_hundred_year_calendar.h"

#include "core/calendar.h"
#include "printing/report_month_grid.h"
#include "printing/report_page_kit.h"

namespace qv {

namespace {

// Gregorian leap years, whatever calendar mode is in force.
bool perpetualLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Weekday of 1 January, 0 = Monday (1 January 1889 was a Tuesday).
int perpetualJanuaryWeekday(int year)
{
    int weekday = 1;
    for (int y = PerpetualFirstYear; y < year; ++y)
        weekday = (weekday + (perpetualLeap(y) ? 366 : 365)) % 7;
    return weekday;
}

PerpetualYearTable buildYearTable()
{
    PerpetualYearTable table{};
    int row = 0;
    int previous = PerpetualColumns;  // forces no new row for the first year
    int weekday = perpetualJanuaryWeekday(PerpetualFirstYear);
    for (int year = PerpetualFirstYear; year <= PerpetualLastYear; ++year) {
        const int column = 2 * weekday + (perpetualLeap(year) ? 1 : 0);
        if (year != PerpetualFirstYear && column <= previous)
            ++row;
        if (row < PerpetualRows)
            table[std::size_t(row)][std::size_t(column)] = year;
        previous = column;
        weekday = (weekday + (perpetualLeap(year) ? 366 : 365)) % 7;
    }
    return table;
}

// January of these years begins on Monday .. Sunday.
constexpr int kPatternYears[7] = {2007, 2008, 2014, 2015, 2016, 2005, 2006};
const char* const kMonthLengths[12] = {"31", "28/9", "31", "30", "31", "30", "31", "31", "30", "31", "30", "31"};

} // namespace

const PerpetualYearTable& PerpetualYears()
{
    static const PerpetualYearTable table = buildYearTable();
    return table;
}

int PerpetualColumn(int year)
{
    return 2 * perpetualJanuaryWeekday(year) + (perpetualLeap(year) ? 1 : 0);
}

char PerpetualLetter(int month, int column)
{
    static constexpr int lengths[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int weekday = column / 2;
    for (int m = 1; m < month; ++m)
        weekday += m == 2 && column % 2 == 0 ? 28 : lengths[m - 1];
    return char('A' + weekday % 7);
}

void DrawTwoHundredYearCalendar(PagePainter& canvas, const ReportOrigin& origin, int dpi, const ReportNames& names,
                                bool weekStartsSunday)
{
    const bool at360 = dpi == 360;
    const int m = at360 ? 45 : 39;
    const int q = at360 ? 60 : 40;
    const int t = at360 ? -6 : -10;
    const int u = at360 ? 0 : 240;
    const int v = at360 ? 5 : 10;
    const int X0 = origin.Left;
    const int Y0 = origin.Top;

    // The seven patterns down the left side.
    int y = Y0;
    MonthGrid cells{};
    WeekNumberRows weeks{};
    for (int i = 1; i <= 7; ++i) {
        if (weekStartsSunday ? i >= 6 : i == 7)
            y -= weekStartsSunday ? 40 : 32;
        canvas.setFontColour(ReportBlack);
        canvas.setFontSize(16);
        canvas.textOut(X0, y, QString(QLatin1Char(char('A' + i - 1))));
        canvas.setFontSize(10);
        canvas.setFontColour(ReportNavy);
        for (int column = 0; column < 7; ++column) {
            const QString initials = names.gridInitials(column, weekStartsSunday);
            const bool wednesday = column == (weekStartsSunday ? 3 : 2);
            canvas.textOut(X0 + 75 * column - (wednesday ? 5 : 0), y - 72, initials);
        }
        canvas.setFontColour(ReportBlack);
        GenerateCalendar(1, kPatternYears[i - 1], weekStartsSunday, cells, weeks);
        int rowY = y - 72 - m;
        const int firstCell = weekStartsSunday && i == 7 ? 7 : 0;
        for (int c = firstCell; c < MonthGridCells; ++c) {
            const MonthCell& cell = cells[std::size_t(c)];
            if (cell.FontColour != CellColourOtherMonth) {
                canvas.setFontColour(cell.FontColour);
                canvas.textOut(X0 + 75 * (c % 7), rowY, CellText(cell));
            }
            if (c % 7 == 6)
                rowY -= m;
        }
        y = rowY - 5;
    }

    // The year table's frame and leap-year shading.
    for (int k = 0; k <= 14; ++k)
        ReportLine(canvas, X0 + 635 + 90 * k, Y0 - 17, X0 + 635 + 90 * k, Y0 - 2787 + u);
    for (int k = 0; k <= 6; ++k)
        canvas.fillRect(X0 + 726 + 180 * k, Y0 - 18, X0 + 814 + 180 * k, Y0 - 2067, ReportSilver);
    canvas.setBrush(0xFFFFFF);
    for (int j = 0; j < PerpetualRows; ++j)
        ReportLine(canvas, X0 + 635, Y0 - 17 - 54 * j, X0 + 1895, Y0 - 17 - 54 * j);

    // The letter table: frame, month names and lengths.
    ReportLine(canvas, X0 + 545, Y0 - 2067, X0 + 545, Y0 - 2787 + u);
    ReportLine(canvas, X0 + 1985, Y0 - 2067, X0 + 1985, Y0 - 2787 + u);
    canvas.setFontSize(8);
    canvas.setFontColour(ReportBlack);
    for (int month = 1; month <= 12; ++month) {
        const int rowY = Y0 - 2069 - (month - 1) * q;
        canvas.textOut(X0 + 551, rowY, names.monthShortName(month));
        canvas.textOut(X0 + 1900, rowY, QString::fromLatin1(kMonthLengths[month - 1]));
    }

    canvas.setFontSize(7);
    const PerpetualYearTable& years = PerpetualYears();
    for (int r = 0; r < PerpetualRows; ++r)
        for (int c = 0; c < PerpetualColumns; ++c)
            if (const int year = years[std::size_t(r)][std::size_t(c)])
                canvas.textOut(X0 + 635 + v + 90 * c, Y0 - 17 + t - 54 * r, QString::number(year));

    canvas.setFontSize(8);
    canvas.setFontColour(ReportNavy);
    for (int month = 1; month <= 12; ++month)
        for (int c = 0; c < PerpetualColumns; ++c)
            canvas.textOut(X0 + 665 + 90 * c, Y0 - 2069 - (month - 1) * q,
                           QString(QLatin1Char(PerpetualLetter(month, c))));
    for (int k = 0; k <= 12; ++k)
        ReportLine(canvas, X0 + 545, Y0 - 2067 - k * q, X0 + 1985, Y0 - 2067 - k * q);
    canvas.clearBrush();
}

} // namespace qv
