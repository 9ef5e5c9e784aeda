// Picking today on the Calendar tab (the day cells' presses are the grid's own): a right
// press on the shape behind the grid goes to today; a right press on the tab sheet or on the window selects today's date without the
// "Today" command's other steps.
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalBlocker>

#include "calendar/day_picking.h"
#include "core/calendar.h"
#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/main_window.h"

namespace {

// The shape behind the day grid: the header row, six weeks and the week numbers.
const QRect kDayGridBackground(293, 95, 7 * 32 + 28, 7 * 19 + 2);

// Puts a date into the Calendar tab's picker as the callers of the refresh do: the selection
// first, then the picker (without its change signal).
void putPickedDate(TForm1& form, const QDate& date)
{
    qv::SelectedDateState& s = qv::State().Selected;
    s.SelectedYear = date.year();
    s.SelectedMonth = date.month();
    s.SelectedDay = date.day();
    const QSignalBlocker quiet(form.DateTimePicker1);
    form.DateTimePicker1->setDate(date);
}

class DayPressFilter : public QObject {
public:
    explicit DayPressFilter(TForm1& form) : QObject(&form), form_(form) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress)
            return QObject::eventFilter(watched, event);
        const auto* press = static_cast<QMouseEvent*>(event);
        const Qt::MouseButton button = press->button();
        if (watched == form_.Shape5) {
            form_.Shape5MouseDown(button);
            return true;
        }
        if (watched == form_.CalendarTabSheet) {
            form_.CalendarTabSheetMouseDown(button);
            return true;
        }
        if (watched == &form_) {
            // Only a press on the window's own area, not one passed up from a control that
            // did not take it (a window not on screen has no area of its own to press).
            if (!form_.isVisible() || form_.childAt(press->position().toPoint()) != nullptr)
                return QObject::eventFilter(watched, event);
            form_.FormMouseDown(button);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TForm1& form_;
};

} // namespace

namespace qv {

void InstallDayPicking(TForm1& Form)
{
    if (!Form.Shape5) {
        Form.Shape5 = new QFrame(Form.CalendarTabSheet);
        Form.Shape5->setObjectName(QStringLiteral("Shape5"));
        Form.Shape5->setGeometry(kDayGridBackground);
        // Behind the markers and the day labels, above the month picture.
        Form.Shape5->stackUnder(Form.Shape9);
    }
    auto* filter = new DayPressFilter(Form);
    Form.Shape5->installEventFilter(filter);
    Form.CalendarTabSheet->installEventFilter(filter);
    Form.installEventFilter(filter);
}

} // namespace qv

void TForm1::CalendarTabSheetMouseDown(Qt::MouseButton Button)
{
    if (Button != Qt::RightButton)
        return;
    putPickedDate(*this, qv::Now().date());
    DateTimePicker1Change(this);
}

void TForm1::FormMouseDown(Qt::MouseButton Button)
{
    CalendarTabSheetMouseDown(Button);
}

void TForm1::Shape5MouseDown(Qt::MouseButton Button)
{
    if (Button == Qt::RightButton)
        RightButtonCal(this);
}
