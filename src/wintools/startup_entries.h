#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The programs the desktop starts at logon: the XDG autostart entries of the
// user ($XDG_CONFIG_HOME/autostart) and of the system (each of
// $XDG_CONFIG_DIRS/autostart), and the user's enabled systemd user units.
// An entry of the user's folder hides the system's entry of the same file
// name, so a system entry is switched off for the user by a copy in the
// user's folder that says Hidden=true, as the autostart rules have it.
namespace qv {

struct StartupFolders {
    QString user;                // $XDG_CONFIG_HOME/autostart
    QStringList system;          // $XDG_CONFIG_DIRS/autostart, first wins
    QString userUnits;           // $XDG_CONFIG_HOME/systemd/user
};

StartupFolders DefaultStartupFolders();

struct StartupEntry {
    enum class Source { User, System, UserUnit };
    Source source = Source::User;
    QString id;        // the file name ("foo.desktop", "foo.service")
    QString name;      // Name=, or the id
    QString command;   // Exec=, or the unit's target for a unit
    QString filePath;  // the file the entry was read from
    bool enabled = true;
    bool overridesSystem = false;  // a user entry that hides a system one
};

// The entries: the user's first, then the system's not hidden by a user
// entry, then the user's units; each group by file name.
QList<StartupEntry> ListStartupEntries(const StartupFolders& folders);

// Switches an autostart entry on or off for the user: a user entry is
// changed in place; a system entry gets (or changes) its copy in the user's
// folder. Units are not changed here. False when the file could not be written.
bool SetStartupEntryEnabled(const StartupFolders& folders, const StartupEntry& entry, bool enabled);

// A new user autostart entry that starts `program` under `title`. Returns
// the file written, "" when it could not be.
QString AddProgramToAutostart(const QString& folder, const QString& program, const QString& title);

} // namespace qv
