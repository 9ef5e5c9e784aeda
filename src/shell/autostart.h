#pragma once

#include <optional>

#include <QString>

// Starting the program with the desktop session. The program keeps the
// value "Quen Vradik 2001" under the Run key (every logon) and the RunOnce
// key (the next logon only); on Linux each is an XDG autostart entry, a
// .desktop file in $XDG_CONFIG_HOME/autostart (~/.config/autostart when
// unset). An empty Run value, which keeps the entry but starts nothing, is an
// entry marked Hidden, which the desktop treats as switched off.
namespace qv {

// LogonTask stands for the scheduled task "Quen Vradik 2015" that starts the
// program at every logon, made from the Help page: an entry of its own.
enum class AutostartKind { Run, RunOnce, LogonTask };

// The argument the run-once entry starts the program with; the program
// removes that entry when it sees it, as the system did with RunOnce values.
inline constexpr const char* RunOnceArgument = "--autostart-once";

class AutostartEntries {
public:
    explicit AutostartEntries(const QString& folder = defaultFolder());
    static QString defaultFolder();

    // The entry's file: the program's own entry of that kind, or the name
    // a write takes (a file of the user's of that name keeps it, and the
    // entry takes the next free one).
    QString filePath(AutostartKind kind) const;

    // Writes the entry that starts `programPath` (an empty path writes the
    // switched-off entry). False when it could not be written.
    bool write(AutostartKind kind, const QString& programPath);
    // The program the entry starts ("" for a switched-off entry: the
    // program's own, or one the desktop's start-up settings switched off),
    // or nothing when there is no entry.
    std::optional<QString> read(AutostartKind kind) const;
    // Whether the entry is there and switched off. The desktop's switch
    // (Hidden, or X-GNOME-Autostart-enabled=false) is the user's choice:
    // the option shows it, and no save of the settings undoes it.
    bool switchedOff(AutostartKind kind) const;
    // True when an entry existed and was removed; a file of that name the
    // program did not write is never removed, and the program's own entry
    // another program changed is kept first.
    bool remove(AutostartKind kind);

private:
    static QString fileName(AutostartKind kind);
    QString folder_;
};

// The Exec value of a desktop entry for a program and its arguments, quoted
// by the desktop-entry rules.
QString DesktopExecLine(const QString& program, const QStringList& arguments);

} // namespace qv
