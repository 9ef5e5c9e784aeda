#pragma once

#include "printing/report_run.h"

// The multi-year pages: "24 Month Calendar" (the year and the next, three
// months across), "3 Year Vertical" (the year before, the year and the year
// after, one column each) and "3 Year Horizontal" (the same three years,
// three months across). None has a page title; each starts with its first
// month's title at the origin. `year` is the report year; `dpi` picks the
// spacing.
namespace qv {

// The first of the `years` whole years a page prints for the report year,
// `before` of them ahead of it: moved inwards at the ends of the program's
// years (1753..2150) as far as needed for every printed year to lie in them,
// so the page stays full and still holds the report year.
int MultiYearFirstYear(int reportYear, int before, int years);

// The row pitch of each page at 360 dpi and at any other resolution.
int TwoYearPitch(int dpi);
int ThreeYearVerticalPitch(int dpi);
int ThreeYearHorizontalPitch(int dpi);

void DrawTwoYearCalendar(PagePainter& canvas, const ReportOrigin& origin, int year, int dpi, const ReportNames& names,
                         bool weekStartsSunday);
void DrawThreeYearVertical(PagePainter& canvas, const ReportOrigin& origin, int year, int dpi,
                           const ReportNames& names, bool weekStartsSunday);
void DrawThreeYearHorizontal(PagePainter& canvas, const ReportOrigin& origin, int year, int dpi,
                             const ReportNames& names, bool weekStartsSunday);

} // namespace qv
