#pragma once

#include <optional>

#include <QString>
#include <QStringList>

// Finding the desktop's programs: the freedesktop application entries of the
// user and the system ($XDG_DATA_HOME/applications, then each of
// $XDG_DATA_DIRS/applications) and the programs on $PATH. Everything is
// looked up at the moment of asking, so a program installed while this one
// runs is found at the next click.
namespace qv {

// A program with its arguments, ready for a start without a shell.
struct ProgramStart {
    QString program;  // full path
    QStringList arguments;
    QString source;   // the desktop entry it came from, or empty
};

class ApplicationFinder {
public:
    // The folders from the environment; the running program is this one.
    ApplicationFinder();
    // `ownProgram`: the program file whose entries are never taken for
    // another program (the program's own entries are known by their names
    // as well).
    ApplicationFinder(QStringList applicationFolders, QStringList pathFolders, QString ownProgram = {});

    // The program of the first installed entry among the ids (file names
    // such as "org.gnome.Calculator.desktop"), then of the first entry whose
    // categories hold `category` (when given). This program's own entries
    // are never among them.
    std::optional<ProgramStart> fromDesktopEntries(const QStringList& ids, const QString& category) const;
    // A program found on the search path ("" when none).
    QString findProgram(const QString& name) const;

    const QStringList& applicationFolders() const { return applicationFolders_; }

private:
    std::optional<ProgramStart> startOf(const QString& entryPath) const;
    QStringList applicationFolders_;
    QStringList pathFolders_;
    QString ownProgram_;
};

// $XDG_DATA_HOME (or ~/.local/share) and $XDG_DATA_DIRS (or
// /usr/local/share:/usr/share), each with "/applications".
QStringList XdgApplicationFolders();

} // namespace qv
