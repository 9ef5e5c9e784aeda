// The smaller commands of the Location and Clocks tabs: a world clock's
// comparison, the list headers' maintenance modes, the web links, the
// location-data synchronisation and the Help tab's hidden Ramadan test.
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include "core/dst_rules.h"
#include "locations/analog_clock.h"
#include "locations/location_commands.h"
#include "platform/ini_file.h"
#include "platform/message_boxes.h"
#include "platform/services.h"
#include "shell/app_state.h"
#include "locations/compare_locations_window.h"
#include "shell/main_window.h"
#include "shell/mouse_press_filter.h"
#include "shell/system_helpers.h"
#include "shell/web_site.h"

namespace qv {

// Places the main window and the Compare Locations window for a given screen size. A screen at
// least 1024 wide centres a 1024-wide band: at 1280 wide with code 13 or more, a is 12, the main
// window's x is 12 + 128 = 140, and the compare window stands at x 732, 30 below the main window's
// top. A narrower screen at least 1024 high moves the main window to y = (h - 914) / 2 and puts
// the compare window 494 below it. Any other screen keeps the main position and offsets the
// compare window by 85, 30.
ComparePlacement PlaceCompareWindow(const QSize& Screen, int WindowsCode, const QPoint& Main, int CompareWidth)
{
    const int a = WindowsCode >= 13 ? 12 : 20;
    const int w = Screen.width();
    const int h = Screen.height();
    ComparePlacement p;
    p.Main = Main;
    if (w >= 1024) {
        p.Main.setX(a + (w - 1024) / 2);
        p.Compare = {(w - 1024) / 2 + 604, p.Main.y() + 30};
    } else if (h >= 1024) {
        p.Main.setY((h - 914) / 2);
        p.Compare = {(w - CompareWidth) / 2 + a / 2 - 2, p.Main.y() + 494};
    } else {
        p.Compare = {p.Main.x() + 85, p.Main.y() + 30};
    }
    return p;
}

int RamadanStartDay(const QString& IniPath, bool& Found)
{
    // Found tells a missing file apart from an invalid rule, since both return 0.
    Found = QFileInfo::exists(IniPath);
    if (!Found)
        return 0;
    const IniFile ini(IniPath);
    const QString section = QStringLiteral("Ramadan");
    DstRule start;
    // Missing keys give occurrence 0, weekday 0 and month 1.
    start.Occurrence = ini.readInteger(section, QStringLiteral("SDoD1"), 0);
    start.Weekday = ini.readInteger(section, QStringLiteral("SDoW1"), 0);
    start.Month = ini.readInteger(section, QStringLiteral("SDoM1"), 1);
    return IsValidDstRule(start) ? DstRuleDay(start, 2013) : 0;
}

} // namespace qv

namespace {

// The Compare Locations window when it has been made.

QSize ScreenSize()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, a 1024 by 768 screen is assumed.
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

// A control of a page by its name, made with the given caption when the
// page has none yet.
template <typename Control>
Control* PageControlNamed(QWidget* page, const char* name, const QString& caption, const QRect& place)
{
    // An existing control of that name is returned untouched, so caption and place are set only
    // when it is made, and repeated calls never make a second one.
    if (auto* existing = page->findChild<Control*>(QLatin1String(name)))
        return existing;
    // The page is its parent, so Qt deletes the control with the page.
    auto* control = new Control(page);
    control->setObjectName(QLatin1String(name));
    control->setText(caption);
    control->setGeometry(place);
    return control;
}

// Below the favourites' rows: the buttons, then the list headers and the
// country link.
constexpr int kButtonTop = 430;
constexpr int kHeaderTop = 410;
constexpr QRect kZoneCaptionPlace(124, 334, 60, 21);

} // namespace

void TForm1::AnalogMouseDown(int Clock)
{
    // A number outside 1..8 is held to the nearer end. The world locations and clocks are brought
    // up to date before the compare window is made and shown.
    qv::State().Locations.World.LocationPanelIndex = std::clamp(Clock, 1, 8);
    UpdateWorldLocations();
    UpdateWorldClocks();
    CreateCompareLocationsWindow();
    QWidget* compare = Form4;
    const qv::ComparePlacement place =
        qv::PlaceCompareWindow(ScreenSize(), qv::WindowsVersionCode(), pos(), compare->width());
    // The main window moves first; the compare window is then shown and moved to its computed
    // point.
    move(place.Main);
    compare->show();
    qv::MoveWindowFrame(*compare, place.Compare, *this);
}

void TForm1::TimeZoneCMouseDown(int Favourite)
{
    qv::State().Locations.World.LocationPanelIndex = std::clamp(Favourite, 1, 8);
    UpdateWorldLocations();
    UpdateWorldClocks();
    CreateCompareLocationsWindow();
    QWidget* compare = Form4;
    compare->show();
    const QSize screen = ScreenSize();
    // Centres a 396 by 434 frame: on a 1920 by 1080 screen it lands at 762, 323.
    qv::MoveWindowFrame(*compare, QPoint((screen.width() - 396) / 2, (screen.height() - 434) / 2), *this);
}

void TForm1::CreateLocationTabCommands()
{
    // The property marks the tab as done, so a second call connects no handler twice.
    if (LocationTabSheet->property("qvLocationCommands").toBool())
        return;
    LocationTabSheet->setProperty("qvLocationCommands", true);
    CreateWorldClocks();
    for (int k = 1; k <= 8; ++k)
        qv::OnMousePress(AnalogClocks[std::size_t(k - 1)], [this, k](Qt::MouseButton) { AnalogMouseDown(k); });

    QWidget* page = LocationTabSheet;
    auto header = [&](const char* name, const char* caption, int x, int width) {
        QLabel* label = PageControlNamed<QLabel>(page, name, QLatin1String(caption), QRect(x, kHeaderTop, width, 16));
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        return label;
    };
    // The zone's caption stands in the city's details, between the country
    // and the zone box it names.
    QLabel* zone = header("Label497", "Time Zone", 0, 0);
    zone->setGeometry(kZoneCaptionPlace);
    zone->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    qv::OnMousePress(zone, [this](Qt::MouseButton b) { Label497MouseDown(b); });

    auto button = [&](const char* name, const char* caption, const char* hint, const QRect& place) {
        auto* b = PageControlNamed<QPushButton>(page, name, QLatin1String(caption), place);
        b->setToolTip(QLatin1String(hint));
        return b;
    };
    // The three buttons stand side by side with 2-pixel gaps: 354 + 66 = 420, then 422; 422 + 62 =
    // 484, then 486.
    QPushButton* find = button("FindButton", "Find Place", "Search for Location On Internet", {354, kButtonTop, 66, 22});
    QPushButton* dst = button("DSTNewsButton", "DST News", "Left Click - TimeandDate, Right Click - Microsoft",
                              {422, kButtonTop, 62, 22});
    QPushButton* sync = button("JvImgBtn17", "Synchronize", "Synchronize Location Data", {486, kButtonTop, 88, 22});
    qv::OnMousePress(find, [this](Qt::MouseButton b) { FindButtonMouseDown(b); });
    qv::OnMousePress(dst, [this](Qt::MouseButton b) { DSTNewsButtonMouseDown(b); });
    qv::OnMousePress(sync, [this](Qt::MouseButton b) { JvImgBtn17MouseDown(b); });
    // Made with no text; a press opens CountryPageLink.
    QLabel* link = PageControlNamed<QLabel>(page, "Label24", QString(), {4, 288, 346, 14});
    link->setCursor(Qt::PointingHandCursor);
    qv::OnMousePress(link, [this](Qt::MouseButton b) { Label24MouseDown(b); });

    auto* test = PageControlNamed<QPushButton>(HelpTabSheet, "Button16", QStringLiteral("Test"), {0, 0, 40, 20});
    // Hidden on the Help tab; a click shows the Ramadan test's result.
    test->hide();
    connect(test, &QPushButton::clicked, this, [this, test] { Button16Click(test); });
}

void TForm1::JvImgBtn17MouseDown(Qt::MouseButton /*Button*/)
{
    SynchronizeLocations();
}

void TForm1::Label497MouseDown(Qt::MouseButton Button)
{
    if (Button != Qt::RightButton)
        return;
    // Only a right press asks here, and SynchronizeLocations then asks its own question, so two
    // Yes answers are needed.
    if (qv::services().messages->confirm(QStringLiteral("Update all location data to master file?")) == qv::mrYes)
        SynchronizeLocations();
}

void TForm1::FindButtonMouseDown(Qt::MouseButton Button)
{
    // A left press opens the Getty link; any other button opens a fixed weather-code site.
    qv::OpenWebSite(Button == Qt::LeftButton ? WebUrls.Getty : QStringLiteral("https://weather.codes/"));
}

void TForm1::DSTNewsButtonMouseDown(Qt::MouseButton Button)
{
    // A left press opens DSTNews; any other button opens DSTNews2.
    qv::OpenWebSite(Button == Qt::LeftButton ? WebUrls.DSTNews : WebUrls.DSTNews2);
}

void TForm1::JvImgBtn49MouseDown(Qt::MouseButton Button)
{
    // The left button is the button's click (the world factbook).
    if (Button != Qt::LeftButton)
        qv::OpenWebSite(QStringLiteral("https://www.infoplease.com/atlas/"));
}

void TForm1::Label24MouseDown(Qt::MouseButton /*Button*/)
{
    qv::OpenWebSite(CountryPageLink);
}

void TForm1::Button16Click(QObject* /*Sender*/)
{
    bool found = false;
    const int day = qv::RamadanStartDay(qv::services().workFolder.path(QStringLiteral("RAMADAN.INI")), found);
    // Only a missing RAMADAN.INI shows "Error!"; a rule that is not valid still shows day 0.
    if (!found) {
        qv::services().messages->showMessage(QStringLiteral("Error!"));
        return;
    }
    qv::services().messages->showMessage(QStringLiteral("Ramadan begins on: ") + QString::number(day));
}
