#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// The copies a command keeps of the user's files it replaces: under
// "Backups/Replaced <date> <time>/" of the work folder, each at its place in
// the work folder, so a file the user made can always be got back.
namespace qv {

// The name of the folder of the copies a command run at `when` keeps, with a
// trailing '/'. The name gives `when` in the machine's local time (a time
// with an offset, such as the home's, is converted; a plain local time is
// taken as it is). A command never keeps into a folder that is there already:
// the second command of a second takes "... (2)" (see user_file_net.h).
QString ReplacedFilesFolder(const QString& workFolder, const QDateTime& when);

// Makes a folder `base` + "/" of its own: the first of `base`, `base` (2),
// `base` (3)... that is not there yet, made by this call (a folder that is
// there already is never used). Its path with a trailing '/'; empty when none
// could be made.
QString MakeFolderOfItsOwn(const QString& base);

enum class KeptCopy {
    NotNeeded,  // no file there, or it holds the new bytes already
    Kept,       // copied (or copied before, by the same command)
    Failed,     // could not be copied: the file must not be replaced
};

// Writes `lines` as the text file `target` below `workFolder`, first keeping
// the file there (KeepUserFileBeforeReplacing, in the folder of the command
// in force, or of one of its own made at `when`) when it holds other bytes.
// False, with the reason in *error, when the old file could not be kept (it
// is then left as it is) or the new one not written. *keptFolder is the
// folder of the copies when one was kept, else empty; a caller that asks for
// it names it in its message (the copy counts as told).
bool WriteTextKeepingReplaced(const QString& workFolder, const QDateTime& when, const QString& target,
                              const QStringList& lines, QString* keptFolder, QString* error);

// The sentence that says where the replaced files are kept.
QString ReplacedFilesNote(const QString& keptFolder);

} // namespace qv
