#pragma once

#include <functional>
#include <optional>

#include <QDialog>

#include "wintools/startup_entries.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The AutoRun editor: the programs the desktop starts at logon, with a check
// box each. Unchecking a user or system autostart entry and saving switches
// it off for this user (checking it again switches it back on); the user's
// systemd units are shown as they are. Two buttons add a program to the
// user's or the system's autostart folder.
class TNewAutoRunForm : public QDialog {
    Q_OBJECT
public:
    explicit TNewAutoRunForm(const qv::StartupFolders& Folders, QWidget* parent = nullptr);

    QTreeWidget* ListView1 = nullptr;
    QLabel* Label1 = nullptr;  // the status line
    QPushButton* Button5 = nullptr;  // "Add File to Current User Startup"
    QPushButton* Button4 = nullptr;  // "Add File to All Users Startup"
    QPushButton* Button6 = nullptr;  // "Save Registry Entries"

    // The entries listed, row by row.
    QList<qv::StartupEntry> AutoRunEntries;
    int AutoRunSelectedIndex = 0;  // row + 1 of the last row pressed

    // The program and title choosers (dialogs; a test sets its own).
    std::function<QString()> ChooseProgram;
    std::function<std::optional<QString>()> AskTitle;

    void FormCreate();
    void ListView1MouseDown(QTreeWidgetItem* Item);
    void ListView1DblClick();
    void Button6Click();
    void Button4Click();
    void Button5Click();

private:
    void addToAutostart(const QString& Folder, const QString& Done);
    qv::StartupFolders folders_;
};
