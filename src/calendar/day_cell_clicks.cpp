// Mouse presses on the Calendar tab's grid: a day label selects its day (the
// right button goes to today), a double click shows the day's details, and
// a right click on a weekday header switches the week start.
#include <functional>

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalBlocker>

#include "core/calendar.h"
#include "shell/app_state.h"
#include "shell/main_window.h"

namespace {

// Presses and double clicks on one grid label go to the window's handlers
// and no further (the page behind would take a right press as "Today" too).
class GridLabelMouseFilter : public QObject {
public:
    GridLabelMouseFilter(QObject* parent, std::function<void(Qt::MouseButton)> pressed,
                         std::function<void()> doubleClicked)
        : QObject(parent), pressed_(std::move(pressed)), doubleClicked_(std::move(doubleClicked))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            pressed_(static_cast<QMouseEvent*>(event)->button());
            return true;
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            if (doubleClicked_)
                doubleClicked_();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(Qt::MouseButton)> pressed_;
    std::function<void()> doubleClicked_;
};

} // namespace

void TForm1::connectCalendarGridClicks()
{
    for (int cell = 1; cell <= qv::MonthGridCells; ++cell) {
        QLabel* label = CalendarDayLabels[std::size_t(cell - 1)];
        label->installEventFilter(new GridLabelMouseFilter(
            label, [this, cell](Qt::MouseButton button) { DayLabelMouseDown(cell, button); },
            [this] { DayLabelDblClick(); }));
    }
    for (int column = 1; column <= 7; ++column) {
        QLabel* header = CalendarDayHeaders[std::size_t(column - 1)];
        header->installEventFilter(new GridLabelMouseFilter(
            header, [this, column](Qt::MouseButton button) { WeekdayHeaderMouseDown(column, button); }, {}));
    }
}

void TForm1::DayLabelMouseDown(int Cell, Qt::MouseButton Button)
{
    if (Button == Qt::RightButton) {
        RightButtonCal(this);
        return;
    }
    const qv::SelectedDateState& s = qv::State().Selected;
    const int day = Cell - s.SelectedMonthFirstWeekday - (qv::State().Options.WeekStartsSunday ? 1 : 0);
    if (day < 1)
        return;  // a day of the previous month
    // Only the last two rows can hold days of the next month.
    if (Cell > 28 && day > qv::MonthLength(s.SelectedMonth, s.SelectedYear))
        return;
    {
        const QSignalBlocker quiet(DateTimePicker1);
        DateTimePicker1->setDate(QDate(s.SelectedYear, s.SelectedMonth, day));
    }
    LeftButtonCal(this);
}

void TForm1::DayLabelDblClick()
{
    JewishDateConversion();
}

void TForm1::WeekdayHeaderMouseDown(int Column, Qt::MouseButton Button)
{
    if (Button != Qt::RightButton)
        return;
    createOptionSwitches();
    qv::Settings& options = qv::State().Options;
    options.WeekStartsSunday = !options.WeekStartsSunday;
    // The box's change runs its handler as a click would, which also goes
    // back to today; a box that already shows the new value is not changed
    // by setChecked, so its handler is run here.
    if (SunMonCheckBox->isChecked() != options.WeekStartsSunday)
        SunMonCheckBox->setChecked(options.WeekStartsSunday);
    else
        SunMonCheckBoxClick(SunMonCheckBox);
    if (Column == 1)
        CalcMiniCalendar();
    DateTimePicker1Change(this);
}
