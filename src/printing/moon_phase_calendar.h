#pragma once

#include <array>
#include <vector>

#include <QImage>
#include <QString>

#include "core/month_moon_phases.h"
#include "printing/report_run.h"

// "Yearly Moon Phases": every phase of a year in two columns (January to
// June, July to December) under the title, the Moon Phases tab's picture
// and the home location; one line per phase with its weekday, date, local
// time and name, the months alternating navy and black.
namespace qv {

struct MoonPhaseCalendarLine {
    enum Kind { Phase, MonthBreak, ColumnBreak };
    Kind Type = Phase;
    QString Weekday, Date, Time, Name;
};
inline constexpr int MoonPhaseCalendarLineLimit = 64;

// The lines of a year from its phases month by month (in the home's local
// clock time): a month break after each month but June, where the column
// break stands, and December. The names come from `names` (the Shift variant
// passes the locale's).
std::vector<MoonPhaseCalendarLine> MoonPhaseCalendarLines(const std::array<std::vector<LocalMoonPhase>, 12>& phases,
                                                          bool use24Hour, const ReportNames& names);

struct MoonPhaseCalendarPage {
    int Year = 2015;
    bool At360 = false;
    bool Use24Hour = true;
    bool Centred = false;   // the Shift variant never centres
    bool Italic = false;
    QImage Picture;         // the Moon Phases tab's picture
    QString HomeCaption;
    std::vector<MoonPhaseCalendarLine> Lines;
};

void DrawMoonPhaseCalendar(PagePainter& canvas, const ReportOrigin& origin, const MoonPhaseCalendarPage& page);

} // namespace qv
