#include "shell/date_box_input.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMouseEvent>

namespace qv {

namespace {

class DateBoxInput : public QObject {
public:
    explicit DateBoxInput(QWidget& window) : QObject(&window)
    {
        setObjectName(QStringLiteral("DateBoxInput"));
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            selectClickedPart(watched, *static_cast<QMouseEvent*>(event));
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
};

} // namespace

void InstallDateBoxInput(QWidget& window)
{
    if (!qApp || window.findChild<QObject*>(QStringLiteral("DateBoxInput"), Qt::FindDirectChildrenOnly))
        return;
    new DateBoxInput(window);
}

} // namespace qv
