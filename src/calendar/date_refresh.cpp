// The central date refresh: whenever the selected date changes, every view
// that depends on it is recomputed here, in a fixed order.
#include <QDateEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

#include "core/calendar.h"
#include "core/dst_rules.h"
#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/main_window.h"

namespace {

const QString kPickerFormat = QStringLiteral("dd MMMM yyyy");
const QString kProductCaption = QStringLiteral("Quen Vradik 2015");

// The caption of the window: the selected date on the Events tab, the
// product's name on every other page.
QString windowCaption(int pageIndex, int y, int m, int d)
{
    if (pageIndex != PageEvents)
        return kProductCaption;
    std::string abbrev;
    qv::EnglishMonthAbbrev(m, abbrev);
    return QStringLiteral("Selected Date: %1 %2 %3").arg(d).arg(QString::fromStdString(abbrev)).arg(y);
}

} // namespace

void TForm1::noteRefreshStep(const char* name)
{
    if (RefreshStepLog)
        RefreshStepLog->emplace_back(name);
}

void TForm1::DateTimePicker1Change(QObject* /*Sender*/)
{
    qv::SelectedDateState& s = qv::State().Selected;
    const qv::Settings& options = qv::State().Options;

    // 1. The mini calendars, from the selection as the caller left it.
    CalcMiniCalendar();

    // 2. The new date.
    noteRefreshStep("NewDate");
    const QDate picked = DateTimePicker1->date();
    const int y = picked.year();
    const int m = picked.month();
    const int d = picked.day();

    // 3-5. The year on other tabs, the report month, the diary button.
    ShowSelectedYearElsewhere(y);
    SelectReportMonth(s.SelectedMonth);
    noteRefreshStep("DiaryButton");
    // Both diary views are offered only for the diary's years.
    JvToolButton55->setEnabled(qv::IsDiaryYear(y));
    JvToolButton58->setEnabled(qv::IsDiaryYear(y));

    // 6. The month picture, only when the month changed.
    if (std::uint32_t(m) != s.LoadedPictureMonth)
        LoadMonthPicture(m);

    // 7. Weekday headers (the grid's colours are reset by its fill).
    noteRefreshStep("WeekdayHeaders");
    showWeekdayHeaders(options.WeekStartsSunday);

    // 8. The picker and the selected-date state.
    noteRefreshStep("Picker");
    s.PickerMonth = std::uint16_t(m);
    s.PickerDay = std::uint16_t(d);
    {
        const QSignalBlocker quiet(DateTimePicker1);
        DateTimePicker1->setDate(picked);
    }
    s.SelectedYear = y;
    s.SelectedMonth = m;
    s.SelectedDay = d;
    s.SelectedWeekday = std::uint16_t(qv::WeekdayMonFirst(qv::EncodeDate(y, m, d)));

    // 9. The layout of the month: the fill below works it out and publishes
    // the weekday of the 1st with the grid.

    // 10. The home daylight-saving days of the selected year.
    noteRefreshStep("HomeDstDays");
    qv::SetHomeDstDays(qv::State().Home, y);

    // 11. The grid fill with today's date as the clock has it.
    noteRefreshStep("GridFill");
    const QDate today = qv::Now().date();
    qv::MonthGridMarks marks;
    qv::FillMonthGrid({y, m, d, options.WeekStartsSunday, s.LargeCalendarFont, today.year(), today.month(),
                       today.day()},
                      DesktopLocale, s.MonthGrid, s.MonthWeekNumbers, marks);
    s.SelectedMonthFirstWeekday = marks.WeekdayOfFirst;
    placeGridMarkers(marks);

    // 12. The grid on the Calendar and Mini tabs, the Options preview once
    // when asked for, and the reports' copy.
    OldCalDisplay(s.MonthGrid, s.MonthWeekNumbers);
    NewCalDisplay(s.MonthGrid, s.MonthWeekNumbers);
    if (s.RefreshPreviewCalendar) {
        PrefCalDisplay();
        s.RefreshPreviewCalendar = false;
    }
    s.ReportMonthGrid = s.MonthGrid;

    // 13. The moon phases of a new month in the Moon Phases view.
    int previousYear = 0, previousMonth = 0, previousDay = 0;
    qv::DecodeDate(s.SelectedDateTime, previousYear, previousMonth, previousDay);
    if ((previousMonth != m || previousYear != y) && options.CalendarViewMode == 0)
        MoonPhaseDisplayA();

    // 14-19. The texts of the selected day.
    ShowDateSpanTexts();
    ShowSunTexts();
    if (s.SortEventsByName)
        SortByNameButton2010Click(this);
    else
        SortByDateButton2010Click(this);
    noteRefreshStep("EventDisplay2");
    // The Events tab in view shows the list just read with the line below
    // it: a new year (the day's change back to today) reaches its rows too.
    EventDisplay2(false, false, PageControl1->currentIndex() == PageEvents);
    ShowMoonAndMiniSunTexts();
    ShowTwilightText();
    ShowSunLineByKeys();

    // 20. The selection becomes the previous date of the next refresh.
    noteRefreshStep("SelectedDateTime");
    s.SelectedDateTime = qv::EncodeDate(y, m, d);
    {
        const QSignalBlocker quiet(DateTimePicker3);
        DateTimePicker3->setDate(picked);
    }

    // 21. The diary views.
    if (options.CalendarViewMode == 3 || options.CalendarViewMode == 4)
        FillDiaryViews();

    // 22, 23. Picker format and window caption.
    noteRefreshStep("Caption");
    if (DateTimePicker1->displayFormat() != kPickerFormat)
        DateTimePicker1->setDisplayFormat(kPickerFormat);
    const QString caption = windowCaption(PageControl1->currentIndex(), y, m, d);
    if (windowTitle() != caption)
        setWindowTitle(caption);
}
