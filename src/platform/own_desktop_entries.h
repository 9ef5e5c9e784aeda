#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The one writer into the desktop's folders: the desktop, the applications
// menu and autostart. Those folders hold the user's own entries and other
// programs' too, so the program marks every entry it writes there and
// replaces only a file that carries its mark. A file without it keeps its
// name and its bytes; the entry takes the next free name ("name-2.desktop",
// "name-3.desktop", ...) and the writer says which.
namespace qv {

// The key the program puts in the "Desktop Entry" group of its entries.
inline const QString OwnEntryMarkKey = QStringLiteral("X-QuenVradik-Written");

// Whether the bytes of a desktop entry are the program's own: they carry
// the mark, or the key of the program's autostart entries (which named
// their program before the mark existed).
bool IsWrittenByThisProgram(const QByteArray& bytes);

// Whether the bytes are an entry of the program's own just as the program
// wrote it: the digest it wrote beside its mark matches the rest. An entry
// another program changed since (a shortcut the user edited, a key the
// desktop added) is not, nor one an earlier build wrote without a digest.
bool IsAsThisProgramWroteIt(const QByteArray& bytes);

// The bytes the writer puts in the file for `bytes`: with the program's mark
// and the digest of the whole.
QByteArray OwnDesktopEntryBytes(const QByteArray& bytes);

// The program an entry's Exec line starts (its first word, unquoted);
// empty when the entry has none.
QString DesktopEntryProgram(const QByteArray& bytes);

// Whether `path` is a file (not a link) that the program wrote itself.
bool IsOwnDesktopEntryFile(const QString& path);

enum class EntryReuse {
    ReplaceOwn,  // the program's own entry of that name is written again
    NewFile,     // every write is a new file (an entry the user adds)
};

// The file the entry `fileName` ("name.desktop") of `folder` goes to: of
// "name.desktop", "name-2.desktop", ... the first that holds an entry of the
// program's own (ReplaceOwn) and is not in `taken` (the files one command
// wrote already), else the first free name. With `program` (an absolute
// path), an entry without the mark whose Exec starts that program is the
// program's own too: an earlier build wrote it.
QString OwnDesktopEntryPath(const QString& folder, const QString& fileName, const QStringList& taken = {},
                            EntryReuse reuse = EntryReuse::ReplaceOwn, const QString& program = {});

// The program's own entry of that name in `folder`, "" when it has none:
// what reads and removes of the program's entry look at.
QString FindOwnDesktopEntry(const QString& folder, const QString& fileName);

struct DesktopEntryWrite {
    bool written = false;
    QString path;         // the file written (or that would have been)
    QString keptUserFile; // the file of the asked name that is not the program's, left as it was; "" when none
    bool newFile = false; // no entry was there before
};

// Writes `bytes`, with the program's mark added, as the entry `fileName` of
// `folder` at OwnDesktopEntryPath (the program of the bytes' Exec line
// names the earlier build's entries to write over). The folder must exist.
// The write goes through the net: an entry of the program's own that is
// not as the program wrote it (another program changed it, or an earlier
// build wrote it) is kept first, and the command's message says where; one
// another program changed is said to be so.
DesktopEntryWrite WriteOwnDesktopEntry(const QString& folder, const QString& fileName, const QByteArray& bytes,
                                       const QStringList& taken = {}, EntryReuse reuse = EntryReuse::ReplaceOwn);

// Removes the program's own entry at `path`; one that is not as the program
// wrote it is kept first, as a write keeps it. True when it was removed.
bool RemoveOwnDesktopEntry(const QString& path);

// The sentence that tells of a file left as it was and the name the entry
// took instead; "" when the entry has the name it asked for.
QString KeptUserEntryNote(const DesktopEntryWrite& write);

} // namespace qv
