#pragma once

#include <QImage>

#include "printing/report_run.h"

// The "Yearly Planner": one to twelve months from a start month as narrow
// columns over 37 weekday rows (five weeks, then a Monday and a Tuesday),
// every day of a row on the same weekday, weekends shaded, the cells where
// a month has no day patterned, weekday labels on both sides, the year as
// the title.
namespace qv {

struct PlannerPage {
    int Year = 2015;          // of the start month
    int StartMonth = 1;       // 1..12
    int MonthCount = 12;      // 1..12
    bool At360 = false;       // the 360-dpi page's spacing
    bool StandardColours = true;  // as the page sees it (the 360-dpi page inverts the run's)
    bool Centred = false;
    std::uint32_t DayColour = ReportNavy;  // the "Report Colour" box's
    QImage Pattern;           // the blank cells' pattern
};

// The number of months the page prints: the months chosen (1..12), held so
// that the last ends no later than December of the program's last year.
int PlannerMonthCount(int year, int startMonth, int monthCount);
// The column width: 1800 divided by the number of months, truncated.
int PlannerColumnWidth(int monthCount);
// The title: the year, or "2015 - 2016" when the months run into the next year.
QString PlannerTitle(int year, int startMonth, int monthCount);

void DrawYearlyPlanner(PagePainter& canvas, const ReportOrigin& origin, const PlannerPage& page,
                       const ReportNames& names);

} // namespace qv
