// The texts of the selected day that the central refresh writes: the span from the reference
// date below the grid, the sun line above it, the moon line below it and the Mini page's sun
// and moon lines.

#include <QFrame>
#include <QLabel>

#include "calendar/day_picking.h"
#include "calendar/label_colour.h"
#include "core/astro_library_abi.h"
#include "core/calendar.h"
#include "core/selected_day_texts.h"
#include "core/weekday_counts.h"
#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/label_fit.h"
#include "shell/main_window.h"
#include "shell/system_helpers.h"

namespace {

// The navy sun bar of the selected day on the left, right above the sky panel of today
// (the date steps have the band between the picker and the grid); two lines high, as a
// 12-hour sun line with the twilight can be longer than one.
const QRect kDayTextSunBar(8, 200, 276, 30);

void setDayTextLine(QLabel* label, const std::string& text)
{
    if (label)
        label->setText(QString::fromStdString(text));
}

// The reference date of the span: today, or the statistics' start date.
QDate spanReferenceDate(const qv::Settings& options, const QDate& today)
{
    if (options.StartAtCurrentDate)
        return today;
    int y = 0, m = 0, d = 0;
    qv::DecodeDate(options.StartDate, y, m, d);
    return QDate(y, m, d);
}

} // namespace

void TForm1::createDayTextControls()
{
    QWidget* page = CalendarTabSheet;
    Panel3 = page->findChild<QWidget*>(QStringLiteral("Panel3"));
    if (!Panel3) {
        Panel3 = new QWidget(page);
        Panel3->setObjectName(QStringLiteral("Panel3"));
        Panel3->setGeometry(kDayTextSunBar);
        Panel3->setAutoFillBackground(true);
        Panel3->setStyleSheet(QStringLiteral("background:#000080;"));
    }
    Label487 = Panel3->findChild<QLabel*>(QStringLiteral("Label487"));
    if (!Label487) {
        Label487 = new QLabel(Panel3);
        Label487->setObjectName(QStringLiteral("Label487"));
        Label487->setGeometry(4, 0, Panel3->width() - 8, Panel3->height());
        Label487->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        Label487->setWordWrap(true);
        Label487->setStyleSheet(QStringLiteral("color:white;"));
    }
    qv::InstallDayPicking(*this);
}

void TForm1::ShowDateSpanTexts()
{
    noteRefreshStep("ShowDateSpanTexts");
    const qv::SelectedDateState& s = qv::State().Selected;
    auto* dateDifference = qv::State().AstroLib.Find<qv::DateDifferenceFn>("DateDifference");
    if (dateDifference == nullptr)
        return;
    const QDate reference = spanReferenceDate(qv::State().Options, qv::Now().date());
    const int y = s.SelectedYear, m = s.SelectedMonth, d = s.SelectedDay;
    std::int32_t days = 0;
    dateDifference(reference.day(), reference.month(), reference.year(), d, m, y, &days);

    int mon = 0, tue = 0, wed = 0, thu = 0, fri = 0, sat = 0, sun = 0, workingDays = 0;
    std::string countsText;
    qv::WeekdayCountsText(days, s.SelectedWeekday, mon,
                          qv::EncodeDate(reference.year(), reference.month(), reference.day()),
                          qv::EncodeDate(y, m, d), tue, wed, thu, fri, sat, sun, countsText, workingDays);
    setDayTextLine(Label109, countsText);
    const std::string span = qv::DateSpanLine(days, sat, sun, workingDays, qv::DayOfYearFromDate(d, m, y),
                                              qv::CalendarLeapYear(y));
    // The headline fader, when shown, lies over the second line.
    const auto* fader = CalendarTabSheet->findChild<QWidget*>(QStringLiteral("TextFader1"), Qt::FindDirectChildrenOnly);
    setDayTextLine(fader && fader->isVisible() ? Label109 : Label102, span);
}

void TForm1::ShowSunTexts()
{
    noteRefreshStep("ShowSunTexts");
    qv::AppState& state = qv::State();
    const qv::SelectedDateState& s = state.Selected;
    const QDateTime now = qv::Now();
    const QDate today = now.date();
    qv::SelectedDayAstronomy& facts =
        DayAstronomyCache.Get(state.Home, state.AstroLib, DesktopLocale, today.dayOfWeek() - 1, s.SelectedDay,
                              s.SelectedMonth, s.SelectedYear);
    SelectedDayFacts = facts.Call.Ok() ? &facts : nullptr;
    if (!SelectedDayFacts)
        return;
    if (!facts.SunRisesAndSets()) {
        setDayTextLine(Label487, qv::SunConstantlyText(facts.SunAbove));
        return;
    }
    if (!state.Options.CountdownSolarEvent)
        setDayTextLine(Label487, qv::SunLineWithAzimuths(facts.Sun));
    else if (QDate(s.SelectedYear, s.SelectedMonth, s.SelectedDay) == spanReferenceDate(state.Options, today))
        setDayTextLine(Label487, qv::SunCountdownText(facts.Sun, now.time().hour(), now.time().minute()));
    // Otherwise the line is written by the modifier keys after the events.
}

void TForm1::ShowMoonAndMiniSunTexts()
{
    noteRefreshStep("ShowMoonAndMiniSunTexts");
    if (!SelectedDayFacts || qv::JulianMode)
        return;
    const qv::SelectedDayAstronomy& facts = *SelectedDayFacts;
    setDayTextLine(Mini.Label446, facts.MoonText1);
    const qv::SunDayTimes& sun = facts.Sun;
    setDayTextLine(Mini.Label448, facts.SunRisesAndSets()
                                              ? "Rise: " + sun.RiseText + ", Transit: " + sun.TransitText +
                                                    ", Set: " + sun.SetText
                                              : qv::SunConstantlyText(facts.SunAbove));
}

void TForm1::ShowTwilightText()
{
    noteRefreshStep("ShowTwilightText");
    if (!SelectedDayFacts)
        return;
    qv::AppState& state = qv::State();
    const qv::SelectedDateState& s = state.Selected;
    // The cache keeps the line with the day's other facts.
    qv::SelectedDayAstronomy& facts = *SelectedDayFacts;
    if (!facts.TwilightBuilt)
        qv::AddTwilightLine(state.Home, state.AstroLib, s.SelectedDay, s.SelectedMonth, s.SelectedYear, facts);
    if (!facts.Call.Ok())
        SelectedDayFacts = nullptr;
}

void TForm1::ShowSunLineByKeys()
{
    noteRefreshStep("ShowSunLineByKeys");
    if (!SelectedDayFacts)
        return;
    const qv::AppState& state = qv::State();
    const qv::SelectedDateState& s = state.Selected;
    const qv::SelectedDayAstronomy& facts = *SelectedDayFacts;
    const QDate selected(s.SelectedYear, s.SelectedMonth, s.SelectedDay);
    const bool countdownKept = s.TodayMode && selected == spanReferenceDate(state.Options, qv::Now().date());
    if (!countdownKept && facts.SunRisesAndSets())
        setDayTextLine(Label487, qv::SunLineByKeys(facts.Sun, {qv::IsShiftDown(), qv::IsCtrlDown(), qv::IsAltDown()},
                                                facts.LibraryNote, facts.TwilightLine));
    // The moon line under the grid: with the 12-hour clock's "am" and "pm"
    // it takes a smaller font rather than lose its end.
    if (Label3New)
        qv::SetTextFitted(Label3New, QString::fromStdString(facts.MoonText3), Panel16->font());
}
