// The two mini calendars of the Calendar tab, rebuilt for the selected month
// and the view mode at every refresh of the selected date (their labels only
// while they are in view).
#include <QDateEdit>
#include <QLabel>

#include "calendar/label_colour.h"
#include "calendar/mini_calendar.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/system_helpers.h"

namespace {

void setTextIfChanged(QLabel* label, const QString& text)
{
    if (label->text() != text)
        label->setText(text);
}

void showMiniMonth(qv::MiniCalendarLabels& labels, const QString& title, const qv::MonthGrid& grid,
                   const qv::WeekNumberRows& weeks, bool weekStartsSunday)
{
    setTextIfChanged(labels.Title, title);
    for (int n = 0; n < qv::MonthGridCells; ++n) {
        QLabel* label = labels.Cells[std::size_t(n)];
        const qv::MonthCell& cell = grid[std::size_t(n)];
        setTextIfChanged(label, QString::fromStdString(cell.Caption));
        qv::SetLabelTextColour(label, cell.FontColour);
    }
    for (int row = 0; row < 6; ++row)
        setTextIfChanged(labels.WeekNumbers[std::size_t(row)],
                         weekStartsSunday ? QString() : QString::number(weeks[std::size_t(row)]));
}

void showMiniHeaders(qv::MiniCalendarLabels& labels, const qv::MiniHeaders& headers)
{
    for (int column = 0; column < 7; ++column)
        setTextIfChanged(labels.Headers[std::size_t(column)],
                         QString::fromStdString(headers.Texts[std::size_t(column)]));
    labels.Headers[0]->move(headers.FirstLeft, labels.Headers[0]->y());
    labels.Headers[1]->move(headers.SecondLeft, labels.Headers[1]->y());
}

} // namespace

void TForm1::CalcMiniCalendar()
{
    noteRefreshStep("CalcMiniCalendar");
    qv::SelectedDateState& s = qv::State().Selected;
    const bool sundayFirst = qv::State().Options.WeekStartsSunday;
    qv::MiniCalendarBuild& built = MiniCalendarBuilt;

    if (!built.HeadersBuilt || built.HeadersWeekStartsSunday != sundayFirst) {
        if (!built.LanguageKnown) {
            built.Language = qv::GetLocaleText(qv::LOCALE_SENGLANGUAGE).toStdString();
            built.LanguageKnown = true;
        }
        qv::MiniHeaders headers;
        qv::MiniCalendarHeaders(DesktopLocale, built.Language, sundayFirst, headers);
        showMiniHeaders(MiniCalendar1, headers);
        showMiniHeaders(MiniCalendar2, headers);
        built.HeadersBuilt = true;
        built.HeadersWeekStartsSunday = sundayFirst;
    }

    // The month the picker holds: the selection, or the date a refresh is
    // about to select (a date picked by hand reaches the selected-date state
    // only later in the refresh).
    const QDate picked = DateTimePicker1->date();
    const int mode = qv::State().Options.CalendarViewMode;
    const qv::MiniMonths months = qv::MiniCalendarMonths(mode, picked.year(), picked.month());
    // In view on the Calendar page in the two mini calendar views only; a
    // view that shows them runs this again.
    const bool inView = PageFillDue(PageCalendar) && (mode == 1 || mode == 2);
    const bool labelsCurrent = built.Built && built.Months == months && built.WeekStartsSunday == sundayFirst;
    const bool gridsCurrent =
        built.GridsBuilt && built.GridMonths == months && built.GridsWeekStartsSunday == sundayFirst;
    if (gridsCurrent && (labelsCurrent || !inView))
        return;

    qv::WeekNumberRows weeks{};
    if (!inView) {
        qv::FillMiniMonthGrid(months.Year1, months.Month1, sundayFirst, s.MiniGrid1, weeks);
        qv::FillMiniMonthGrid(months.Year2, months.Month2, sundayFirst, s.MiniGrid2, weeks);
        built.GridsBuilt = true;
        built.GridMonths = months;
        built.GridsWeekStartsSunday = sundayFirst;
        return;
    }

    std::string name;
    auto title = [&](int year, int month) {
        qv::LongMonthName(DesktopLocale, month, name);
        return QStringLiteral("%1 %2").arg(QString::fromStdString(name)).arg(year);
    };
    qv::FillMiniMonthGrid(months.Year1, months.Month1, sundayFirst, s.MiniGrid1, weeks);
    showMiniMonth(MiniCalendar1, title(months.Year1, months.Month1), s.MiniGrid1, weeks, sundayFirst);
    qv::FillMiniMonthGrid(months.Year2, months.Month2, sundayFirst, s.MiniGrid2, weeks);
    showMiniMonth(MiniCalendar2, title(months.Year2, months.Month2), s.MiniGrid2, weeks, sundayFirst);

    built.Built = true;
    built.Months = months;
    built.WeekStartsSunday = sundayFirst;
    built.GridsBuilt = true;
    built.GridMonths = months;
    built.GridsWeekStartsSunday = sundayFirst;
}
