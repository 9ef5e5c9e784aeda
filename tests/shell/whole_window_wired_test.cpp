// Every handler named for a control is connected: the sources call or
// connect each declared Click, MouseDown, DblClick, MouseUp and MouseMove
// handler somewhere besides its own definition, and the buttons of the
// walked window that such a handler names have a receiver for their press
// that runs it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include "shell/app_state.h"
#include "whole_window.h"

using namespace qv::test;

namespace {

// All sources of the program, read once.
const QStringList& ProgramSources()
{
    static const QStringList sources = [] {
        QStringList texts;
        QDirIterator files(QStringLiteral(QV_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly | QIODevice::Text))
                texts << QString::fromUtf8(file.readAll());
        }
        return texts;
    }();
    return sources;
}

// The uses of `name` that are neither its declaration nor its definition.
int UsesOf(const QString& name)
{
    const QRegularExpression any(QStringLiteral("\\b%1\\b").arg(name));
    const QRegularExpression own(QStringLiteral("\\bvoid\\s+(\\w+::)?%1\\s*\\(").arg(name));
    int uses = 0;
    for (const QString& text : ProgramSources()) {
        for (auto m = any.globalMatch(text); m.hasNext(); m.next())
            ++uses;
        for (auto m = own.globalMatch(text); m.hasNext(); m.next())
            --uses;
    }
    return uses;
}

// The receivers of a button's signals (QObject keeps the count protected).
struct SignalReceivers : QObject {
    static int of(const QObject& object, const char* signal)
    {
        return (object.*(&SignalReceivers::receivers))(signal);
    }
};

TEST(WholeWindowWired, EveryHandlerNamedForAControlIsCalledFromSomewhere)
{
    QStringList faults;
    for (const NamedHandler& handler : DeclaredHandlers()) {
        const QString name = handler.control + handler.event;
        // A pending line is met only by a handler that is still unused, so
        // the line of a handler wired since goes stale.
        if (CalledByNoControl(name) || UsesOf(name) > 0 || IsPendingFix(handler.control, "wired"))
            continue;
        faults << QStringLiteral("%1 (%2) is called from nowhere").arg(name, handler.declaredIn);
    }
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_TRUE(UnmetPendingFixes("wired").isEmpty())
        << "fixed, remove from the pending list: " << UnmetPendingFixes("wired").join(u' ').toStdString();
}

class WholeWindowWiredButtons : public WholeWindowFixture {};

TEST_F(WholeWindowWiredButtons, EveryButtonAHandlerIsNamedForTakesItsClick)
{
    // The main window's own handlers: another window's Button1Click is not
    // for the Help tab's Button1.
    QSet<QString> clickHandlers;
    for (const NamedHandler& handler : DeclaredHandlers())
        if ((handler.event == QLatin1String("Click") || handler.event == QLatin1String("MouseDown")) &&
            (handler.declaredIn.endsWith(QLatin1String("shell/main_window.h")) ||
             handler.declaredIn.endsWith(QLatin1String("online/online_services.h"))))
            clickHandlers.insert(handler.control);
    QStringList faults;
    walkBothStarts([&](const QString& start, const Scene& scene) {
        for (QWidget* control : ShownControls(*scene.root)) {
            auto* button = qobject_cast<QAbstractButton*>(control);
            if (!button || !clickHandlers.contains(button->objectName()) || scene.root->window() != form.get())
                continue;
            const int receivers = SignalReceivers::of(*button, SIGNAL(clicked(bool))) +
                                  SignalReceivers::of(*button, SIGNAL(clicked())) +
                                  SignalReceivers::of(*button, SIGNAL(pressed())) +
                                  SignalReceivers::of(*button, SIGNAL(released())) +
                                  SignalReceivers::of(*button, SIGNAL(toggled(bool)));
            bool filtered = false;
            for (const QObject* child : button->children())
                filtered = filtered || (!child->isWidgetType() && child->metaObject() == &QObject::staticMetaObject);
            if (receivers == 0 && !filtered && !IsPendingFix(button->objectName(), "wired"))
                faults << QStringLiteral("%1, %2: %3 runs no handler").arg(start, scene.where, DescribeControl(*button));
        }
    });
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

} // namespace

namespace {

// Labels and strips whose handlers the sources connect by an event filter:
// the event sent to the control, the handler's effect seen.
class WholeWindowWiredLabels : public WholeWindowFixture {};

void SendPress(QWidget* control)
{
    const QPointF at(control->width() / 2.0, control->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, control->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(control, &press);
}

void SendMove(QWidget* control)
{
    const QPointF at(control->width() / 2.0, control->height() / 2.0);
    QMouseEvent move(QEvent::MouseMove, at, control->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control, &move);
}

TEST_F(WholeWindowWiredLabels, EachEventReachesItsHandler)
{
    ASSERT_TRUE(startWindow(StartKind::Later));
    TForm1& window = *form;
    WalkScenes(window, [](const Scene&) {});  // every page made
    const auto named = [&](const char* name) { return window.findChild<QWidget*>(QLatin1String(name)); };
    const struct {
        const char* control;
        std::function<void(QWidget*)> send;
        std::function<bool()> handled;
    } rows[] = {
        {"Label492_2010", SendPress,
         [before = qv::State().Options.RealTimeAstronomy] { return qv::State().Options.RealTimeAstronomy != before; }},
        {"Label369", SendMove, [&] { return window.Label369->font().underline(); }},
        {"Shape31", SendMove, [&] { return !window.Label369->font().underline(); }},
        // The next phase line: the coming new, full and blue moons.
        {"RXAstroLabel22", SendPress,
         [&] { return platform.messages.texts().join(u' ').contains(QLatin1String("Next Full Moon: ")); }},
        // The rates banner's currency button: the base-currency menu.
        {"Image9", SendPress, [&] {
             auto* menu = window.findChild<QMenu*>(QStringLiteral("PopupMenu6"));
             const bool shown = menu && menu->isVisible();
             if (menu)
                 menu->hide();
             return shown;
         }},
    };
    for (const auto& row : rows) {
        QWidget* control = named(row.control);
        ASSERT_NE(control, nullptr) << row.control;
        row.send(control);
        QApplication::processEvents();
        EXPECT_TRUE(row.handled()) << row.control;
    }
}

} // namespace
