#include "printing/month_view_pages.h"

#include "printing/monthly_grid_pages.h"
#include "printing/report_page_kit.h"

namespace qv {

void MarkReportWeekends(MonthGrid& grid, bool weekStartsSunday, bool plainToBlack)
{
    for (int i = 1; i <= MonthGridCells; ++i) {
        std::uint32_t& colour = grid[std::size_t(i - 1)].FontColour;
        if (plainToBlack && (colour == CellColourSelected || colour == CellColourSelectedToday))
            colour = ReportBlack;
        if (ReportWeekendCell(i, weekStartsSunday) && colour != CellColourOtherMonth)
            colour = CellColourWeekend;
    }
}

void DrawOneMonthWithView(PagePainter& canvas, const ReportOrigin& origin, int month, int year, MonthGrid& grid,
                          const QImage& monthPicture, const MonthPageStyle& style, const ReportNames& names)
{
    const int R = style.Dpi == 300 ? 110 : 140;
    const auto X = [&](int a) { return PageX(origin, a); };
    const auto Y = [&](int d) { return PageY(origin, d); };

    canvas.setFontSize(36);
    canvas.setFontStyle(true, style.Italic);
    const QString title = MonthTitle(names, month, year);
    canvas.textOut(MarginTitleX(style.Centred, 2050, 95, canvas.textWidth(title), origin), Y(0), title);
    canvas.stretchDraw(X(0), Y(225), X(1850), Y(1750), monthPicture);

    canvas.setFontSize(34);
    canvas.setFontColour(ReportNavy);
    for (int c = 0; c < 7; ++c)
        canvas.textOut(X(272 * c), Y(1780), names.gridInitials(c, style.WeekStartsSunday));

    MarkReportWeekends(grid, style.WeekStartsSunday, true);
    for (int i = 1; i <= MonthGridCells; ++i) {
        const MonthCell& cell = grid[std::size_t(i - 1)];
        canvas.setFontColour(cell.FontColour);
        canvas.textOut(X(272 * ((i - 1) % 7)), Y(1780 + R + 30 + R * ((i - 1) / 7)), CellText(cell));
    }
}

void ThreeMonthSmallMonths(int month, int year, int viewMode, int& leftMonth, int& leftYear, int& rightMonth,
                           int& rightYear)
{
    const MonthlySmallMonths small = SmallMonthsOf(month, year, viewMode);
    leftMonth = small.Month1;
    leftYear = small.Year1;
    rightMonth = small.Month2;
    rightYear = small.Year2;
}

void DrawThreeMonthPage(PagePainter& canvas, const ReportOrigin& origin, const ThreeMonthPage& page, MonthGrid& grid,
                        const MonthPageStyle& style, const ReportNames& names)
{
    const bool view = page.WithView;
    const int R = style.Dpi == 300 ? 60 : 90;
    const int D = style.Dpi == 360 ? 2250 : 2220;
    const auto X = [&](int a) { return PageX(origin, a); };
    const auto Y = [&](int d) { return PageY(origin, d); };

    // "3 Month No View" sizes its text at 300 dpi whatever the report's.
    if (!view)
        canvas.setFontDpi(300);
    if (view)
        canvas.stretchDraw(X(0), Y(270), X(1905), Y(2040), page.MonthPicture);

    canvas.setFontSize(36);
    canvas.setFontStyle(true, style.Italic);
    const QString title = MonthTitle(names, page.Month, page.Year);
    canvas.textOut(MarginTitleX(style.Centred, 2050, 65, canvas.textWidth(title), origin), Y(view ? -35 : 0), title);

    // The large grid: black lines, or white ones drawn three times over the picture.
    const std::uint32_t lineColour = view ? 0xFFFFFF : ReportBlack;
    const int strokes = view ? 1 : 0;
    canvas.setPen(lineColour);
    const auto line = [&](int a1, int d1, int a2, int d2) {
        canvas.moveTo(X(a1), Y(d1));
        canvas.lineTo(X(a2), Y(d2));
    };
    for (int offset = -strokes; offset <= strokes; ++offset) {
        for (int r = 0; r <= 6; ++r)
            line(0, 270 + 295 * r + offset, 1904, 270 + 295 * r + offset);
        for (int c = 0; c <= 7; ++c)
            line(272 * c + offset, 270, 272 * c + offset, 2040);
    }
    canvas.setPen(ReportBlack);

    canvas.setFontSize(18);
    canvas.setFontColour(ReportNavy);
    for (int c = 0; c < 7; ++c)
        canvas.textOut(X(60 + 272 * c), Y(view ? 169 : 175), names.gridInitials(c, style.WeekStartsSunday));

    canvas.setFontSize(16);
    MarkReportWeekends(grid, style.WeekStartsSunday, false);
    for (int i = 1; i <= MonthGridCells; ++i) {
        const MonthCell& cell = grid[std::size_t(i - 1)];
        const bool marked = cell.FontColour == CellColourWeekend || cell.FontColour == CellColourOtherMonth;
        canvas.setFontColour(marked ? cell.FontColour : view ? 0xFFFFFF : ReportBlack);
        canvas.textOut(X(15 + 272 * ((i - 1) % 7)), Y(270 + 295 * ((i - 1) / 7)), CellText(cell));
    }

    MonthGrid own[2];
    const MonthGrid* small[2] = {
        &SmallMonthGrid(page.Month, page.Year, page.CalendarViewMode, 0, page.Small1, style.WeekStartsSunday, own[0]),
        &SmallMonthGrid(page.Month, page.Year, page.CalendarViewMode, 1, page.Small2, style.WeekStartsSunday, own[1])};
    const int smallLeft[2] = {5, 990};
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < MonthGridCells; ++i) {
            const MonthCell& cell = (*small[s])[std::size_t(i)];
            canvas.setFontColour(cell.FontColour);
            canvas.textOut(X(smallLeft[s] + 130 * (i % 7)), Y(D + R * (i / 7)), CellText(cell));
        }
    canvas.setFontColour(ReportNavy);
    for (int s = 0; s < 2; ++s)
        for (int c = 0; c < 7; ++c)
            canvas.textOut(X(smallLeft[s] + 130 * c), Y(2160), names.gridInitials(c, style.WeekStartsSunday));

    int months[2], years[2];
    ThreeMonthSmallMonths(page.Month, page.Year, page.CalendarViewMode, months[0], years[0], months[1], years[1]);
    canvas.setFontColour(ReportBlack);
    for (int s = 0; s < 2; ++s)
        canvas.textOut(X(smallLeft[s]), Y(view ? 2070 : 2080), MonthTitle(names, months[s], years[s]));
}

} // namespace qv
