#include "printing/report_layouts.h"

#include "printing/month_view_pages.h"
#include "printing/moon_phase_calendar.h"
#include "printing/multi_year_calendars.h"
#include "printing/one_year_calendar.h"
#include "printing/two_hundred_year_calendar.h"
#include "printing/yearly_planner.h"

namespace qv {

const char* ReportLayoutName(ReportLayoutId id)
{
    switch (id) {
    case ReportLayoutId::OneYear300: return "one-year-300";
    case ReportLayoutId::OneYear360: return "one-year-360";
    case ReportLayoutId::OneYearJulian: return "one-year-julian";
    case ReportLayoutId::TwoYear: return "two-year";
    case ReportLayoutId::ThreeYearVertical: return "three-year-vertical";
    case ReportLayoutId::ThreeYearHorizontal: return "three-year-horizontal";
    case ReportLayoutId::TwoHundredYear: return "two-hundred-year";
    case ReportLayoutId::OneYearWithEvents: return "one-year-events";
    case ReportLayoutId::OneYearWithView: return "one-year-view";
    case ReportLayoutId::Planner300: return "planner-300";
    case ReportLayoutId::Planner360: return "planner-360";
    case ReportLayoutId::OneMonthWithView: return "one-month-view";
    case ReportLayoutId::ThreeMonthNoView: return "three-month-no-view";
    case ReportLayoutId::ThreeMonthWithView: return "three-month-view";
    case ReportLayoutId::MoonPhases: return "moon-phases";
    case ReportLayoutId::MoonPhasesLocale: return "moon-phases-locale";
    }
    return "";
}

namespace {

void drawOneYear(PagePainter& canvas, const ReportOrigin& origin, const ReportOptions& options,
                 const ReportPageInputs& inputs, ReportLayoutId id)
{
    OneYearCalendarPage page;
    const bool julian = id == ReportLayoutId::OneYearJulian;
    page.Year = julian ? inputs.JulianYear : inputs.Year;
    page.Title = julian ? QStringLiteral("Year %1").arg(page.Year) : QString::number(page.Year);
    page.CentredTitle = julian || options.Centred;
    page.Italic = !julian && options.Italic;
    const int pitch = options.Dpi == 300 ? 48 : 50;
    if (julian)
        page.Spacing = JulianYearSpacing(options.Dpi);
    else if (id == ReportLayoutId::OneYear300)
        page.Spacing = {pitch, OneYearSpacing300.TitleDrop, OneYearSpacing300.ExtraDrop, OneYearSpacing300.PairGap};
    else
        page.Spacing = {pitch, OneYearSpacing360.TitleDrop, OneYearSpacing360.ExtraDrop, OneYearSpacing360.PairGap};
    page.Julian = julian;
    page.Changeover1752 = inputs.Changeover1752;
    // The Julian page always prints the locale's names.
    const ReportNames names = julian ? ReportNames(options.Language, true, *options.Locale) : options.names();
    DrawOneYearCalendar(canvas, origin, page, names, options.WeekStartsSunday);
}

} // namespace

void DrawReportLayout(ReportLayoutId id, PagePainter& canvas, const ReportOrigin& origin,
                      const ReportOptions& options, ReportPageInputs& inputs)
{
    const ReportNames names = options.names();
    const bool sunday = options.WeekStartsSunday;
    inputs.StandardColoursAfter = options.StandardColours;
    switch (id) {
    case ReportLayoutId::OneYear300:
    case ReportLayoutId::OneYear360:
    case ReportLayoutId::OneYearJulian:
        drawOneYear(canvas, origin, options, inputs, id);
        break;
    case ReportLayoutId::TwoYear:
        DrawTwoYearCalendar(canvas, origin, inputs.Year, options.Dpi, names, sunday);
        break;
    case ReportLayoutId::ThreeYearVertical:
        DrawThreeYearVertical(canvas, origin, inputs.Year, options.Dpi, names, sunday);
        break;
    case ReportLayoutId::ThreeYearHorizontal:
        DrawThreeYearHorizontal(canvas, origin, inputs.Year, options.Dpi, names, sunday);
        break;
    case ReportLayoutId::TwoHundredYear:
        DrawTwoHundredYearCalendar(canvas, origin, options.Dpi, names, sunday);
        break;
    case ReportLayoutId::OneYearWithEvents:
        DrawYearWithEvents(canvas, origin, inputs.Year, inputs.SchemeName, inputs.Events,
                           ReportHeadingColour(options.StandardColours, options.ColourItem),
                           {options.Dpi, options.Centred, sunday}, names);
        break;
    case ReportLayoutId::OneYearWithView:
        DrawYearWithView(canvas, origin, inputs.Year, inputs.MonthPicture, {options.Dpi, options.Centred, sunday},
                         names);
        break;
    case ReportLayoutId::Planner300:
    case ReportLayoutId::Planner360: {
        PlannerPage page;
        page.Year = inputs.Year;
        page.StartMonth = inputs.PlannerStartMonth;
        page.MonthCount = inputs.PlannerMonths;
        page.At360 = id == ReportLayoutId::Planner360;
        // The 360-dpi planner works with the run's standard colours inverted
        // and leaves them so.
        page.StandardColours = page.At360 ? !options.StandardColours : options.StandardColours;
        inputs.StandardColoursAfter = page.StandardColours;
        page.Centred = options.Centred;
        page.DayColour = ReportHeadingColour(false, options.ColourItem);
        page.Pattern = page.StandardColours ? inputs.PlannerPattern : inputs.PlannerPattern2;
        DrawYearlyPlanner(canvas, origin, page, names);
        break;
    }
    case ReportLayoutId::OneMonthWithView:
        DrawOneMonthWithView(canvas, origin, inputs.Month, inputs.Year, inputs.ReportMonthGrid, inputs.MonthPicture,
                             {options.Dpi, options.Centred, options.Italic, sunday}, names);
        break;
    case ReportLayoutId::ThreeMonthNoView:
    case ReportLayoutId::ThreeMonthWithView: {
        ThreeMonthPage page;
        page.Month = inputs.Month;
        page.Year = inputs.Year;
        page.CalendarViewMode = inputs.CalendarViewMode;
        page.WithView = id == ReportLayoutId::ThreeMonthWithView;
        page.MonthPicture = inputs.MonthPicture;
        page.Small1 = inputs.MiniGrid1;
        page.Small2 = inputs.MiniGrid2;
        DrawThreeMonthPage(canvas, origin, page, inputs.ReportMonthGrid,
                           {options.Dpi, options.Centred, options.Italic, sunday}, names);
        break;
    }
    case ReportLayoutId::MoonPhases:
    case ReportLayoutId::MoonPhasesLocale: {
        const bool variant = id == ReportLayoutId::MoonPhasesLocale;
        MoonPhaseCalendarPage page;
        page.Year = inputs.Year;
        page.At360 = options.Dpi != 300;
        page.Use24Hour = inputs.Use24Hour;
        page.Centred = !variant && options.Centred;
        page.Italic = options.Italic;
        page.Picture = inputs.MoonPicture;
        page.HomeCaption = variant ? inputs.HomeCaptionWithDst : inputs.HomeCaption;
        const ReportNames lineNames = variant ? ReportNames(options.Language, true, *options.Locale) : names;
        page.Lines = MoonPhaseCalendarLines(inputs.MoonPhases, inputs.Use24Hour, lineNames);
        DrawMoonPhaseCalendar(canvas, origin, page);
        break;
    }
    }
}

} // namespace qv
