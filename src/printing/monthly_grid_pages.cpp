#include "printing/monthly_grid_pages.h"

#include <algorithm>

#include "core/program_years.h"
#include "printing/report_month_grid.h"

namespace qv {

namespace {

void gridPageLine(PagePainter& canvas, int x1, int y1, int x2, int y2, bool triple)
{
    if (triple) {
        DrawTripleLine(canvas, x1, y1, x2, y2);
    } else {
        canvas.moveTo(x1, y1);
        canvas.lineTo(x2, y2);
    }
}

// Seven horizontals 215 apart and eight verticals 272 apart, the top line
// `topDrop` below the origin.
void gridPageRuling(PagePainter& canvas, const ReportOrigin& origin, int topDrop, bool triple)
{
    const int top = origin.Top - topDrop;
    for (int k = 0; k <= 6; ++k)
        gridPageLine(canvas, origin.Left, top - k * 215, origin.Left + 1905, top - k * 215, triple);
    for (int k = 0; k <= 7; ++k)
        gridPageLine(canvas, origin.Left + k * 272, top, origin.Left + k * 272, top - 1290, triple);
}

void gridPageHeader(PagePainter& canvas, const ReportOptions& options, int x, int step, int y)
{
    const ReportNames names = options.names();
    canvas.setFontColour(ReportNavy);
    for (int k = 0; k < 7; ++k)
        canvas.textOut(x + k * step, y, names.gridInitials(k, options.WeekStartsSunday));
}

} // namespace

void DrawOneMonthWithEvents(PagePainter& canvas, const ReportOrigin& origin, const ReportOptions& options,
                            const MonthlyPageData& data, bool overPicture)
{
    const ReportNames names = options.names();
    if (overPicture)
        canvas.stretchDraw(origin.Left, origin.Top - 270, origin.Left + 1905, origin.Top - 1560, data.Picture);

    canvas.setFontSize(36);
    canvas.setFontColour(ReportBlack);
    DrawMonthlyTitle(canvas, origin, MonthlyTitleText(names, data.Month, data.Year), options.Centred,
                     origin.Top + 35);

    canvas.setPen(overPicture ? 0xFFFFFF : ReportBlack);
    gridPageRuling(canvas, origin, 270, overPicture);
    canvas.setPen(ReportBlack);

    canvas.setFontSize(18);
    gridPageHeader(canvas, options, origin.Left + 50, overPicture ? 272 : 275, origin.Top - 170);
    DrawMonthCells(canvas, origin, data, {270, 215, 14, 162, 205, !overPicture, overPicture});

    canvas.setFontSize(11);
    canvas.setFontColour(ReportBlack);
    DrawMonthlySchemeLine(canvas, origin, data.SchemeName, overPicture ? 1590 : 1600);
    canvas.setFontSize(9);
    canvas.setFontColour(ReportHeadingColour(options.StandardColours, options.ColourItem));
    if (data.Events)
        DrawMonthlyEventList(canvas, origin, names, *data.Events, overPicture ? 1675 : 1680,
                             options.Dpi == 300 ? 38 : 45);
}

void DrawPictureAndOneMonth(PagePainter& canvas, const ReportOrigin& origin, const ReportOptions& options,
                            const MonthlyPageData& data)
{
    const int H = options.Dpi == 360 ? 1400 : 1150;
    const int G = H + 270;
    canvas.stretchDraw(origin.Left, origin.Top, origin.Left + 1905, origin.Top - H, data.Picture);

    canvas.setFontSize(32);
    canvas.setFontColour(ReportBlack);
    const int titleY = options.Centred ? origin.Top - G + 270 : origin.Top - G + 263;
    DrawMonthlyTitle(canvas, origin, MonthlyTitleText(options.names(), data.Month, data.Year), options.Centred,
                     titleY);

    canvas.setPen(ReportBlack);
    gridPageRuling(canvas, origin, G, true);
    canvas.setFontSize(18);
    gridPageHeader(canvas, options, origin.Left + 80, 272, origin.Top - G + 106);
    DrawMonthCells(canvas, origin, data, {G, 215, 14, 162, 205});
}

MonthlySmallMonths SmallMonthsOf(int month, int year, int calendarViewMode)
{
    const SideMonthPair side = SideMonthsOf(year, month, calendarViewMode == 1);
    return {side.First.Month, side.First.Year, side.Second.Month, side.Second.Year};
}

const MonthGrid& SmallMonthGrid(int month, int year, int calendarViewMode, int which, const MonthGrid& shown,
                                bool weekStartsSunday, MonthGrid& own)
{
    // The Calendar tab's small months: the months beside the page's month, never moved.
    const int page = year * 12 + (month - 1);
    const int beside = page + (calendarViewMode == 1 ? (which == 0 ? -1 : 1) : which + 1);
    const MonthlySmallMonths printed = SmallMonthsOf(month, year, calendarViewMode);
    const int printedMonth = which == 0 ? printed.Month1 : printed.Month2;
    const int printedYear = which == 0 ? printed.Year1 : printed.Year2;
    if (printedYear * 12 + (printedMonth - 1) == beside)
        return shown;
    WeekNumberRows weeks{};
    GenerateCalendar(printedMonth, printedYear, weekStartsSunday, own, weeks);
    return own;
}

void DrawPictureAndThreeMonths(PagePainter& canvas, const ReportOrigin& origin, const ReportOptions& options,
                               const MonthlyPageData& data)
{
    const ReportNames names = options.names();
    const int X0 = origin.Left;
    const int Y0 = origin.Top;
    const int s = options.Dpi == 300 ? 95 : 116;
    const int h = s / 2;
    const int y1 = 1520 + s;

    canvas.setFontSize(36);
    canvas.setFontColour(ReportBlack);
    DrawMonthlyTitle(canvas, origin, MonthlyTitleText(names, data.Month, data.Year), options.Centred, Y0, 95);
    canvas.stretchDraw(X0, Y0 - 225, X0 + 1850, Y0 - 1500, data.Picture);

    canvas.setFontSize(28);
    gridPageHeader(canvas, options, X0, 272, Y0 - 1520);
    for (int j = 0; j < MonthGridCells; ++j) {
        const MonthCell& cell = data.Grid[std::size_t(j)];
        canvas.setFontColour(cell.FontColour);
        canvas.textOut(X0 + (j % 7) * 272, Y0 - y1 - (j / 7) * s, QString::fromStdString(cell.Caption));
    }

    canvas.setFontSize(12);
    const MonthlySmallMonths small = SmallMonthsOf(data.Month, data.Year, data.CalendarViewMode);
    MonthGrid own[2];
    const struct {
        int X;
        int Month, Year;
        const MonthGrid* Grid;
    } smallMonths[2] = {{X0 + 5, small.Month1, small.Year1,
                         &SmallMonthGrid(data.Month, data.Year, data.CalendarViewMode, 0, data.Mini1,
                                         options.WeekStartsSunday, own[0])},
                        {X0 + 990, small.Month2, small.Year2,
                         &SmallMonthGrid(data.Month, data.Year, data.CalendarViewMode, 1, data.Mini2,
                                         options.WeekStartsSunday, own[1])}};
    for (const auto& m : smallMonths) {
        canvas.setFontColour(ReportBlack);
        canvas.textOut(m.X, Y0 - y1 - 13 * h, MonthlyTitleText(names, m.Month, m.Year));
        gridPageHeader(canvas, options, m.X, 130, Y0 - y1 - 14 * h);
        for (int j = 0; j < MonthGridCells; ++j) {
            const MonthCell& cell = (*m.Grid)[std::size_t(j)];
            canvas.setFontColour(cell.FontColour);
            canvas.textOut(m.X + (j % 7) * 130, Y0 - y1 - (15 + j / 7) * h, QString::fromStdString(cell.Caption));
        }
    }
}

} // namespace qv
