#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Reading and writing the program's text files. Files are read as UTF-8; any
// byte sequence that is not valid UTF-8 is taken as Windows-1252, so files
// written by the original Windows program read correctly. Line ends may be
// CRLF, LF or a lone CR. Files are written as UTF-8 with CRLF line ends through a
// temporary file that replaces the old one only when complete, so a crash or
// a full disk never leaves half a file behind.
namespace qv {

// Bytes to text: UTF-8 where valid, Windows-1252 for every other byte; a
// leading UTF-8 byte-order mark is dropped.
QString decodeText(const QByteArray& bytes);

// Bytes that are Windows-1252 whatever they hold (the fixed-size text fields
// of the program's binary records).
QString decodeWindows1252(const char* bytes, qsizetype size);

// Text to lines: splits at CRLF, LF or a lone CR (one line end each). A
// final line end does not add an empty line.
QStringList splitLines(const QString& text);

// The lines of a file; a missing or unreadable file gives no lines (reads
// never fail). The path is resolved as resolvePath() does.
QStringList readTextLines(const QString& path);

// Whether the file could be read; the lines go to `lines`.
bool readTextLines(const QString& path, QStringList& lines);

// Lines to bytes: UTF-8, each line followed by CRLF; a CR or LF inside a
// line is written as a blank, so the lines read back as written.
QByteArray encodeLines(const QStringList& lines);

// Writes the lines (UTF-8, CRLF) through a temporary file and a rename
// (as writeFileAtomically: a file that holds them already stays as it is).
// Returns false, with a reason in *error when given, when the file could not
// be written; the old file is then left as it was.
[[nodiscard]] bool writeTextLines(const QString& path, const QStringList& lines,
                                  QString* error = nullptr);

// The file a write of `path` replaces: the path resolved (resolvePath) and,
// when it names a link, the file the link points at (the link stays).
QString fileReplacedByWrite(const QString& path);

// Writes bytes through a temporary file and a rename (the one way this
// program replaces a file). A file that already holds exactly these bytes
// is left as it is and counts as written; *unchanged, when given, says so.
[[nodiscard]] bool writeFileAtomically(const QString& path, const QByteArray& bytes,
                                       QString* error = nullptr, bool* unchanged = nullptr);

// Copies a file as writeFileAtomically writes one; false when the source
// could not be read or the target not written (the target then as it was).
[[nodiscard]] bool copyFileAtomically(const QString& source, const QString& target, QString* error = nullptr);

// The words for a failed write's errno: "The disk is full" for a disk, quota
// or file size that is full, else the system's own.
QString fileWriteErrorText(int errnum);

// Why a file cannot be written in `folder`, found by writing (and removing) a
// small file there: fileWriteErrorText's words; empty when it can be.
QString folderWriteProblem(const QString& folder);

// Called with the file's path each time writeFileAtomically has put a file
// in place (none by default). A test stops a command of several writes there
// to see the folder that an interruption between two of them leaves.
using FileWrittenHook = void (*)(const QString& path);
void setFileWrittenHook(FileWrittenHook hook);

// The marker in the name of the temporary file the replacement writes
// through: the file's name, the marker and six letters or digits
// ("DI600.INI.qv-partial-KlN3la"). Nothing but that writer makes such a name.
inline constexpr char kInterruptedWriteMarker[] = ".qv-partial-";
// The name pattern of that temporary file for QTemporaryFile.
QString interruptedWriteTemplate(const QString& target);

// Whether `fileName` is such a temporary file, left behind when a
// replacement was interrupted (a crash, a kill, a power cut).
bool isInterruptedWrite(const QString& fileName);

// Removes every such file from `folder` and its sub-folders (links to
// folders are not followed); the number removed.
int removeInterruptedWrites(const QString& folder);

} // namespace qv
