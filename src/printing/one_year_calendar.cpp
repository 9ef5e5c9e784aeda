#include "printing/one_year_calendar.h"

#include "core/julian_month_grid.h"
#include "printing/report_month_grid.h"

namespace qv {

void DrawOneYearCalendar(PagePainter& canvas, const ReportOrigin& origin, const OneYearCalendarPage& page,
                         const ReportNames& names, bool weekStartsSunday)
{
    const int s = page.Spacing.RowPitch;
    const int a = page.Spacing.ExtraDrop;
    const QString yearText = QString::number(page.Year);

    canvas.setFontSize(24);
    canvas.setFontStyle(true, page.Italic);
    canvas.textOut(ReportTitleX(page.CentredTitle, ReportCentringWidth, canvas.textWidth(page.Title), origin),
                   origin.Top, page.Title);

    canvas.setFontSize(12);
    // Texts of neighbouring lines stay this far apart, whatever the font.
    constexpr int gap = 2;
    // The week numbers' parentheses reach from above the capitals to below
    // the line: where the rows are closer than that, the week numbers are
    // set a size smaller until they fit.
    int weekSize = 12;
    while (weekSize > 6 && canvas.inkHeight(QStringLiteral("(0)")) > s - gap)
        canvas.setFontSize(--weekSize);
    canvas.setFontSize(12);
    // The weekday initials stand below the month title's descenders.
    const int e = std::max(0, canvas.inkHeight(QStringLiteral("Jy0")) + gap - (s + a));
    QString initials[7];
    for (int column = 0; column < 7; ++column)
        initials[column] = names.gridInitials(column, weekStartsSunday);

    MonthGrid cells{};
    WeekNumberRows weeks{};
    int y = origin.Top - page.Spacing.TitleDrop;
    for (int month = 1; month <= 12; ++month) {
        const bool leftColumn = month % 2 == 1;
        const int x = leftColumn ? origin.Left : origin.Left + OneYearColumnStep;

        canvas.setFontColour(ReportBlack);
        canvas.textOut(x, y, names.monthName(month) + QLatin1Char(' ') + yearText);

        canvas.setFontColour(ReportNavy);
        for (int column = 0; column < 7; ++column)
            canvas.textOut(x + OneYearDayStep * column, y - s - a - e, initials[column]);

        if (page.Julian) {
            int firstWeekday = 0;
            BuildJulianMonthGrid(weekStartsSunday, page.Changeover1752, month, page.Year, firstWeekday, cells, weeks);
        } else {
            GenerateCalendar(month, page.Year, weekStartsSunday, cells, weeks);
        }
        for (int row = 0; row < 6; ++row) {
            const int rowY = y - 2 * s - 2 * a - e - row * s;
            for (int column = 0; column < 7; ++column) {
                const MonthCell& cell = cells[std::size_t(row * 7 + column)];
                canvas.setFontColour(cell.FontColour);
                canvas.textOut(x + OneYearDayStep * column, rowY, QString::fromStdString(cell.Caption));
            }
            canvas.setFontColour(ReportNavy);
            if (weekSize != 12)
                canvas.setFontSize(weekSize);
            canvas.textOut(x + OneYearWeekNumberX, rowY, QStringLiteral("(%1)").arg(weeks[std::size_t(row)]));
            if (weekSize != 12)
                canvas.setFontSize(12);
            canvas.setFontColour(ReportBlack);
        }

        // The right-hand month stands 2a lower than the left-hand one; the
        // next pair starts a row pitch below the last row, lowered by the gap.
        y = leftColumn ? y - 2 * a : y - 8 * s - 2 * a - e - page.Spacing.PairGap;
    }
}

} // namespace qv
