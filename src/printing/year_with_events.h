#pragma once

#include <vector>

#include <QImage>
#include <QString>

#include "printing/report_run.h"

// "1 Year + View" and "1 Year + Events": the twelve months of a year three
// across under a large year title, with the month picture above them or
// with the chosen scheme's events below them.
namespace qv {

// One row of the year's event list as it is shown: the weekday, the day
// (two digits) and the month as the list stores them (">>", "N/A" and the
// next year's number for an event outside the year), and the name.
struct ReportEventRow {
    QString Weekday;
    QString Day;
    QString Month;
    QString Name;
};
inline constexpr int ReportEventRows = 50;

struct YearPageStyle {
    int Dpi = 300;
    bool Centred = false;
    bool WeekStartsSunday = false;
};

void DrawYearWithView(PagePainter& canvas, const ReportOrigin& origin, int year, const QImage& monthPicture,
                      const YearPageStyle& style, const ReportNames& names);
// `listColour` is the run's heading colour.
void DrawYearWithEvents(PagePainter& canvas, const ReportOrigin& origin, int year, const QString& schemeName,
                        const std::vector<ReportEventRow>& events, std::uint32_t listColour,
                        const YearPageStyle& style, const ReportNames& names);

} // namespace qv
