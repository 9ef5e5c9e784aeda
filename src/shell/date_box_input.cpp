#include "shell/date_box_input.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTabWidget>

namespace qv {

namespace {

class DateBoxInput : public QObject {
public:
    DateBoxInput(QWidget& window, QTabWidget& pages) : QObject(&window), window_(&window), pages_(&pages)
    {
        setObjectName(QStringLiteral("DateBoxInput"));
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            selectClickedPart(watched, *static_cast<QMouseEvent*>(event));
        else if (event->type() == QEvent::KeyPress)
            return stepPages(watched, static_cast<QKeyEvent*>(event));
        return false;
    }

private:
    // The press before this release has put the cursor into a part.
    static void selectClickedPart(QObject* watched, const QMouseEvent& release)
    {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (!edit || release.button() != Qt::LeftButton || edit->hasSelectedText())
            return;
        auto* box = qobject_cast<QDateTimeEdit*>(edit->parentWidget());
        if (box && box->isEnabled() && !box->isReadOnly())
            box->setSelectedSection(box->currentSection());
    }

    bool stepPages(QObject* watched, QKeyEvent* key)
    {
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        auto* box = qobject_cast<QDateTimeEdit*>(watched);
        if (!tab || !(key->modifiers() & Qt::ControlModifier) || !box || !pages_ || box->window() != window_)
            return false;
        QApplication::sendEvent(pages_, key);
        return true;
    }

    QPointer<QWidget> window_;
    QPointer<QTabWidget> pages_;
};

} // namespace

void InstallDateBoxInput(QWidget& window, QTabWidget& pages)
{
    if (!qApp || window.findChild<QObject*>(QStringLiteral("DateBoxInput"), Qt::FindDirectChildrenOnly))
        return;
    new DateBoxInput(window, pages);
}

} // namespace qv
