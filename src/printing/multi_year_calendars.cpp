#include "printing/multi_year_calendars.h"

#include "printing/report_page_kit.h"

namespace qv {

int TwoYearPitch(int dpi) { return dpi == 360 ? 42 : 39; }
int ThreeYearVerticalPitch(int dpi) { return dpi == 360 ? 54 : 48; }
int ThreeYearHorizontalPitch(int dpi) { return dpi == 360 ? 28 : 26; }

void DrawTwoYearCalendar(PagePainter& canvas, const ReportOrigin& origin, int year, int dpi, const ReportNames& names,
                         bool weekStartsSunday)
{
    canvas.setFontSize(9);
    const int separatorY = origin.Top - (dpi == 360 ? 1395 : 1299);
    DrawMonthsThreeAcross(canvas, origin, origin.Top, year, 24, TwoYearPitch(dpi), 20, names, weekStartsSunday,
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
    DrawMonthsThreeAcross(canvas, origin, origin.Top, year - 1, 36, ThreeYearHorizontalPitch(dpi), 10, names,
                          weekStartsSunday, [&](int yearsDone) {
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
    for (int column = 0; column < 3; ++column) {
        const int x = origin.Left + ThreeAcrossColumnStep * column;
        int y = origin.Top;
        for (int month = 1; month <= 12; ++month) {
            DrawSmallMonth(canvas, x, y, month, year - 1 + column, pitch / 2, names, weekStartsSunday);
            y -= 4 * pitch + 18;
        }
        if (column < 2) {
            const int separatorX = origin.Left + (column == 0 ? 625 : 1300);
            ReportLine(canvas, separatorX, origin.Top - 6, separatorX, separatorBottom);
        }
    }
}

} // namespace qv
