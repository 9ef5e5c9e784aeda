// The desk clock's sun and moon panel, its colour and font controls, its
// small pictures and the links from its labels into the main window.
#include <QAbstractButton>
#include <QComboBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include "locations/desk_clock.h"
#include "locations/label_text.h"
#include "platform/common_dialogs.h"
#include "platform/screen_saver_watch.h"
#include "shell/app_state.h"
#include "shell/colours.h"
#include "shell/main_window.h"
#include "shell/mouse_press_filter.h"
#include "shell/pages.h"
#include "sky/sky_refresh.h"

namespace qv {

int DeskClockWeekdayOffset(int WeekdaySunFirst)
{
    static const int offsets[7] = {-5, -1, -4, -4, -4, 1, -3};
    return offsets[std::clamp(WeekdaySunFirst, 0, 6)];
}

QString DeskClockPositionText(const QPoint& TopLeft)
{
    return QStringLiteral("X:%1, Y:%2").arg(TopLeft.x()).arg(TopLeft.y());
}

} // namespace qv

namespace {

using namespace qv;

// Takes the presses of the big clock and the clock area for their own
// handlers: the right button's colour dialog is not also the window's
// right press (which makes it translucent).
class DeskClockPressTaker : public QObject {
public:
    DeskClockPressTaker(QObject* watched, std::function<bool(QMouseEvent*)> pressed)
        : QObject(watched), pressed_(std::move(pressed))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            return pressed_(static_cast<QMouseEvent*>(event));
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(QMouseEvent*)> pressed_;
};

void PaintDeskText(QWidget* widget, const QColor& text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    if (widget->palette() != palette)
        widget->setPalette(palette);
}

// The main window shown on one of its pages.
void ShowMainWindowPage(int Page)
{
    if (!Form1)
        return;
    Form1->Details1Click(Form1);
    Form1->PageControl1->setCurrentIndex(Page);
}

QString MainWindowLabelText(const char* Name)
{
    if (!Form1)
        return {};
    // Looked up once: the Calendar tab's sky labels live as long as the window.
    static std::map<std::string, QPointer<QLabel>> found;
    QPointer<QLabel>& label = found[Name];
    if (!label)
        label = Form1->findChild<QLabel*>(QLatin1String(Name));
    return label ? label->text() : QString();
}

constexpr int kSunMoonTop = 214;
constexpr int kSmallPicture = 14;

} // namespace

void TForm6::createSunMoonPanelAndLinks()
{
    WeekdayLabelOffset = DeskClockWeekdayOffset(Now().date().dayOfWeek() % 7);
    ChooseColour = [this](const QColor& current) { return qv::ChooseColour(this, current); };

    Shape1 = new QFrame(Panel1);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    static_cast<QFrame*>(Shape1)->setFrameShape(QFrame::Box);
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Shape1->lower();

    Panel11 = new QWidget(this);
    Panel11->setObjectName(QStringLiteral("Panel11"));
    Panel11->resize(86, 97);
    const char* const names[] = {"Label23", "Label24", "Label25", "Label30", "Label31",
                                 "Label26", "Label27", "Label28", "Label29"};
    QLabel** labels[] = {&Label23, &Label24, &Label25, &Label30, &Label31, &Label26, &Label27, &Label28, &Label29};
    for (int i = 0; i < 9; ++i) {
        auto* label = new QLabel(Panel11);
        label->setObjectName(QLatin1String(names[i]));
        label->setGeometry(1, i * 10 + 3, 84, 11);
        QFont font = label->font();
        font.setPixelSize(9);
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        *labels[i] = label;
    }
    QFont bold = Label23->font();
    bold.setBold(true);
    Label23->setFont(bold);
    Label26->setFont(bold);
    Label23->setText(QStringLiteral("Sun"));
    Label26->setText(QStringLiteral("Moon"));
    Label30->setText(QStringLiteral("Rise: "));
    Label31->setText(QStringLiteral("Set: "));
    for (QLabel* link : {Label23, Label26, Label30, Label31})
        link->setCursor(Qt::PointingHandCursor);
    OnMousePress(Label23, [this](Qt::MouseButton b) { Label23MouseDown(b); });
    OnMousePress(Label26, [this](Qt::MouseButton b) { Label26MouseDown(b); });
    OnMousePress(Label30, [this](Qt::MouseButton b) { RiseSetMouseDown(b); });
    OnMousePress(Label31, [this](Qt::MouseButton b) { RiseSetMouseDown(b); });
    Panel11->hide();

    auto picture = [this](const char* name, const char* glyph, const char* hint) {
        auto* image = new QToolButton(this);
        image->setObjectName(QLatin1String(name));
        image->setText(QString::fromUtf8(glyph));
        image->setToolTip(QLatin1String(hint));
        image->setAutoRaise(true);
        image->resize(kSmallPicture, kSmallPicture);
        QFont font = image->font();
        font.setPixelSize(9);
        image->setFont(font);
        image->hide();
        return image;
    };
    Image3 = picture("Image3", "\u2699", "Control Panel (right click: save)");
    Image4 = picture("Image4", "\u2601", "Weather (right click: Atomic Clock)");
    Image5 = picture("Image5", "\u2605", "Astronomy (right click: Currency Converter)");
    Image6 = picture("Image6", "\u2195", "Sun And Moon");
    OnMousePress(Image3, [this](Qt::MouseButton b) { Image3MouseDown(b); });
    OnMousePress(Image4, [this](Qt::MouseButton b) { Image4MouseDown(b); });
    OnMousePress(Image5, [this](Qt::MouseButton b) { Image5MouseDown(b); });
    OnMousePress(Image6, [this](Qt::MouseButton b) { Image6MouseDown(b); });

    // The clock panels' labels are links to favourite n.
    for (int i = 0; i < 8; ++i)
        for (QLabel* label : {ClockNames[std::size_t(i)], ClockTimes[std::size_t(i)]})
            OnMousePress(label, [this, i](Qt::MouseButton b) { ClockPanelMouseDown(i + 1, b); });

    new DeskClockPressTaker(Label1, [this](QMouseEvent* press) {
        DragPressGlobal = press->globalPosition().toPoint();
        Label1MouseDown(press->button());
        return true;
    });
    new DeskClockPressTaker(Panel1, [this](QMouseEvent* press) {
        DragPressGlobal = press->globalPosition().toPoint();
        Panel1MouseDown(press->button());
        return true;
    });

    // The control panel's colour and font controls and the position text.
    auto* grid = static_cast<QGridLayout*>(Panel2->layout());
    ForegroundButton = new QPushButton(QStringLiteral("Foreground"), Panel2);
    ForegroundButton->setObjectName(QStringLiteral("ForegroundButton"));
    BackgroundButton = new QPushButton(QStringLiteral("Background"), Panel2);
    BackgroundButton->setObjectName(QStringLiteral("BackgroundButton"));
    connect(ForegroundButton, &QPushButton::clicked, this, [this] { ForegroundClick(); });
    connect(BackgroundButton, &QPushButton::clicked, this, [this] { BackgroundClick(); });
    MaskEdit2 = new QSpinBox(Panel2);
    MaskEdit2->setObjectName(QStringLiteral("MaskEdit2"));
    MaskEdit2->setRange(8, 36);
    dxfFontNameComboBox1 = new QFontComboBox(Panel2);
    dxfFontNameComboBox1->setObjectName(QStringLiteral("dxfFontNameComboBox1"));
    Label2 = new QLabel(Panel2);
    Label2->setObjectName(QStringLiteral("Label2"));
    auto* colours = new QHBoxLayout;
    colours->setSpacing(2);
    colours->addWidget(ForegroundButton);
    colours->addWidget(BackgroundButton);
    colours->addWidget(MaskEdit2);
    grid->addLayout(colours, 6, 0, 1, 3);
    auto* fontRow = new QHBoxLayout;
    fontRow->setSpacing(2);
    fontRow->addWidget(dxfFontNameComboBox1, 1);
    fontRow->addWidget(Label2);
    grid->addLayout(fontRow, 7, 0, 1, 3);

    connect(&ScreenSaverWatch::instance(), &ScreenSaverWatch::activeChanged, this,
            [this](bool active) { ScreenSaverActive(active); });
}

void TForm6::applyClockColours(const QColor& Text, const QColor& Background)
{
    if (Background.isValid()) {
        QPalette palette = Panel1->palette();
        palette.setColor(QPalette::Window, Background);
        Panel1->setPalette(palette);
        Panel1->setAutoFillBackground(true);
    }
    if (Text.isValid())
        for (QLabel* label : {Label1, Label3, Label4, Label22})
            PaintDeskText(label, Text);
}

void TForm6::ForegroundClick()
{
    const QColor chosen = ChooseColour(ColourFromBgr(Settings.Foreground));
    if (!chosen.isValid())
        return;
    Settings.Foreground = BgrFromColour(chosen);
    applyClockColours(chosen, QColor());
}

void TForm6::BackgroundClick()
{
    const QColor chosen = ChooseColour(ColourFromBgr(Settings.Background));
    if (!chosen.isValid())
        return;
    Settings.Background = BgrFromColour(chosen);
    applyClockColours(QColor(), chosen);
}

void TForm6::FontNameChange()
{
    Settings.FontName = dxfFontNameComboBox1->currentFont().family();
    QFont big = Label1->font();
    big.setFamily(Settings.FontName);
    Label1->setFont(big);
}

void TForm6::FontSizeChange(int Size)
{
    Settings.FontSize = std::clamp(Size, 8, 36);
    QFont big = Label1->font();
    // "Font Size: " is in points; the clock's layout is in pixels (96 a inch).
    big.setPixelSize(Settings.FontSize * 4 / 3);
    Label1->setFont(big);
}

void TForm6::RefillHolidayBox()
{
    const QSignalBlocker quiet(HolidayComboBox);
    HolidayComboBox->clear();
    for (int n = 1; n <= 8; ++n)
        HolidayComboBox->addItem(qv::State().Locations.World.Slots[std::size_t(n)].SlotName);
    HolidayComboBox->setCurrentIndex(HolidayRegion - 1);
}

void TForm6::Label1MouseDown(Qt::MouseButton Button)
{
    if (Button == Qt::RightButton) {
        // Until the program ends; only "Foreground" reaches the settings.
        const QColor chosen = ChooseColour(Label1->palette().color(QPalette::WindowText));
        if (chosen.isValid())
            applyClockColours(chosen, QColor());
    } else if (Button == Qt::LeftButton) {
        startDrag(true);
    }
}

void TForm6::Panel1MouseDown(Qt::MouseButton Button)
{
    if (Button == Qt::RightButton) {
        const QColor chosen = ChooseColour(Panel1->palette().color(QPalette::Window));
        if (chosen.isValid())
            applyClockColours(QColor(), chosen);
    } else if (Button == Qt::LeftButton) {
        // With the control panel open the clock area is inside its frame.
        startDrag(DeskClockPanelOpen);
    }
}

void TForm6::ClockPanelMouseDown(int Favourite, Qt::MouseButton Button)
{
    if (!Form1)
        return;
    if (Button == Qt::LeftButton) {
        if (qv::State().Beat.WeatherDownloaded)
            Form1->WeatherLabel5Click(Favourite);
    } else {
        Form1->TimeZoneCMouseDown(Favourite);
    }
}

void TForm6::Label23MouseDown(Qt::MouseButton Button)
{
    ShowMainWindowPage(PageSundial);
    if (Button == Qt::LeftButton || !Form1)
        return;
    if (auto* full = Form1->findChild<QAbstractButton*>(QStringLiteral("LargeSundialButton2010"))) {
        full->setChecked(true);
        emit full->clicked(true);
    }
}

void TForm6::Label26MouseDown(Qt::MouseButton /*Button*/)
{
    ShowMainWindowPage(PageMoonPhases);
}

void TForm6::RiseSetMouseDown(Qt::MouseButton /*Button*/)
{
    ShowMainWindowPage(PagePlanets);
}

void TForm6::Image3MouseDown(Qt::MouseButton Button)
{
    if (Button == Qt::LeftButton) {
        Image1Click();
        return;
    }
    Settings.ClockX = x();
    Settings.ClockY = y();
    Button6Click();
}

void TForm6::Image4MouseDown(Qt::MouseButton Button)
{
    if (Button == Qt::LeftButton)
        ShowMainWindowPage(PageWeather);
    else if (Form1)
        Form1->AtomicClockButtonClick(this);
}

void TForm6::Image5MouseDown(Qt::MouseButton Button)
{
    if (Button == Qt::LeftButton)
        ShowMainWindowPage(PageAstronomy);
    else if (Form1)
        Form1->CurrencyConverterButtonClick(this);
}

void TForm6::Image6MouseDown(Qt::MouseButton /*Button*/)
{
    const bool wasShort = height() == 215;
    Settings.FullSize = wasShort;
    setFixedHeight(wasShort ? 325 : 215);
    arrangeSunMoonPanel();
    Button6Click();
}

void TForm6::arrangeSunMoonPanel()
{
    const bool column = Settings.ClockSize == DeskEightInColumn && !DeskClockPanelOpen;
    Panel11->setVisible(column && Settings.FullSize);
    Panel11->move(0, kSunMoonTop);
    // Image4, Image3, Image6, Image5 in a row at the foot of the column.
    const int top = height() - kSmallPicture;
    int left = 1;
    for (QToolButton* image : {Image4, Image3, Image6, Image5}) {
        image->move(left, top);
        image->setVisible(column);
        image->raise();
        left += kSmallPicture + 7;
    }
    if (!column)
        return;
    SetText(Label24, MainWindowLabelText("SazText_2010"));
    SetText(Label25, MainWindowLabelText("SaltText_2010"));
    SetText(Label27, MainWindowLabelText("MazText_2010"));
    SetText(Label28, MainWindowLabelText("MaltText_2010"));
    SetText(Label29, MainWindowLabelText("MoonFraction_2010"));
    const qv::SkyRefresh* sky = Form1 ? Form1->SkyTexts.get() : nullptr;
    SetText(Label30, QStringLiteral("Rise: ") + (sky ? QString::fromStdString(sky->SunriseText()) : QString()));
    SetText(Label31, QStringLiteral("Set: ") + (sky ? QString::fromStdString(sky->SunsetText()) : QString()));
}

void TForm6::startDrag(bool ShowPosition)
{
    // Armed only, so a click (on a control's edge, on the panel between
    // controls) never moves the window; any button held drags it.
    Drag.press(*this, DragPressGlobal, Qt::AllButtons);
    DragShowsPosition = ShowPosition;
    setWindowOpacity(1.0);
}

void TForm6::mouseMoveEvent(QMouseEvent* event)
{
    Drag.move(*this, event->globalPosition().toPoint(), event->buttons());
    QWidget::mouseMoveEvent(event);
}

void TForm6::ScreenSaverActive(bool Active)
{
    if (Active) {
        // Hidden while the screen saver runs; still open for the main window.
        hide();
    } else if (Form1 && Form1->DeskClockOpen && !isVisible()) {
        show();
    }
}
