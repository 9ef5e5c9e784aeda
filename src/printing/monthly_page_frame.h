#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <QImage>
#include <QString>

#include "core/astro_library.h"
#include "core/home_state.h"
#include "core/month_grid.h"
#include "organiser/event_list.h"
#include "printing/report_run.h"

// What the one-page monthly reports share: the month title, the header of a
// month grid, the colours of its cells, the moon-phase marks of the month
// and the year's event list under the grid. A page is drawn from a
// MonthlyPageData, which the report command fills from the window, so every
// layout can be drawn and checked without the window.
namespace qv {

// One moon phase of the month as the pages mark it.
struct MonthlyPhaseMark {
    int Day = 0;   // day of the month; 0 marks no day
    int Kind = 0;  // 0 new moon, 1 first quarter, 2 full moon, 3 last quarter
    QString Time;  // local clock time, by the clock option
};

struct MonthlyPhaseMarks {
    std::array<MonthlyPhaseMark, 6> Marks{};
    int Count = 0;
    // The first of the first five marks that falls on the day, or null.
    const MonthlyPhaseMark* forDay(int day) const;
};

// How the hour of a phase time is written in the 12-hour form: plain
// ("7:05 am", the events and astronomy pages) or in two digits ("07:05 am",
// the planet page). The 24-hour form always has two digits.
enum class PhaseHourDigits { PlainIn12Hour, AlwaysTwo };

// The phases of the month from the astronomy library, with the home's
// daylight-saving hour (taken at the whole hour, the phase keeps its day) and
// the clock option. Marks stay empty when the library lacks the entry point.
AstroCallStatus MonthlyPhaseMarksOf(const HomeState& home, const AstroLibrary& library, int month, int year,
                                    PhaseHourDigits digits, MonthlyPhaseMarks& marks);

// Everything a monthly page prints, as the window held it at the press.
struct MonthlyPageData {
    int Year = 2015;
    int Month = 1;
    MonthGrid Grid{};          // the month's 42 cells, colours already normalised
    MonthGrid Mini1{}, Mini2{};  // the Calendar tab's two small months
    int CalendarViewMode = 0;  // which months the small months are
    MonthlyPhaseMarks Phases;
    std::array<QImage, 4> PhaseIcons;  // new moon, first quarter, full moon, last quarter
    QImage Picture;                    // the Calendar tab's month picture (may be null)
    const EventList* Events = nullptr;
    QString SchemeName;
    QString HomeCaption;
    // One line per day of the month (index day - 1) of the astronomy pages.
    std::vector<QString> SunTexts, MoonTexts, LitTexts, PlanetTexts;
    QString PlanetName;
    // The diary pages: the text of each day (index day - 1) and the hatch
    // of the blank slots (null: solid black).
    std::vector<QString> DiaryTexts;
    QImage Hatch;
};

// The month title: month name, a blank and the year.
QString MonthlyTitleText(const ReportNames& names, int month, int year);
// Draws the title at y in the current font: at the origin's x, or centred on
// 2050 units and moved left by `correction`.
void DrawMonthlyTitle(PagePainter& canvas, const ReportOrigin& origin, const QString& text, bool centred, int y,
                      int correction = 65);

// The colour rule of the printed grids, written into the cells: white and
// navy become black, the weekend columns red unless the day is of the
// neighbouring month (grey).
void NormaliseReportGridColours(MonthGrid& grid, bool weekStartsSunday);
// The rule of the grids printed over the month picture: navy becomes white,
// the weekend columns red unless a neighbouring month's
// day, then black is white too.
void NormaliseReportGridColoursOverPicture(MonthGrid& grid, bool weekStartsSunday);

// The cell's day number, 0 for a caption that is not a number.
int MonthlyCellDay(const MonthCell& cell);
inline bool MonthlyCellOfOtherMonth(const MonthCell& cell) { return cell.FontColour == CellColourOtherMonth; }

// A picture drawn at (x, y) at its own size, one pixel per page unit: it
// fills x .. x + width and y .. y + height (above the point).
void DrawPictureAt(PagePainter& canvas, int x, int y, const QImage& picture);
// The icon of a phase kind (nothing for another kind or a missing icon).
void DrawPhaseIcon(PagePainter& canvas, const MonthlyPageData& data, int kind, int x, int y);

// The 42 cells of a month grid 272 units apart: each caption in its colour
// at its cell's corner and, on the month's own days, the phase mark of the
// day (its time and icon below the corner).
struct MonthCellsLayout {
    int TopDrop;       // the first row's corner below the origin
    int RowPitch;
    int CaptionSize;   // points
    int TimeDrop;      // the phase time's top below the corner (65 right of it)
    int IconDrop;      // the phase icon's point below the corner
    bool Marks = true;
    bool BlackAsWhite = false;  // over the month picture
};
void DrawMonthCells(PagePainter& canvas, const ReportOrigin& origin, const MonthlyPageData& data,
                    const MonthCellsLayout& layout);

// The first columns of a day table's line: the short weekday name, the day
// in two digits, the short month name and the year followed by " - ", at
// the four x positions, each in the width up to the next.
void DrawDayTableDate(PagePainter& canvas, const ReportNames& names, const MonthlyPageData& data, int day, int y,
                      const int (&x)[5]);

// A line drawn three times, one unit apart across its direction.
void DrawTripleLine(PagePainter& canvas, int x1, int y1, int x2, int y2);

// Draws a text of `points` at (x, y), in a smaller size when it is wider
// than `width` (down to 5 points), so that a table's column never runs
// into the next one; the size is `points` again afterwards.
void DrawTextInWidth(PagePainter& canvas, int x, int y, const QString& text, int width, int points);

// The year's event list in two columns of 25 rows: rows 1..25 at the
// origin's x, 26..50 1000 units right; the first row's top `firstRowDrop`
// below the origin, then `rowStep` apart. The current font and colour; a
// name ends where the next column begins.
void DrawMonthlyEventList(PagePainter& canvas, const ReportOrigin& origin, const ReportNames& names,
                          const EventList& events, int firstRowDrop, int rowStep);

// "Scheme: " and the scheme name, centred on 1030 units from the printable
// edge (the margin is not added), top `drop` below the origin.
void DrawMonthlySchemeLine(PagePainter& canvas, const ReportOrigin& origin, const QString& schemeName, int drop);

} // namespace qv
