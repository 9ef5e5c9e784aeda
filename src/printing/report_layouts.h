#pragma once

#include <array>
#include <vector>

#include <QImage>
#include <QString>

#include "core/month_grid.h"
#include "core/month_moon_phases.h"
#include "printing/report_run.h"
#include "printing/year_with_events.h"

class QComboBox;

// Every calendar layout of the Reports page behind one call: what a layout
// reads besides the Reports page's options, and the drawing of one layout
// on the page. The window gathers the inputs (src/printing/report_dispatch*.cpp);
// the tests and benchmarks fill them by hand.
namespace qv {

enum class ReportLayoutId {
    OneYear300,            // "12 Month Calendar"
    OneYear360,
    OneYearJulian,         // the Mini tab's Julian year
    TwoYear,               // "24 Month Calendar"
    ThreeYearVertical,
    ThreeYearHorizontal,
    TwoHundredYear,        // "200 Year Calendar"
    OneYearWithEvents,     // "1 Year + Events"
    OneYearWithView,       // "1 Year + View"
    Planner300,            // "Yearly Planner"
    Planner360,
    OneMonthWithView,      // "1 Month Calendar + View"
    ThreeMonthNoView,
    ThreeMonthWithView,
    MoonPhases,            // "Yearly Moon Phases"
    MoonPhasesLocale,      // its Shift variant: the locale's names, the home's daylight saving shown
};
inline constexpr int ReportLayoutCount = 16;
// A short file-friendly name of a layout ("one-year-300").
const char* ReportLayoutName(ReportLayoutId id);

struct ReportPageInputs {
    int Year = 2015;                 // the report year
    int Month = 1;                   // the selected month (month pages)
    MonthGrid ReportMonthGrid{};     // the selected month's grid (month pages mark its weekends)
    MonthGrid MiniGrid1{};           // the Calendar tab's mini months
    MonthGrid MiniGrid2{};
    int CalendarViewMode = 2;
    QImage MonthPicture;             // the Calendar tab's picture of the month
    // "Yearly Planner": its start month and number of months, the patterns
    // of its blank cells (standard colours, and the other one).
    int PlannerStartMonth = 1;
    int PlannerMonths = 12;
    QImage PlannerPattern;
    QImage PlannerPattern2;
    // "1 Year + Events".
    QString SchemeName;
    std::vector<ReportEventRow> Events;
    // "Yearly Moon Phases": the year's phases in local clock time by month.
    std::array<std::vector<LocalMoonPhase>, 12> MoonPhases{};
    QImage MoonPicture;
    QString HomeCaption;
    QString HomeCaptionWithDst;
    bool Use24Hour = true;
    // The Julian year.
    int JulianYear = 1582;
    bool Changeover1752 = false;
    // The "360 dpi" planner inverts the run's standard colours and leaves
    // them inverted; set here after it drew.
    bool StandardColoursAfter = true;
};

// The name of the event scheme chosen in the Events tab's scheme box, as
// every layout that prints events names it: the box's own text (the master
// scheme first, then the user's schemes).
QString ReportSchemeName(const QComboBox* schemeBox);

// Draws layout `id` on `canvas` from `origin` with the page opened as the
// run opens it (font resolution, report font, bold and italic).
void DrawReportLayout(ReportLayoutId id, PagePainter& canvas, const ReportOrigin& origin,
                      const ReportOptions& options, ReportPageInputs& inputs);

} // namespace qv
