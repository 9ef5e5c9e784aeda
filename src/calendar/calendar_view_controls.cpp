// The Calendar tab's side panel below the grid: the title line, the two
// mini calendars, the moon phase box, the diary panels and the four view
// buttons; the Options page's "Mini Calendar" box.
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

#include "calendar/calendar_widgets.h"
#include "calendar/label_colour.h"
#include "shell/main_window.h"
#include "shell/mouse_press_filter.h"
#include "shell/text_ground.h"

namespace {

constexpr int kSidePanelLeft = qv::SidePanelLeft;
constexpr int kSidePanelTop = qv::SidePanelTop;
constexpr int kColumnStep = 17;
constexpr int kRowHeight = 14;
constexpr int kMiniWidth = 140;
constexpr int kMiniHeight = 2 * kRowHeight + 6 * kRowHeight + 2;

// Day cells of the first mini calendar, column by column (rows 1 to 6).
constexpr const char* kFirstCalendarCells[7][6] = {
    {"Label275", "L01", "Label529", "Label530", "Label531", "Label532"},
    {"Label533", "Label534", "Label535", "Label536", "Label537", "Label538"},
    {"Label540", "Label541", "Label542", "Label543", "Label544", "Label545"},
    {"Label546", "Label547", "Label548", "Label549", "Label550", "Label551"},
    {"Label552", "Label554", "Label555", "Label556", "Label557", "Label558"},
    {"Label559", "Label560", "Label561", "Label562", "Label563", "Label564"},
    {"Label566", "Label567", "Label568", "Label569", "Label570", "Label571"},
};

struct MiniCalendarNumbers {
    int Title;
    int FirstHeader;      // headers of columns 1..7 follow on
    int FirstWeekNumber;  // rows 1..6
    int FirstCell;        // 0: the table above; else column c, row r is FirstCell + 6c + r
};
constexpr MiniCalendarNumbers kFirstCalendar{553, 572, 579, 0};
constexpr MiniCalendarNumbers kSecondCalendar{640, 627, 634, 585};

QString labelName(int number) { return QStringLiteral("Label%1").arg(number); }

void makeMiniCalendar(QWidget* parent, const MiniCalendarNumbers& numbers, qv::MiniCalendarLabels& labels)
{
    QFont small = parent->font();
    small.setPixelSize(9);
    parent->setFont(small);

    labels.Title = qv::MakeNamedLabel(parent, labelName(numbers.Title), QRect(0, 0, kMiniWidth, kRowHeight),
                             Qt::AlignHCenter | Qt::AlignVCenter);
    for (int column = 0; column < 7; ++column)
        labels.Headers[std::size_t(column)] =
            qv::MakeNamedLabel(parent, labelName(numbers.FirstHeader + column),
                      QRect(3 + kColumnStep * column, kRowHeight, kColumnStep, kRowHeight),
                      Qt::AlignLeft | Qt::AlignVCenter);
    for (int row = 0; row < 6; ++row) {
        QLabel* week = qv::MakeNamedLabel(parent, labelName(numbers.FirstWeekNumber + row),
                                 QRect(3 + kColumnStep * 7, kRowHeight * (row + 2), kColumnStep, kRowHeight),
                                 Qt::AlignRight | Qt::AlignVCenter);
        qv::SetLabelTextColour(week, 0x800000); // navy
        labels.WeekNumbers[std::size_t(row)] = week;
    }
    for (int cell = 0; cell < qv::MonthGridCells; ++cell) {
        const int row = cell / 7;
        const int column = cell % 7;
        const QString name = numbers.FirstCell == 0
                                 ? QString::fromLatin1(kFirstCalendarCells[column][row])
                                 : labelName(numbers.FirstCell + 6 * column + row);
        labels.Cells[std::size_t(cell)] =
            qv::MakeNamedLabel(parent, name, QRect(3 + kColumnStep * column, kRowHeight * (row + 2), kColumnStep - 2, kRowHeight),
                      Qt::AlignRight | Qt::AlignVCenter);
    }
}

QWidget* makePanel(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(geometry);
    return panel;
}

QToolButton* makeViewButton(QWidget* parent, const char* name, const char* hint, QButtonGroup* group)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QString::fromLatin1(hint));
    button->setToolTip(QString::fromLatin1(hint));
    button->setCheckable(true);
    group->addButton(button);
    return button;
}

} // namespace

void TForm1::createCalendarViews()
{
    QWidget* page = CalendarTabSheet;

    // The title line ends with the month picture, like the sun line's bar above the grid.
    Panel16 = makePanel(page, "Panel16", QRect(kSidePanelLeft, kSidePanelTop - 16, 283, 16));
    Panel16->setAutoFillBackground(true);
    Panel16->setStyleSheet(QStringLiteral("background:#000080;"));
    Label3New = qv::MakeNamedLabel(Panel16, QStringLiteral("Label3New"), QRect(4, 0, 275, 16), Qt::AlignLeft | Qt::AlignVCenter);
    Label3New->setStyleSheet(QStringLiteral("color:white;"));

    // The moon phase box first, so that the panels shown over it lie above.
    Panel19 = makePanel(page, "Panel19", QRect(kSidePanelLeft, kSidePanelTop, 291, 200));

    Panel17 = makePanel(page, "Panel17", QRect(kSidePanelLeft, kSidePanelTop, 291, kMiniHeight));
    // Both mini calendars stand on a light ground over the month picture.
    qv::MakeTextGround(Panel17, QStringLiteral("MiniCalendarsGround"), QRect(0, 0, 291, kMiniHeight),
                       qv::TextGround::Light);
    makeMiniCalendar(Panel17, kFirstCalendar, MiniCalendar1);
    Panel18 = makePanel(Panel17, "Panel18", QRect(kMiniWidth + 8, 0, kMiniWidth, kMiniHeight));
    makeMiniCalendar(Panel18, kSecondCalendar, MiniCalendar2);

    Small_Diary_Panel_2010 = makePanel(page, "Small_Diary_Panel_2010", QRect(kSidePanelLeft, kSidePanelTop, 291, 120));
    TransMemo2_2010 = new QPlainTextEdit(Small_Diary_Panel_2010);
    TransMemo2_2010->setObjectName(QStringLiteral("TransMemo2_2010"));
    TransMemo2_2010->setGeometry(0, 0, 291, 120);

    Diary_Panel_Left_2010 = makePanel(page, "Diary_Panel_Left_2010", QRect(8, 40, 270, 400));
    Diary_Panel_Right_2010 = makePanel(page, "Diary_Panel_Right_2010", QRect(kSidePanelLeft, kSidePanelTop, 291, 200));
    Memo4_2010 = new QPlainTextEdit(page);
    Memo4_2010->setObjectName(QStringLiteral("Memo4_2010"));
    Memo4_2010->setGeometry(kSidePanelLeft, kSidePanelTop, 291, 120);

    // Until the start-up shows the saved view, only the title line is up.
    for (QWidget* panel : {static_cast<QWidget*>(Panel17), Panel19, Small_Diary_Panel_2010, Diary_Panel_Left_2010,
                           Diary_Panel_Right_2010, static_cast<QWidget*>(Memo4_2010)})
        panel->hide();

    auto* views = new QButtonGroup(this);
    views->setExclusive(true);
    JvToolButton55->setCheckable(true);
    JvToolButton55->setToolTip(QStringLiteral("Daily Diary"));
    views->addButton(JvToolButton55);
    JvToolButton56 = makeViewButton(page, "JvToolButton56", "Moon Phases", views);
    JvToolButton57 = makeViewButton(page, "JvToolButton57", "Mini Calendars", views);
    JvToolButton58 = makeViewButton(page, "JvToolButton58", "Weekly Diary", views);
    // Side by side over the side panel, each as wide as its caption needs
    // in the program font, the row ending at the page's right edge.
    QToolButton* const row[] = {JvToolButton55, JvToolButton56, JvToolButton57, JvToolButton58};
    constexpr int widths[] = {66, 72, 78, 70};
    for (int i = 0, x = kSidePanelLeft; i < 4; x += widths[i] + 1, ++i)
        row[i]->setGeometry(x, 10, widths[i], 22);
    connect(JvToolButton55, &QToolButton::clicked, this, [this] { JvToolButton55Click(JvToolButton55); });
    connect(JvToolButton56, &QToolButton::clicked, this, [this] { JvToolButton56Click(JvToolButton56); });
    connect(JvToolButton57, &QToolButton::clicked, this, [this] { JvToolButton57Click(JvToolButton57); });
    connect(JvToolButton58, &QToolButton::clicked, this, [this] { JvToolButton58Click(JvToolButton58); });
    new qv::MousePressFilter(Label3New, [this](const QMouseEvent& press) { Label3NewMouseDown(press.button()); });
    new qv::MousePressFilter(JvToolButton56,
                             [this](const QMouseEvent& press) { JvToolButton56MouseDown(press.button()); });
    // The right button hides or shows the desktop icons.
    qv::OnMousePressKeepingRight(JvToolButton58, [this](Qt::MouseButton b) { JvToolButton58MouseDown(b); });

    auto* caption = new QLabel(QStringLiteral("Mini Calendar ..."), PreferencesTabSheet);
    caption->setObjectName(QStringLiteral("MiniCalendarCaption"));
    caption->setGeometry(300, 124, 200, 18);
    MiniCalendarBox = new QComboBox(PreferencesTabSheet);
    MiniCalendarBox->setObjectName(QStringLiteral("MiniCalendarBox"));
    MiniCalendarBox->addItems({QStringLiteral("Moon Phases"), QStringLiteral("Previous Month"),
                               QStringLiteral("Next Two Months"), QStringLiteral("Daily Diary"),
                               QStringLiteral("Weekly Diary")});
    MiniCalendarBox->setGeometry(300, 142, 200, 24);
    // Only the user's choice runs the handler; setting the item in code does not.
    connect(MiniCalendarBox, &QComboBox::activated, this, [this] { MiniCalendarBoxChange(MiniCalendarBox); });

    // The Mini page's picker: a date the user picks there becomes the selected date.
    connect(DateTimePicker3, &QDateEdit::dateChanged, this, [this] { DateTimePicker3Change(DateTimePicker3); });
}
