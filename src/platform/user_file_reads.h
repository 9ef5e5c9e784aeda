#pragma once

#include <QByteArray>
#include <QString>

// What the program last read or wrote of each file, so that a write over a
// file another program has changed since keeps that file first: the program
// writes what it read (a table, a diary year) over whatever the file holds
// now, and the other program's change would be gone. The text readers note
// what they read, the net what it writes (see user_file_net.h).
namespace qv {

// The file a path names, as a write replaces it (resolved without regard to
// case, a link followed), absolute and clean: the one name of a file for the
// net's marks, copies and notes.
QString UserFileKey(const QString& path);

// Notes `bytes` as what the program holds of the file `path` (it read them,
// or wrote them).
void NoteUserFileBytes(const QString& path, const QByteArray& bytes);

// Notes `bytes` as what a window showed of `path`: what the next write is
// compared with. The path's kind (a link or not, and to what) stays as noted
// when the window read the file.
void NoteUserFileBytesShown(const QString& path, const QByteArray& bytes);

// Before the net writes `newBytes` over `path`: when the file holds bytes
// other than the program last read or wrote of it (and other than
// `newBytes`), another program has changed it since. It is then marked
// (MarkUserFileDamaged), so the write keeps it first, and true is returned.
bool MarkUserFileIfChangedSinceRead(const QString& path, const QByteArray& newBytes);

// `path` was changed by another program, as a stamp of its own tells (not a
// read): the next write keeps it first and says so, as for a change since
// its read.
void NoteChangedByAnotherProgram(const QString& path);

// The write of `path` kept the file, changed by another program since its
// read, as `copy` (or found a copy that holds it as it was): the message that
// says where the copies are says so too.
void NoteKeptAsChangedSinceRead(const QString& path, const QString& copy);

// The sentences, after an empty line, that name the files kept because
// another program had changed them since they were read: that change is not
// in the file now (in the address book, the diary...), and which copy holds
// it. Empty when there are none. Taking them forgets them.
QString TakeChangedSinceReadNote();

// Forgets every file's bytes and every such file (a new start, a test).
void ForgetUserFileReads();

} // namespace qv
