/*
 * Builds a modeless, on-top dialog for one event: its name, day, weekday and month boxes, a
 * weekend-move choice with two exclusion checks, a category, a perpetual or one-off year, and a
 * month calendar revealed by making the dialog taller. The controls themselves hold all the state.
 * resetForNewEvent and showChoice write them, and choice reads them back into a qv::EventChoice.
 * Save only calls onSave, leaving the caller to read choice(). Change handlers keep the controls
 * consistent: a day index of 5 or more clears the weekday, a weekday change resets the weekend
 * move, and "Don't Adjust" disables and clears the exclusion checks.
 */
#include "organiser/new_event_dialog.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "core/date_texts.h"
#include "organiser/event_editor_texts.h"
#include "organiser/event_scheme.h"
#include "organiser/record_boxes.h"
#include "organiser/up_down_arrows.h"

namespace {

template <class W>
W* newEventControl(W* widget, const char* name, int x, int y, int w, int h)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

// The tall height fits the calendar placed at y 340 with height 176, ending at 516, plus an 8 px
// margin: 524. The short height ends above the calendar.
constexpr int kShortHeight = 343;
constexpr int kTallHeight = 524;
// Wide enough for the title bar to show "Edit Existing Event" with the
// program's name that the desktop adds to it.
constexpr int kDialogWidth = 380;
// An 8 px margin on each side: 380 - 16 = 364.
constexpr int kInnerWidth = kDialogWidth - 16;

} // namespace

TForm2::TForm2(QWidget* parent, const std::array<QIcon, 20>& CategoryIcons)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("New Event"));
    setModal(false);
    setFixedSize(kDialogWidth, kShortHeight);

    Event = newEventControl(new QLineEdit(this), "Event", 8, 8, kInnerWidth, 22);
    qv::LimitToRecord(Event, qv::KeepsCharacters(qv::EventTextLimit));
    Event->setPlaceholderText(QStringLiteral("Event Name"));

    EventDay = newEventControl(new QComboBox(this), "EventDay", 8, 36, 80, 22);
    // The 32 items make the index equal to the day of the month, with index 0 as an extra first
    // item. MonthCalendar1Click relies on this when it sets Date.day() as the index.
    for (int i = 0; i <= 31; ++i)
        EventDay->addItem(qv::dayOrdinalText(i));
    EventWeekDay = newEventControl(new QComboBox(this), "EventWeekDay", 92, 36, 130, 22);
    const qv::LocaleNames names = qv::EnglishLocaleNames();
    // Item d takes LongDayNames[(d + 1) % 7], so d = 0 shows entry 1 and d = 6 shows entry 0.
    // "N/A" follows at index 7.
    for (int d = 0; d < 7; ++d)
        EventWeekDay->addItem(QString::fromStdString(names.LongDayNames[std::size_t((d + 1) % 7)]));
    EventWeekDay->addItem(QStringLiteral("N/A"));
    // Width 364 - 218 = 146, so the box ends at 226 + 146 = 372, 8 px from the dialog's right
    // edge.
    EventMonth = newEventControl(new QComboBox(this), "EventMonth", 226, 36, kInnerWidth - 218, 22);
    for (int m = 0; m < 12; ++m)
        EventMonth->addItem(QString::fromStdString(names.LongMonthNames[std::size_t(m)]));
    EventMonth->addItem(QStringLiteral("N/A"));
    // activated fires only on a user's choice, not on setCurrentIndex, so code that sets these
    // boxes must call the handlers itself, as MonthCalendar1Click does.
    connect(EventDay, &QComboBox::activated, this, [this] { EventDayChange(); });
    connect(EventWeekDay, &QComboBox::activated, this, [this] { EventWeekDayChange(); });

    auto* moves = newEventControl(new QGroupBox(QStringLiteral("When Date Lands On A Weekend .."), this), "GroupBox1",
                                  8, 64, kInnerWidth, 150);
    // A button's index is the WeekendMove value that choice and showChoice read and write.
    static const char* const moveCaptions[6] = {"Don't Adjust",
                                                "Move To The Previous Friday",
                                                "Move To The Next Monday",
                                                "Move To The Next Tuesday",
                                                "Move To The Closest Work Day",
                                                "Move To The Next Wednesday"};
    auto* moveGroup = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i) {
        const QByteArray name = "EventPlusMinus" + QByteArray::number(i) + "Button";
        auto* b = newEventControl(new QRadioButton(QString::fromLatin1(moveCaptions[i]), moves), name.constData(), 8,
                                  18 + 18 * i, kInnerWidth - 16, 18);
        moveGroup->addButton(b, i);
        EventPlusMinusButtons[std::size_t(i)] = b;
        connect(b, &QRadioButton::clicked, this, [this, i] { moveButtonChosen(i); });
    }
    CheckBox1 = newEventControl(new QCheckBox(QStringLiteral("Exclude Saturday"), moves), "CheckBox1", 8, 126, 170, 18);
    CheckBox2 = newEventControl(new QCheckBox(QStringLiteral("Exclude Sunday"), moves), "CheckBox2", 182, 126, kInnerWidth - 190, 18);
    // The checks stay disabled until a move other than "Don't Adjust" is chosen.
    CheckBox1->setEnabled(false);
    CheckBox2->setEnabled(false);
    // Checking one exclusion unchecks the other, so at most one is on; both may be off.
    connect(CheckBox1, &QCheckBox::clicked, this, [this](bool on) { if (on) CheckBox2->setChecked(false); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this](bool on) { if (on) CheckBox1->setChecked(false); });

    CategoryComboBox = newEventControl(new QComboBox(this), "CategoryComboBox", 8, 220, kInnerWidth, 24);
    // A category's list position is the Category value stored in a choice, and CategoryIcons is
    // paired with it by the same index.
    static const char* const categories[qv::EventCategoryCount] = {
        "Anniversary", "Astronomy",  "Birthday", "Calculated",     "Cinema",          "Coffee",       "Concert",
        "Date",        "Day Out",    "Doctors",  "Drinks",         "Fixed Event",     "Meal",         "Meeting",
        "Public Holiday", "Religious Event", "Sports Event", "Travel", "Vacation",    "Wedding"};
    CategoryComboBox->setIconSize(QSize(16, 16));
    for (int i = 0; i < qv::EventCategoryCount; ++i)
        CategoryComboBox->addItem(CategoryIcons[std::size_t(i)], QString::fromLatin1(categories[i]));

    auto* years = newEventControl(new QGroupBox(QStringLiteral("Perpetual or One-Off Event?"), this), "GroupBox2", 8,
                                  250, kInnerWidth, 48);
    PerpetualButton = newEventControl(new QRadioButton(QStringLiteral("Perpetual"), years), "PerpetualButton", 8, 20, 110, 18);
    OneOffButton = newEventControl(new QRadioButton(QStringLiteral("One-Off Year"), years), "OneOffButton", 122, 20, 130, 18);
    MaskEdit1 = newEventControl(new QLineEdit(years), "MaskEdit1", kInnerWidth - 66, 18, 44, 22);
    MaskEdit1->setMaxLength(4);
    // The year text cannot be typed; it changes only through UpDown1, which mirrors its value into
    // it.
    MaskEdit1->setReadOnly(true);
    UpDown1 = newEventControl(new QSpinBox(years), "UpDown1", kInnerWidth - 22, 18, 16, 22);
    UpDown1->setRange(1753, 2150);
    qv::showArrowsOnly(UpDown1);
    // Each value change copies the year into MaskEdit1, so the text follows the arrows.
    connect(UpDown1, &QSpinBox::valueChanged, this, [this](int year) { MaskEdit1->setText(QString::number(year)); });
    connect(PerpetualButton, &QRadioButton::clicked, this, [this] { oneOffChosen(false); });
    connect(OneOffButton, &QRadioButton::clicked, this, [this] { oneOffChosen(true); });

    CancelButton = newEventControl(new QPushButton(QStringLiteral("Cancel"), this), "CancelButton", 8, 306, 116, 26);
    CalendarButton = newEventControl(new QPushButton(QStringLiteral("Calendar"), this), "CalendarButton", 132, 306, 116, 26);
    SaveButton = newEventControl(new QPushButton(QStringLiteral("Save"), this), "SaveButton", kDialogWidth - 124, 306, 116, 26);
    SaveButton->setDefault(true);
    // Cancel only hides the dialog; its controls keep their contents until reset or refilled.
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::hide);
    connect(CalendarButton, &QPushButton::clicked, this, [this] { CalendarButtonClick(); });
    // If no onSave has been set, Save does nothing.
    connect(SaveButton, &QPushButton::clicked, this, [this] {
        if (onSave)
            onSave();
    });

    // The calendar sits below the buttons, past the short height, so it is seen only in the tall
    // layout.
    MonthCalendar1 = newEventControl(new QCalendarWidget(this), "MonthCalendar1", 8, 340, kInnerWidth, 176);
    MonthCalendar1->setSelectedDate(QDate::currentDate());
    MonthCalendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    MonthCalendar1->hide();
    connect(MonthCalendar1, &QCalendarWidget::clicked, this, [this](QDate date) { MonthCalendar1Click(date); });
    connect(MonthCalendar1, &QCalendarWidget::activated, this, [this](QDate date) { MonthCalendar1Click(date); });
}

void TForm2::MonthCalendar1Click(const QDate& Date)
{
    // Invalid dates are ignored and change nothing.
    if (!Date.isValid())
        return;
    // As the user would choose them: the day, no weekday, the month.
    EventDay->setCurrentIndex(Date.day());
    EventDayChange();
    // EventDayChange already sets "N/A" for days 5 and up; this covers days 1 to 4. Index 7 counts
    // as a weekend in EventWeekDayChange, so the move buttons stay enabled and reset to "Don't
    // Adjust".
    EventWeekDay->setCurrentIndex(7);  // "N/A"
    EventWeekDayChange();
    // Month items 0..11 follow the month numbers 1..12.
    EventMonth->setCurrentIndex(Date.month() - 1);
    if (OneOffButton->isChecked())
        UpDown1->setValue(Date.year());
}

void TForm2::moveButtonChosen(int Index)
{
    // Index 0 is "Don't Adjust"; any other move enables the exclusion checks.
    const bool moved = Index > 0;
    CheckBox1->setEnabled(moved);
    CheckBox2->setEnabled(moved);
    if (!moved) {
        CheckBox1->setChecked(false);
        CheckBox2->setChecked(false);
    }
}

void TForm2::oneOffChosen(bool OneOff)
{
    MaskEdit1->setEnabled(OneOff);
    UpDown1->setEnabled(OneOff);
}

void TForm2::EventDayChange()
{
    // Days 1 to 4 may keep a weekday, and day 5 and above forces "N/A". For example, index 4 keeps
    // the weekday, while index 5 sets index 7.
    if (EventDay->currentIndex() >= 5)
        EventWeekDay->setCurrentIndex(7);
}

void TForm2::EventWeekDayChange()
{
    const int weekday = EventWeekDay->currentIndex();
    // Indices 5, 6 and "N/A" (7) enable the weekend moves. Every other index, including -1 for a
    // blank box, disables them.
    const bool weekend = weekday == 5 || weekday == 6 || weekday == 7;
    // Every weekday change starts the weekend move again at "Don't Adjust".
    EventPlusMinusButtons[0]->setChecked(true);
    for (QRadioButton* b : EventPlusMinusButtons)
        b->setEnabled(weekend);
    CheckBox1->setEnabled(weekend);
    CheckBox2->setEnabled(weekend);
    // moveButtonChosen(0) leaves both exclusion checks disabled and cleared, whatever weekday was
    // chosen.
    moveButtonChosen(0);
    if (!weekend) {
        CheckBox1->setEnabled(false);
        CheckBox2->setEnabled(false);
    }
}

void TForm2::CalendarButtonClick()
{
    // The layout is told by the current height: the tall one switches to short, and anything else
    // switches to tall.
    if (height() == kTallHeight) {
        setFixedSize(kDialogWidth, kShortHeight);
        MonthCalendar1->hide();
    } else {
        setFixedSize(kDialogWidth, kTallHeight);
        if (parentWidget())
            move(x(), parentWidget()->window()->y());
        MonthCalendar1->show();
    }
}

void TForm2::resetForNewEvent(int Year)
{
    // This caption puts the dialog in add mode, since only "Edit Existing Event" makes Save change
    // an existing event.
    setWindowTitle(QStringLiteral("Create New Event"));
    Event->clear();
    // An index of -1 leaves each box blank until the user chooses.
    EventDay->setCurrentIndex(-1);
    EventWeekDay->setCurrentIndex(-1);
    EventMonth->setCurrentIndex(-1);
    for (QRadioButton* b : EventPlusMinusButtons)
        b->setEnabled(true);
    EventPlusMinusButtons[0]->setChecked(true);
    moveButtonChosen(0);
    CategoryComboBox->setCurrentIndex(0);
    PerpetualButton->setChecked(true);
    oneOffChosen(false);
    {
        // UpDown1 is set silently, and the text is written below, because valueChanged does not
        // fire when the year is unchanged and a blocked signal would not copy it.
        const QSignalBlocker quiet(UpDown1);
        UpDown1->setValue(Year);
    }
    MaskEdit1->setText(QString::number(Year));
}

// Setting the boxes from code runs none of the change handlers, so the enabled states are set
// directly. WeekendMove is used as an index into the six buttons, so it must be 0..5. A YearText
// that is not a whole number leaves UpDown1 at its previous value while MaskEdit1 shows the text.
void TForm2::showChoice(const qv::EventChoice& c)
{
    Event->setText(c.Name);
    EventDay->setCurrentIndex(c.DayIndex);
    EventWeekDay->setCurrentIndex(c.WeekdayIndex);
    EventMonth->setCurrentIndex(c.MonthIndex);
    CheckBox1->setChecked(c.ExcludeSaturday);
    CheckBox2->setChecked(c.ExcludeSunday);
    EventPlusMinusButtons[std::size_t(c.WeekendMove)]->setChecked(true);
    CheckBox1->setEnabled(c.WeekendMove > 0);
    CheckBox2->setEnabled(c.WeekendMove > 0);
    CategoryComboBox->setCurrentIndex(c.Category);
    MaskEdit1->setText(c.YearText);
    int year = 0;
    if (qv::wholeInteger(c.YearText, year)) {
        const QSignalBlocker quiet(UpDown1);
        UpDown1->setValue(year);
    }
    (c.OneOff ? OneOffButton : PerpetualButton)->setChecked(true);
    oneOffChosen(c.OneOff);
}

qv::EventChoice TForm2::choice() const
{
    qv::EventChoice c;
    c.Name = Event->text();
    c.DayIndex = EventDay->currentIndex();
    c.WeekdayIndex = EventWeekDay->currentIndex();
    c.MonthIndex = EventMonth->currentIndex();
    // If no move button is checked, WeekendMove keeps the default from EventChoice.
    for (int i = 0; i < 6; ++i)
        if (EventPlusMinusButtons[std::size_t(i)]->isChecked())
            c.WeekendMove = i;
    c.ExcludeSaturday = CheckBox1->isChecked();
    c.ExcludeSunday = CheckBox2->isChecked();
    // A blank category box (-1) is stored as category 0; the day, weekday and month indices are
    // stored as they are, -1 included.
    c.Category = std::max(CategoryComboBox->currentIndex(), 0);
    c.OneOff = OneOffButton->isChecked();
    c.YearText = MaskEdit1->text();
    return c;
}
