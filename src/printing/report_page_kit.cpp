#include "printing/report_page_kit.h"

#include "printing/report_month_grid.h"

namespace qv {

int MarginTitleX(bool centred, int width, int shift, int titleWidth, const ReportOrigin& origin)
{
    return centred ? origin.Left + (width - titleWidth) / 2 - shift : origin.Left;
}

int NextColumnX(const PagePainter& canvas, int previousX, const QString& previous, int columnX)
{
    if (previous.isEmpty())
        return columnX;
    return std::max(columnX, previousX + canvas.textWidth(previous) + canvas.textWidth(QStringLiteral(" ")));
}

QString FitTextToWidth(const PagePainter& canvas, const QString& text, int width)
{
    if (canvas.textWidth(text) <= width)
        return text;
    const QString ellipsis = QStringLiteral("...");
    qsizetype low = 0, high = text.size();
    // The longest start of the text that fits with the ellipsis.
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (canvas.textWidth(text.left(mid) + ellipsis) <= width)
            low = mid;
        else
            high = mid - 1;
    }
    return text.left(low) + ellipsis;
}

QString MonthTitle(const ReportNames& names, int month, int year)
{
    return names.monthName(month) + QLatin1Char(' ') + QString::number(year);
}

bool ReportWeekendCell(int cell, bool weekStartsSunday)
{
    const int column = cell % 7;
    return weekStartsSunday ? column == 1 || column == 0 : column == 6 || column == 0;
}

void ReportLine(PagePainter& canvas, int x1, int y1, int x2, int y2)
{
    canvas.setPen(ReportBlack);
    canvas.moveTo(x1, y1);
    canvas.lineTo(x2, y2);
}

void DrawSmallMonth(PagePainter& canvas, int x, int y, int month, int year, int rowStep, const ReportNames& names,
                    bool weekStartsSunday)
{
    canvas.setFontColour(ReportBlack);
    canvas.textOut(x, y, MonthTitle(names, month, year));
    canvas.setFontColour(ReportNavy);
    for (int column = 0; column < 7; ++column)
        canvas.textOut(x + SmallMonthDayStep * column, y - rowStep, names.gridInitials(column, weekStartsSunday));

    MonthGrid cells{};
    WeekNumberRows weeks{};
    GenerateCalendar(month, year, weekStartsSunday, cells, weeks);
    for (int row = 0; row < 6; ++row) {
        const int rowY = y - (row + 2) * rowStep;
        for (int column = 0; column < 7; ++column) {
            const MonthCell& cell = cells[std::size_t(row * 7 + column)];
            canvas.setFontColour(cell.FontColour);
            canvas.textOut(x + SmallMonthDayStep * column, rowY, CellText(cell));
        }
        canvas.setFontColour(ReportNavy);
        canvas.textOut(x + SmallMonthWeekNumberX, rowY, QStringLiteral("(%1)").arg(weeks[std::size_t(row)]));
    }
    canvas.setFontColour(ReportBlack);
}

void DrawMonthsThreeAcross(PagePainter& canvas, const ReportOrigin& origin, int titleY, int firstYear, int months,
                           int pitch, int yearDrop, const ReportNames& names, bool weekStartsSunday,
                           const std::function<void(int yearsDone)>& afterYear)
{
    int y = titleY;
    int year = firstYear;
    int month = 1;
    for (int drawn = 0; drawn < months; ++drawn) {
        const int column = drawn % 3;
        DrawSmallMonth(canvas, origin.Left + ThreeAcrossColumnStep * column, y, month, year, pitch, names,
                       weekStartsSunday);
        if (column == 2)
            y -= 8 * pitch + 10;
        if (++month > 12) {
            y -= yearDrop;
            month = 1;
            ++year;
            if (afterYear)
                afterYear(year - firstYear);
        }
    }
}

} // namespace qv
