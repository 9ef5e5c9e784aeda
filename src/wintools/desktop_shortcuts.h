#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The program's shortcuts on this system: desktop entries in the user's
// applications menu ($XDG_DATA_HOME/applications) and on the desktop (the
// XDG desktop folder, only when it exists).
namespace qv {

struct ShortcutFolders {
    QString applications;
    QString desktop;  // "" or a missing folder: no desktop shortcuts
};

// The user's folders from the environment and ~/.config/user-dirs.dirs.
ShortcutFolders UserShortcutFolders();

// The file names of the program's own entries begin so.
inline const QString OwnEntryPrefix = QStringLiteral("quen-vradik-2015");

// Whether an application entry is one of this program's own: one the
// shortcut writer named, or one that starts `ownProgram` (when given). The
// program is never the desktop's calendar or address book.
bool IsOwnDesktopEntry(const QString& entryFileName, const QString& entryProgram, const QString& ownProgram);

// The description the shortcuts carry.
inline const QString ShortcutDescription = QStringLiteral("v1.02 Build 1 - 1st June 2015");

// Writes the menu entries (the program, "Restore Locations" and "Restore
// Factory Settings" with their arguments, the read-me and the online page
// when the work folder has them) and the desktop's entries (the program, and
// the read-me when `readMe`). Returns the files written. A file of an
// entry's name that the program did not write is left as it was and the
// entry takes a free name: `notes`, when given, gets the sentences that say so.
QStringList WriteProgramShortcuts(const ShortcutFolders& folders, const QString& programPath,
                                  const QString& workFolder, bool readMe, QString* notes = nullptr);

class ApplicationFinder;

// The tools the diary Save button's right click puts on the desktop: the
// device, disk and defragmentation tools, each found as the tools launcher
// finds the program of its menu item ("" for a tool with no counterpart).
struct SystemToolShortcut {
    QString item;
    QString title;
};
const QList<SystemToolShortcut>& SystemToolShortcuts();

struct SystemToolShortcutsResult {
    QStringList written;  // the shortcut files written
    QString message;      // "" when every tool has its shortcut
};

// Writes a desktop shortcut (into the desktop folder, when it exists) for
// each tool whose program is installed, named after that program's file (a
// free name when a file of the user's or another tool's shortcut has it);
// the one message names each tool that has no counterpart here or is not
// installed, and each shortcut that took another name.
SystemToolShortcutsResult WriteSystemToolShortcuts(const QString& desktopFolder, const ApplicationFinder& finder);

} // namespace qv
