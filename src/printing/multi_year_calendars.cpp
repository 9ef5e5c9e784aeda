#include "printing/multi_year_calendars.h"

#include <algorithm>

#include "calendar/date_steps.h"
#include "printing/report_page_kit.h"

namespace qv {

int MultiYearFirstYear(int reportYear, int before, int years)
{
    return std::clamp(reportYear - before, FirstProgramYear, LastProgramYear - years + 1);
}

int TwoYearPitch(int dpi) { return dpi == 360 ? 42 : 39; }
int ThreeYearVerticalPitch(int dpi) { return dpi == 360 ? 54 : 48; }
int ThreeYearHorizontalPitch(int dpi) { return dpi == 360 ? 28 : 26; }

void DrawTwoYearCalendar(PagePainter& canvas, const ReportOrigin& origin, int year, int dpi, const ReportNames& names,
                         bool weekStartsSunday)
{
    canvas.setFontSize(9);
    const int separatorY = origin.Top - (dpi == 360 ? 1395 : 1299);
    DrawMonthsThreeAcross(canvas, origin, origin.Top, MultiYearFirstYear(year, 0, 2), 24, TwoYearPitch(dpi), 20,
                          names, weekStartsSunday,
                          [&](int yearsDone) {
                              if (yearsDone == 1)
                                  ReportLine(canvas, origin.Left, separatorY, origin.Left + 1948, separatorY);
                          });
}

void DrawThreeYearHorizontal(PagePainter& canvas, const ReportOrigin& origin, int year, int dpi,
                             const ReportNames& names, bool weekStartsSunday)
{
    canvas.setFontSize(6);
    const bool at360 = dpi == 360;
    DrawMonthsThreeAcross(canvas, origin, origin.Top, MultiYearFirstYear(year, 1, 3), 36,
                          ThreeYearHorizontalPitch(dpi), 10, names, weekStartsSunday, [&](int yearsDone) {
                              if (yearsDone > 2)
                                  return;
                              const int depth = yearsDone == 1 ? (at360 ? 940 : 872) : (at360 ? 1886 : 1761);
                              ReportLine(canvas, origin.Left, origin.Top - depth, origin.Left + 1923,
                                         origin.Top - depth);
                          });
}

void DrawThreeYearVertical(PagePainter& canvas, const ReportOrigin& origin, int year, int dpi,
                           const ReportNames& names, bool weekStartsSunday)
{
    canvas.setFontSize(6);
    const int pitch = ThreeYearVerticalPitch(dpi);
    const int separatorBottom = origin.Top - (dpi == 360 ? 2796 : 2501);
    const int firstYear = MultiYearFirstYear(year, 1, 3);
    for (int column = 0; column < 3; ++column) {
        const int x = origin.Left + ThreeAcrossColumnStep * column;
        int y = origin.Top;
        for (int month = 1; month <= 12; ++month) {
            DrawSmallMonth(canvas, x, y, month, firstYear + column, pitch / 2, names, weekStartsSunday);
            y -= 4 * pitch + 18;
        }
        if (column < 2) {
            const int separatorX = origin.Left + (column == 0 ? 625 : 1300);
            ReportLine(canvas, separatorX, origin.Top - 6, separatorX, separatorBottom);
        }
    }
}

} // namespace qv
