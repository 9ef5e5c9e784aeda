#pragma once

#include <functional>

#include <QString>

#include "core/month_grid.h"
#include "printing/report_run.h"

// Pieces the calendar layouts share: positions from the page's origin,
// titles, the small month block of the multi-year pages and its three-across
// arrangement, and the weekend columns of the month pages.
namespace qv {

// A point `a` units right of the origin and `d` units below it.
inline int PageX(const ReportOrigin& origin, int a) { return origin.Left + a; }
inline int PageY(const ReportOrigin& origin, int d) { return origin.Top - d; }

// x of a title that is measured from the left margin: centred, it stands
// (width - titleWidth) div 2 - shift right of the margin; else at the margin.
int MarginTitleX(bool centred, int width, int shift, int titleWidth, const ReportOrigin& origin);

// The x of a text that follows `previous`, drawn at `previousX`, on a line
// of columns: its own column `columnX`, or, when `previous` in the current
// font reaches into that column, a space's width after its end, so that the
// two never run together whatever the font.
int NextColumnX(const PagePainter& canvas, int previousX, const QString& previous, int columnX);

// The text cut to `width` page units in the canvas's current font, ending in
// "..." when cut: event names and diary texts stay in their columns.
QString FitTextToWidth(const PagePainter& canvas, const QString& text, int width);

// The text of a grid cell.
inline QString CellText(const MonthCell& cell) { return QString::fromStdString(cell.Caption); }

// "January 2015": a month title in the report's names.
QString MonthTitle(const ReportNames& names, int month, int year);

// Whether grid cell `cell` (1..42) stands in a weekend column: the first
// and seventh when the week starts on Sunday, else the sixth and seventh.
bool ReportWeekendCell(int cell, bool weekStartsSunday);

// A black line from (x1, y1) to (x2, y2).
void ReportLine(PagePainter& canvas, int x1, int y1, int x2, int y2);

// The small month of the multi-year pages at left edge x and title line y:
// the title in black, the weekday initials in navy `rowStep` below it at
// steps of 75, then six rows of days at `rowStep`, each row followed by its
// week number "(n)" 525 right of the edge. The block ends 8 row steps below
// its title line.
inline constexpr int SmallMonthDayStep = 75;
inline constexpr int SmallMonthWeekNumberX = 525;
void DrawSmallMonth(PagePainter& canvas, int x, int y, int month, int year, int rowStep, const ReportNames& names,
                    bool weekStartsSunday);

// The three-across arrangement: `months` small months from January of
// `firstYear`, three to a row at the origin and 673 and 1346 right of it,
// the first titles on line `titleY`; each next row 8 pitches + 10 lower.
// After each December the line drops `yearDrop` more and `afterYear` runs
// with the number of years done.
inline constexpr int ThreeAcrossColumnStep = 673;
void DrawMonthsThreeAcross(PagePainter& canvas, const ReportOrigin& origin, int titleY, int firstYear, int months,
                           int pitch, int yearDrop, const ReportNames& names, bool weekStartsSunday,
                           const std::function<void(int yearsDone)>& afterYear = {});

} // namespace qv
