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

// The months the two small months show: the month before and after the
// page's month in view mode 1, else the two after it.
struct MonthlySmallMonths {
    int Month1, Year1, Month2, Year2;
};
MonthlySmallMonths SmallMonthsOf(int month, int year, int calendarViewMode);

} // namespace qv
