// The calendar layouts as commands of the main window: each gathers what
// its page reads of the window and runs the page.
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

#include "core/calendar.h"
#include "organiser/event_pages.h"
#include "platform/services.h"
#include "printing/report_layouts.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "shell/system_helpers.h"
#include "sky/moon_phase_lists.h"

namespace {

// The picture a label shows, or an empty one.
QImage labelPicture(const QLabel* label)
{
    if (!label)
        return {};
    const QPixmap picture = label->pixmap();
    return picture.isNull() ? QImage() : picture.toImage();
}

// A pattern of the planner's blank cells; the file must be there.
QImage plannerPattern(const char* file)
{
    const QString path = qv::services().workFolder.path(QString::fromLatin1(file));
    qv::FileError(path);
    return QImage(path);
}

} // namespace

QString qv::ReportSchemeName(const QComboBox* schemeBox)
{
    return schemeBox ? schemeBox->currentText() : QString();
}

qv::ReportPageInputs TForm1::reportInputs(qv::ReportLayoutId id)
{
    qv::AppState& state = qv::State();
    qv::ReportPageInputs in;
    in.Year = state.Selected.SelectedYear;
    in.Month = state.Selected.SelectedMonth;
    in.ReportMonthGrid = state.Selected.ReportMonthGrid;
    in.MiniGrid1 = state.Selected.MiniGrid1;
    in.MiniGrid2 = state.Selected.MiniGrid2;
    in.CalendarViewMode = state.Options.CalendarViewMode;
    in.Use24Hour = state.Home.Use24HourClock;
    in.JulianYear = JulianViewYear;
    in.Changeover1752 = qv::BritishChangeover;
    using Id = qv::ReportLayoutId;
    switch (id) {
    case Id::OneYearWithView:
    case Id::OneMonthWithView:
    case Id::ThreeMonthWithView:
        in.MonthPicture = labelPicture(StarSignImage);
        break;
    case Id::Planner300:
    case Id::Planner360:
        // The planner's year is the event year's, which the refresh keeps
        // at the selected year.
        if (UpDown5)
            in.Year = UpDown5->value();
        in.PlannerStartMonth = ComboBox2 ? ComboBox2->currentIndex() + 1 : 1;
        in.PlannerMonths = ComboBox5 ? ComboBox5->currentIndex() + 1 : 12;
        if (in.PlannerStartMonth < 1)
            in.PlannerStartMonth = 1;
        if (in.PlannerMonths < 1 || in.PlannerMonths > 12)
            in.PlannerMonths = 12;
        {
            const bool standard = (id == Id::Planner360) != ReportRun.ReportStandardColours;
            (standard ? in.PlannerPattern : in.PlannerPattern2) =
                plannerPattern(standard ? "Backgrounds\\MyBrushBitmap.bmp" : "Backgrounds\\MyBrushBitmap2.bmp");
        }
        break;
    case Id::OneYearWithEvents:
        // The list is of the year the page prints.
        if (!EventScheme.LastRead || EventScheme.LastRead->Year != in.Year)
            ReloadEventList();
        in.SchemeName = qv::ReportSchemeName(SchemeBox);
        for (int row = 1; row <= qv::EventListSize; ++row) {
            const qv::EventListEntry& e = EventScheme.List[std::size_t(row)];
            in.Events.push_back({e.WeekdayText, e.DayText, e.MonthText, e.Name});
        }
        break;
    case Id::MoonPhases:
    case Id::MoonPhasesLocale:
        EnsureTabPicture(TabPicture::MoonPhases);
        in.MoonPicture = labelPicture(MoonPhaseImage);
        in.HomeCaption = state.Locations.Home.HomeCaption;
        in.HomeCaptionWithDst = state.Locations.Home.HomeCaptionWithDst;
        for (int month = 1; month <= 12; ++month) {
            // The phases exactly as the moon phase lists take them: the
            // library's month, moved to the home's clock time.
            qv::MonthPhaseSlots monthSlots;
            if (!qv::FetchMonthPhases(state.Home, state.AstroLib, month, in.Year, monthSlots).Ok())
                break;
            for (int i = 0; i < monthSlots.Count; ++i) {
                const qv::LocalPhaseTime local = qv::PhaseInLocalTime(state.Home, monthSlots.Kinds[i], monthSlots.Days[i], month,
                                                                      in.Year, monthSlots.Hours[i], monthSlots.Minutes[i]);
                in.MoonPhases[std::size_t(month - 1)].push_back(
                    {local.Kind, local.Year, local.Month, local.Day, local.Hour, local.Minute});
            }
        }
        break;
    default:
        break;
    }
    return in;
}

void TForm1::runReportLayout(qv::ReportLayoutId id)
{
    qv::ReportPageInputs inputs = reportInputs(id);
    qv::ReportOptions options = reportOptions();
    if (id == qv::ReportLayoutId::OneYearJulian) {
        options.Italic = false;  // bold only, whatever the Reports page says
        ReportRun.PrintToPrinter = false;  // the Julian year always ends with the preview
    }
    qv::RunReportLayout(
        previewPrinter(), options, ReportRun,
        [&](qv::PagePainter& canvas, const qv::ReportOrigin& origin) {
            qv::DrawReportLayout(id, canvas, origin, options, inputs);
        },
        this);
    ReportRun.ReportStandardColours = inputs.StandardColoursAfter;
    // The month pages mark the weekends in the report grid itself.
    qv::State().Selected.ReportMonthGrid = inputs.ReportMonthGrid;
}

void TForm1::OneYearCalendarClick() { runReportLayout(qv::ReportLayoutId::OneYear300); }
void TForm1::OneYearCalendar360Click() { runReportLayout(qv::ReportLayoutId::OneYear360); }
void TForm1::OneYearJulianCalendar360Click(QObject* /*Sender*/)
{
    noteRefreshStep("OneYearJulianCalendar360Click");
    createReportControls();
    runReportLayout(qv::ReportLayoutId::OneYearJulian);
}
void TForm1::TwoYearCalendarBClick() { runReportLayout(qv::ReportLayoutId::TwoYear); }
void TForm1::TwoYearCalendarBClick2() { runReportLayout(qv::ReportLayoutId::TwoHundredYear); }
void TForm1::TwoYearCalendarBClick3() { runReportLayout(qv::ReportLayoutId::OneYearWithEvents); }
void TForm1::TwoYearCalendarBClick4() { runReportLayout(qv::ReportLayoutId::OneYearWithView); }
void TForm1::ThreeYearVerticalClick() { runReportLayout(qv::ReportLayoutId::ThreeYearVertical); }
void TForm1::ThreeYearHorizontalClick() { runReportLayout(qv::ReportLayoutId::ThreeYearHorizontal); }
void TForm1::ViewPlanner() { runReportLayout(qv::ReportLayoutId::Planner300); }
void TForm1::ViewPlanner360() { runReportLayout(qv::ReportLayoutId::Planner360); }
void TForm1::OneMonthWithViewClick() { runReportLayout(qv::ReportLayoutId::OneMonthWithView); }
void TForm1::ThreeMonthNoViewClick() { runReportLayout(qv::ReportLayoutId::ThreeMonthNoView); }
void TForm1::ThreeMonthWithViewBClick() { runReportLayout(qv::ReportLayoutId::ThreeMonthWithView); }
void TForm1::MoonPhaseCalendarClick() { runReportLayout(qv::ReportLayoutId::MoonPhases); }
void TForm1::MoonPhaseCalendarClick3() { runReportLayout(qv::ReportLayoutId::MoonPhasesLocale); }
