#pragma once

#include <functional>

#include <QString>

class QWidget;
class QWindow;

namespace qv::test {

// What a modal dialog showed of where it stands, read while it was up.
struct SeenDialog {
    bool found = false;
    QString text;  // a message box's text
    QWidget* parent = nullptr;
    QWindow* transientParent = nullptr;
    bool onTop = false;
};

// Runs Open, which shows a modal dialog and waits for it; reads the dialog
// once it is up and closes it: a message box by its first button, any other
// dialog by rejecting it. No dialog comes: found stays false (and a modal
// window that is not one is closed, so nothing waits).
SeenDialog ReadShownDialog(const std::function<void()>& Open);

// Whether a dialog stands above a window of the program by the stacking a
// desktop keeps: above the windows it is transient for (its parent and
// theirs), above every window when it stays on top itself, and above a
// window that does not stay on top, being the last one mapped.
bool StandsAbove(const SeenDialog& Dialog, const QWidget& Window);

} // namespace qv::test
