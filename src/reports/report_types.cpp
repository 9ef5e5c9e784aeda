#include "reports/report_types.h"

#include <algorithm>

namespace qv {

namespace {
using S = ReportStartMonth;
using C = ReportColourList;
} // namespace

const std::array<ReportType, 22> ReportTypes = {{
    {"ReportButton12Months", "12 Month Calendar", 1, 1, 1, "12", true, S::January, true, C::Unchanged, false},
    {"ReportButton1MonthAndEvents", "1 Month + Events", 2, 2, 11, "1", true, S::SelectedMonth, false, C::Unchanged, false},
    {"ReportButton1MonthEventsAndView", "1 Month + Events + View", 3, 12, 14, "1", true, S::SelectedMonth, false,
     C::Unchanged, false},
    {"ReportButtonYearlyMoonPhases", "Yearly Moon Phases", 4, 3, 6, "12", true, S::January, true, C::Unchanged, false},
    {"ReportButton1MonthAndAstronomy", "1 Month + Astronomy", 5, 4, 10, "1", true, S::SelectedMonth, false,
     C::Unchanged, false},
    {"ReportButtonViewAnd3Months", "View + 3 Months", 6, 9, 21, "1", true, S::SelectedMonth, false, C::Enabled, false},
    {"ReportButton1MonthCalendarAndView", "1 Month Calendar + View", 7, 5, 3, "1", true, S::SelectedMonth, false,
     C::Unchanged, false},
    {"ReportButton3MonthNoView", "3 Month No View", 8, 6, 5, "1", true, S::SelectedMonth, false, C::Unchanged, false},
    {"ReportButton3MonthAndView", "3 Month With View", 9, 7, 4, "1", true, S::SelectedMonth, false, C::Unchanged, false},
    {"ReportButton24MonthCalendar", "24 Month Calendar", 10, 10, 2, "12", true, S::January, true, C::Unchanged, false},
    {"ReportButton3YearVertical", "3 Year Vertical", 11, 8, 7, "36", true, S::January, true, C::Unchanged, true},
    {"ReportButtonYearlyPlanner", "Yearly Planner", 13, 11, 13, "12", false, S::Unchanged, false, C::Unchanged, false},
    {"ReportButtonMonthlyDiary", "Monthly Diary", 14, 14, 16, "1", true, S::SelectedMonth, false, C::Unchanged, false},
    {"ReportButton1YearAndEvents", "1 Year + Events", 15, 15, 17, "1", true, S::SelectedMonth, true, C::Unchanged, false},
    {"ReportButton1YearAndView", "1 Year + View", 16, 16, 18, "1", true, S::SelectedMonth, true, C::Unchanged, false},
    {"ReportButton200YearCalendar", "200 Year Calendar", 17, 17, 19, "1", true, S::SelectedMonth, true, C::Unchanged,
     false},
    {"ReportButton3YearHorizontal", "3 Year Horizontal", 18, 18, 20, "36", true, S::January, true, C::Unchanged, true},
    {"ReportButton1MonthAndPlanets", "1 Month + Planets", 19, 19, 26, "1", true, S::SelectedMonth, false, C::Disabled,
     false},
    {"ReportButtonGazette", "Monthly Gazette", 20, 20, 22, "1", true, S::SelectedMonth, false, C::Enabled, false},
    {"ReportButtonViewAnd1Month", "View + 1 Month", 21, 21, 23, "1", true, S::SelectedMonth, false, C::Enabled, false},
    {"ReportButtonMonthlyGazetteAndView", "Monthly Gazette + View", 22, 22, 24, "1", true, S::SelectedMonth, false,
     C::Enabled, false},
    {"ReportButtonMonthlyGazetteAndEvents", "Monthly Gazette + Events", 23, 23, 25, "1", true, S::SelectedMonth, false,
     C::Enabled, false},
}};

const ReportType* ReportTypeByNumber(int number)
{
    const auto found = std::find_if(ReportTypes.begin(), ReportTypes.end(),
                                    [number](const ReportType& type) { return type.Number == number; });
    return found == ReportTypes.end() ? nullptr : &*found;
}

QString ReportPictureFile(int picture)
{
    return QStringLiteral("Backgrounds\\Type-%1.bmp").arg(picture, 2, 10, QLatin1Char('0'));
}

void FillYearReportDefaults(int number, ReportPrintSettings& slot)
{
    if (number < 15 || number > 18)
        return;
    if (slot.XOffset.isEmpty())
        slot.XOffset = QStringLiteral("0.75");
    if (slot.YOffset.isEmpty())
        slot.YOffset = QStringLiteral("0.75");
    if (slot.FontName.isEmpty())
        slot.FontName = QStringLiteral("Arial");
}

bool ReportKeepsStyleButtons(int number)
{
    return number != 20 && number != 22 && number != 23;
}

} // namespace qv
