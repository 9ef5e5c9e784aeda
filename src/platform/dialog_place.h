#pragma once

class QDialog;
class QWidget;

// Where every box and dialog of the program stands, one rule for all of
// them: it belongs to the window that asks while that window is on screen,
// else to the active window, else (none is active, as right after another
// box has closed) to the topmost window of the program on screen that stays
// on top of the others, else to the main window while it is on screen; with
// none of these it stands alone. It stays on top of the other windows itself
// when its window does or any window of the program on screen does, so it is
// never hidden under a window it blocks.
namespace qv {

struct DialogPlace {
    QWidget* parent = nullptr;  // null: the dialog stands alone
    bool onTop = false;
};

// The place of a dialog asked for by Owner (null: no window asks); Dialog,
// when given, is the dialog itself, never its own place.
DialogPlace PlaceOfDialog(QWidget* Owner, QWidget* MainWindow, const QWidget* Dialog = nullptr);

// Puts a dialog not yet shown in its place, and brings its window forward
// when that is not the active one, since it may lie under others.
void PlaceDialog(QDialog& Dialog, QWidget* Owner, QWidget* MainWindow);

// Shows a dialog modally in its place (the main window the program's
// boxes know) and returns its result. While the program is unattended (its
// session ends) no dialog is shown: Rejected.
int RunDialog(QDialog& Dialog, QWidget* Owner = nullptr);

// Starts keeping the order in which the program's windows were last shown
// or activated, which tells the topmost window among those that stay on top.
void WatchWindowOrder();

} // namespace qv
