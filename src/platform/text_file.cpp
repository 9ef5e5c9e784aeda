#include "platform/text_file.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDirIterator>
#include <QTemporaryFile>

#include <unistd.h>

#include "platform/paths.h"
#include "platform/user_file_net.h"
#include "platform/user_file_reads.h"

namespace qv {
namespace {

std::atomic<FileWrittenHook> fileWrittenHook{nullptr};

// Windows-1252 in 0x80..0x9F; the five unassigned bytes map to the C1 control
// of the same value, as Windows itself does.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t cp1252(unsigned char b)
{
    return (b >= 0x80 && b < 0xA0) ? kCp1252High[b - 0x80] : char16_t(b);
}

// Length of the valid UTF-8 sequence at p (at most n bytes available), or 0.
int utf8SequenceLength(const unsigned char* p, qsizetype n, char32_t& cp)
{
    const unsigned char b = p[0];
    int len;
    char32_t min;
    if (b < 0x80) { cp = b; return 1; }
    if ((b & 0xE0) == 0xC0) { len = 2; cp = b & 0x1F; min = 0x80; }
    else if ((b & 0xF0) == 0xE0) { len = 3; cp = b & 0x0F; min = 0x800; }
    else if ((b & 0xF8) == 0xF0) { len = 4; cp = b & 0x07; min = 0x10000; }
    else return 0;
    if (n < len)
        return 0;
    for (int i = 1; i < len; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

// Writes every byte to `fd`; 0, or the errno of the write that failed.
int writeAllBytes(int fd, const QByteArray& bytes)
{
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, std::size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return ENOSPC;
        at += n;
        left -= n;
    }
    return 0;
}

} // namespace

QString fileWriteErrorText(int errnum)
{
    // A file size limit is where a full disk is simulated, and a full quota
    // is the user's disk being full.
    if (errnum == ENOSPC || errnum == EDQUOT || errnum == EFBIG)
        return QStringLiteral("The disk is full");
    return QString::fromLocal8Bit(std::strerror(errnum));
}

QString folderWriteProblem(const QString& folder)
{
    QTemporaryFile probe(folder + QStringLiteral("/.qv-probe-XXXXXX"));
    if (!probe.open())
        return probe.errorString();
    // More than a lock file or a small setting holds, so a disk that takes
    // no more says so.
    const int failed = writeAllBytes(probe.handle(), QByteArray(4096, ' '));
    return failed != 0 ? fileWriteErrorText(failed) : QString();
}

QString decodeText(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    qsizetype n = bytes.size();
    if (n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) {
        p += 3;
        n -= 3;
    }
    QString out;
    out.reserve(n);
    qsizetype i = 0;
    while (i < n) {
        if (p[i] < 0x80) {
            out.append(QChar(p[i]));
            ++i;
            continue;
        }
        char32_t cp = 0;
        const int len = utf8SequenceLength(p + i, n - i, cp);
        if (len == 0) {
            out.append(QChar(cp1252(p[i])));
            ++i;
        } else {
            if (cp >= 0x10000) {
                out.append(QChar(QChar::highSurrogate(cp)));
                out.append(QChar(QChar::lowSurrogate(cp)));
            } else {
                out.append(QChar(char16_t(cp)));
            }
            i += len;
        }
    }
    return out;
}

QString decodeWindows1252(const char* bytes, qsizetype size)
{
    QString out(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        out[i] = QChar(cp1252(static_cast<unsigned char>(bytes[i])));
    return out;
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    const QChar* p = text.constData();
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c != u'\n' && c != u'\r')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && p[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

bool writesBackAsRead(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    if (n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF)
        return false;
    for (qsizetype i = 0; i < n;) {
        const unsigned char b = p[i];
        if (b == '\r') {
            if (i + 1 >= n || p[i + 1] != '\n')
                return false;  // a lone CR
            i += 2;
            continue;
        }
        if (b == '\n' || b == 0)
            return false;  // a line end without its CR; a NUL, which the readers take out
        if (b < 0x80) {
            ++i;
            continue;
        }
        char32_t cp = 0;
        const int len = utf8SequenceLength(p + i, n - i, cp);
        if (len == 0)
            return false;  // read as Windows-1252, written as UTF-8
        i += len;
    }
    // The last line ended. An empty last line is no damage: the program's
    // own files end with one (the empty line after the last record).
    return n == 0 || p[n - 1] == '\n';
}

namespace {

bool readLines(const QString& path, QStringList& lines, bool recordFields, QByteArray* read = nullptr)
{
    lines.clear();
    if (read)
        read->clear();
    QFile file(resolvePath(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    lines = splitLines(decodeText(bytes));
    // What the next write would change by itself: the file is kept first.
    bool changed = !writesBackAsRead(bytes);
    for (qsizetype i = 0; recordFields && !changed && i < lines.size(); ++i)
        changed = lines[i].size() > kRecordFieldLength;
    if (changed)
        MarkUserFileDamaged(file.fileName());
    NoteUserFileBytes(file.fileName(), bytes);
    if (read)
        *read = bytes;
    return true;
}

} // namespace

bool readTextLines(const QString& path, QStringList& lines)
{
    return readLines(path, lines, true);
}

bool readLinesOfAnyLength(const QString& path, QStringList& lines, QByteArray* bytes)
{
    return readLines(path, lines, false, bytes);
}

QStringList readTextLines(const QString& path)
{
    QStringList lines;
    readTextLines(path, lines);
    return lines;
}

QByteArray encodeLines(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines) {
        // A line end inside a line would read back as two lines.
        if (line.contains(u'\r') || line.contains(u'\n')) {
            QString one = line;
            one.replace(u'\r', u' ').replace(u'\n', u' ');
            out += one.toUtf8();
        } else {
            out += line.toUtf8();
        }
        out += "\r\n";
    }
    return out;
}

bool writeTextLines(const QString& path, const QStringList& lines, QString* error)
{
    return writeFileAtomically(path, encodeLines(lines), error);
}

QString fileReplacedByWrite(const QString& path)
{
    const QFileInfo named(resolvePath(path));
    return named.isSymLink() ? named.symLinkTarget() : named.filePath();
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error, bool* unchanged)
{
    // A link is followed: the file it points at is replaced, the link stays.
    const QString target = fileReplacedByWrite(path);
    // A read-only file stays as it is, whoever runs the program (the
    // replacement by rename would otherwise get past it, and root past
    // everything).
    const QFileInfo existing(target);
    if (existing.exists() && !(existing.permissions() & QFileDevice::WriteOwner)) {
        if (error)
            *error = QStringLiteral("The file is read-only");
        return false;
    }
    // The same bytes as the file already holds: it stays as it is (no
    // disk write, no new inode, its times kept), and it is written.
    if (existing.exists() && existing.size() == bytes.size() && existing.isFile()) {
        QFile current(target);
        if (current.open(QIODevice::ReadOnly) && current.readAll() == bytes) {
            if (unchanged)
                *unchanged = true;
            return true;
        }
    }
    if (unchanged)
        *unchanged = false;
    // The temporary file sits beside the file (a rename never crosses a
    // file system) under a name only this writer makes.
    QTemporaryFile file(interruptedWriteTemplate(target));
    if (!file.open()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // A disk that fills takes part of the bytes: every byte is written
    // straight to the file, so the failed write's own reason is known (the
    // rename would put the short file over the old one).
    const int writeFailure = writeAllBytes(file.handle(), bytes);
    if (writeFailure != 0) {
        if (error)
            *error = fileWriteErrorText(writeFailure);
        return false;  // the temporary file goes with the object
    }
    // The bytes are on the disk before the name points at them, and the
    // file keeps the permissions it had (a new one those of a new file).
    if (::fsync(file.handle()) != 0) {
        if (error)
            *error = errno == ENOSPC || errno == EDQUOT ? fileWriteErrorText(errno)
                                                        : QStringLiteral("The file could not be written to the disk");
        return false;
    }
    file.setPermissions(existing.exists() ? existing.permissions()
                                          : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                                QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // The rename replaces the old file in one step (QTemporaryFile's own
    // rename does not replace a file).
    const QString written = file.fileName();
    file.close();
    if (::rename(QFile::encodeName(written).constData(), QFile::encodeName(target).constData()) != 0) {
        if (error)
            *error = fileWriteErrorText(errno);
        return false;  // the temporary file goes with the object
    }
    file.setAutoRemove(false);
    if (const FileWrittenHook hook = fileWrittenHook.load())
        hook(target);
    return true;
}

bool copyFileAtomically(const QString& source, const QString& target, QString* error)
{
    QFile from(source);
    if (!from.open(QIODevice::ReadOnly)) {
        if (error)
            *error = from.errorString();
        return false;
    }
    const QByteArray bytes = from.readAll();
    if (from.error() != QFileDevice::NoError) {
        if (error)
            *error = from.errorString();
        return false;
    }
    return writeFileAtomically(target, bytes, error);
}

void setFileWrittenHook(FileWrittenHook hook)
{
    fileWrittenHook.store(hook);
}

QString interruptedWriteTemplate(const QString& target)
{
    return target + QLatin1String(kInterruptedWriteMarker) + QStringLiteral("XXXXXX");
}

bool isInterruptedWrite(const QString& fileName)
{
    // The file's name, the marker and the six characters QTemporaryFile
    // puts in place of its "XXXXXX".
    constexpr qsizetype marker = std::char_traits<char>::length(kInterruptedWriteMarker);
    constexpr qsizetype suffix = marker + 6;
    if (fileName.size() <= suffix ||
        !QStringView(fileName).sliced(fileName.size() - suffix, marker).startsWith(QLatin1String(kInterruptedWriteMarker)))
        return false;
    for (qsizetype i = fileName.size() - 6; i < fileName.size(); ++i) {
        const char16_t c = fileName[i].unicode();
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')))
            return false;
    }
    return true;
}

int removeInterruptedWrites(const QString& folder)
{
    int removed = 0;
    // Sub-folders are searched as well, but a link to a folder is not followed.
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file = files.nextFileInfo();
        if (!file.isSymLink() && isInterruptedWrite(file.fileName()) && QFile::remove(file.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

} // namespace qv
