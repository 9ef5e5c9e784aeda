// The Calendar tab's date navigation: the month menu, "+D", "-D", "+M",
// "-M", the year and month up-downs, and the Reports tab's year up-down.
// Each handler moves the selected date (within 1753..2150), puts it into
// the pickers and runs the refresh of the page in front.
#include <QAction>
#include <QCursor>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

#include "calendar/date_steps.h"
#include "core/calendar.h"
#include "core/date_time.h"
#include "calendar/calendar_widgets.h"
#include "reports/report_year_box.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/mouse_press_filter.h"

namespace {

constexpr int kNavigationTop = 68;
constexpr int kNavigationLeft = 297;
constexpr int kStepButtonWidth = 26;
constexpr int kControlHeight = 22;

const char* const kWeekMemoNames[] = {"Memo5_2010", "Memo6_2010", "Memo7_2010", "Memo8_2010",
                                      "Memo9_2010", "Memo10_2010", "Memo11_2010"};

qv::CalendarDate selectedCalendarDate()
{
    const qv::SelectedDateState& s = qv::State().Selected;
    return {s.SelectedYear, s.SelectedMonth, s.SelectedDay};
}

void setSelectedCalendarDate(const qv::CalendarDate& date)
{
    qv::SelectedDateState& s = qv::State().Selected;
    s.SelectedYear = date.Year;
    s.SelectedMonth = date.Month;
    s.SelectedDay = date.Day;
}

// The picker's value as the month steps record it before they move.
void recordPickerValue(const QDateEdit& picker)
{
    const QDate date = picker.date();
    qv::State().Selected.SelectedDateTime = qv::EncodeDate(date.year(), date.month(), date.day());
}

// The date into the Calendar and Mini tabs' pickers and, with the steps,
// the On This Day picker, none of them running its own handler.
void putIntoPickers(TForm1& form, const QDate& date, bool onThisDayToo)
{
    {
        const QSignalBlocker quiet1(form.DateTimePicker1);
        const QSignalBlocker quiet3(form.DateTimePicker3);
        form.DateTimePicker1->setDate(date);
        form.DateTimePicker3->setDate(date);
    }
    if (!onThisDayToo)
        return;
    if (QObject* onThisDay = form.findChild<QObject*>(QStringLiteral("OnThisDayPicker"))) {
        const QSignalBlocker quiet(onThisDay);
        onThisDay->setProperty("dateTime", QDateTime(date, QTime(0, 0)));
    }
}

// An up-down's position set from code, without its click handler.
void setPosition(QSpinBox* upDown, int position)
{
    // The box shows its value unless the user is typing in it; setting the
    // value it has would repaint it all the same.
    if (!upDown || (upDown->value() == position && !upDown->hasFocus()))
        return;
    const QSignalBlocker quiet(upDown);
    upDown->setValue(position);
}

QSpinBox* makeUpDown(QSpinBox* upDown, const char* name, const char* hint, int minimum, int maximum, int position,
                     const QRect& geometry)
{
    upDown->setObjectName(QString::fromLatin1(name));
    upDown->setToolTip(QString::fromLatin1(hint));
    upDown->setRange(minimum, maximum);
    upDown->setValue(position);
    upDown->setKeyboardTracking(false);
    upDown->setContextMenuPolicy(Qt::NoContextMenu);
    upDown->setGeometry(geometry);
    return upDown;
}

} // namespace

void TForm1::createDateNavigation()
{
    QWidget* page = CalendarTabSheet;

    MonthSelector = new QMenu(this);
    MonthSelector->setObjectName(QStringLiteral("MonthSelector"));
    static const char* const kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};
    for (int month = 1; month <= 12; ++month) {
        QAction* item = MonthSelector->addAction(QString::fromLatin1(kMonths[month - 1]));
        item->setObjectName(QString::fromLatin1(kMonths[month - 1]) + QLatin1Char('1'));
        connect(item, &QAction::triggered, this, [this, month] { MonthItemClick(month); });
    }

    Image2 = new QLabel(page);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setToolTip(QStringLiteral("Calendar Month Selector"));
    Image2->setPixmap(qv::MonthMenuPicture());
    Image2->setGeometry(kNavigationLeft, kNavigationTop + 2, 18, 18);
    Image2->setCursor(Qt::PointingHandCursor);
    qv::OnMousePress(Image2, [this](Qt::MouseButton button) { Image2MouseDown(button); });

    int left = kNavigationLeft + 24;
    const auto step = [page](const char* name, const char* caption, int x) {
        return qv::MakeStepButton(page, name, caption, QRect(x, kNavigationTop, kStepButtonWidth, kControlHeight));
    };
    DayLessButton = step("DayLessButton", "-D", left);
    SpeedButton1 = step("SpeedButton1", "+D", left += kStepButtonWidth + 2);
    SpeedButton2 = step("SpeedButton2", "-M", left += kStepButtonWidth + 6);
    SpeedButton13 = step("SpeedButton13", "+M", left += kStepButtonWidth + 2);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
    connect(DayLessButton, &QToolButton::clicked, this, [this] { DayLessButtonClick(DayLessButton); });
    connect(SpeedButton13, &QToolButton::clicked, this, [this] { SpeedButton13Click(SpeedButton13); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(SpeedButton2); });

    left += kStepButtonWidth + 10;
    UpDown7 = makeUpDown(new QSpinBox(page), "UpDown7", "Change Year", qv::FirstProgramYear, qv::LastProgramYear,
                         2001, QRect(left, kNavigationTop, 18, kControlHeight));
    UpDown10 = makeUpDown(new QSpinBox(page), "UpDown10", "Change Month", 0, 13, 8,
                          QRect(left + 22, kNavigationTop, 18, kControlHeight));
    UpDown12 = makeUpDown(new qv::ReportYearBox(ReportsTabSheet), "UpDown12", "Change Year", qv::FirstProgramYear,
                          qv::LastProgramYear, 2002, QRect(320, 80, 80, kControlHeight));
    UpDown12->setGroupSeparatorShown(false);
    if (auto* edit = UpDown12->findChild<QLineEdit*>())
        edit->setObjectName(QStringLiteral("ReportYearEdit"));
    connect(UpDown7, &QSpinBox::valueChanged, this, [this] { UpDown7Click(UpDown7); });
    connect(UpDown10, &QSpinBox::valueChanged, this, [this] { UpDown10Click(UpDown10); });
    connect(UpDown12, &QSpinBox::valueChanged, this, [this] { UpDown12Click(UpDown12); });
    const std::pair<QSpinBox*, void (TForm1::*)(Qt::MouseButton)> rightClicks[] = {
        {UpDown7, &TForm1::UpDown7MouseDown}, {UpDown10, &TForm1::UpDown10MouseDown},
        {UpDown12, &TForm1::UpDown12MouseDown}};
    for (const auto& [upDown, handler] : rightClicks) {
        auto press = [this, onPress = handler](Qt::MouseButton button) { (this->*onPress)(button); };
        qv::OnMousePress(upDown, press);
        if (auto* edit = upDown->findChild<QLineEdit*>()) {
            edit->setContextMenuPolicy(Qt::NoContextMenu);
            qv::OnMousePress(edit, press);
        }
    }
}

void TForm1::Image2MouseDown(Qt::MouseButton /*Button*/)
{
    MonthSelector->popup(QCursor::pos() + QPoint(-90, 10));
}

void TForm1::MonthItemClick(int Month)
{
    if (qv::JulianMode) {
        // The Mini page's Julian view shows that month of its year.
        JulianViewMonth = Month;
        RootJulianCal(JulianViewMonth, JulianViewYear);
        return;
    }
    recordPickerValue(*DateTimePicker1);
    const qv::CalendarDate date = qv::WithMonth(selectedCalendarDate(), Month);
    setSelectedCalendarDate(date);
    setPosition(UpDown10, date.Month);
    putIntoPickers(*this, QDate(date.Year, date.Month, date.Day), false);
    DateTimePicker1Change(this);
    if (PageControl1->currentIndex() == PageMoonPhases)
        MoonPhaseDisplayB();
}

void TForm1::ApplySteppedDate()
{
    const qv::SelectedDateState& s = qv::State().Selected;
    putIntoPickers(*this, QDate(s.SelectedYear, s.SelectedMonth, s.SelectedDay), true);
    switch (PageControl1->currentIndex()) {
    case PageCalendar: DateTimePicker1Change(this); break;
    case PageMini: DateTimePicker3Change(this); break;
    default: OnThisDayPickerChange(this); break;
    }
}

void TForm1::SpeedButton1Click(QObject*)
{
    setSelectedCalendarDate(qv::NextDay(selectedCalendarDate()));
    ApplySteppedDate();
}

void TForm1::DayLessButtonClick(QObject*)
{
    setSelectedCalendarDate(qv::PreviousDay(selectedCalendarDate()));
    ApplySteppedDate();
}

void TForm1::SpeedButton13Click(QObject*)
{
    recordPickerValue(*DateTimePicker1);
    setSelectedCalendarDate(qv::NextMonth(selectedCalendarDate()));
    ApplySteppedDate();
    setPosition(UpDown10, qv::State().Selected.SelectedMonth);
}

void TForm1::SpeedButton2Click(QObject*)
{
    recordPickerValue(*DateTimePicker1);
    setSelectedCalendarDate(qv::PreviousMonth(selectedCalendarDate()));
    ApplySteppedDate();
}

void TForm1::UpDown7Click(QObject*)
{
    const qv::CalendarDate date = qv::WithYear(selectedCalendarDate(), UpDown7->value());
    const bool diaryYear = qv::IsDiaryYear(date.Year);
    // The diary views outside the diary's years: nothing to edit.
    const int mode = qv::State().Options.CalendarViewMode;
    const bool locked = (mode == 3 || mode == 4) && !diaryYear;
    if (locked)
        TransMemo2_2010->clear();
    TransMemo2_2010->setReadOnly(locked);
    for (const char* name : kWeekMemoNames)
        if (auto* memo = findChild<QPlainTextEdit*>(QString::fromLatin1(name)))
            memo->setReadOnly(locked);
    JvToolButton55->setEnabled(diaryYear);
    JvToolButton58->setEnabled(diaryYear);
    setSelectedCalendarDate(date);
    ApplySteppedDate();
    setPosition(UpDown12, date.Year);
}

void TForm1::UpDown10Click(QObject*)
{
    const qv::MonthUpDownStep step = qv::StepMonthUpDown(selectedCalendarDate(), UpDown10->value());
    setPosition(UpDown10, step.Position);
    const bool diaryYear = qv::IsDiaryYear(step.Date.Year);
    JvToolButton55->setEnabled(diaryYear);
    JvToolButton58->setEnabled(diaryYear);
    if (!diaryYear)
        TransMemo2_2010->clear();
    for (const char* name : kWeekMemoNames)
        if (auto* memo = findChild<QPlainTextEdit*>(QString::fromLatin1(name)))
            memo->setReadOnly(!diaryYear);
    setSelectedCalendarDate(step.Date);
    ApplySteppedDate();
}

void TForm1::UpDown12Click(QObject*)
{
    qv::SelectedDateState& s = qv::State().Selected;
    s.SelectedYear = std::clamp(UpDown12->value(), qv::FirstProgramYear, qv::LastProgramYear);
    // The day is lowered by the month it is built with, so the date is
    // always whole.
    const int month = std::clamp(int(s.PickerMonth), 1, 12);
    s.PickerDay = std::uint16_t(std::clamp(int(s.PickerDay), 1, qv::MonthLength(month, s.SelectedYear)));
    putIntoPickers(*this, QDate(s.SelectedYear, month, s.PickerDay), true);
    setPosition(UpDown5, s.SelectedYear);
    DateTimePicker1Change(this);
    if (Label195)
        Label195->setText(QString::number(s.SelectedYear));
    // The list sorted again and shown on the Events tab, without the search
    // for the next event.
    ReloadEventList();
}

void TForm1::UpDown7MouseDown(Qt::MouseButton Button)
{
    if (Button == Qt::RightButton)
        RightButtonCal(UpDown7);
}

void TForm1::UpDown10MouseDown(Qt::MouseButton Button)
{
    if (Button == Qt::RightButton)
        RightButtonCal(UpDown10);
}

void TForm1::UpDown12MouseDown(Qt::MouseButton Button)
{
    if (Button == Qt::RightButton)
        RightButtonCal(UpDown12);
}

// The year on the other tabs: the Events tab's label and up-down, the
// Calendar tab's and the Reports tab's year up-downs; and the Calendar
// tab's month up-down.
void TForm1::ShowSelectedYearElsewhere(int Year)
{
    noteRefreshStep("ShowSelectedYearElsewhere");
    if (Label195) {
        const QString text = QString::number(Year);
        if (Label195->text() != text)
            Label195->setText(text);
    }
    setPosition(UpDown5, Year);
    setPosition(UpDown7, Year);
    setPosition(UpDown12, Year);
    // The month up-down follows the selection too, so that its arrows step
    // from the month shown and never jump over one.
    setPosition(UpDown10, DateTimePicker1->date().month());
}

// The Reports tab's month box follows the selection unless a yearly report
// (which always starts in January) is chosen.
void TForm1::SelectReportMonth(int Month)
{
    noteRefreshStep("SelectReportMonth");
    if (!ComboBox2 || Month < 1 || Month > 12)
        return;
    for (const char* yearly : {"ReportButton12Months", "ReportButtonYearlyMoonPhases", "ReportButton3YearVertical",
                               "ReportButton3YearHorizontal", "ReportButton24MonthCalendar"})
        if (auto* button = ReportsTabSheet->findChild<QToolButton*>(QString::fromLatin1(yearly));
            button && button->isChecked())
            return;
    if (ComboBox2->currentIndex() != Month - 1)
        ComboBox2->setCurrentIndex(Month - 1);
}
