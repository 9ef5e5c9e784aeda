#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "platform/replaced_files.h"

// The one way the user's files are written, and the net under it: the first
// write over a file whose read found something it could not place, had to
// change or left out first keeps the file as it was, byte for byte, in a
// folder of Backups made for that command alone, and the user is told where.
//
// Readers mark such a file (MarkUserFileDamaged); the noted replaced values
// and the settings reader's replaced values mark theirs by themselves. A
// file's first write after its mark keeps it, then the mark goes: later
// writes need no copy. A write of a file that is not marked costs one set
// look-up and no read, besides the one that tells another program's change:
// a file another program has changed since the program read or wrote it is
// kept first too (user_file_reads.h), and the message that says where the
// copies are says so.
//
// A command is what the program does for one request of the user (a click,
// a menu choice, the start). Its copies go into one folder of its own,
// "Backups/Replaced <date> <time>" with " (2)", " (3)"... when a folder of
// that name is there already (two commands in one second of the clock), so
// a command never keeps into another's folder. A UserFileCommand marks out a
// command; without one, a command lasts until the program's event loop runs
// again (or, with no event loop, one write).
//
// Who tells the user: a command whose message names where its copies are
// takes the note (TakeKeptFilesNote, UserFileCommand::takeNote) into that
// message. A command that ends with copies no message named says where they
// are in one information box of its own, so no copy is ever made silently.
namespace qv {

// Whether the lines of `bytes` written back (encodeLines) give these bytes
// again: UTF-8 throughout, no byte-order mark, every line ended by CRLF.
// readTextLines marks a file whose bytes would not, or that has a line
// longer than the kRecordFieldLength characters a record's field keeps
// (a save would cut it): its next write keeps it first.
bool writesBackAsRead(const QByteArray& bytes);
inline constexpr qsizetype kRecordFieldLength = 255;
// readTextLines for a file whose long lines are its own (a settings value,
// an On This Day text: a save never cuts them): only lines that would not be
// written back as read mark it. *bytes, when given, gets the bytes read.
bool readLinesOfAnyLength(const QString& path, QStringList& lines, QByteArray* bytes = nullptr);

// Says that the read of `path` found something it could not place, had to
// change or left out: its next write keeps it first. The path is resolved as
// the program resolves every path (letter case, links). A file the command
// in force has kept already is not marked: its copy is the user's file.
//
// A reader that leaves damage in the file on purpose (bytes at the end that
// make no whole record, a record kept as read) names it: once a kept copy
// holds that damage and the user was told, a later read of the same damage
// does not mark the file again, so it costs one copy, not one a session
// (see kept_copies.h). A marked file whose very bytes a kept copy holds is
// not kept again: the command's message names that copy.
void MarkUserFileDamaged(const QString& path, const QByteArray& damageLeftInFile = {});
// Whether `path` is marked and not yet kept.
bool IsUserFileMarked(const QString& path);
// Forgets every mark (a new start on another work folder, a test).
void ClearUserFileMarks();

// The result of one write through the net.
struct UserFileWrite {
    bool Written = false;
    QString Error;       // why not, when not written
    QString KeptFolder;  // the command's folder when this write kept the file there, else empty
    bool Unchanged = false;   // the file held these bytes already and was left as it was
    bool KeepFailed = false;  // a marked file could not be kept first, so it was not written
};

// Writes `bytes` as the user file `path` (through a temporary file and a
// rename, as writeFileAtomically), keeping the file first when it is marked.
// A marked file that could not be kept is not written, and the error says so.
UserFileWrite WriteUserFile(const QString& path, const QByteArray& bytes);
// The same for text lines (UTF-8, CRLF, as writeTextLines).
UserFileWrite WriteUserFileLines(const QString& path, const QStringList& lines);
// The two as the low-level writers' bool and error text.
[[nodiscard]] bool WriteUserFile(const QString& path, const QByteArray& bytes, QString* error);
[[nodiscard]] bool WriteUserFileLines(const QString& path, const QStringList& lines, QString* error);
// Copies `source` over the user file `target` through the net.
[[nodiscard]] bool CopyUserFile(const QString& source, const QString& target, QString* error = nullptr);

// Keeps the user file `target`, before the current command replaces it by
// `newBytes` with other bytes, in the command's folder (a restore, an import
// over a file that is there). The first copy of a file in a command is the
// user's: a later one of the same command leaves it.
KeptCopy KeepUserFileBeforeReplacing(const QString& target, const QByteArray& newBytes);

// The sentence for the end of the current command's message, after an empty
// line, that says where its kept copies are (and the copies kept before that
// hold a file it did not keep again); empty when there are none or they were
// told. Taking it counts them as told.
QString TakeKeptFilesNote();
// The folder the current command keeps into; empty when it has kept nothing.
QString CurrentKeptFolder();

// A command of the program: every copy kept while it lives goes into one
// folder, made for it at its first copy. Commands nest: an inner one is part
// of the outer. At its end, copies no message named are told in one box.
class UserFileCommand {
public:
    // `workFolder`: the folder whose Backups get the copies (the work folder
    // when empty); `when`: the time in the folder's name (now when invalid).
    explicit UserFileCommand(const QString& workFolder = {}, const QDateTime& when = {});
    ~UserFileCommand();
    UserFileCommand(const UserFileCommand&) = delete;
    UserFileCommand& operator=(const UserFileCommand&) = delete;

    // The folder of the copies (with a trailing '/'); empty until one is kept.
    QString keptFolder() const;
    // The work-folder paths of the files kept, relative, '/' separated.
    QStringList keptFiles() const;
    // As TakeKeptFilesNote.
    QString takeNote();
};

// Ends the command that runs without a UserFileCommand (as the event loop
// does); its copies no message named are told. For a caller that runs
// several commands without an event loop between them (a test, a script).
void EndImplicitUserFileCommand();

// The program ends (Exit, a signal, the session's end) while a command is in
// force, whose end the event loop will not reach: the copies no message
// named are written to the error log, and with the main window still on
// screen and someone there to answer (Exit) told in a box as well.
void TellKeptFilesAtProgramEnd();

// Text the user typed that its file could not take as the program ends (a
// read-only file, a full disk) would be in no file: it is kept as the lines
// of a file `name` of its own, in a folder "Backups/Unsaved <date> <time>"
// of the work folder made for it. The sentence for the end's message that
// says where (or, when that file could not be written either, the text
// itself); the error log gets it too.
QString KeepUnsavedText(const QString& name, const QStringList& lines);

// The text of the box that tells of copies no message named.
QString KeptFilesMessage(const QString& keptFolder, const QStringList& files);

} // namespace qv
