// The Events tab: the year's events in two columns of 25 rows over the
// tab's picture, the year with its arrows and the scheme line.
#include <QEvent>
#include <QInputDialog>
#include <QLineEdit>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>

#include "core/calendar.h"
#include "organiser/record_boxes.h"
#include "organiser/up_down_arrows.h"
#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/elided_label.h"
#include "shell/label_fit.h"
#include "shell/main_window.h"
#include "shell/text_ground.h"
#include "shell/when_shown.h"

namespace {

// The row label objects of the Events tab, rows 1..50 (name, weekday, date).
constexpr const char* kEventRowLabelNames[qv::EventListSize][3] = {
    {"Label85", "Label127", "Label142"},  {"Label86", "Label128", "Label143"},  {"Label87", "Label129", "Label144"},
    {"Label93", "Label130", "Label145"},  {"Label89", "Label131", "Label146"},  {"Label90", "Label132", "Label147"},
    {"Label91", "Label133", "Label148"},  {"Label92", "Label134", "Label149"},  {"Label88", "Label135", "Label150"},
    {"Label94", "Label136", "Label151"},  {"Label95", "Label137", "Label152"},  {"Label96", "Label138", "Label153"},
    {"Label97", "Label139", "Label154"},  {"Label98", "Label140", "Label155"},  {"Label111", "Label141", "Label156"},
    {"Label112", "Label157", "Label172"}, {"Label425", "Label435", "Label439"}, {"Label432", "Label436", "Label440"},
    {"Label433", "Label437", "Label441"}, {"Label434", "Label438", "Label442"}, {"Label472", "Label477", "Label482"},
    {"Label473", "Label478", "Label483"}, {"Label474", "Label479", "Label484"}, {"Label475", "Label480", "Label485"},
    {"Label476", "Label481", "Label486"}, {"Label113", "Label158", "Label173"}, {"Label114", "Label159", "Label174"},
    {"Label115", "Label160", "Label175"}, {"Label116", "Label161", "Label176"}, {"Label117", "Label162", "Label177"},
    {"Label118", "Label163", "Label178"}, {"Label119", "Label164", "Label179"}, {"Label120", "Label165", "Label180"},
    {"Label121", "Label166", "Label181"}, {"Label122", "Label167", "Label182"}, {"Label123", "Label168", "Label183"},
    {"Label124", "Label169", "Label184"}, {"Label125", "Label170", "Label185"}, {"Label126", "Label171", "Label186"},
    {"Label187", "Label188", "Label189"}, {"Label190", "Label191", "Label192"}, {"Label443", "Label450", "Label454"},
    {"Label444", "Label451", "Label455"}, {"Label445", "Label452", "Label456"}, {"Label449", "Label453", "Label457"},
    {"Label462", "Label467", "Label352"}, {"Label463", "Label468", "Label458"}, {"Label464", "Label469", "Label459"},
    {"Label465", "Label470", "Label460"}, {"Label466", "Label471", "Label461"},
};

// The year range of the Events tab's arrows, applied to UpDown5 below; Qt's spin box clamps any
// value set outside it to the nearer end.
constexpr int kFirstEventYear = 1753;
constexpr int kLastEventYear = 2150;

// Passes mouse presses on watched controls to a handler with the button.
class EventsTabPressFilter : public QObject {
public:
    // onPress_ runs for every press on a watched object, before the filter decides whether that
    // press goes on to the object.
    EventsTabPressFilter(QObject* parent, std::function<void(QObject*, QMouseEvent*)> onPress)
        : QObject(parent), onPress_(std::move(onPress))
    {
    }

protected:
    // Only button presses are handled; every other event passes to the watched object unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            onPress_(watched, static_cast<QMouseEvent*>(event));
            // A row label's press stops here. A press on the year arrows, the picture or Image15
            // is also passed on, so the spin box's own arrows still step the year.
            return watched->property("eventRow").isValid();  // a row label takes its press
        }
        return false;
    }

private:
    std::function<void(QObject*, QMouseEvent*)> onPress_;
};

// Names and places a label and returns it, so a label can be created, named and placed in one
// expression, as in the initializer below.
QLabel* eventsTabLabel(QLabel* label, const char* name, const QRect& geometry)
{
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    return label;
}

} // namespace

// RXEventlabel368 and EventsTabSheet are used here without a null check, so both must already
// exist. createEventTexts creates RXEventlabel368 on this page.
void TForm1::createEventPages()
{
    createPictureControls();  // the picture lies under the rows
    QWidget* page = EventsTabSheet;
    // One filter serves every watched control. It routes a press by the eventRow property for row
    // labels, otherwise by comparing against the known controls. A right press on a row is taken
    // by the filter but selects nothing.
    auto* presses = new EventsTabPressFilter(this, [this](QObject* watched, QMouseEvent* event) {
        const QVariant row = watched->property("eventRow");
        if (row.isValid()) {
            if (event->button() == Qt::LeftButton)
                EventRowClick(row.toInt());
        } else if (watched == EventsImage) {
            // EventsImageMouseDown only forwards to UpDown5MouseDown, so a right press on the
            // picture resets the date to today just as one on the arrows does.
            EventsImageMouseDown(event->button());
        } else if (watched == UpDown5) {
            UpDown5MouseDown(event->button());
        } else if (watched == Image15) {
            Image15MouseDown(event->button(), event->globalPosition().toPoint());
        }
    });

    // The white texts (the year line and both columns of rows) stand on a
    // dark ground over the picture.
    qv::MakeTextGround(page, QStringLiteral("EventsTextGround"), QRect(3, 40, 564, 334), qv::TextGround::Dark);
    // One bold font and one white palette are shared by the rows, the year line and the scheme
    // line.
    QFont rowFont = page->font();
    rowFont.setBold(true);
    QPalette white = page->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    // Rows 0..24 fill the left column and 25..49 the right, 12 px apart from y 72. For example, r
    // = 30 lands in the right column at y 72 + 12*5 = 132, level with left row 5.
    for (int r = 0; r < qv::EventListSize; ++r) {
        const bool left = r < 25;
        const int y = 72 + 12 * (left ? r : r - 25);
        const int nameX = left ? 5 : 290, nameW = left ? 195 : 190;
        const int weekdayX = left ? 200 : 480, dateX = left ? 234 : 514;
        QLabel* labels[3] = {
            eventsTabLabel(new qv::ElidedLabel(page), kEventRowLabelNames[r][0], QRect(nameX, y, nameW, 12)),
            eventsTabLabel(new QLabel(page), kEventRowLabelNames[r][1], QRect(weekdayX, y, 34, 12)),
            eventsTabLabel(new QLabel(page), kEventRowLabelNames[r][2], QRect(dateX, y, 52, 12)),
        };
        // The name is right-aligned so that it ends against the weekday column, where
        // FillEventsTabRows joins it with ": ".
        labels[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (QLabel* label : labels) {
            label->setFont(rowFont);
            label->setPalette(white);
            // The 1-based row number matches the EventScheme.List index that FillEventsTabRows and
            // SelectWindow use for this row.
            label->setProperty("eventRow", r + 1);
            label->installEventFilter(presses);
        }
        // These arrays are indexed from 0, so row number n is found at n - 1 by FillEventsTabRows.
        EventRowNames[std::size_t(r)] = labels[0];
        EventRowWeekdays[std::size_t(r)] = labels[1];
        EventRowDates[std::size_t(r)] = labels[2];
    }

    // Label195 shows the year as text, since the spin box is narrowed to its arrows alone.
    Label103 = eventsTabLabel(new QLabel(QStringLiteral("Year:"), page), "Label103", QRect(8, 44, 36, 18));
    Label195 = eventsTabLabel(new QLabel(page), "Label195", QRect(44, 44, 40, 18));
    for (QLabel* label : {Label103, Label195}) {
        label->setFont(rowFont);
        label->setPalette(white);
    }
    UpDown5 = new QSpinBox(page);
    UpDown5->setObjectName(QStringLiteral("UpDown5"));
    UpDown5->setRange(kFirstEventYear, kLastEventYear);
    // The starting year is set before valueChanged is connected, so building the tab does not run
    // UpDown5Click.
    UpDown5->setValue(qv::State().Selected.SelectedYear);
    UpDown5->setToolTip(QStringLiteral("Change Event Year"));
    UpDown5->setGeometry(86, 42, 18, 22);  // arrows only, as wide as their buttons
    UpDown5->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    qv::showArrowsOnly(UpDown5);
    UpDown5->setFocusPolicy(Qt::NoFocus);
    UpDown5->installEventFilter(presses);
    // Each step of the arrows runs UpDown5Click, which moves the whole selected date into the new
    // year and reloads the rows.
    connect(UpDown5, &QSpinBox::valueChanged, this, [this] { UpDown5Click(UpDown5); });

    EventLabel100 = new qv::ElidedLabel(page);
    eventsTabLabel(EventLabel100, "EventLabel100", QRect(290, 44, 240, 18));
    EventLabel100->setFont(rowFont);
    EventLabel100->setPalette(white);
    Image15 = eventsTabLabel(new QLabel(page), "Image15", QRect(540, 40, 24, 24));
    Image15->setToolTip(QStringLiteral("Choose Event Scheme"));
    // The style's picture is read when the page first shows it.
    qv::OnShow(Image15, [this] {
        // The check keeps a pixmap already set from being replaced each time the page is shown.
        if (Image15->pixmap().isNull())
            Image15->setPixmap(style()->standardPixmap(QStyle::SP_FileDialogDetailedView).scaled(24, 24));
    });
    Image15->installEventFilter(presses);
    PopupMenu7 = new QMenu(this);
    PopupMenu7->setObjectName(QStringLiteral("PopupMenu7"));

    // The scheme's next-event line sits under the two columns, at y 376, below the last row, which
    // ends at y 72 + 25*12 = 372.
    RXEventlabel368->setGeometry(8, 376, 554, 18);
    RXEventlabel368->setFont(rowFont);
    // EventsImage may not exist. When it does, its presses go through the same filter and reach
    // EventsImageMouseDown.
    if (EventsImage)
        EventsImage->installEventFilter(presses);

    createEventEditorControls();
    // A scheme's name (or a quotation search) is kept to what an event's text keeps.
    SchemeNameInput = [this](const QString& title, const QString& prompt, const QString& text) {
        return qv::AskRecordText(this, title, prompt, text, qv::EventTextLimit);
    };
}

// Copies List entries 1..EventListSize into the row labels built by createEventPages, which must
// have run first. A named entry gets separators: for example, name "Easter" shows as "Easter: ",
// the weekday gets a trailing comma, and the day and month are joined with a space. An unnamed
// entry's texts are joined with nothing added.
void TForm1::FillEventsTabRows()
{
    const qv::EventList& list = EventScheme.List;
    QFont rowFont = EventsTabSheet->font();
    rowFont.setBold(true);
    for (int r = 1; r <= qv::EventListSize; ++r) {
        const qv::EventListEntry& row = list[std::size_t(r)];
        const bool named = !row.Name.isEmpty();
        const std::size_t i = std::size_t(r - 1);
        // A long name takes a smaller font before the row cuts it; a name
        // cut even so shows whole in the row's hint.
        const QString name = named ? row.Name + QStringLiteral(": ") : row.Name;
        // The tooltip is cleared when the name fits, because the labels are reused on every reload
        // and a hint from an earlier, longer name would otherwise stay.
        EventRowNames[i]->setToolTip(qv::SetTextFitted(EventRowNames[i], name, rowFont) ? QString() : name);
        EventRowWeekdays[i]->setText(named ? row.WeekdayText + u',' : row.WeekdayText);
        EventRowDates[i]->setText(named ? row.DayText + u' ' + row.MonthText : row.DayText + row.MonthText);
    }
    // RXEventlabel368 stands on the dark ground, so its text is set white on each fill.
    QPalette white = RXEventlabel368->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    RXEventlabel368->setPalette(white);
}

// The saved sort choice picks the sort handler. EventDisplay2 is then asked only to refill the
// rows, without rereading the scheme or changing the day texts.
void TForm1::ReloadEventList()
{
    if (qv::State().Selected.SortEventsByName)
        SortByNameButton2010Click(this);
    else
        SortByDateButton2010Click(this);
    EventDisplay2(false, false, true);
}

void TForm1::RefreshEventsTab()
{
    ReloadEventList();
    Label195->setText(QString::number(qv::State().Selected.SelectedYear));
    // The scheme line takes its name from SchemeBox's current text.
    EventLabel100->setText(QStringLiteral("Scheme: ") + SchemeBox->currentText());
}

// SelectWindow sets the picker with its signals blocked, so DateTimePicker1Change is called here
// to let the rest of the window follow the new date.
void TForm1::EventRowClick(int Row)
{
    SelectWindow(Row);
    DateTimePicker1Change(this);
}

void TForm1::SelectWindow(int Row)
{
    // Row numbers outside 1..EventListSize are ignored.
    if (Row < 1 || Row > qv::EventListSize)
        return;
    const qv::EventListEntry& row = EventScheme.List[std::size_t(Row)];
    // Rows marked ">>", unnamed rows and entries whose day is above 31 have no date to select, so
    // a click on them does nothing.
    if (row.DayText == QLatin1String(">>") || row.Name.isEmpty() || row.Day > 31)
        return;
    qv::SelectedDateState& s = qv::State().Selected;
    s.SelectedDay = row.Day;
    s.SelectedMonth = row.Month;
    if (QSpinBox* monthArrows = findChild<QSpinBox*>(QStringLiteral("UpDown10"))) {
        // The month spin box is set silently because the state above already holds the new month,
        // and its own handler would otherwise run again.
        const QSignalBlocker quiet(monthArrows);
        monthArrows->setValue(row.Month);
    }
    {
        const QSignalBlocker quiet(DateTimePicker1);
        DateTimePicker1->setDate(QDate(s.SelectedYear, row.Month, row.Day));
    }
    // Choosing an event row switches to the Calendar page, showing the chosen date.
    PageControl1->setCurrentIndex(PageCalendar);
}

void TForm1::UpDown5Click(QObject* /*Sender*/)
{
    qv::SelectedDateState& s = qv::State().Selected;
    // The new year comes from the arrows, which stay within 1753..2150.
    s.SelectedYear = UpDown5->value();
    // The kept day fits the month of the new year (29 February becomes the 28th).
    const QDate picked = DateTimePicker1->date();
    const int month = picked.month();
    const int day = std::min(picked.day(), qv::MonthLength(month, s.SelectedYear));
    const QDate date(s.SelectedYear, month, day);
    {
        // Both pickers are set silently, and DateTimePicker1Change then runs once, below, so the
        // date handling is not repeated for each picker.
        const QSignalBlocker quiet1(DateTimePicker1);
        const QSignalBlocker quiet3(DateTimePicker3);
        DateTimePicker1->setDate(date);
        DateTimePicker3->setDate(date);
    }
    // The on-this-day picker is optional. It is found by name and set through its "date" property.
    if (QObject* picker = findChild<QObject*>(QStringLiteral("OnThisDayPicker"))) {
        const QSignalBlocker quiet(picker);
        picker->setProperty("date", date);
    }
    DateTimePicker1Change(this);
    // The report year box, when it exists, is kept in step with the Events year without running
    // its handler.
    if (QSpinBox* reportYear = findChild<QSpinBox*>(QStringLiteral("UpDown12"))) {
        const QSignalBlocker quiet(reportYear);
        reportYear->setValue(s.SelectedYear);
    }
    Label195->setText(QString::number(s.SelectedYear));
    // Weekdays and dates depend on the year, so the list is reloaded after every year change.
    ReloadEventList();
}

void TForm1::UpDown5MouseDown(Qt::MouseButton Button)
{
    // Only a right press resets the date; left presses are left to the arrows' own stepping.
    if (Button != Qt::RightButton)
        return;
    qv::SelectedDateState& s = qv::State().Selected;
    const QDate today = qv::Now().date();
    {
        const QSignalBlocker quiet(DateTimePicker1);
        DateTimePicker1->setDate(today);
    }
    // The whole date becomes today's, as the picker shows: the next-event
    // line counts from today, not from the day last selected in another year.
    s.SelectedYear = today.year();
    s.SelectedMonth = today.month();
    s.SelectedDay = today.day();
    // The picker's month and day are kept too, so that both records of the date agree with today.
    s.PickerMonth = std::uint16_t(today.month());
    s.PickerDay = std::uint16_t(today.day());
    {
        // The arrows are set silently; their handler would otherwise run UpDown5Click and reload
        // the list a second time.
        const QSignalBlocker quiet(UpDown5);
        UpDown5->setValue(s.SelectedYear);
    }
    Label195->setText(QString::number(s.SelectedYear));
    ReloadEventList();
}

void TForm1::EventsImageMouseDown(Qt::MouseButton Button)
{
    UpDown5MouseDown(Button);
}
