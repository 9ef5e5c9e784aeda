#pragma once

// Work done for a control when it is shown rather than at the start: a
// picture read for a page the first window does not show.

#include <functional>
#include <utility>

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace qv {

class ShowFilter : public QObject {
public:
    using Handler = std::function<void()>;

    ShowFilter(QWidget* watched, Handler shown) : QObject(watched), shown_(std::move(shown))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            shown_();
        return QObject::eventFilter(watched, event);
    }

private:
    Handler shown_;
};

// Runs `shown` each time the control is shown (it, or the page it lies on,
// comes on screen), and at once when it is on screen already.
inline void OnShow(QWidget* control, const std::function<void()>& shown)
{
    new ShowFilter(control, shown);
    if (control->isVisible())
        shown();
}

} // namespace qv
