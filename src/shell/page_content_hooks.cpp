// Page contents that the pages' showings and the date steps call by name
// and that the features owning those pages fill in. Until they do, each
// records that it ran and does the part the navigation itself relies on.
#include <QDateEdit>
#include <QDateTime>
#include <QSignalBlocker>
#include <QVariant>

#include "shell/app_state.h"
#include "shell/main_window.h"

void TForm1::OneYearJulianCalendar360Click(QObject* /*Sender*/)
{
    noteRefreshStep("OneYearJulianCalendar360Click");
    // The one-year Julian calendar page at 360 dots per inch: made by the
    // calendar layouts of the reports.
}

void TForm1::FadeOut()
{
    noteRefreshStep("FadeOut");
    // The About picture rising from black: drawn by the tab pictures.
}

void TForm1::OnThisDayPickerChange(QObject* /*Sender*/)
{
    noteRefreshStep("OnThisDayPickerChange");
    // The picker's date becomes the selected date, without the central
    // refresh; the day's text is loaded by the On This Day page.
    QDate date = DateTimePicker1->date();
    if (const QObject* picker = findChild<QObject*>(QStringLiteral("OnThisDayPicker")))
        date = picker->property("dateTime").toDateTime().date();
    if (!date.isValid())
        return;
    {
        const QSignalBlocker quiet1(DateTimePicker1);
        const QSignalBlocker quiet3(DateTimePicker3);
        DateTimePicker1->setDate(date);
        DateTimePicker3->setDate(date);
    }
    qv::SelectedDateState& s = qv::State().Selected;
    s.SelectedYear = date.year();
    s.SelectedMonth = date.month();
    s.SelectedDay = date.day();
}
