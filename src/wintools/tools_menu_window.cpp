// The tray menu's tools on the main window: every item connected to what it
// does on this system, the screen-saver marks, Eject CD, the desktop-icon
// switch and the buttons of the magnifier and the AutoRun editor.
#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

#include "platform/screen_saver_inhibit.h"
#include "platform/services.h"
#include "shell/app_state.h"
#include "platform/system_info.h"
#include "shell/main_window.h"
#include "shell/system_helpers.h"
#include "shell/web_site.h"
#include "wintools/session_commands.h"
#include "wintools/tool_launcher.h"
#include "wintools/tools_menu.h"
#include "shell/program_icon.h"

namespace {

// The page of a web search engine that the two Internet Explorer items open.
const QString SearchPageAddress = QStringLiteral("https://duckduckgo.com/");

// Pairs a menu object name with the session action it runs. ToolItemClick scans these pairs before
// any other branch.
struct SessionItem {
    const char* item;
    qv::SessionAction action;
};

// Two restart items map to Restart and two turn-off items map to PowerOff. Any name in this table
// never reaches the later branches of ToolItemClick.
constexpr SessionItem SessionItems[] = {
    {"LockComputer1", qv::SessionAction::Lock},        {"LogOff1", qv::SessionAction::LogOff},
    {"SwitchUser1", qv::SessionAction::SwitchUser},    {"HibernateComputer1", qv::SessionAction::Hibernate},
    {"EnterSleepMode1", qv::SessionAction::Sleep},     {"RestartWindows3", qv::SessionAction::Restart},
    {"RestartWindows1", qv::SessionAction::Restart},   {"TurnOffComputer3", qv::SessionAction::PowerOff},
    {"TurnOffComputer1", qv::SessionAction::PowerOff},
};

// findChild searches recursively, so items inside submenus are found too. A submenu found by name
// is returned as its menuAction, so hiding it hides its entry. Unknown names return null, and
// every caller skips them.
QAction* ToolsMenuItem(QMenu* menu, const QString& name)
{
    if (auto* action = menu->findChild<QAction*>(name))
        return action;
    if (auto* submenu = menu->findChild<QMenu*>(name))
        return submenu->menuAction();
    return nullptr;
}

// Starts the first installed program of the list; false when none is.
bool StartFirstInstalled(const QList<QStringList>& programs)
{
    // Each inner list is a program name followed by its arguments. The first program the finder
    // resolves is started and the search stops there, even if that start fails. A missing shell
    // also gives false.
    qv::Services& s = qv::services();
    const qv::ApplicationFinder finder;
    for (const QStringList& program : programs) {
        // An empty inner list yields an empty name through value(0).
        const QString path = finder.findProgram(program.value(0));
        if (!path.isEmpty())
            return s.shell && s.shell->startProgram(path, program.mid(1));
    }
    return false;
}

// Gives back the session's hold on the screen saver, else "xset s on".
void AllowScreenSaver()
{
    qv::ScreenSaverInhibitor& session = qv::ScreenSaverInhibitor::instance();
    // The release path is chosen only when the session inhibitor holds the saver. Otherwise the X
    // server's saver is switched back on.
    if (session.held())
        session.release();
    else
        StartFirstInstalled({{"xset", "s", "on"}});
}

} // namespace

void TForm1::createWindowsTools()
{
    // These hidden-at-creation names are applied before the screen-height rule runs. That rule can
    // show some of them again, for example Solitaire1 on a tall screen with a code below 13.
    for (const QString& name : qv::ToolsMenuHiddenAtCreation())
        if (QAction* item = ToolsMenuItem(PopupMenu1, name))
            item->setVisible(false);
    // Every named action, including those in submenus, is routed to ToolItemClick. The exceptions
    // are submenu entries and the four names listed here, which are not connected in this loop.
    for (QAction* item : PopupMenu1->findChildren<QAction*>()) {
        const QString name = item->objectName();
        if (name.isEmpty() || item->menu() || name == "Details1" || name == "Close1" || name == "About1"
            || name == "AtomicClock1")
            continue;
        // Made checkable so that its check mark can mirror the prevented state that
        // ScreenSaverAllowed tracks.
        if (name == "PreventScreenSaver1")
            item->setCheckable(true);
        // The name is captured by value, so each click dispatches on the item's own object name.
        connect(item, &QAction::triggered, this, [this, name] { ToolItemClick(name); });
    }
    // The rule is applied now and again on each geometry change of the primary screen. Without a
    // primary screen, neither happens and the creation-time visibility stays.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        ApplyToolsMenuScreenHeight(screen->geometry().height());
        connect(screen, &QScreen::geometryChanged, this,
                [this](const QRect& geometry) { ApplyToolsMenuScreenHeight(geometry.height()); });
    }

    // Both buttons are placed at fixed pixel positions on their tab sheets. Each click handler
    // receives the button as its sender.
    SpeedButton15 = new QToolButton(SunDialTabSheet);
    SpeedButton15->setObjectName("SpeedButton15");
    SpeedButton15->setToolTip("Zoom");
    SpeedButton15->setText("Z");
    SpeedButton15->setGeometry(553, 0, 23, 19);
    connect(SpeedButton15, &QToolButton::clicked, this, [this] { SpeedButton15Click(SpeedButton15); });

    JvImgBtn7 = new QToolButton(PreferencesTabSheet);
    JvImgBtn7->setObjectName("JvImgBtn7");
    JvImgBtn7->setToolTip("Auto-Run Editor");
    JvImgBtn7->setIcon(qv::StyleIcon(QStyle::SP_FileDialogDetailedView));
    JvImgBtn7->setGeometry(548, 224, 26, 23);
    connect(JvImgBtn7, &QToolButton::clicked, this, [this] { JvImgBtn7Click(JvImgBtn7); });
}

void TForm1::ApplyToolsMenuScreenHeight(int ScreenHeight)
{
    // Hiding runs before showing, so a name in both lists would end up visible.
    const qv::MenuVisibility m = qv::ToolsMenuByScreenHeight(qv::WindowsVersionCode(), ScreenHeight);
    for (const QString& name : m.hide)
        if (QAction* item = ToolsMenuItem(PopupMenu1, name))
            item->setVisible(false);
    for (const QString& name : m.show)
        if (QAction* item = ToolsMenuItem(PopupMenu1, name))
            item->setVisible(true);
}

void TForm1::ToolItemClick(const QString& Item)
{
    qv::Services& s = qv::services();
    // Without both services, a click does nothing at all, not even the web-site or Eject branches.
    if (!s.shell || !s.messages)
        return;
    for (const SessionItem& session : SessionItems) {
        if (Item == QLatin1String(session.item)) {
            qv::RunSessionAction(session.action, qv::ApplicationFinder(), *s.shell, *s.messages);
            return;
        }
    }
    if (Item == "InternetExplorer1" || Item == "InternetExplorer2") {
        qv::OpenWebSite(SearchPageAddress);
    } else if (Item == "ActivateScreenSaver" || Item == "ActivateScreenSaver1") {
        ActivateScreenSaverClick(this);
    } else if (Item == "PreventScreenSaver1" || Item == "PreventScreenSaver2") {
        PreventScreenSaver1Click(this);
    } else if (Item == "EjectCD" || Item == "EjectCD1") {
        EjectCDClick(this);
    } else if (Item == "HideDesktopIconsInMenu" || Item == "HideDesktopIcons1") {
        HideDesktopIconsInMenuClick(this);
    } else if (Item == "CreateShortcut1" || Item == "CreateShortcuts1") {
        CreateShortcut1Click(this);
    } else if (Item == "ResetTaskBarIcon1") {
        AddTaskBarIcon();
    } else {
        // Any name not matched above is looked up by RunToolItem, which reports an unavailable or
        // uninstalled program itself.
        qv::RunToolItem(Item, qv::ApplicationFinder(), *s.shell, *s.messages);
    }
}

void TForm1::HideDesktopIconsInMenuClick(QObject* /*Sender*/)
{
    // The check box does the work and sets both captions.
    createOptionSwitches();
    // The box is set to the opposite of the stored option. For example, HideDesktopIcons false
    // leads to the box being checked.
    CheckBox1->setChecked(!qv::State().Options.HideDesktopIcons);
}

void TForm1::ActivateScreenSaverClick(QObject* /*Sender*/)
{
    QAction* prevent = PopupMenu1->findChild<QAction*>("PreventScreenSaver1");
    // If the saver is currently prevented, the mark, the flag and the hold are all cleared first;
    // otherwise the saver could not start.
    if (prevent && prevent->isChecked()) {
        prevent->setChecked(false);
        ScreenSaverAllowed = true;
        AllowScreenSaver();
    }
    // The two starters are tried in order. The message appears only when neither is installed and
    // a message service exists.
    if (!StartFirstInstalled({{"xdg-screensaver", "activate"}, {"xset", "s", "activate"}}) && qv::services().messages)
        qv::services().messages->information(
            "Starting the screen saver needs xdg-screensaver (xdg-utils) or xset.");
}

void TForm1::PreventScreenSaver1Click(QObject* /*Sender*/)
{
    // The session's screen saver service holds the saver off where there is
    // one (GNOME, KDE and the others); else the X server's own saver is
    // switched with "xset s off".
    QAction* prevent = PopupMenu1->findChild<QAction*>("PreventScreenSaver1");
    // The flag holds the state before the click. Allowed true means this click prevents: the flag
    // becomes false and the item is checked.
    const bool preventNow = ScreenSaverAllowed;
    ScreenSaverAllowed = !preventNow;
    if (prevent)
        prevent->setChecked(preventNow);
    if (!preventNow) {
        AllowScreenSaver();
        return;
    }
    // A true result means the session's service took the hold, so xset is not needed.
    if (qv::ScreenSaverInhibitor::instance().inhibit(QStringLiteral("Prevent Screen Saver")))
        return;
    if (!StartFirstInstalled({{"xset", "s", "off"}}) && qv::services().messages)
        qv::services().messages->information("Switching the screen saver needs xset (the X server's settings).");
}

// Brings the check mark, ScreenSaverAllowed and Beat.ScreenSaverEnabled into line with the X
// server's setting. Nothing changes when they already agree or when the PreventScreenSaver1 item
// or the system service is missing.
void TForm1::CheckScreenSaver()
{
    QAction* prevent = PopupMenu1 ? PopupMenu1->findChild<QAction*>("PreventScreenSaver1") : nullptr;
    qv::SystemInfo* system = qv::services().system;
    if (prevent == nullptr || system == nullptr)
        return;
    // Held off through the session's service: the X server's setting says nothing.
    if (qv::ScreenSaverInhibitor::instance().held())
        return;
    const bool enabled = system->screenSaverEnabled();
    if (enabled && prevent->isChecked()) {
        qv::State().Beat.ScreenSaverEnabled = true;
        ScreenSaverAllowed = true;
        prevent->setChecked(false);
    } else if (!enabled && !prevent->isChecked()) {
        qv::State().Beat.ScreenSaverEnabled = false;
        ScreenSaverAllowed = false;
        prevent->setChecked(true);
    }
}

void TForm1::EjectCDClick(QObject* /*Sender*/)
{
    // Shift and Ctrl are read at the moment of the click. With no CD drive, or with no eject
    // program installed, nothing happens and no message is shown.
    const QString drive = qv::CdDriveToEject(qv::CdDrives(), qv::IsShiftDown(), qv::IsCtrlDown());
    if (!drive.isEmpty())
        StartFirstInstalled({{"eject", drive}});
}
