// "Today": the whole program returns to today's date. The pickers and
// up-downs of other pages follow when those pages have made them; they are
// found by name and set without running their own handlers.
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVariant>

#include "core/calendar.h"
#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/main_window.h"

namespace {

// Sets a property of a named control of the window, when it exists, without
// its change signals.
void setNamedProperty(QObject& window, const char* name, const char* property, const QVariant& value)
{
    if (QObject* control = window.findChild<QObject*>(QString::fromLatin1(name))) {
        const QSignalBlocker quiet(control);
        control->setProperty(property, value);
    }
}

} // namespace

void TForm1::RightButtonCal(QObject* /*Sender*/)
{
    SelectToday();
    UpdateSunGraphButtonClick(this);
}

void TForm1::SelectToday()
{
    qv::SelectedDateState& s = qv::State().Selected;
    s.TodayMode = true;
    const QDateTime now = qv::Now();
    const QDate today = now.date();

    if (!qv::JulianMode) {
        s.SelectedYear = today.year();
        s.SelectedMonth = today.month();
        s.SelectedDay = today.day();
        setNamedProperty(*this, "UpDown5", "value", today.year());
        setNamedProperty(*this, "UpDown12", "value", today.year());
        setNamedProperty(*this, "UpDown10", "value", today.month());
        {
            const QSignalBlocker quiet1(DateTimePicker1);
            const QSignalBlocker quiet3(DateTimePicker3);
            DateTimePicker1->setDate(today);
            DateTimePicker3->setDate(today);
        }
        setNamedProperty(*this, "OnThisDayPicker", "dateTime", now);
        // The page on screen shows the new day's text with its date (at
        // midnight too); a page not on screen follows when it is shown.
        if (PageControl1->currentIndex() == PageOnThisDay)
            OnThisDayFollowPicker();
        JvToolButton55->setEnabled(qv::IsDiaryYear(today.year()));
        JvToolButton58->setEnabled(qv::IsDiaryYear(today.year()));
        if (PageControl1->currentIndex() == PageCalendar)
            DateTimePicker1Change(this);
        else
            DateTimePicker3Change(this);
        if (qv::State().Options.ShowQuotations && Memo3 && AuthorEdit && Label109 && Label102) {
            Label109->setText(QStringLiteral("\"%1\"").arg(Memo3->toPlainText()));
            Label102->setText(AuthorEdit->text());
        }
    }

    // The week diary's memos can be edited in the diary years.
    if (qv::IsDiaryYear(s.SelectedYear)) {
        static constexpr const char* kWeekMemos[] = {"Memo5_2010", "Memo6_2010", "Memo7_2010", "Memo8_2010",
                                                     "Memo9_2010", "Memo10_2010", "Memo11_2010"};
        for (const char* memo : kWeekMemos)
            setNamedProperty(*this, memo, "readOnly", false);
    }

    setNamedProperty(*this, "DateTimePicker8", "date", today);
}

void TForm1::LeftButtonCal(QObject* /*Sender*/)
{
    qv::State().Selected.TodayMode = false;
    const QDate picked = DateTimePicker1->date();
    {
        const QSignalBlocker quiet(DateTimePicker3);
        DateTimePicker3->setDate(picked);
    }
    setNamedProperty(*this, "OnThisDayPicker", "dateTime", QDateTime(picked, QTime(0, 0)));
    if (PageControl1->currentIndex() == PageCalendar)
        DateTimePicker1Change(this);
    else
        DateTimePicker3Change(this);
}

void TForm1::DateTimePicker3Change(QObject* /*Sender*/)
{
    {
        const QSignalBlocker quiet(DateTimePicker1);
        DateTimePicker1->setDate(DateTimePicker3->date());
    }
    DateTimePicker1Change(this);
    const QString format = QStringLiteral("dd MMMM yyyy");
    if (DateTimePicker3->displayFormat() != format)
        DateTimePicker3->setDisplayFormat(format);
}

QDate TForm1::SelectedDate() const { return DateTimePicker1->date(); }

void TForm1::ClearJulianCalendar()
{
    qv::JulianMode = false;
    QWidget* mini = QVOriginalTabSheet;
    if (auto* julian = mini->findChild<QToolButton*>(QStringLiteral("ToolButton9")))
        julian->setChecked(false);
    for (const char* name : {"Panel33", "Panel34"})
        if (auto* panel = mini->findChild<QWidget*>(QString::fromLatin1(name)))
            panel->hide();
    DateTimePicker3->show();
    Shape46->show();  // the Julian view hid the selected day's marker
    // "+D" and "-D" work again outside the Julian view.
    for (const char* name : {"SpeedButton31", "SpeedButton30"})
        if (auto* step = mini->findChild<QWidget*>(QString::fromLatin1(name)))
            step->setEnabled(true);
}
