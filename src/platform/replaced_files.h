#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// The copies a command keeps of the user's files it replaces: under
// "Backups/Replaced <date> <time>/" of the work folder, each at its place in
// the work folder, so a file the user made can always be got back.
namespace qv {

// The folder of the copies a command run at `when` keeps; with a trailing '/'.
QString ReplacedFilesFolder(const QString& workFolder, const QDateTime& when);

enum class KeptCopy {
    NotNeeded,  // no file there, or it holds the new bytes already
    Kept,       // copied (or copied before, by the same command)
    Failed,     // could not be copied: the file must not be replaced
};

// Keeps `target`, a file below `workFolder`, before it is replaced by
// `newBytes`. The first copy of a file in one folder is the user's: a later
// one of the same command leaves it.
KeptCopy KeepReplacedFile(const QString& workFolder, const QDateTime& when, const QString& target,
                          const QByteArray& newBytes);

// Writes `lines` as the text file `target` below `workFolder`, first keeping
// the file there (KeepReplacedFile) when it holds other bytes. False, with
// the reason in *error, when the old file could not be kept (it is then left
// as it is) or the new one not written; *keptFolder is the folder of the
// copy when one was kept, else empty.
bool WriteTextKeepingReplaced(const QString& workFolder, const QDateTime& when, const QString& target,
                              const QStringList& lines, QString* keptFolder, QString* error);

// The sentence that says where the replaced files are kept.
QString ReplacedFilesNote(const QString& keptFolder);

} // namespace qv
