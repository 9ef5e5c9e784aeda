#pragma once

// The whole window as a user meets it: the main window started on a copy of
// the work folder (the first start and a later one) and walked page by page
// and through every view mode that changes what a page shows. The checks of
// whole_window_*_test.cpp look at each of these scenes.
#include <functional>
#include <memory>
#include <string_view>

#include <QDateTime>
#include <QWidget>

#include "support/startup_fixture.h"

namespace qv::test {

// A faults another branch fixes: the control's object name, the check that
// finds it and why. The checks skip exactly these and report them as
// pending, so a fix that lands makes its line stale (and the check says so).
struct PendingFix {
    std::string_view control;
    std::string_view check;  // "reachable", "shown", "readable", "fits", "wired"
    std::string_view reason;
};

// True when `control` failing `check` is one of the known faults fixed on
// another branch; marks the entry as met.
bool IsPendingFix(const QString& control, std::string_view check);
// The entries of `check` no scene met: a fixed fault whose line is stale.
QStringList UnmetPendingFixes(std::string_view check);

// One thing the user sees: a page in one of its view modes, or a window of
// its own (a calculator). `root` is the page or that window.
struct Scene {
    QString where;
    QWidget* root = nullptr;
};

enum class StartKind { First, Later };

// The start of one whole-window test: the work folder copied with the
// program started `timesUsed` times before, on a day of a diary year so the
// Calendar page's diary views show.
class WholeWindowFixture : public StartupFixture {
protected:
    void SetUp() override {}
    // Starts the window as the first start or a later one; false on failure.
    bool startWindow(StartKind kind);
    // The first start, then the next start on the same work folder: `visit`
    // sees every scene of each (WalkScenes).
    void walkBothStarts(const std::function<void(const QString& start, const Scene&)>& visit);

    std::unique_ptr<TForm1> form;
};

// Calls `visit` for every page in every view mode, then for the calculator
// windows of the Convert page; the window is shown. Leaves each page in its
// first view again.
void WalkScenes(TForm1& form, const std::function<void(const Scene&)>& visit);

// Every control below `root` that the user sees (shown, not a window of its
// own, not a part of a compound control such as a spin box's edit or a
// list's viewport), in creation order per parent.
QList<QWidget*> ShownControls(QWidget& root);

// Whether `widget` is a control the user works with: buttons, edits, combos,
// spin boxes, lists, sliders, and labels and shapes with a handler named for
// them (a click, press or double click) by their own window's class, or by
// any class for the main window's pages.
bool IsInteractive(const QWidget& widget);

// The part of `control` its ancestors leave visible, in window coordinates.
QRect VisiblePartOf(QWidget& control);

// "Class ObjectName "text"", for failure lines.
QString DescribeControl(const QWidget& widget);

// The handlers the sources declare for controls: "Name" + Click, MouseDown,
// DblClick, MouseUp; the control's object name and the event.
struct NamedHandler {
    QString control;
    QString event;  // "Click", "MouseDown", "DblClick", "MouseUp"
    QString declaredIn;
    QString owner;  // the class that declares it, as the header opens it
};
const QList<NamedHandler>& DeclaredHandlers();
// Whether the handler ("Shape78MouseDown") is one that no control calls on
// purpose (a page link no control triggers, a twin bound to nothing).
bool CalledByNoControl(const QString& handler);

// WCAG contrast ratio of two colours (1 .. 21).
double ContrastRatio(QRgb a, QRgb b);

} // namespace qv::test
