#pragma once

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

// The description the shortcuts carry.
inline const QString ShortcutDescription = QStringLiteral("v1.02 Build 1 - 1st June 2015");

// Writes the menu entries (the program, "Restore Locations" and "Restore
// Factory Settings" with their arguments, the read-me and the online page
// when the work folder has them) and the desktop's entries (the program, and
// the read-me when `readMe`). Returns the files written.
QStringList WriteProgramShortcuts(const ShortcutFolders& folders, const QString& programPath,
                                  const QString& workFolder, bool readMe);

} // namespace qv
