#pragma once

#include <QImage>

#include "core/month_grid.h"
#include "printing/report_run.h"

// The month pages drawn from the Calendar tab's grids: "1 Month Calendar +
// View" (the month picture above large day numbers) and the two three-month
// pages, "3 Month No View" and "3 Month With View" (the month as a large
// ruled grid, two small months below it).
namespace qv {

struct MonthPageStyle {
    int Dpi = 300;
    bool Centred = false;
    bool Italic = false;
    bool WeekStartsSunday = false;
};

// Sets the weekend columns' cells of `grid` red (not the grey days of the
// neighbouring months); with `plainToBlack`, white and navy cells first
// become black. The pages change the report grid itself, as the Calendar
// tab's next refresh rebuilds it.
void MarkReportWeekends(MonthGrid& grid, bool weekStartsSunday, bool plainToBlack);

// `grid` is the selected month's report grid (its weekends marked here).
void DrawOneMonthWithView(PagePainter& canvas, const ReportOrigin& origin, int month, int year, MonthGrid& grid,
                          const QImage& monthPicture, const MonthPageStyle& style, const ReportNames& names);

struct ThreeMonthPage {
    int Month = 1;
    int Year = 2015;
    int CalendarViewMode = 2;   // 1: the months before and after; else the next two
    bool WithView = false;      // the month picture under a white grid
    QImage MonthPicture;
    MonthGrid Small1{};         // the Calendar tab's mini months
    MonthGrid Small2{};
};
// The months of the two small calendars: (month, year) of the left and right one, as
// SmallMonthsOf gives them (inside the program's years).
void ThreeMonthSmallMonths(int month, int year, int viewMode, int& leftMonth, int& leftYear, int& rightMonth,
                           int& rightYear);
void DrawThreeMonthPage(PagePainter& canvas, const ReportOrigin& origin, const ThreeMonthPage& page, MonthGrid& grid,
                        const MonthPageStyle& style, const ReportNames& names);

} // namespace qv
