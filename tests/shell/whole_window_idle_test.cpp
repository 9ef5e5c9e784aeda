// The window at idle: on every page a heartbeat within the minute repaints
// only what shows a changed text (the clocks with seconds) and what lies
// under it; a text set again with the same value repaints nothing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QSet>

#include "locations/analog_clock.h"
#include "shell/main_window.h"
#include "shell/pages.h"
#include "whole_window.h"

using namespace qv;
using namespace qv::test;

namespace {

// Keeps the widgets that receive a paint event.
class PaintedWidgets : public QObject {
public:
    QSet<QWidget*> painted;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            painted.insert(static_cast<QWidget*>(watched));
        return QObject::eventFilter(watched, event);
    }
};

// What each text-showing control below `root` shows.
QHash<QWidget*, QString> ShownTexts(QWidget& root)
{
    QHash<QWidget*, QString> texts;
    for (QWidget* w : root.findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(w))
            texts.insert(w, label->text() + QString::number(label->pixmap().cacheKey()));
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            texts.insert(w, edit->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts.insert(w, button->text());
    }
    return texts;
}

void Settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

class WholeWindowIdle : public WholeWindowFixture {};

} // namespace

TEST_F(WholeWindowIdle, ATickWithinTheMinuteRepaintsOnlyWhatChanged)
{
    ASSERT_TRUE(startWindow(StartKind::Later));
    QStringList faults;
    for (int page = 0; page < PageCount; ++page) {
        form->PageControl1->setCurrentIndex(page);
        Settle();
        const QString where = form->PageControl1->tabText(page);
        // A tick at second 10 brings the page up to date, then one at 11.
        platform.clock.set(QDateTime(QDate(2019, 3, 5), QTime(9, 31, 10)));
        form->Timer1Timer(form.get());
        Settle();
        const QHash<QWidget*, QString> before = ShownTexts(*form);

        PaintedWidgets paints;
        QApplication::instance()->installEventFilter(&paints);
        platform.clock.advanceSeconds(1);
        form->Timer1Timer(form.get());
        for (TTirnaxAnalogClock* clock : form->findChildren<TTirnaxAnalogClock*>())
            clock->TimerStep();
        Settle();
        QApplication::instance()->removeEventFilter(&paints);

        // What changed: a control showing another text, or a clock.
        QList<QWidget*> changed;
        const QHash<QWidget*, QString> after = ShownTexts(*form);
        for (auto it = after.begin(); it != after.end(); ++it)
            if (before.value(it.key()) != it.value())
                changed << it.key();
        for (TTirnaxAnalogClock* clock : form->findChildren<TTirnaxAnalogClock*>())
            changed << clock;
        // A changed control repaints what lies under it too: its parents
        // and the controls it overlaps.
        const auto area = [this](QWidget* w) { return QRect(w->mapTo(form.get(), QPoint()), w->size()); };
        for (QWidget* w : paints.painted) {
            const bool underChange = std::any_of(changed.begin(), changed.end(), [&](QWidget* c) {
                return c == w || w->isAncestorOf(c) || area(w).intersects(area(c));
            });
            if (!underChange)
                faults << QStringLiteral("%1: %2 repainted with nothing changed").arg(where, DescribeControl(*w));
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
