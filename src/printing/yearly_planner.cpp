#include "printing/yearly_planner.h"

#include <algorithm>

#include "calendar/date_steps.h"
#include "core/calendar.h"
#include "printing/report_page_kit.h"

namespace qv {

namespace {

// The distances of the 300-dpi and the 360-dpi page.
struct PlannerGeometry {
    int Row;            // row pitch; a week is seven rows
    int SaturdayTop;    // the first Saturday band
    int SundayTop;
    int SundayBottom;
    std::uint32_t SundayShade;
    int HeadDepth;
    int LabelLeft, LabelRight;
    int LabelDepths[7];  // Monday .. Sunday of the first week
    int LastLabelDepths[2];
    int GridTop;        // the top of the month-head band
    int GridBottom;
    int DayDepth;       // of day 1 in row 0
    int TitleDepth;
};

constexpr PlannerGeometry kPlanner300{63,  548, 611, 673, ReportGrey, 176, 14, 1900,
                                      {243, 306, 368, 432, 495, 558, 620}, {2448, 2511}, 170, 2564, 257, 25};
constexpr PlannerGeometry kPlanner360{70,  610, 680, 749, ReportSilver, 195, 10, 1896,
                                      {270, 340, 410, 480, 550, 620, 690}, {2720, 2790}, 190, 2850, 275, 0};

constexpr int kPlannerRows = 37;
constexpr int kGridLeft = 85;   // the day cells start here
constexpr int kGridRight = 1975;

} // namespace

int PlannerMonthCount(int year, int startMonth, int monthCount)
{
    const int monthsLeft = 12 * (LastProgramYear - year) + 13 - std::clamp(startMonth, 1, 12);
    return std::clamp(std::min(monthCount, monthsLeft), 1, 12);
}

int PlannerColumnWidth(int monthCount)
{
    return 1800 / std::clamp(monthCount, 1, 12);
}

QString PlannerTitle(int year, int startMonth, int monthCount)
{
    if (startMonth + monthCount >= 14)
        return QStringLiteral("%1 - %2").arg(year).arg(year + 1);
    return QString::number(year);
}

void DrawYearlyPlanner(PagePainter& canvas, const ReportOrigin& origin, const PlannerPage& page,
                       const ReportNames& names)
{
    const PlannerGeometry& g = page.At360 ? kPlanner360 : kPlanner300;
    const int n = PlannerMonthCount(page.Year, page.StartMonth, page.MonthCount);
    const int W = PlannerColumnWidth(n);
    const int week = 7 * g.Row;
    const auto X = [&](int a) { return PageX(origin, a); };
    const auto Y = [&](int d) { return PageY(origin, d); };

    if (page.StandardColours) {
        for (int k = 0; k < 5; ++k) {
            canvas.fillRect(X(85), Y(g.SaturdayTop + week * k), X(1885), Y(g.SundayTop + week * k), ReportSilver);
            canvas.fillRect(X(85), Y(g.SundayTop + week * k), X(1885), Y(g.SundayBottom + week * k), g.SundayShade);
        }
    }

    canvas.setBrush(0xFFFFFF);
    canvas.setFontSize(10);
    canvas.setFontColour(ReportNavy);
    int month = std::clamp(page.StartMonth, 1, 12);
    int year = page.Year;
    for (int i = 0; i < n; ++i) {
        canvas.textOut(X(30 + W / 2 + i * W), Y(g.HeadDepth), names.monthShortName(month));
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }

    canvas.setFontSize(9);
    for (int k = 0; k < 5; ++k)
        for (int weekday = 0; weekday < 7; ++weekday) {
            const QString label = names.weekdayInitialsMonday(weekday);
            canvas.textOut(X(g.LabelLeft), Y(g.LabelDepths[weekday] + week * k), label);
            canvas.textOut(X(g.LabelRight), Y(g.LabelDepths[weekday] + week * k), label);
        }
    for (int weekday = 0; weekday < 2; ++weekday) {
        const QString label = names.weekdayInitialsMonday(weekday);
        canvas.textOut(X(g.LabelLeft), Y(g.LastLabelDepths[weekday]), label);
        canvas.textOut(X(g.LabelRight), Y(g.LastLabelDepths[weekday]), label);
    }

    const int dayPoints = n <= 4 ? 8 : n <= 8 ? 7 : 6;
    const int rowTop = g.GridTop + g.Row;  // the top of row 0
    const auto patternRows = [&](int column, int fromRow, int toRow) {
        for (int r = fromRow; r <= toRow; ++r)
            canvas.fillPattern(X(kGridLeft + column * W), Y(rowTop + g.Row * r), X(kGridLeft + (column + 1) * W),
                               Y(rowTop + g.Row * (r + 1)), page.Pattern);
    };
    month = std::clamp(page.StartMonth, 1, 12);
    year = page.Year;
    for (int column = 0; column < n; ++column) {
        const int first = WeekdayOfFirstOfMonth(month, year, WeekdayOfFirstJan(year));
        const int length = MonthLength(month, year);
        patternRows(column, 0, first - 1);
        canvas.setFontSize(dayPoints);
        canvas.setFontColour(page.DayColour);
        for (int day = 1; day <= length; ++day)
            canvas.textOut(X(90 + column * W), Y(g.DayDepth + g.Row * (first + day - 1)), QString::number(day));
        patternRows(column, first + length, kPlannerRows - 1);
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }

    const auto vertical = [&](int a) { ReportLine(canvas, X(a), Y(g.GridTop), X(a), Y(g.GridBottom)); };
    vertical(0);
    vertical(kGridLeft);
    for (int j = 1; j <= n; ++j)
        vertical(kGridLeft + j * W);
    vertical(kGridRight);
    for (int i = 1; i <= kPlannerRows + 2; ++i) {
        const int depth = g.GridTop + g.Row * (i - 1);
        // Heavier lines between each Sunday and the next Monday.
        const int strokes = i >= 9 && (i - 9) % 7 == 0 ? 1 : 0;
        for (int offset = -strokes; offset <= strokes; ++offset)
            ReportLine(canvas, X(0), Y(depth + offset), X(kGridRight), Y(depth + offset));
    }

    canvas.setFontSize(24);
    canvas.setFontColour(ReportBlack);
    const QString title = PlannerTitle(page.Year, page.StartMonth, n);
    canvas.textOut(page.Centred ? X((2100 - canvas.textWidth(title)) / 2 - 65) : X(0), Y(g.TitleDepth), title);
    canvas.clearBrush();
}

} // namespace qv
