// The Options page's switches and lists. Each switch sets its setting at
// once; the settings reach the files only through "&Save Settings".
#include <functional>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>

#include "platform/services.h"
#include "shell/alarm_time_format.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/mouse_press_filter.h"

namespace {

const QString RunAtStartupCaption = QStringLiteral("Run at Windows Startup");
const QString RunOnceCaption = QStringLiteral("Run Once at Startup");

QComboBox* NewList(QWidget* page, const char* name, const QStringList& items, int x, int y, int width)
{
    auto* box = new QComboBox(page);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items);
    box->setGeometry(x, y, width, 22);
    return box;
}

} // namespace

void TForm1::createOptionSwitches()
{
    if (CheckBox1)
        return;
    QWidget* page = PreferencesTabSheet;

    // Switches whose handler only sets their setting, and those with more to
    // do.
    struct Switch {
        QCheckBox* TForm1::*box;
        const char* name;
        const char* caption;
        bool qv::Settings::*setting;  // null: a handler of its own
    };
    const Switch switches[] = {
        {&TForm1::CheckBox1, "CheckBox1", "Hide Desk Icons", nullptr},
        {&TForm1::CheckBox4, "CheckBox4", "Run at Windows Startup", &qv::Settings::RunAtStartup},
        {&TForm1::CheckBox3, "CheckBox3", "Show at Startup", &qv::Settings::ShowAtStartup},
        {&TForm1::CheckBox6, "CheckBox6", "One Click To Open", nullptr},
        {&TForm1::CheckBox10, "CheckBox10", "Auto-Centre View", &qv::Settings::AutoCentreWindows},
        {&TForm1::CheckBox2, "CheckBox2", "Prompt On Restart", &qv::Settings::RestartPrompt},
        {&TForm1::CheckBox13, "CheckBox13", "Disable Sundial", nullptr},
        {&TForm1::CheckBox14, "CheckBox14", "Use Enlarged Sundial", nullptr},
        {&TForm1::CheckBox15, "CheckBox15", "Countdown Solar Event", &qv::Settings::CountdownSolarEvent},
        {&TForm1::CheckBox5, "CheckBox5", "Full Screen I. Explorer", &qv::Settings::FullScreenBrowser},
        {&TForm1::CheckBox21, "CheckBox21", "Enable Night/Day Icon", &qv::Settings::NightDayIconEnabled},
        {&TForm1::CheckBox17, "CheckBox17", "Show Quotations", &qv::Settings::ShowQuotations},
        {&TForm1::CheckBox16, "CheckBox16", "Show Saints", &qv::Settings::ShowSaints},
        {&TForm1::CheckBox20, "CheckBox20", "Real-Time Astronomy", nullptr},
        {&TForm1::AutoDetectNews, "AutoDetectNews", "Auto-Detect News", &qv::Settings::AutoDetectNews},
        {&TForm1::SynchCheckBox, "SynchCheckBox", "Synchronize PC Clock", &qv::Settings::SyncPcClock},
        {&TForm1::AutoBackCheckBox, "AutoBackCheckBox", "Automatic Backups", &qv::Settings::AutomaticBackups},
        {&TForm1::SunMonCheckBox, "SunMonCheckBox", "Week Start: Sunday", nullptr},
        {&TForm1::Hour24CheckBox, "Hour24CheckBox", "24 Hour Clock", nullptr},
    };
    // Places around the page's other controls: a column below the window
    // switches, two short columns below the "Calendar Stats" group and the
    // mini-calendar box, two rows beside the picture switch.
    std::vector<QPoint> places;
    for (int i = 0; i < 8; ++i)
        places.emplace_back(16, 88 + i * 20);
    for (int x : {176, 346})
        for (int i = 0; i < 4; ++i)
            places.emplace_back(x, 170 + i * 20);
    for (int x : {206, 396})
        for (int y : {322, 344})
            places.emplace_back(x, y);
    std::size_t row = 0;
    for (const Switch& sw : switches) {
        auto* box = new QCheckBox(QString::fromLatin1(sw.caption), page);
        box->setObjectName(QString::fromLatin1(sw.name));
        box->move(places[row]);
        this->*sw.box = box;
        if (sw.setting) {
            const auto setting = sw.setting;
            connect(box, &QCheckBox::toggled, this, [setting](bool on) { qv::State().Options.*setting = on; });
        }
        ++row;
    }
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(CheckBox1); });
    connect(CheckBox6, &QCheckBox::toggled, this, [this] { CheckBox6Click(CheckBox6); });
    connect(CheckBox13, &QCheckBox::toggled, this, [this] { CheckBox13Click(CheckBox13); });
    connect(CheckBox14, &QCheckBox::toggled, this, [this] { CheckBox14Click(CheckBox14); });
    connect(CheckBox20, &QCheckBox::toggled, this, [this] { CheckBox20Click(CheckBox20); });
    connect(SunMonCheckBox, &QCheckBox::toggled, this, [this] { SunMonCheckBoxClick(SunMonCheckBox); });
    connect(Hour24CheckBox, &QCheckBox::toggled, this, [this] { Hour24CheckBoxClick(Hour24CheckBox); });
    qv::OnMousePress(CheckBox4, [this](Qt::MouseButton button) { CheckBox4MouseDown(button); });
    createCoordinateFormatOption();

    // The lists run their handlers on the user's choice only.
    // The lists on one row at the foot of the page.
    DistanceBox = NewList(page, "DistanceBox", {"Miles", "Kilometres", "Earth Radii", "Astronomical Units"}, 16,
                          372, 130);
    TwilightBox = NewList(page, "TwilightBox", {"Civil", "Nautical", "Astronomical"}, 152, 372, 130);
    DaylightCombo = NewList(page, "DaylightCombo", {"Automatic", "Manual", "None"}, 288, 372, 130);
    PageSelector = NewList(page, "PageSelector",
                           {"Calendar", "Moon Phases", "Events", "Astronomy", "On This Day", "Location", "Sundial",
                            "Clocks", "Conversions", "Reports", "Event Editor", "Contacts", "Mini-View", "RSS",
                            "Planets", "Weather", "Sun", "Moon", "Options", "Nature Pack", "Help", "About"},
                           424, 372, 130);
    connect(DistanceBox, &QComboBox::activated, this, [this] { DistanceBoxChange(DistanceBox); });
    connect(TwilightBox, &QComboBox::activated, this, [this] { TwilightBoxChange(TwilightBox); });
    connect(DaylightCombo, &QComboBox::activated, this, [this] { DaylightComboChange(DaylightCombo); });
    connect(PageSelector, &QComboBox::activated, this, [this] { PageSelectorChange(PageSelector); });
    createSaveSettingsControls();
}

void TForm1::CheckBox1Click(QObject* /*Sender*/)
{
    qv::AppState& state = qv::State();
    const bool hide = CheckBox1->isChecked();
    state.Options.HideDesktopIcons = hide;
    // The desktop's icon window is hidden or shown where the desktop has
    // one; elsewhere the setting and the captions are kept all the same, so
    // that the choice survives a save.
    qv::DesktopIcons* icons = qv::services().desktopIcons;
    const bool done = icons && icons->setHidden(hide);
    const QString caption = hide ? QStringLiteral("Show Desktop Icons") : QStringLiteral("Hide Desktop Icons");
    for (const char* name : {"HideDesktopIconsInMenu", "HideDesktopIcons1"})
        for (QAction* item : findChildren<QAction*>(QString::fromLatin1(name)))
            item->setText(caption);
    // The tray icon is added again on the next tick, as after a restart of
    // the desktop.
    state.Run.TrayIconAdded = false;
    if (!done && hide && !state.Run.StartupInProgress && qv::services().messages)
        qv::services().messages->show({"Hiding the desktop icons is not available on this system.",
                                       qv::MessageKind::Information, qv::mbOK, {}, {}});
}

void TForm1::CheckBox4MouseDown(Qt::MouseButton Button)
{
    if (Button != Qt::RightButton)
        return;
    const bool once = CheckBox4->text() == RunAtStartupCaption;
    CheckBox4->setText(once ? RunOnceCaption : RunAtStartupCaption);
    qv::State().Options.RunOnceAtStartup = once;
}

void TForm1::CheckBox6Click(QObject* /*Sender*/)
{
    OneClickOpen = CheckBox6->isChecked();
    qv::State().Options.OneClickOpen = OneClickOpen;
}

void TForm1::CheckBox13Click(QObject* /*Sender*/)
{
    qv::AppState& state = qv::State();
    state.Options.DisableSundial = CheckBox13->isChecked();
    if (!state.Options.DisableSundial)
        state.Run.RefreshAll = true;
}

void TForm1::CheckBox14Click(QObject* /*Sender*/)
{
    const bool large = CheckBox14->isChecked();
    qv::State().Options.LargeSundial = large;
    LargeSundial = large;
    // The Sundial's "Full Screen" button follows; releasing it runs its own
    // handler, which leaves the full-screen layout.
    if (auto* button = findChild<QAbstractButton*>(QStringLiteral("LargeSundialButton2010")); button && button->isCheckable()) {
        button->setChecked(large);
        if (!large)
            LargeSundialButton2010Click(button);
    }
}

void TForm1::CheckBox20Click(QObject* /*Sender*/)
{
    qv::AppState& state = qv::State();
    const bool on = CheckBox20->isChecked();
    state.Options.RealTimeAstronomy = on;
    state.Run.RefreshAll = true;
    if (on) {
        setWindowTitle(QStringLiteral("Quen Vradik 2015 - ") + state.Locations.World.LocationCaption);
        return;
    }
    setWindowTitle(QStringLiteral("Quen Vradik 2015 "));
    if (auto* label = findChild<QLabel*>(QStringLiteral("AstroLabel4"))) {
        const QDateTime now = qv::Now();
        const QLocale english(QLocale::English, QLocale::UnitedKingdom);
        label->setText(english.toString(now, QStringLiteral("dddd, d MMMM yyyy")) + QStringLiteral(" at ") +
                       english.toString(now, QStringLiteral("h:mm ap")).toLower());
    }
}

void TForm1::Hour24CheckBoxClick(QObject* /*Sender*/)
{
    qv::AppState& state = qv::State();
    state.Home.Use24HourClock = Hour24CheckBox->isChecked();
    qv::ApplyClockFormatToAlarmTime(JvDateTimePicker5, state.Home.Use24HourClock);
    state.Run.RefreshAll = true;
}

void TForm1::SunMonCheckBoxClick(QObject* /*Sender*/)
{
    qv::AppState& state = qv::State();
    state.Options.WeekStartsSunday = SunMonCheckBox->isChecked();
    CalcMiniCalendar();
    showPreviewHeaders(state.Options.WeekStartsSunday);
    state.Selected.RefreshPreviewCalendar = true;
    // Back to today in the new layout. During the start-up the first date
    // refresh follows anyway, with everything it needs in place.
    if (state.Run.StartupInProgress)
        return;
    RightButtonCal(SunMonCheckBox);
}

void TForm1::DistanceBoxChange(QObject* /*Sender*/)
{
    const int item = DistanceBox->currentIndex();
    if (item < 0 || item > 3)
        return;
    qv::State().Home.DistanceUnit = item;
    qv::State().Run.RefreshAll = true;
}

void TForm1::TwilightBoxChange(QObject* /*Sender*/)
{
    const int item = TwilightBox->currentIndex();
    if (item < 0 || item > 2)
        return;
    qv::State().Home.TwilightType = item;
    qv::State().Run.RefreshAll = true;
}

void TForm1::DaylightComboChange(QObject* /*Sender*/)
{
    // "Manual" is kept as "Automatic": the heartbeat treats both alike.
    const int item = DaylightCombo->currentIndex();
    if (item >= 0)
        qv::State().Home.HomeDaylightType = item == 1 ? 0 : item;
}

void TForm1::PageSelectorChange(QObject* /*Sender*/)
{
    if (PageSelector->currentIndex() >= 0)
        qv::State().Options.SavedPageIndex = PageSelector->currentIndex();
}
