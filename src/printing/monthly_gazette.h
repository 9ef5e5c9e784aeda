#pragma once

#include "printing/monthly_page_frame.h"

// The Monthly Gazette: the month's days running down two ruled columns with
// their weekday names, events and phase icons, between narrow columns of the
// month before and the month after, under a boxed title. Its compressed
// form fills the upper part of the "with picture" and "with events" pages.
namespace qv {

enum class GazetteForm {
    Plain300,      // "Monthly Gazette" at 300 dpi
    Plain360,      // "Monthly Gazette" at 360 dpi
    WithPicture,   // "Monthly Gazette + View", the month picture below
    WithEvents,    // "Monthly Gazette + Events", the year's events below
};

// Draws the page body; the run (font resolution, report font, origin) is
// the caller's.
void DrawMonthlyGazette(PagePainter& canvas, const ReportOrigin& origin, const ReportOptions& options,
                        const MonthlyPageData& data, GazetteForm form);

} // namespace qv
