// The monthly report commands of the main window: each gathers what its page
// prints from the window and the application state, then runs the page
// through the report run (open, draw, end with preview or print).
#include <QComboBox>
#include <QSpinBox>

#include "core/calendar.h"
#include "organiser/diary_store.h"
#include "platform/services.h"
#include "printing/monthly_astro_pages.h"
#include "printing/monthly_diary.h"
#include "printing/monthly_gazette.h"
#include "printing/monthly_grid_pages.h"
#include "printing/report_layouts.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "shell/system_helpers.h"

namespace {

// The page's month, its grid with the printed colours (written back into
// the reports' grid, as the pages always have), the pictures and the events.
qv::MonthlyPageData monthlyReportData(TForm1& form, bool gridOverPicture)
{
    qv::AppState& state = qv::State();
    qv::SelectedDateState& selected = state.Selected;
    qv::MonthlyPageData data;
    data.Year = selected.SelectedYear;
    data.Month = selected.SelectedMonth;
    if (gridOverPicture)
        qv::NormaliseReportGridColoursOverPicture(selected.ReportMonthGrid, state.Options.WeekStartsSunday);
    else
        qv::NormaliseReportGridColours(selected.ReportMonthGrid, state.Options.WeekStartsSunday);
    data.Grid = selected.ReportMonthGrid;
    data.Mini1 = selected.MiniGrid1;
    data.Mini2 = selected.MiniGrid2;
    data.CalendarViewMode = state.Options.CalendarViewMode;
    data.PhaseIcons = form.FPhaseIcons;
    data.Picture = form.FMonthPicture;
    data.Events = &form.EventScheme.List;
    data.SchemeName = qv::ReportSchemeName(form.SchemeBox);
    data.HomeCaption = state.Locations.Home.HomeCaption;
    return data;
}

// The phase marks of the month; false, after the message, when the library
// lacks the entry point (nothing is drawn then).
bool monthlyReportPhases(qv::MonthlyPageData& data, qv::PhaseHourDigits digits)
{
    qv::AppState& state = qv::State();
    const qv::AstroCallStatus status =
        qv::MonthlyPhaseMarksOf(state.Home, state.AstroLib, data.Month, data.Year, digits, data.Phases);
    if (status.Ok())
        return true;
    qv::services().messages->warning(QString::fromStdString(qv::AstroCallMessage(status)));
    return false;
}

// The Sun, Moon and lit-part lines of the month; false, after the message,
// when the library lacks an entry point.
bool monthlyReportAstronomy(qv::MonthlyPageData& data, const qv::ReportOptions& options)
{
    qv::AppState& state = qv::State();
    const qv::AstroCallStatus status =
        qv::MonthlyAstronomyTexts(state.Home, state.AstroLib, *options.Locale, data.Month, data.Year, data);
    if (status.Ok())
        return true;
    qv::services().messages->warning(QString::fromStdString(qv::AstroCallMessage(status)));
    return false;
}

template <typename Draw>
void runMonthlyReportPage(TForm1& form, const qv::ReportOptions& options, Draw draw)
{
    qv::RunReportLayout(
        form.previewPrinter(), options, form.ReportRun,
        [&](qv::PagePainter& canvas, const qv::ReportOrigin& origin) { draw(canvas, origin); }, &form);
}

void runMonthlyGazette(TForm1& form, qv::GazetteForm gazette)
{
    qv::MonthlyPageData data = monthlyReportData(form, false);
    if (!monthlyReportPhases(data, qv::PhaseHourDigits::PlainIn12Hour))
        return;
    qv::ReportOptions options = form.reportOptions();
    options.Italic = false;  // the gazettes' titles are upright and always centred
    if (gazette != qv::GazetteForm::WithEvents)
        options.StandardColours = true;
    runMonthlyReportPage(form, options, [&](qv::PagePainter& canvas, const qv::ReportOrigin& origin) {
        qv::DrawMonthlyGazette(canvas, origin, options, data, gazette);
    });
}

void runMonthlyDiary(TForm1& form, bool layout360)
{
    qv::AppState& state = qv::State();
    qv::ReportOptions options = form.reportOptions();
    options.Dpi = 360;  // the diary's texts are sized at 360 dpi on both layouts
    qv::MonthlyPageData data;
    data.Year = form.UpDown5 ? form.UpDown5->value() : state.Selected.SelectedYear;
    data.Month = state.Selected.SelectedMonth;
    const int length = qv::MonthLength(data.Month, data.Year);
    data.DiaryTexts.assign(std::size_t(length), QString());
    if (data.Year >= 2000 && data.Year <= 2020) {
        qv::DiaryYear ownFile;
        bool loaded = false;
        if (data.Year >= 2011)
            qv::LoadDiaryYear(data.Year, ownFile, loaded);
        for (int d = 1; d <= length; ++d) {
            const int day = qv::DayOfYearFromDate(d, data.Month, data.Year);
            data.DiaryTexts[std::size_t(d - 1)] =
                data.Year >= 2011 ? ownFile.text(day) : form.Organiser.Diary.text(data.Year, day);
        }
    }
    const QString hatch = options.StandardColours ? QStringLiteral("Backgrounds\\MyBrushBitmap.bmp")
                                                  : QStringLiteral("Backgrounds\\MyBrushBitmap2.bmp");
    const QString hatchPath = qv::services().workFolder.path(hatch);
    qv::FileError(hatchPath);
    data.Hatch = QImage(hatchPath);
    runMonthlyReportPage(form, options, [&](qv::PagePainter& canvas, const qv::ReportOrigin& origin) {
        qv::DrawMonthlyDiary(canvas, origin, options, data, layout360);
    });
}

} // namespace

bool TForm1::runMonthlyReport(int number)
{
    const bool dpi300 = qv::State().Options.ReportDpi != 360;
    switch (number) {
    case 20: dpi300 ? ViewGazette() : ViewGazette360(); return true;
    case 22: ViewGazette360b(); return true;
    case 23: ViewGazette360e(); return true;
    case 2: OneMonthWithEvents(); return true;
    case 3: OneMonthWithEventsAndView(); return true;
    case 21: OneMonthWithEventsAndView2(); return true;
    case 6: OneMonthWithViewClick2(); return true;
    // The picture variant of the astronomy page has no button: Ctrl held
    // at Preview or Print chooses it.
    case 5: qv::IsCtrlDown() ? OneMonthWithAstroView() : OneMonthWithAstro(); return true;
    case 19: OneMonthWithAstroPlanets(); return true;
    case 14: dpi300 ? ViewDiary() : ViewDiary360(); return true;
    default: return false;
    }
}

void TForm1::ViewGazette()
{
    runMonthlyGazette(*this, qv::GazetteForm::Plain300);
}

void TForm1::ViewGazette360()
{
    runMonthlyGazette(*this, qv::GazetteForm::Plain360);
}

void TForm1::ViewGazette360b()
{
    runMonthlyGazette(*this, qv::GazetteForm::WithPicture);
}

void TForm1::ViewGazette360e()
{
    runMonthlyGazette(*this, qv::GazetteForm::WithEvents);
}

void TForm1::OneMonthWithEvents()
{
    qv::MonthlyPageData data = monthlyReportData(*this, false);
    if (!monthlyReportPhases(data, qv::PhaseHourDigits::PlainIn12Hour))
        return;
    const qv::ReportOptions options = reportOptions();
    runMonthlyReportPage(*this, options, [&](qv::PagePainter& canvas, const qv::ReportOrigin& origin) {
        qv::DrawOneMonthWithEvents(canvas, origin, options, data, false);
    });
}

void TForm1::OneMonthWithEventsAndView()
{
    const qv::MonthlyPageData data = monthlyReportData(*this, false);
    const qv::ReportOptions options = reportOptions();
    runMonthlyReportPage(*this, options, [&](qv::PagePainter& canvas, const qv::ReportOrigin& origin) {
        qv::DrawOneMonthWithEvents(canvas, origin, options, data, true);
    });
}

void TForm1::OneMonthWithEventsAndView2()
{
    // The events of the page's year, read again and sorted; the Events tab
    // shows them too.
    EventDisplay2(true, false, true);
    qv::MonthlyPageData data = monthlyReportData(*this, false);
    if (!monthlyReportPhases(data, qv::PhaseHourDigits::PlainIn12Hour))
        return;
    qv::ReportOptions options = reportOptions();
    options.StandardColours = true;
    runMonthlyReportPage(*this, options, [&](qv::PagePainter& canvas, const qv::ReportOrigin& origin) {
        qv::DrawPictureAndOneMonth(canvas, origin, options, data);
    });
}

void TForm1::OneMonthWithViewClick2()
{
    const qv::MonthlyPageData data = monthlyReportData(*this, false);
    qv::ReportOptions options = reportOptions();
    options.StandardColours = true;
    runMonthlyReportPage(*this, options, [&](qv::PagePainter& canvas, const qv::ReportOrigin& origin) {
        qv::DrawPictureAndThreeMonths(canvas, origin, options, data);
    });
}

void TForm1::OneMonthWithAstro()
{
    qv::MonthlyPageData data = monthlyReportData(*this, false);
    if (!monthlyReportPhases(data, qv::PhaseHourDigits::PlainIn12Hour))
        return;
    const qv::ReportOptions options = reportOptions();
    if (!monthlyReportAstronomy(data, options))
        return;
    runMonthlyReportPage(*this, options, [&](qv::PagePainter& canvas, const qv::ReportOrigin& origin) {
        qv::DrawOneMonthWithAstro(canvas, origin, options, data, false);
    });
}

void TForm1::OneMonthWithAstroView()
{
    qv::MonthlyPageData data = monthlyReportData(*this, true);
    data.HomeCaption = qv::State().Locations.Home.HomeCaptionWithDst;
    qv::ReportOptions options = reportOptions();
    options.LanguageDefault = true;  // the locale's names only
    options.Italic = true;
    options.StandardColours = true;
    if (!monthlyReportAstronomy(data, options))
        return;
    runMonthlyReportPage(*this, options, [&](qv::PagePainter& canvas, const qv::ReportOrigin& origin) {
        qv::DrawOneMonthWithAstro(canvas, origin, options, data, true);
    });
}

void TForm1::OneMonthWithAstroPlanets()
{
    qv::AppState& state = qv::State();
    qv::MonthlyPageData data = monthlyReportData(*this, false);
    if (!monthlyReportPhases(data, qv::PhaseHourDigits::AlwaysTwo))
        return;
    data.PlanetName = ComboBox12 ? ComboBox12->currentText() : QStringLiteral("Mercury");
    qv::MonthlyPlanetTexts(qv::AstronomyEngine, state.Home, qv::PlanetNumberOfName(data.PlanetName), data.Month,
                           data.Year, data);
    const qv::ReportOptions options = reportOptions();
    runMonthlyReportPage(*this, options, [&](qv::PagePainter& canvas, const qv::ReportOrigin& origin) {
        qv::DrawOneMonthWithPlanets(canvas, origin, options, data);
    });
}

void TForm1::ViewDiary()
{
    runMonthlyDiary(*this, false);
}

void TForm1::ViewDiary360()
{
    runMonthlyDiary(*this, true);
}
