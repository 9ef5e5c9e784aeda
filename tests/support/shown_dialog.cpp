#include "support/shown_dialog.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace qv::test {

SeenDialog ReadShownDialog(const std::function<void()>& Open)
{
    SeenDialog seen;
    std::function<void(int)> read = [&](int triesLeft) {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            if (triesLeft > 0)
                QTimer::singleShot(0, [&read, triesLeft] { read(triesLeft - 1); });
            else if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();  // no dialog found: the check fails rather than waits
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(dialog);
        seen = {true, box ? box->text() : QString(), dialog->parentWidget(),
                dialog->windowHandle() ? dialog->windowHandle()->transientParent() : nullptr,
                dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint)};
        if (box && !box->buttons().isEmpty())
            box->buttons().first()->click();
        else
            dialog->reject();
    };
    QTimer::singleShot(0, [&read] { read(100); });
    Open();
    return seen;
}

bool StandsAbove(const SeenDialog& Dialog, const QWidget& Window)
{
    if (!Dialog.found)
        return false;
    for (const QWindow* owner = Dialog.transientParent; owner; owner = owner->transientParent())
        if (owner == Window.windowHandle())
            return true;
    return Dialog.onTop || !Window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

} // namespace qv::test
