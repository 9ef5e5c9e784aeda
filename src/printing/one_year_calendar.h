#pragma once

#include <QString>

#include "printing/report_run.h"

// The "12 Month Calendar" page: the twelve months of a year in six rows of
// two, each month with its title, the weekday initials and six rows of days
// with their week numbers.
namespace qv {

// The distances of one variant of the page, in page units.
struct OneYearCalendarSpacing {
    int RowPitch;     // between the rows of a month
    int TitleDrop;    // from the page title down to the first month title
    int ExtraDrop;    // added above the weekday row and above the first day row
    int PairGap;      // added below each pair of months
};
// The 300-dpi and the 360-dpi page: a pair of months every 416 and 454 units.
inline constexpr OneYearCalendarSpacing OneYearSpacing300{48, 130, 3, 20};
inline constexpr OneYearCalendarSpacing OneYearSpacing360{50, 175, 6, 30};

struct OneYearCalendarPage {
    int Year = 2015;
    QString Title;            // the year's number on the "12 Month Calendar" pages
    bool CentredTitle = false;
    bool Italic = false;
    OneYearCalendarSpacing Spacing = OneYearSpacing300;
    // The Mini tab's Julian year: Julian months before the changeover
    // (October 1582, or September 1752 with Changeover1752).
    bool Julian = false;
    bool Changeover1752 = false;
};
// The Julian year page: "Year 1582", always centred, bold only.
inline constexpr OneYearCalendarSpacing JulianYearSpacing(int dpi) { return {dpi == 300 ? 48 : 50, 175, 0, 30}; }

// The left edges of the two columns of months are the origin and 1010
// units right of it; a month's days stand 105 units apart, its week
// numbers 735 units right of its edge.
inline constexpr int OneYearColumnStep = 1010;
inline constexpr int OneYearDayStep = 105;
inline constexpr int OneYearWeekNumberX = 735;

// Draws the page on `canvas` from `origin`, the month grids by
// GenerateCalendar and the names by `names`.
void DrawOneYearCalendar(PagePainter& canvas, const ReportOrigin& origin, const OneYearCalendarPage& page,
                         const ReportNames& names, bool weekStartsSunday);

} // namespace qv
