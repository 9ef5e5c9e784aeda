#include "locations/desk_clock.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontComboBox>
#include <QSpinBox>
#include <QDateTime>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include "core/date_texts.h"
#include "locations/label_text.h"
#include "platform/ini_file.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/clock_texts.h"
#include "shell/colours.h"
#include "shell/main_window.h"
#include "shell/taskbar.h"

namespace qv {

namespace {

const QString kSettings = QStringLiteral("Settings");

} // namespace

DeskClockSettings ReadDeskClockIni(const QString& path, const DeskClockSettings& current, ReplacedValues* replaced)
{
    const IniFile ini(path);
    DeskClockSettings s = current;
    s.ClockSize = std::clamp(ini.readInteger(kSettings, QStringLiteral("Clock Size: "), s.ClockSize), 0,
                             DeskLayoutCount - 1);
    constexpr int limit = DeskClockPositionLimit;
    s.ClockX = ReadNumberWrittenBack(ini, kSettings, QStringLiteral("X: "), s.ClockX, -limit, limit, replaced);
    s.ClockY = ReadNumberWrittenBack(ini, kSettings, QStringLiteral("Y: "), s.ClockY, -limit, limit, replaced);
    s.OnTop = ini.readBool(kSettings, QStringLiteral("On Top: "), s.OnTop);
    s.FontName = ini.readString(kSettings, QStringLiteral("Font Name: "), s.FontName);
    s.FontSize = ini.readInteger(kSettings, QStringLiteral("Font Size: "), s.FontSize);
    s.Position = std::clamp(ini.readInteger(kSettings, QStringLiteral("Position: "), s.Position), 0,
                            DeskPositionCount - 1);
    s.Foreground = std::uint32_t(ini.readInteger(kSettings, QStringLiteral("Foreground: "), int(s.Foreground)));
    s.Background = std::uint32_t(ini.readInteger(kSettings, QStringLiteral("Background: "), int(s.Background)));
    s.AutoOpen = ini.readBool(kSettings, QStringLiteral("Opened: "), s.AutoOpen);
    s.FullSize = ini.readBool(kSettings, QStringLiteral("Full Size: "), s.FullSize);
    return s;
}

void SaveDeskClockIni(const QString& path, const DeskClockSettings& s)
{
    IniFile ini(path);
    ini.beginUpdate();
    ini.writeInteger(kSettings, QStringLiteral("Clock Size: "), s.ClockSize);
    ini.writeInteger(kSettings, QStringLiteral("X: "), s.ClockX);
    ini.writeInteger(kSettings, QStringLiteral("Y: "), s.ClockY);
    ini.writeBool(kSettings, QStringLiteral("On Top: "), s.OnTop);
    ini.writeString(kSettings, QStringLiteral("Font Name: "), s.FontName);
    ini.writeInteger(kSettings, QStringLiteral("Font Size: "), s.FontSize);
    ini.writeInteger(kSettings, QStringLiteral("Position: "), s.Position);
    ini.writeInteger(kSettings, QStringLiteral("Foreground: "), int(s.Foreground));
    ini.writeInteger(kSettings, QStringLiteral("Background: "), int(s.Background));
    ini.writeBool(kSettings, QStringLiteral("Opened: "), s.AutoOpen);
    ini.writeBool(kSettings, QStringLiteral("Full Size: "), s.FullSize);
    ini.commit();
}

QSize DeskClockCompactSize(int Layout, int TaskbarHeight, bool FullSize)
{
    const int slim = TaskbarHeight > 30 || TaskbarHeight < 8 ? 28 : TaskbarHeight - 2;
    switch (Layout) {
    case DeskLarge:
        return {233, 49};
    case DeskMedium:
        return {233, 42};
    case DeskDateTime:
        return {172, slim};
    case DeskTwoClocks:
        return {183, 26};
    case DeskEightInRow:
        return {693, 26};
    case DeskEightInColumn:
        return {86, FullSize ? 325 : 215};
    default:
        return {195, slim};
    }
}

QPoint DeskClockPlace(int Position, int Layout, const QSize& Screen, const QSize& Window, const QPoint& Current,
                      bool TaskbarAutoHide, int& ClockX, int ClockY)
{
    const int right = Screen.width() - Window.width() + 1;
    const int centre = (Screen.width() - Window.width()) / 2;
    const int bottom = Screen.height() - Window.height() - (TaskbarAutoHide ? 2 : 0);
    switch (Position) {
    case 0:
        return {-1, 0};
    case 1:
        return {right, 0};
    case 2:
        return {centre, 0};
    case 3:
        return {centre, bottom};
    case 4:
        return {-1, bottom};
    case 5:
        return {right, bottom};
    default:
        if (Layout == DeskEightInRow) {
            ClockX = std::min(ClockX, Screen.width() - 693);
            return {ClockX, ClockY};
        }
        if (Layout == DeskEightInColumn)
            return {ClockX, ClockY};
        return Current;
    }
}

QString DeskClockWeekdayText(int WeekdaySunFirst)
{
    static const char* const names[7] = {"  Su", "Mo", "Tue", "We", "Thu", "Fri", "Sat"};
    return QString::fromLatin1(names[std::clamp(WeekdaySunFirst, 0, 6)]);
}

} // namespace qv

namespace {

using namespace qv;

const LocaleNames& Locale()
{
    return Form1 ? Form1->DesktopLocale : EnglishLocaleNames();
}

void SetColours(QWidget* widget, const QColor& background, const QColor& text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    if (widget->palette() != palette)
        widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

constexpr int kClockNamePixels = 9;     // the clock panels' names and times
constexpr int kClockNameSmallest = 7;

// A clock panel's name in the panel's width: a long name takes a smaller
// face, down to 7 pixels, and what still does not fit ends in an ellipsis;
// the whole name is the label's hint. Measured only when the name changes.
void SetClockNameText(QLabel* label, const QString& text)
{
    if (label->toolTip() == text)
        return;
    label->setToolTip(text);
    QFont font = label->font();
    const int room = label->width() - 2;
    int pixels = kClockNamePixels;
    for (; pixels > kClockNameSmallest; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(text) <= room)
            break;
    }
    font.setPixelSize(pixels);
    label->setFont(font);
    label->setText(QFontMetrics(font).elidedText(text, Qt::ElideRight, room));
}

const char* const kLayoutNames[DeskLayoutCount] = {"Small",      "Medium",     "Large",     "Date/Time",
                                                   "2x1 Clocks", "8x1 Clocks", "1x8 Clocks"};

constexpr int kPanelWidth = 85;
constexpr int kPanelHeight = 26;
constexpr int kPictureSize = 18;  // Image1, Image2
constexpr int kPanelTop = 49;     // the control panel, below the clock strip
constexpr int kOpenWidth = 244;   // the window with its control panel open

} // namespace

TForm6::TForm6(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Desktop Clock"));
    DeskClockPanelOpen = true;
    Settings = ReadDeskClockIni(iniPath(), Settings, &qv::State().Run.ReplacedValues);
    HolidayRegion = std::clamp(qv::State().Options.HolidayRegion, 1, 8);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Label1 = new QLabel(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label3 = new QLabel(Panel1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label4 = new QLabel(Panel1);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label22 = new QLabel(Panel1);
    Label22->setObjectName(QStringLiteral("Label22"));

    for (int i = 0; i < 8; ++i) {
        auto* panel = new QWidget(this);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i + 3));
        panel->resize(kPanelWidth, kPanelHeight);
        auto* name = new QLabel(panel);
        name->setObjectName(QStringLiteral("Label%1").arg(5 + 2 * i));
        name->setGeometry(1, 0, kPanelWidth - 2, 13);
        auto* time = new QLabel(panel);
        time->setObjectName(QStringLiteral("Label%1").arg(6 + 2 * i));
        time->setGeometry(1, 13, kPanelWidth - 2, 13);
        for (QLabel* label : {name, time}) {
            QFont font = label->font();
            font.setPixelSize(kClockNamePixels);
            label->setFont(font);
            label->setAlignment(Qt::AlignCenter);
        }
        ClockPanels[i] = panel;
        ClockNames[i] = name;
        ClockTimes[i] = time;
    }

    Image1 = new QToolButton(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->resize(kPictureSize, kPictureSize);
    Image1->setText(QStringLiteral("\u2699"));
    Image1->setToolTip(QStringLiteral("Control Panel"));
    connect(Image1, &QToolButton::clicked, this, [this] { Image1Click(); });
    Image2 = new QToolButton(Panel1);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->resize(kPictureSize, kPictureSize);
    Image2->setText(QStringLiteral("\u2715"));
    connect(Image2, &QToolButton::clicked, this, [this] { Image2Click(); });

    // The control panel.
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* grid = new QGridLayout(Panel2);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setSpacing(1);
    auto* layouts = new QButtonGroup(Panel2);
    for (int i = 0; i < DeskLayoutCount; ++i) {
        auto* button = new QRadioButton(QString::fromLatin1(kLayoutNames[i]), Panel2);
        LayoutButtons[i] = button;
        layouts->addButton(button, i);
        grid->addWidget(button, i % 4, i / 4);
    }
    connect(layouts, &QButtonGroup::idClicked, this, [this](int id) { SelectLayout(id); });
    auto* positions = new QButtonGroup(Panel2);
    auto* positionRow = new QHBoxLayout;
    for (int i = 0; i < DeskPositionCount; ++i) {
        auto* button = new QToolButton(Panel2);
        button->setObjectName(QStringLiteral("ToolButton%1").arg(i + 1));
        button->setCheckable(true);
        button->setText(QString::number(i + 1));
        PositionButtons[i] = button;
        positions->addButton(button, i);
        positionRow->addWidget(button);
    }
    connect(positions, &QButtonGroup::idClicked, this, [this](int id) { Settings.Position = id; });
    grid->addLayout(positionRow, 4, 0, 1, 2);
    OnTopBox = new QCheckBox(QStringLiteral("On Top?"), Panel2);
    AutoOpenBox = new QCheckBox(QStringLiteral("Auto Open?"), Panel2);
    connect(OnTopBox, &QCheckBox::toggled, this, [this](bool on) { Settings.OnTop = on; });
    connect(AutoOpenBox, &QCheckBox::toggled, this, [this](bool on) { Settings.AutoOpen = on; });
    grid->addWidget(OnTopBox, 0, 2);
    grid->addWidget(AutoOpenBox, 1, 2);
    auto* holiday = new QComboBox(Panel2);
    holiday->setObjectName(QStringLiteral("HolidayComboBox"));
    holiday->setToolTip(QStringLiteral("Holiday Location"));
    for (int n = 1; n <= 8; ++n)
        holiday->addItem(qv::State().Locations.World.Slots[std::size_t(n)].SlotName);
    holiday->setCurrentIndex(HolidayRegion - 1);
    connect(holiday, &QComboBox::activated, this, [this](int entry) { HolidayRegion = entry + 1; });
    // Under the layouts' second column and the two boxes, in the row that
    // the fourth layout leaves free there: wide enough for the favourites'
    // names ("Sydney, Australia"), which one column cut.
    grid->addWidget(holiday, 3, 1, 1, 2);
    HolidayComboBox = holiday;
    Button4 = new QPushButton(QStringLiteral("Minimize"), Panel2);
    Button6 = new QPushButton(QStringLiteral("Save"), Panel2);
    Button5 = new QPushButton(QStringLiteral("Close"), Panel2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {Button4, Button6, Button5})
        buttons->addWidget(button);
    grid->addLayout(buttons, 5, 0, 1, 3);
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });

    createSunMoonPanelAndLinks();

    // The settings onto the controls.
    PositionButtons[std::size_t(Settings.Position)]->setChecked(true);
    OnTopBox->setChecked(Settings.OnTop);
    AutoOpenBox->setChecked(Settings.AutoOpen);
    // "Font Size: " is in points; the clock's layout is in pixels (96 a inch).
    QFont big(Settings.FontName.isEmpty() ? font().family() : Settings.FontName);
    big.setPixelSize(std::clamp(Settings.FontSize, 8, 36) * 4 / 3);
    big.setBold(true);
    Label1->setFont(big);
    MaskEdit2->setValue(std::clamp(Settings.FontSize, 8, 36));
    if (!Settings.FontName.isEmpty())
        dxfFontNameComboBox1->setCurrentFont(QFont(Settings.FontName));
    connect(MaskEdit2, &QSpinBox::valueChanged, this, [this](int size) { FontSizeChange(size); });
    connect(dxfFontNameComboBox1, &QFontComboBox::currentFontChanged, this, [this] { FontNameChange(); });
    applyClockColours(ColourFromBgr(Settings.Foreground), ColourFromBgr(Settings.Background));
    LayoutButtons[std::size_t(Settings.ClockSize)]->setChecked(true);
    SelectLayout(Settings.ClockSize);

    Timer1 = new QTimer(this);
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1Timer();
        Timer1->start(qv::MsToNextSecond());
    });
    Timer1->setSingleShot(true);
    UpdateMyClocks();
    fillTexts();
}

TForm6::~TForm6() = default;

QString TForm6::iniPath() const
{
    return services().workFolder.path(QStringLiteral("QVCLOCK.INI"));
}

void TForm6::SelectLayout(int Layout)
{
    Settings.ClockSize = std::clamp(Layout, 0, DeskLayoutCount - 1);
    if (QComboBox* holiday = findChild<QComboBox*>(QStringLiteral("HolidayComboBox")))
        holiday->setEnabled(Settings.ClockSize == DeskTwoClocks);
    arrangeForLayout();
    fillTexts();
}

void TForm6::arrangeForLayout()
{
    const int layout = Settings.ClockSize;
    const bool bigClock = layout <= DeskDateTime;
    Panel1->setVisible(bigClock || DeskClockPanelOpen);
    Label1->setVisible(bigClock && layout != DeskDateTime);
    Label22->setVisible(bigClock && layout != DeskDateTime);
    Label3->setVisible(bigClock);
    Label4->setVisible(bigClock);
    // Closed, the clock area is the compact window. Open, it is the strip
    // above the control panel, and the clock shows in it at the size of the
    // chosen layout, left of the column of the two pictures.
    const QSize compact = compactSize();
    const int pictureColumn = kPictureSize + 2;
    const int clockWidth = DeskClockPanelOpen ? std::min(compact.width(), kOpenWidth - pictureColumn) : compact.width();
    const int clockHeight = DeskClockPanelOpen ? std::min(compact.height(), kPanelTop) : compact.height();
    const int stripWidth = DeskClockPanelOpen ? kOpenWidth : clockWidth;
    const int stripHeight = DeskClockPanelOpen ? kPanelTop : clockHeight;
    Panel1->setGeometry(0, 0, stripWidth, bigClock ? stripHeight : 49);
    // The gear picture sits in the lower right corner of the compact clock,
    // below the weekday; open, both pictures stand in their own column.
    const int picture = DeskClockPanelOpen ? kPictureSize : std::min(kPictureSize, clockHeight - clockHeight / 2);
    if (DeskClockPanelOpen) {
        Image2->setGeometry(kOpenWidth - pictureColumn, 2, kPictureSize, kPictureSize);
        Image1->setGeometry(kOpenWidth - pictureColumn, 4 + kPictureSize, kPictureSize, kPictureSize);
    } else {
        Image1->setGeometry(clockWidth - picture - 2, clockHeight - picture, picture, picture);
    }
    Image2->setVisible(DeskClockPanelOpen);
    if (layout == DeskDateTime) {
        // The time line keeps clear of the gear picture below it on the right.
        const int gear = DeskClockPanelOpen ? 0 : picture + 2;
        Label3->setGeometry(7, 0, clockWidth - 14, clockHeight / 2);
        Label4->setGeometry(7, clockHeight / 2, clockWidth - 14 - gear, clockHeight - clockHeight / 2);
    } else {
        Label1->setGeometry(0, 0, clockWidth - 50, clockHeight);
        Label3->setGeometry(clockWidth - 50, 0, 26, clockHeight / 2);
        Label4->setGeometry(clockWidth - 50, clockHeight / 2, 26, clockHeight - clockHeight / 2);
        Label22->setGeometry(clockWidth - 24, 0, 24, clockHeight / 2);
    }

    // The clock panels: two side by side, eight in a row or in a column.
    const int top = 0;
    for (int i = 0; i < 8; ++i) {
        QWidget* panel = ClockPanels[std::size_t(i)];
        bool shown = false;
        if (layout == DeskTwoClocks && i < 2) {
            panel->move(i * kPanelWidth, top);
            shown = true;
        } else if (layout == DeskEightInRow) {
            panel->move(i * kPanelWidth, top);
            shown = !DeskClockPanelOpen || i < 2;
        } else if (layout == DeskEightInColumn) {
            panel->move(0, top + i * 25);
            shown = !DeskClockPanelOpen || i < 2;
            if (DeskClockPanelOpen && i == 1)
                panel->move(kPanelWidth, top);
        }
        panel->setVisible(shown && !(bigClock));
    }
    Panel2->setVisible(DeskClockPanelOpen);
    Panel2->setGeometry(0, kPanelTop, kOpenWidth, 138);
    if (Shape1) {
        // The frame shows the size of the chosen clock.
        Shape1->setGeometry(0, 0, clockWidth, clockHeight);
        Shape1->setVisible(DeskClockPanelOpen && bigClock);
        arrangeSunMoonPanel();
    }
}

void TForm6::fillTexts()
{
    const QDateTime now = Now();
    const LocaleNames& locale = Locale();
    const bool hours24 = qv::State().Home.Use24HourClock;
    SetText(Label1, FormatClockText(locale, hours24 ? QStringLiteral("hh:mm:ss") : QStringLiteral("h:mm:ss am/pm"),
                                    now));
    if (Settings.ClockSize == DeskDateTime) {
        SetText(Label3, FormatClockText(locale, QStringLiteral("dddd, d mmmm yyyy"), now));
        SetText(Label4, FormatClockText(locale, hours24 ? QStringLiteral("hh:mm:ss") : QStringLiteral("h:mm:ss am/pm"),
                                        now));
    } else {
        std::string month;
        EnglishMonthAbbrev(now.date().month(), month);
        SetText(Label3, QString::fromStdString(month));
        SetText(Label4, QString::number(now.date().day()));
        const int weekday = now.date().dayOfWeek() % 7;
        SetText(Label22, DeskClockWeekdayText(weekday));
        WeekdayLabelOffset = DeskClockWeekdayOffset(weekday);
        if (!DeskClockPanelOpen && Label22->x() != Image1->x() + WeekdayLabelOffset - 5)
            Label22->move(Image1->x() + WeekdayLabelOffset - 5, Label22->y());
    }
    const QString hint = FormatClockText(locale, QStringLiteral("dddd, d mmmm yyyy"), now);
    if (toolTip() != hint)
        setToolTip(hint);
}

void TForm6::UpdateMyClocks()
{
    if (!Form1)
        return;
    const WorldLocationSlots& world = qv::State().Locations.World;
    auto show = [&](int panel, int slot) {
        const std::size_t s = std::size_t(std::clamp(slot, 1, 8));
        SetClockNameText(ClockNames[std::size_t(panel)], world.Slots[s].SlotLabel);
        QLabel* worldTime = Form1->ClockTimeLabels[s - 1];
        SetText(ClockTimes[std::size_t(panel)], worldTime ? worldTime->text() : QString());
        QWidget* shape = Form1->ClockShapesA[s - 1];
        QLabel* city = Form1->ClockCityLabels[s - 1];
        const QColor background = shape ? shape->palette().color(QPalette::Window) : QColor(Qt::white);
        const QColor text = city ? city->palette().color(QPalette::WindowText) : QColor(Qt::black);
        SetColours(ClockPanels[std::size_t(panel)], background, text);
    };
    if (Settings.ClockSize == DeskEightInRow || Settings.ClockSize == DeskEightInColumn) {
        for (int n = 1; n <= 8; ++n)
            show(n - 1, n);
        if (Settings.ClockSize == DeskEightInColumn && Panel11)
            arrangeSunMoonPanel();
    } else {
        show(0, world.SelectedLocation);
        show(1, HolidayRegion);
    }
}

void TForm6::Timer1Timer()
{
    UpdateMyClocks();
    fillTexts();
    // A low window that should stay on top is put back above the others.
    if (OnTopBox->isChecked() && height() < 100)
        raise();
    if (Form1 && Form1->JvToolButton47 && Form1->JvToolButton47->isChecked())
        Form1->DisplayLabel();
    if (Settings.Position == 3 && !DeskClockPanelOpen)
        if (QScreen* screen = this->screen())
            if (y() != screen->geometry().height() - height())
                move(x(), screen->geometry().height() - height());
}

void TForm6::Image1Click()
{
    DeskClockPanelOpen = true;
    // The window stops being topmost while its panel is open.
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    arrangeForLayout();
    setFixedSize(244, 187);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->availableGeometry();
        move(desktop.x() + (desktop.width() - 244) / 2, desktop.y() + (desktop.height() - 187) / 2);
    }
    if (wasVisible)
        show();
}

void TForm6::Image2Click()
{
    DeskClockPanelOpen = false;
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, Settings.OnTop);
    arrangeForLayout();
    QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->geometry().size() : QSize(1024, 768);
    const QSize size = compactSize();
    setFixedSize(size);
    if (Settings.ClockSize >= DeskTwoClocks) {
        const QColor colour = Settings.ClockSize == DeskEightInColumn ? QColor(192, 220, 192) : QColor(Qt::black);
        SetColours(this, colour, Qt::white);
    }
    move(DeskClockPlace(Settings.Position, Settings.ClockSize, screenSize, size, pos(), IsTaskbarAutoHide(),
                        Settings.ClockX, Settings.ClockY));
    arrangeSunMoonPanel();
    if (wasVisible)
        show();
}

QSize TForm6::compactSize() const
{
    int taskbarHeight = 0;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        int edge = 0;
        QRect panel;
        GetTaskbarEdge(screen->geometry(), screen->availableGeometry(), edge, panel);
        if (edge <= 1)
            taskbarHeight = panel.height();
    }
    return DeskClockCompactSize(Settings.ClockSize, taskbarHeight, Settings.FullSize);
}

void TForm6::Button4Click()
{
    Image2Click();
}

void TForm6::Button5Click()
{
    close();
}

void TForm6::Button6Click()
{
    SaveDeskClockIni(iniPath(), Settings);
    IniFile(services().workFolder.path(QStringLiteral("QV2004.INI")))
        .writeInteger(QStringLiteral("Location"), QStringLiteral("Holiday: "), HolidayRegion);
    qv::State().Options.HolidayRegion = HolidayRegion;
}

void TForm6::closeEvent(QCloseEvent* event)
{
    // Closing only hides the window.
    if (Form1)
        Form1->DeskClockOpen = false;
    hide();
    event->ignore();
}

void TForm6::showEvent(QShowEvent* event)
{
    fillTexts();
    Timer1->start(qv::MsToNextSecond());
    QWidget::showEvent(event);
}

void TForm6::hideEvent(QHideEvent* event)
{
    Timer1->stop();
    QWidget::hideEvent(event);
}

void TForm6::mousePressEvent(QMouseEvent* event)
{
    // On the control panel any button drags; on the window the left one.
    const bool onPanel = Panel2->isVisible() && Panel2->geometry().contains(event->position().toPoint());
    DragPressGlobal = event->globalPosition().toPoint();
    if (event->button() == Qt::LeftButton || onPanel) {
        Settings.ClockX = x();
        Settings.ClockY = y();
        startDrag(false);
    } else if (event->button() == Qt::RightButton) {
        setWindowOpacity(171.0 / 255.0);
    }
    QWidget::mousePressEvent(event);
}

void TForm6::mouseReleaseEvent(QMouseEvent* event)
{
    Drag.release();
    QWidget::mouseReleaseEvent(event);
}

void TForm6::mouseDoubleClickEvent(QMouseEvent* event)
{
    Settings.ClockX = x();
    Settings.ClockY = y();
    QWidget::mouseDoubleClickEvent(event);
}

void TForm6::moveEvent(QMoveEvent* event)
{
    if (Drag.moving()) {
        Settings.ClockX = x();
        Settings.ClockY = y();
        if (DragShowsPosition)
            SetText(Label2, DeskClockPositionText(pos()));
    }
    QWidget::moveEvent(event);
}

// The main window's "Clock Control Panel" picture: the desk clock with its
// control panel open.
void TForm1::Image3Click(QObject* /*Sender*/)
{
    if (Form6Pending || !Form6) {
        Form6 = new TForm6(this);
        Form6Pending = false;
    }
    DeskClockOpen = true;
    Form6->show();
    Form6->Image1Click();
}

void TForm1::ShowDeskClockAgain()
{
    if (DeskClockOpen && Form6 && !Form6->isVisible())
        Form6->show();
}

void TForm1::OpenDeskClockAtStart()
{
    if (!qv::State().Options.DeskClockWasOpen)
        return;
    Image3Click(this);
    Form6->Button4Click();
    DeskClockOpen = true;
}
