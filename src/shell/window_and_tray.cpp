// The main window as a window: its fixed client size per page, closing to
// the tray, the tray icon with its menu and clicks, dragging by the client
// area, Hide Title Bar, Always On Top, the About box and the release of what
// the window owns.
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "online/online_services.h"
#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/program_icon.h"
#include "shell/window_client_placement.h"
#include "sky/sundial_tab.h"

namespace {

// The tray menu in order; an empty caption is a separator line, a caption
// ending in ">" opens the "Manage Users" submenu, "<" closes it. The tools'
// commands belong to the Windows tools; the object names are the ones the
// start-up shows, hides and captions.
struct TrayItem {
    const char* caption;
    const char* name;
};

constexpr TrayItem TrayItems[] = {
    {"Calculator", "Calculator1"}, {"Explorer", "Explorer1"}, {"FreeCell", "FreeCell1"}, {"Internet Explorer", "InternetExplorer2"},
    {"Media Player", "MediaPlayer1"}, {"MS-DOS Prompt", "MSDOSPrompt1"}, {"Notepad", "Notepad1"}, {"Paintbrush", "Paintbrush1"},
    {"Phone Dialer", "PhoneDialer1"}, {"Scandisk", "Scandisk1"}, {"Solitaire", "Solitaire1"}, {"Wordpad", "Wordpad1"},
    {"", ""},
    {"Activate Screen Saver", "ActivateScreenSaver"}, {"Deactivate Autorun CD", "AutorunMenu"}, {"Eject CD", "EjectCD"},
    {"Hide Desktop Icons", "HideDesktopIconsInMenu"}, {"Prevent Screen Saver", "PreventScreenSaver1"},
    {"Screen Saver Control", "ScreenSaverControlPanel1"},
    {"", ""},
    {"Control Panel ...", "ControlPanel1"}, {"Desktop Appearance ...", "DesktopAppearance1"}, {"Device Manager ...", "MicrosoftConfig1"},
    {"Display Settings ...", "Display1"}, {"Run Program ...", "RunProgram1"}, {"System Properties ...", "DateTimeSettings1"},
    {"Task Manager ...", "TaskManager1"}, {"Volume Control ...", "Test2"},
    {"", ""},
    {"Manage Users>", "ManageUsers1"},
    {"User Accounts ...", "ManageUserAccounts2"}, {"User Passwords ...", "ManageUserPasswords2"}, {"", ""},
    {"Remove Lock Screen", "RemoveWindowsLockScreen2"}, {"", ""},
    {"Add/Remove Program ...", "AddRemoveProgram1"}, {"Disk Cleanup ...", "DiskCleanup1"}, {"Disk Manager ....", "DiskManagement1"},
    {"File History ...", "FileHistory1"}, {"Internet Properties ...", "InternetProperties1"},
    {"Network Connections ... ", "NetworkConnections1"}, {"Registry Edit ...", "RegistryEdit1"}, {"Reliability Monitor ...", "ReliabilityMonitor1"},
    {"Services ...", "Services1"}, {"Set Date/Time ...", "SetDateTime1"}, {"System Restore ...", "SystemRestore1"},
    {"Task Scheduler ...", "Backup1"}, {"Troubleshooting ...", "Troubleshooting1"},
    {"User Account Control ...", "ChangeUserAccountUAC1"}, {"Windows 8 Apps ...", "Windows8Apps1"},
    {"", ""}, {"Windows 8 Recovery ...", "Windows8Recovery1"},
    {"<", ""},
    {"", ""},
    {"Windows 8 Store ...", "WindowsStore1"}, {"Windows Updates ...", "WindowsUpdates1"},
    {"", ""},
    {"Create Shortcuts/URLs", "CreateShortcut1"},
    {"", ""},
    {"Save Desktop", "SaveDesktop1"}, {"Restore Desktop", "RestoreDesktop1"}, {"Atomic Clock ...", "AtomicClock1"},
    {"", ""},
    {"Lock Computer", "LockComputer1"}, {"Log Off", "LogOff1"}, {"Switch User", "SwitchUser1"},
    {"", ""},
    {"Hibernate Computer", "HibernateComputer1"}, {"Enter Sleep Mode", "EnterSleepMode1"},
    {"", ""},
    {"Restart Windows", "RestartWindows3"}, {"Turn Off Computer", "TurnOffComputer3"},
    {"", ""},
    {"Quen Vradik 2015", "Details1"}, {"About Quen Vradik ...", "Close1"},
    {"", ""},
    {"Exit", "About1"},
};

// The window's height in the compact Location view, as its showing sets it.
constexpr int CompactLocationHeight = 172;

} // namespace

void TForm1::createWindowAndTray()
{
    setWindowIcon(qv::ProgramIcon());

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    QMenu* menu = PopupMenu1;
    for (const TrayItem& item : TrayItems) {
        const QString caption = QString::fromLatin1(item.caption);
        if (caption.isEmpty()) {
            menu->addSeparator();
        } else if (caption == "<") {
            menu = PopupMenu1;
        } else if (caption.endsWith('>')) {
            menu = menu->addMenu(caption.chopped(1));
            menu->setObjectName(QString::fromLatin1(item.name));
        } else {
            QAction* action = menu->addAction(caption);
            action->setObjectName(QString::fromLatin1(item.name));
        }
    }
    HideDesktopIconsInMenu = PopupMenu1->findChild<QAction*>("HideDesktopIconsInMenu");
    Details1 = PopupMenu1->findChild<QAction*>("Details1");
    Close1 = PopupMenu1->findChild<QAction*>("Close1");
    About1 = PopupMenu1->findChild<QAction*>("About1");
    connect(Details1, &QAction::triggered, this, [this] { Details1Click(Details1); });
    connect(Close1, &QAction::triggered, this, [this] { Close1Click(Close1); });
    connect(About1, &QAction::triggered, this, [this] { About1Click(About1); });
    // The window's own way to the same menu (the window manager owns the
    // system menu): a right click on the tab strip.
    PageControl1->rowBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(PageControl1->rowBar(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(PageControl1->rowBar()->mapToGlobal(at)); });
    // No menu while the program is ending.
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] {
        if (qv::State().Run.ShuttingDown)
            QTimer::singleShot(0, PopupMenu1, &QMenu::close);
    });

    CheckBox19 = new QCheckBox("Hide Title Bar", PreferencesTabSheet);
    CheckBox19->setObjectName("CheckBox19");
    CheckBox19->move(16, 40);
    connect(CheckBox19, &QCheckBox::toggled, this, [this] { CheckBox19Click(CheckBox19); });
    OnTopCheckBox = new QCheckBox("Always On Top", PreferencesTabSheet);
    OnTopCheckBox->setObjectName("OnTopCheckBox");
    OnTopCheckBox->move(16, 64);
    connect(OnTopCheckBox, &QCheckBox::toggled, this, [this] { OnTopCheckBoxClick(OnTopCheckBox); });

    // Each page's showing sizes the window (page_shows.cpp).
    connectPageSwitching();
    // Rows of another height after a change of font keep the page whole.
    connect(PageControl1->rowBar(), &qv::MultiRowTabBar::metricsChanged, this, [this] { ApplyPageSize(); });
}

QSize TForm1::PageClientSize(int Page, bool Panel11Visible)
{
    if (Page == PageMini)
        return {260, Panel11Visible ? 288 : 258};
    // The Options page holds the calendar font and "&Save Settings" in two
    // rows below the others.
    if (Page == PageOptions)
        return {576, 506};
    // The Convert page: its unit groups in two columns wide enough for every
    // decimal of their results, and two rows of buttons below.
    if (Page == PageConvert)
        return {576, 504};
    return {576, 454};
}

void TForm1::ApplyPageSize()
{
    const int page = PageControl1->currentIndex();
    if (page == PageSundial && LargeSundial)
        return;  // the enlarged sundial keeps the size of its own layout
    const bool panel = Panel11 && Panel11->isVisibleTo(this);
    if (page == PageMini && GroupBox11)
        GroupBox11->move(GroupBox11->x(), panel ? qv::MiniGroupTopWithToolbar : qv::MiniGroupTopWithoutToolbar);
    // The Mini window is too narrow for rows of tabs: it shows one row,
    // scrolled to its own tab, and every other page has all rows again.
    PageControl1->setMultiLine(page != PageMini);
    // The page keeps its size; the window holds it with the strip and frame.
    const QSize window = PageControl1->sizeAroundPage(PageClientSize(page, panel));
    // The compact Location view shows only the strip and the page's top band.
    if (page == PageLocation && CompactLocationView)
        setFixedSize(window.width(), CompactLocationHeight);
    else
        setFixedSize(window);
}

void TForm1::FormShow()
{
    // The enlarged Sundial as the page shown opens in its full-screen layout.
    if (PageControl1 && PageControl1->currentIndex() == PageSundial && LargeSundial) {
        SundialTabPage& tab = *sundialTab();
        tab.LargeSundialButton2010->setChecked(true);
        LargeSundialButton2010Click(tab.LargeSundialButton2010);
        return;
    }
    ApplyPageSize();
}

void TForm1::showEvent(QShowEvent* event)
{
    FormShow();
    QMainWindow::showEvent(event);
}

void TForm1::Details1Click(QObject* /*Sender*/)
{
    auto& run = qv::State().Run;
    if (run.ShuttingDown)
        return;
    run.MainWindowHidden = false;
    // The first showing of a start without "Show at Startup": only the tray
    // icon is seen. Without a notification area the window shows, as it
    // would be reachable only by starting the program again.
    const bool toTray = run.StartHidden && TrayIconShown();
    run.StartHidden = false;
    if (toTray) {
        hide();
        return;
    }
    showNormal();
    raise();
    activateWindow();
    // The enlarged Sundial's full-screen layout places the window itself.
    if (!(PageControl1 && PageControl1->currentIndex() == PageSundial && LargeSundial)) {
        qv::PlaceClientArea(*this, QPoint(geometry().x(), MainWindowHome().y()));
    }
    if (!qv::State().Beat.UpdateCheckDone)
        online().FetchNewsIndexOnShow();
}

void TForm1::FormClose()
{
    // Without a notification area a hidden window could be reached only by
    // starting the program again: it goes to the taskbar instead.
    if (!TrayIconShown()) {
        showMinimized();
        return;
    }
    hide();
    qv::State().Run.MainWindowHidden = true;
}

bool TForm1::TrayIconShown() const
{
    const qv::NotificationArea* area = qv::services().notificationArea;
    return TrayIcon && TrayIcon->isVisible() && area && area->available();
}

void TForm1::WatchNotificationArea()
{
    if (TrayAvailable)
        return;
    qv::NotificationArea* area = qv::services().notificationArea;
    if (area && area->available())
        TrayAvailable = AddTaskBarIcon();
    // The notice icon shown meanwhile goes into the new area too.
    if (TrayAvailable && NoticeIconShown && online().NewsIcon)
        area->place(*online().NewsIcon);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The program ends only through Exit and the fatal paths.
    event->ignore();
    FormClose();
}

bool TForm1::AddTaskBarIcon()
{
    const QIcon icon = qv::ProgramIcon();
    setWindowIcon(icon);
    QApplication::setWindowIcon(icon);
    if (!TrayIcon) {
        TrayIcon = new QSystemTrayIcon(this);
        TrayIcon->setObjectName("TrayIcon");
        TrayIcon->setContextMenu(PopupMenu1);
        connect(TrayIcon, &QSystemTrayIcon::activated, this, &TForm1::TrayIconCallback);
    }
    TrayIcon->setIcon(icon);
    TrayIcon->setToolTip("2015");
    // A desktop without a notification area: no icon, the window is the
    // program's only face (the heartbeat looks again every minute).
    const qv::NotificationArea* area = qv::services().notificationArea;
    if (!area || !area->available())
        return false;
    TrayIcon->show();
    qv::State().Run.TrayIconAdded = TrayIcon->isVisible();
    return qv::State().Run.TrayIconAdded;
}

void TForm1::TrayIconCallback(QSystemTrayIcon::ActivationReason Reason)
{
    ShowDeskClockAgain();
    switch (Reason) {
    case QSystemTrayIcon::Trigger:  // a click (the first press of a double click too)
        if (OneClickOpen)
            Details1Click(this);
        break;
    case QSystemTrayIcon::DoubleClick:
        if (!OneClickOpen)
            Details1Click(this);
        break;
    default:  // the menu comes up by itself on a right click
        break;
    }
}

bool TForm1::IsDragArea(const QPoint& ClientPoint) const
{
    const QWidget* child = childAt(ClientPoint);
    if (!child)
        return true;
    // The bare page and the page control's frame count as client area; the
    // tab strip and every control on a page do not.
    if (child == PageControl1->rowBar())
        return false;
    return child == PageControl1 || child->parentWidget() == PageControl1 ||
           qobject_cast<const TTabSheet*>(child) != nullptr;
}

void TForm1::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && IsDragArea(event->position().toPoint())) {
        WindowDragger.press(*this, event->globalPosition().toPoint());
        event->accept();
        return;
    }
    QMainWindow::mousePressEvent(event);
}

void TForm1::mouseMoveEvent(QMouseEvent* event)
{
    if (WindowDragger.move(*this, event->globalPosition().toPoint(), event->buttons())) {
        event->accept();
        return;
    }
    QMainWindow::mouseMoveEvent(event);
}

void TForm1::mouseReleaseEvent(QMouseEvent* event)
{
    WindowDragger.release();
    QMainWindow::mouseReleaseEvent(event);
}

void TForm1::CheckBox19Click(QObject* /*Sender*/)
{
    // Without a caption the window keeps its border; the client area keeps
    // its size, the window as a whole loses the caption's height.
    const bool hide = CheckBox19->isChecked();
    const bool wasVisible = isVisible();
    const QPoint at = pos();
    // A caption's buttons would bring the caption back, so without it the
    // window has none.
    const Qt::WindowFlags keep = windowFlags() & Qt::WindowStaysOnTopHint;
    setWindowFlags(hide ? Qt::Window | Qt::CustomizeWindowHint | keep : Qt::Window | keep);
    ApplyPageSize();
    if (wasVisible) {
        move(at);
        show();
    }
    HideTitleBar = hide;
    qv::State().Options.HideTitleBar = hide;
}

void TForm1::OnTopCheckBoxClick(QObject* /*Sender*/)
{
    const bool onTop = OnTopCheckBox->isChecked();
    if (testAttribute(Qt::WA_WState_Created) && windowHandle()) {
        // Changing the flag of a shown window hides it; show it again where
        // it was.
        const bool wasVisible = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        if (wasVisible)
            show();
    } else {
        setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    }
    AlwaysOnTop = onTop;
    qv::State().Options.AlwaysOnTop = onTop;
}

void TForm1::Close1Click(QObject* /*Sender*/)
{
    QApplication::setWindowIcon(qv::ProgramIcon());
    qv::services().messages->show({"Quen Vradik 2015\rv1.02\r\rA desktop calendar, almanac and personal "
                                   "organiser.\rCopyright \u00A9 Quen Vradik 2015.",
                                   qv::MessageKind::Plain, qv::mbOK, "About Quen Vradik 2015", {}});
}

void TForm1::FormDestroy()
{
    if (NoticeIconShown)
        RemoveNewsTrayIcon();
    if (TrayIcon)
        TrayIcon->hide();
    FreeOwnedPictures();
}
