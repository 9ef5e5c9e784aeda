// The Mini tab's controls: the toolbar, the calendar group with the title
// line, the step buttons around the picker, the grid panel's day cells and
// week numbers, the sun and moon lines, and the Julian view's month and
// year boxes.
#include <QDateEdit>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QToolButton>

#include "calendar/calendar_widgets.h"
#include "calendar/label_colour.h"
#include "shell/main_window.h"
#include "shell/mouse_press_filter.h"
#include "shell/program_icon.h"
#include "shell/text_look.h"

namespace {

// The page is 260 wide; the group's panels take 256 of it, 2 pixels in from each side.
constexpr int kPageWidth = 260;
constexpr int kToolbarHeight = 26;
constexpr int kStepWidth = 22;
constexpr int kCellWidth = 30;
constexpr int kCellHeight = qv::MiniGridRowHeight;
constexpr int kGridTop = 48;       // in the group
// 144 pixels: seven rows of 20 with 2 above and 2 below. Cell rows sit at y = 2 + 20 × row for
// rows 1 to 6, which leaves row 0's band free above the cells.
constexpr int kGridHeight = 2 + 7 * kCellHeight + 2;
constexpr int kLineHeight = 20;

// A plain named child. With a style sheet, WA_StyledBackground makes a bare QWidget paint the
// sheet's background.
QWidget* miniPanel(QWidget* parent, const char* name, const QRect& geometry, const char* style = nullptr)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(geometry);
    if (style) {
        panel->setAttribute(Qt::WA_StyledBackground);
        panel->setStyleSheet(QString::fromLatin1(style));
    }
    return panel;
}

// A band line of the page (its top line, the line under the grid): its
// colours are the appearance scheme's, which the start-up gives it in the
// palette; until then the design's. No style sheet, which would keep its
// colours for the line's label whatever the scheme says.
QWidget* miniBandPanel(QWidget* parent, const char* name, const QRect& geometry, const QColor& back)
{
    // The Window role together with autoFillBackground paints the band; a later palette from the
    // appearance scheme replaces this colour.
    QWidget* panel = miniPanel(parent, name, geometry);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, back);
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
    return panel;
}

// The lines of the page hold texts of up to a whole sentence: a size
// smaller than the program's lets them fit the narrow page.
void useLineFont(QLabel* label)
{
    // A default font with only the pixel size set replaces the label's inherited font.
    QFont font;
    font.setPixelSize(10);
    label->setFont(font);
}

QToolButton* stepButton(QWidget* parent, const char* name, const char* caption, int left)
{
    // Each step button is 22 by 24 in the step row, placed by its left edge.
    QToolButton* button = qv::MakeStepButton(parent, name, caption, QRect(left, 0, kStepWidth, 24));
    button->setAutoRaise(true);
    return button;
}

// The toolbar's buttons: the page shortcuts and the Julian view's switch.
struct ToolbarButton {
    const char* Name;
    const char* Hint;
    QStyle::StandardPixmap Picture;
};
// Buttons go left to right in this order, 23 pixels apart, so the eleven of them take 253 of the
// toolbar's 258.
constexpr ToolbarButton kToolbarButtons[] = {
    {"ToolButton2", "Calendar", QStyle::SP_FileDialogDetailedView},
    {"ToolButton3", "Moon Phases", QStyle::SP_DialogHelpButton},
    {"ToolButton4", "Events", QStyle::SP_FileDialogListView},
    {"ToolButton5", "On This Day", QStyle::SP_FileDialogInfoView},
    {"ToolButton6", "Astronomy", QStyle::SP_ComputerIcon},
    {"ToolButton7", "Location", QStyle::SP_DirHomeIcon},
    {"ToolButton8", "Clocks", QStyle::SP_BrowserReload},
    {"ToolButton9", "Julian Calendar", QStyle::SP_FileDialogBack},
    {"ToolButton10", "Reports", QStyle::SP_FileIcon},
    {"ToolButton11", "Sun", QStyle::SP_DialogYesButton},
    {"ToolButton12", "Help", QStyle::SP_MessageBoxQuestion},
};

} // namespace

int qv::JulianYearFromText(const QString& Text)
{
    // Reads an optional leading minus, then digits up to the first other character. The loop stops
    // once the value reaches 100000, so at most six digits are taken ('1234567' gives 123456) and
    // the int cannot overflow. '-12x' gives -12; '' and '-' give 0.
    int value = 0;
    qsizetype i = 0;
    const bool negative = !Text.isEmpty() && Text[0] == u'-';
    if (negative)
        ++i;
    for (; i < Text.size() && Text[i].isDigit() && value < 100000; ++i)
        value = value * 10 + Text[i].digitValue();
    return negative ? -value : value;
}

void TForm1::createMiniTab()
{
    // DateTimePicker3, Panel8 and MiniDayHeaders must exist before this runs, because they are
    // reparented or given press filters here.
    QWidget* page = QVOriginalTabSheet;
    qv::MiniTabControls& m = Mini;

    Panel11 = miniPanel(page, "Panel11", QRect(0, 0, kPageWidth, kToolbarHeight));
    m.ToolBar2 = miniPanel(Panel11, "ToolBar2", QRect(1, 1, kPageWidth - 2, kToolbarHeight - 2));
    int left = 0;
    for (const ToolbarButton& item : kToolbarButtons) {
        auto* button = new QToolButton(m.ToolBar2);
        button->setObjectName(QString::fromLatin1(item.Name));
        button->setToolTip(QString::fromLatin1(item.Hint));
        button->setIcon(qv::StyleIcon(item.Picture));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setAutoRaise(true);
        button->setGeometry(left, 0, 23, kToolbarHeight - 2);
        left += 23;
        // Only ToolButton9 and ToolButton12 are kept, and the table must hold both, since both are
        // dereferenced below.
        if (QLatin1String(item.Name) == QLatin1String("ToolButton9"))
            m.ToolButton9 = button;
        if (QLatin1String(item.Name) == QLatin1String("ToolButton12"))
            m.ToolButton12 = button;
    }
    m.ToolButton9->setCheckable(true);

    // The group starts under the 26-high toolbar at the with-toolbar top; ApplyPageSize moves it
    // when the toolbar is hidden.
    GroupBox11 = miniPanel(page, "GroupBox11", QRect(0, qv::MiniGroupTopWithToolbar, kPageWidth, 258));
    QWidget* group = GroupBox11;

    m.Panel5 = miniBandPanel(group, "Panel5", QRect(2, 0, kPageWidth - 4, 22), QColor(0xFF, 0xFF, 0x80));
    m.Label447 = qv::MakeNamedLabel(m.Panel5, QStringLiteral("Label447"), QRect(4, 1, kPageWidth - 12, 20), Qt::AlignCenter);

    m.Panel9 = miniPanel(group, "Panel9", QRect(2, 24, kPageWidth - 4, 24));
    m.SpeedButton23 = stepButton(m.Panel9, "SpeedButton23", "-Y", 0);
    m.SpeedButton29 = stepButton(m.Panel9, "SpeedButton29", "-M", kStepWidth);
    m.SpeedButton30 = stepButton(m.Panel9, "SpeedButton30", "-D", 2 * kStepWidth);
    // The right-hand buttons end at the row's edge: +D at 256 - 66 = 190, +M at 212 and +Y at 234.
    m.SpeedButton31 = stepButton(m.Panel9, "SpeedButton31", "+D", kPageWidth - 4 - 3 * kStepWidth);
    m.SpeedButton32 = stepButton(m.Panel9, "SpeedButton32", "+M", kPageWidth - 4 - 2 * kStepWidth);
    m.SpeedButton33 = stepButton(m.Panel9, "SpeedButton33", "+Y", kPageWidth - 4 - kStepWidth);
    DateTimePicker3->setParent(m.Panel9);
    // The picker fills the gap from x 67 with width 256 - 132 - 2 = 122, ending at 189 next to +D.
    DateTimePicker3->setGeometry(3 * kStepWidth + 1, 0, kPageWidth - 4 - 6 * kStepWidth - 2, 24);

    Panel8->setParent(group);
    Panel8->setGeometry(2, kGridTop, kPageWidth - 4, kGridHeight);
    new qv::BackgroundFill(Panel8, Qt::white);
    for (int cell = 1; cell <= qv::MonthGridCells; ++cell) {
        const int row = (cell - 1) / 7 + 1;
        const int column = (cell - 1) % 7 + 1;
        // Names run down the columns while Cells is in row order: cell 9 (row 2, column 2) is
        // Label385, cell 1 is Label377 and cell 42 is Label424. Row 1's cells start at y 22.
        QLabel* label = qv::MakeNamedLabel(Panel8, QStringLiteral("Label%1").arg(376 + 7 * (column - 1) + row),
                                  QRect(2 + kCellWidth * (column - 1), 2 + kCellHeight * row, kCellWidth - 4, kCellHeight),
                                  Qt::AlignRight | Qt::AlignVCenter);
        label->setAttribute(Qt::WA_TranslucentBackground);
        m.Cells[std::size_t(cell - 1)] = label;
        // Each press hands its 1-based cell number and its button to MiniDayCellMouseDown.
        new qv::MousePressFilter(label, [this, cell](const QMouseEvent& press) { MiniDayCellMouseDown(cell, press.button()); });
    }
    for (int column = 1; column <= 7; ++column) {
        QLabel* header = MiniDayHeaders[std::size_t(column - 1)];
        new qv::MousePressFilter(header, [this, column](const QMouseEvent& press) {
            MiniHeaderMouseDown(column, press.button());
        });
    }
    for (int row = 1; row <= 6; ++row) {
        // The week-number column holds Label426 to Label431 at x 212, level with the cell rows.
        QLabel* week = qv::MakeNamedLabel(Panel8, QStringLiteral("Label%1").arg(425 + row),
                                 QRect(2 + 7 * kCellWidth, 2 + kCellHeight * row, 24, kCellHeight),
                                 Qt::AlignRight | Qt::AlignVCenter);
        // A right press on a week number opens the month menu at the press point through the
        // context-menu signal.
        week->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(week, &QWidget::customContextMenuRequested, this,
                [this, week](const QPoint& at) { Image5MouseDown(week->mapToGlobal(at)); });
        m.WeekNumbers[std::size_t(row - 1)] = week;
    }
    // The month-menu picture sits at x 217 in the band above row 1, over the week-number column.
    m.Image5 = qv::MakeNamedLabel(Panel8, QStringLiteral("Image5"), QRect(2 + 7 * kCellWidth + 5, 3, 18, 18), Qt::AlignCenter);
    m.Image5->setPixmap(qv::MonthMenuPicture());
    m.Image5->setToolTip(QStringLiteral("Select Month"));
    new qv::MousePressFilter(m.Image5, [this](const QMouseEvent& press) { Image5MouseDown(press.globalPosition().toPoint()); });
    // Presses on the grid panel itself go to Panel8MouseDown, which acts only on right presses.
    new qv::MousePressFilter(Panel8, [this](const QMouseEvent& press) { Panel8MouseDown(press.button()); });

    // The sun line starts 2 pixels below the grid at 194 and the moon line at 216; the moon line
    // ends at 236, inside the group's 258.
    const int linesTop = kGridTop + kGridHeight + 2;
    m.Panel7 = miniBandPanel(group, "Panel7", QRect(2, linesTop, kPageWidth - 4, kLineHeight), QColor(0xC0, 0xDC, 0xC0));
    m.Label448 = qv::MakeNamedLabel(m.Panel7, QStringLiteral("Label448"), QRect(1, 0, kPageWidth - 6, kLineHeight), Qt::AlignCenter);
    // Unlike the band lines, the moon line takes its black from a style sheet, so Label446's white
    // text is set right after.
    m.Panel10 = miniPanel(group, "Panel10", QRect(2, linesTop + kLineHeight + 2, kPageWidth - 4, kLineHeight),
                          "background:black; border-radius:3px;");
    m.Label446 = qv::MakeNamedLabel(m.Panel10, QStringLiteral("Label446"), QRect(1, 0, kPageWidth - 6, kLineHeight), Qt::AlignCenter);
    qv::SetLabelTextColour(m.Label446, 0xFFFFFF);
    for (QLabel* line : {m.Label447, m.Label448, m.Label446})
        useLineFont(line);

    // The Julian view's month name and year, over the picker.
    m.Panel33 = miniPanel(page, "Panel33", QRect(66, qv::MiniJulianPanelsTopWithToolbar, 78, 24));
    // A press on the month name opens the month menu, as a press on Image5 does.
    m.JulLabel = qv::MakeNamedLabel(m.Panel33, QStringLiteral("JulLabel"), QRect(0, 0, 78, 24), Qt::AlignCenter);
    m.JulLabel->setCursor(Qt::PointingHandCursor);
    new qv::MousePressFilter(m.JulLabel, [this](const QMouseEvent& press) { Image5MouseDown(press.globalPosition().toPoint()); });
    // Panels 33 and 34 span 66 to 192 across the page. They cover the picker, which sits at page x
    // 69 to 191 and at y 54 with the toolbar.
    m.Panel34 = miniPanel(page, "Panel34", QRect(146, qv::MiniJulianPanelsTopWithToolbar, 46, 24));
    m.JulYearEdit2 = new QLineEdit(m.Panel34);
    m.JulYearEdit2->setObjectName(QStringLiteral("JulYearEdit2"));
    m.JulYearEdit2->setGeometry(0, 0, 46, 24);
    // Five characters at most, well within the six digits that JulianYearFromText reads.
    m.JulYearEdit2->setMaxLength(5);
    for (QWidget* hidden : {m.Panel33, m.Panel34, static_cast<QWidget*>(m.JulYearEdit2)})
        hidden->hide();

    // Presses on the title line go to Label447MouseDown: a right press centres the window, any
    // other toggles the toolbar.
    new qv::MousePressFilter(m.Label447, [this](const QMouseEvent& press) { Label447MouseDown(press.button()); });
    // The title line's press is its own: the band panel under it picks the
    // band's colour.
    m.Label447->setAttribute(Qt::WA_NoMousePropagation);
    // ToolButton12 gets its right press from a filter, because clicked reports only left-button
    // clicks.
    new qv::MousePressFilter(m.ToolButton12, [this](const QMouseEvent& press) { ToolButton12MouseDown(press.button()); });
    // clicked comes after a checkable button toggles, so ToolButton9Click reads the new check
    // state.
    connect(m.ToolButton9, &QToolButton::clicked, this, [this] { ToolButton9Click(Mini.ToolButton9); });
    connect(m.SpeedButton23, &QToolButton::clicked, this, [this] { SpeedButton23Click(Mini.SpeedButton23); });
    connect(m.SpeedButton29, &QToolButton::clicked, this, [this] { SpeedButton29Click(Mini.SpeedButton29); });
    connect(m.SpeedButton30, &QToolButton::clicked, this, [this] { SpeedButton30Click(Mini.SpeedButton30); });
    connect(m.SpeedButton31, &QToolButton::clicked, this, [this] { SpeedButton31Click(Mini.SpeedButton31); });
    connect(m.SpeedButton32, &QToolButton::clicked, this, [this] { SpeedButton32Click(Mini.SpeedButton32); });
    connect(m.SpeedButton33, &QToolButton::clicked, this, [this] { SpeedButton33Click(Mini.SpeedButton33); });
    // Only what the user types runs the handler; the view writing the box does not.
    connect(m.JulYearEdit2, &QLineEdit::textEdited, this, [this] { JulYearEdit2Change(Mini.JulYearEdit2); });
}
