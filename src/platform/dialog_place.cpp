#include "platform/dialog_place.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include "platform/services.h"

namespace qv {
namespace {

// The program's windows in the order they were last shown or activated: the
// last came forward last. The desktop gives no stacking order of its own.
class WindowOrder : public QObject {
public:
    explicit WindowOrder(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

    // Higher: came forward later; -1: never seen.
    qsizetype rank(const QWidget* window) const
    {
        for (qsizetype i = order_.size() - 1; i >= 0; --i)
            if (order_[i] == window)
                return i;
        return -1;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::WindowActivate || type == QEvent::Show) && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow())
            noteForward(static_cast<QWidget*>(watched));
        return false;
    }

private:
    void noteForward(QWidget* window)
    {
        order_.removeIf([window](const QPointer<QWidget>& w) { return w.isNull() || w == window; });
        order_.append(window);
    }

    QList<QPointer<QWidget>> order_;
};

QPointer<WindowOrder>& windowOrder()
{
    static QPointer<WindowOrder> order;
    return order;
}

bool staysOnTop(const QWidget* window)
{
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// A window of the program the user sees that stays on top of the others;
// menus, tips and the dialog being placed are none.
bool isOnTopWindow(const QWidget* window, const QWidget* dialog)
{
    if (window == dialog || !window->isWindow() || !window->isVisible() || window->isMinimized()
        || !staysOnTop(window))
        return false;
    switch (window->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop: return false;
    default: return true;
    }
}

// The topmost window of the program on screen that stays on top: the one
// that came forward last.
QWidget* topmostOnTopWindow(const QWidget* dialog)
{
    QWidget* topmost = nullptr;
    qsizetype topRank = -2;
    const WindowOrder* order = windowOrder();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!isOnTopWindow(window, dialog))
            continue;
        const qsizetype rank = order ? order->rank(window) : -1;
        if (rank > topRank) {
            topmost = window;
            topRank = rank;
        }
    }
    return topmost;
}

} // namespace

void WatchWindowOrder()
{
    if (!windowOrder() && qApp)
        windowOrder() = new WindowOrder(qApp);
}

DialogPlace PlaceOfDialog(QWidget* Owner, QWidget* MainWindow, const QWidget* Dialog)
{
    QWidget* const onTopWindow = topmostOnTopWindow(Dialog);
    QWidget* parent = nullptr;
    if (Owner && Owner->window()->isVisible())
        parent = Owner->window();
    else if (QWidget* active = QApplication::activeWindow(); active && active != Dialog)
        parent = active;
    else if (onTopWindow)
        parent = onTopWindow;
    else if (MainWindow && MainWindow->window()->isVisible())
        parent = MainWindow->window();
    return {parent, onTopWindow || (parent && staysOnTop(parent))};
}

void PlaceDialog(QDialog& Dialog, QWidget* Owner, QWidget* MainWindow)
{
    const DialogPlace place = PlaceOfDialog(Owner, MainWindow, &Dialog);
    Qt::WindowFlags flags = Dialog.windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, place.onTop);
    if (Dialog.parentWidget() != place.parent || flags != Dialog.windowFlags())
        Dialog.setParent(place.parent, flags);
    if (place.parent && place.parent != QApplication::activeWindow())
        place.parent->raise();
}

int RunDialog(QDialog& Dialog, QWidget* Owner)
{
    const MessageBoxes* boxes = services().messages;
    if (boxes && boxes->unattended())
        return QDialog::Rejected;
    PlaceDialog(Dialog, Owner, boxes ? boxes->mainWindow() : nullptr);
    return Dialog.exec();
}

} // namespace qv
