#pragma once

#include "printing/monthly_page_frame.h"

// The monthly pages built on a ruled grid of the month: with the year's
// events below ("1 Month + Events", plain or over the month picture), under
// the month picture ("View + 1 Month"), and the picture with the month and
// the two small months ("View + 3 Months").
namespace qv {

// "1 Month + Events"; with `overPicture` "1 Month + Events + View" (the grid
// over the month picture, no phase marks).
void DrawOneMonthWithEvents(PagePainter& canvas, const ReportOrigin& origin, const ReportOptions& options,
                            const MonthlyPageData& data, bool overPicture);
// "View + 1 Month".
void DrawPictureAndOneMonth(PagePainter& canvas, const ReportOrigin& origin, const ReportOptions& options,
                            const MonthlyPageData& data);
// "View + 3 Months".
void DrawPictureAndThreeMonths(PagePainter& canvas, const ReportOrigin& origin, const ReportOptions& options,
                               const MonthlyPageData& data);

// The months the two small months of a three-month page show: the month
// before and after the page's month in view mode 1, else the two after it.
// At the ends of the program's years (1753..2150) the page's three months
// move inwards, as the multi-year pages' years do, so that every printed
// month lies in them (December 2150 shows October and November).
struct MonthlySmallMonths {
    int Month1, Year1, Month2, Year2;
};
MonthlySmallMonths SmallMonthsOf(int month, int year, int calendarViewMode);

// The grid printed for small month `which` (0 the left, 1 the right):
// `shown`, the Calendar tab's mini month of the months beside the page's
// month as the tab counts them, when the page prints that month; else the
// printed month's own grid, filled into `own`.
const MonthGrid& SmallMonthGrid(int month, int year, int calendarViewMode, int which, const MonthGrid& shown,
                                bool weekStartsSunday, MonthGrid& own);

} // namespace qv
