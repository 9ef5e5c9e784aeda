// The time-server window's commands on the main window: the "Atomic Clock
// Synchronizer" button and menu item, and the heartbeat's automatic
// synchronisation of the PC clock.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QToolButton>

#include "locations/time_server_window.h"
#include "online/online_services.h"
#include "platform/message_boxes.h"
#include "platform/services.h"
#include "shell/main_window.h"
#include "shell/tray_menu_pictures.h"

namespace {

// The tray menu item "AtomicClock1"'s picture in the image list.
constexpr int kAtomicClockButtonPicture = 38;

// The program's busy cursor while a command waits on the network.
class NetworkWaitCursor {
public:
    NetworkWaitCursor() { QApplication::setOverrideCursor(Qt::BusyCursor); }
    ~NetworkWaitCursor() { QApplication::restoreOverrideCursor(); }
    NetworkWaitCursor(const NetworkWaitCursor&) = delete;
    NetworkWaitCursor& operator=(const NetworkWaitCursor&) = delete;
};

} // namespace

void TForm1::CreateTimeServerControls()
{
    if (AtomicClockButton)
        return;
    // Beside the "Synchronize PC Clock" box it belongs to.
    AtomicClockButton = new QToolButton(PreferencesTabSheet);
    AtomicClockButton->setObjectName(QStringLiteral("AtomicClockButton"));
    // The tray menu's clock picture: the program's face has no watch glyph,
    // whose empty box stood barely out from the page.
    AtomicClockButton->setIcon(qv::ImageList1WhenShown(kAtomicClockButtonPicture));
    AtomicClockButton->setToolTip(QStringLiteral("Atomic Clock Synchronizer"));
    AtomicClockButton->setAccessibleName(AtomicClockButton->toolTip());
    const QPoint box = SynchCheckBox ? SynchCheckBox->pos() : QPoint(346, 230);
    const int boxWidth = SynchCheckBox ? SynchCheckBox->sizeHint().width() : 140;
    AtomicClockButton->setGeometry(box.x() + boxWidth + 2, box.y() - 1, 22, 20);
    connect(AtomicClockButton, &QToolButton::clicked, this, [this] { AtomicClockButtonClick(AtomicClockButton); });
    if (PopupMenu1)
        if (auto* item = PopupMenu1->findChild<QAction*>(QStringLiteral("AtomicClock1")))
            connect(item, &QAction::triggered, this, [this] { AtomicClockButtonClick(this); });
}

void TForm1::AtomicClockButtonClick(QObject* /*Sender*/)
{
    qv::OnlineServices& net = online();
    {
        NetworkWaitCursor busy;
        // The time server the window will ask, when the maker's site is not named.
        const QString server =
            qv::ReadTimeMemoIni(qv::services().workFolder.path(QStringLiteral("TIMEMEMO.INI")), QString()).NTPhost;
        net.CheckInternetFor(server);
        InternetReachable = net.InternetReachable;
    }
    if (!InternetReachable) {
        qv::services().messages->warning(net.NoAccessText());
        return;
    }
    if (AtomicFormPending || !AtomicForm) {
        AtomicForm = new TAtomicForm(this);
        AtomicFormPending = false;
    }
    if (AtomicSyncIdle) {
        AtomicForm->Interactive = true;
        AtomicForm->show();
        AtomicForm->raise();
    }
}

void TForm1::SynchronisePcClock()
{
    // Runs unseen and asynchronously; a refusal or failure is logged and said
    // on the Help tab.
    if (!AtomicSyncIdle)
        return;
    AtomicSyncIdle = false;
    if (AtomicFormPending || !AtomicForm) {
        AtomicForm = new TAtomicForm(this);
        AtomicFormPending = false;
    }
    AtomicForm->Interactive = false;
    QPointer<TAtomicForm> form = AtomicForm;
    AtomicForm->AutoSync([this, form](const QString& Refusal) {
        if (form) {
            // Closing writes TIMEMEMO.INI back.
            form->FormClose();
            form->hide();
            form->Interactive = true;
        }
        AtomicSyncIdle = true;
        QString stamp;
        qv::ReadTimeStamp(stamp);
        // A refused setting is said with its reason, and the last success
        // stays at hand in the tip (one line has no room for both).
        if (Help19) {
            const QString synchronised = QStringLiteral("PC Clock Synchronized: ") + stamp;
            Help19->setText(Refusal.isEmpty() ? synchronised : QStringLiteral("PC ") + Refusal);
            Help19->setToolTip(Refusal.isEmpty() ? QString() : synchronised);
        }
    });
}
