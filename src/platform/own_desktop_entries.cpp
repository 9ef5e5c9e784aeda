#include "platform/own_desktop_entries.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/desktop_entry.h"
#include "platform/user_file_net.h"
#include "platform/user_file_reads.h"

namespace qv {

namespace {

const QByteArray kEntryGroup = QByteArrayLiteral("[Desktop Entry]");
// The autostart entries name their program so since before the mark.
const QByteArray kAutostartProgramKey = QByteArrayLiteral("X-QuenVradik-Program");
// A desktop entry is a few KiB; a larger file is no entry of the program's.
constexpr qint64 kLargestOwnEntry = 256 * 1024;

// The digest of the entry as the program wrote it, on a line of its own.
const QByteArray kDigestKey = QByteArrayLiteral("X-QuenVradik-Digest=");

QByteArray MarkLine()
{
    return OwnEntryMarkKey.toUtf8() + QByteArrayLiteral("=true");
}

QByteArray DigestOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(32);
}

// The bytes without their digest line, and the digest that line held ("" when
// none).
std::pair<QByteArray, QByteArray> SplitDigest(const QByteArray& bytes)
{
    const qsizetype at = bytes.startsWith(kDigestKey) ? 0 : bytes.indexOf('\n' + kDigestKey);
    if (at < 0)
        return {bytes, {}};
    const qsizetype start = at == 0 ? 0 : at + 1;
    const qsizetype end = bytes.indexOf('\n', start);
    const qsizetype next = end < 0 ? bytes.size() : end + 1;
    const QByteArray digest = bytes.mid(start + kDigestKey.size(), (end < 0 ? bytes.size() : end) - start -
                                                                       kDigestKey.size());
    return {bytes.left(start) + bytes.mid(next), digest.trimmed()};
}

// The whole of a file that may be an entry of the program's; nothing for a
// link, a folder or a file too large to be one.
std::optional<QByteArray> EntryFileBytes(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile() || info.size() > kLargestOwnEntry)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.read(kLargestOwnEntry);
}

// Whether two program paths name one program.
bool SameProgram(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    const QString canonicalB = QFileInfo(b).canonicalFilePath();
    return canonicalA.isEmpty() || canonicalB.isEmpty() ? QDir::cleanPath(a) == QDir::cleanPath(b)
                                                        : canonicalA == canonicalB;
}

// An entry an earlier build of the program wrote, before the mark: it starts
// `program`.
bool IsEarlierBuildsEntryFile(const QString& path, const QString& program)
{
    if (program.isEmpty())
        return false;
    const std::optional<QByteArray> bytes = EntryFileBytes(path);
    return bytes && SameProgram(DesktopEntryProgram(*bytes), program);
}

// Whether a name is free: no file, folder or link (even a broken one) there.
bool IsFree(const QString& path)
{
    const QFileInfo info(path);
    return !info.exists() && !info.isSymLink();
}

struct EntryName {
    QString stem;
    QString extension;
    QString path(const QString& folder, int number) const
    {
        const QString name =
            number == 1 ? stem + extension : stem + QLatin1Char('-') + QString::number(number) + extension;
        return QDir(folder).filePath(name);
    }
};

EntryName SplitEntryName(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return {fileName, {}};
    return {fileName.left(dot), fileName.mid(dot)};
}

// The numbers of the names of `name`'s series that are in use in the
// folder (1 for the name itself), smallest first.
QList<int> NumbersInUse(const QString& folder, const EntryName& name)
{
    const QRegularExpression numbered(QLatin1Char('^') + QRegularExpression::escape(name.stem) +
                                      QStringLiteral("-([0-9]{1,6})") + QRegularExpression::escape(name.extension) +
                                      QLatin1Char('$'));
    QList<int> numbers;
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry == name.stem + name.extension) {
            numbers.append(1);
            continue;
        }
        const QRegularExpressionMatch m = numbered.match(entry);
        const int n = m.hasMatch() ? m.captured(1).toInt() : 0;
        if (n >= 2 && entry == QFileInfo(name.path(folder, n)).fileName())
            numbers.append(n);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

} // namespace

bool IsWrittenByThisProgram(const QByteArray& bytes)
{
    bool inEntryGroup = false;
    for (QByteArray line : bytes.split('\n')) {
        line = line.trimmed();
        if (line.startsWith('[') && line.endsWith(']')) {
            inEntryGroup = line == kEntryGroup;
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (!inEntryGroup || eq <= 0)
            continue;
        const QByteArray key = line.left(eq).trimmed();
        if ((key == OwnEntryMarkKey.toUtf8() && line.mid(eq + 1).trimmed() == "true") || key == kAutostartProgramKey)
            return true;
    }
    return false;
}

bool IsAsThisProgramWroteIt(const QByteArray& bytes)
{
    const auto [rest, digest] = SplitDigest(bytes);
    return !digest.isEmpty() && DigestOf(rest) == digest && IsWrittenByThisProgram(rest);
}

QByteArray OwnDesktopEntryBytes(const QByteArray& bytes)
{
    QByteArray marked = SplitDigest(bytes).first;
    if (!IsWrittenByThisProgram(marked)) {
        const qsizetype group = marked.indexOf(kEntryGroup);
        if (group < 0) {
            marked.prepend(kEntryGroup + '\n' + MarkLine() + '\n');
        } else {
            const qsizetype end = marked.indexOf('\n', group);
            if (end < 0)
                marked.append('\n' + MarkLine() + '\n');
            else
                marked.insert(end + 1, MarkLine() + '\n');
        }
    }
    if (!marked.endsWith('\n'))
        marked.append('\n');
    return marked + kDigestKey + DigestOf(marked) + '\n';
}

QString DesktopEntryProgram(const QByteArray& bytes)
{
    const QStringList exec = SplitDesktopExec(DesktopEntry::parse(bytes).value(QStringLiteral("Exec")));
    return exec.isEmpty() ? QString() : exec.first();
}

bool IsOwnDesktopEntryFile(const QString& path)
{
    const std::optional<QByteArray> bytes = EntryFileBytes(path);
    return bytes && IsWrittenByThisProgram(*bytes);
}

QString OwnDesktopEntryPath(const QString& folder, const QString& fileName, const QStringList& taken,
                            EntryReuse reuse, const QString& program)
{
    const EntryName name = SplitEntryName(fileName);
    if (reuse == EntryReuse::ReplaceOwn) {
        for (int n : NumbersInUse(folder, name)) {
            const QString path = name.path(folder, n);
            if (!taken.contains(path) && (IsOwnDesktopEntryFile(path) || IsEarlierBuildsEntryFile(path, program)))
                return path;
        }
    }
    for (int n = 1;; ++n) {
        const QString path = name.path(folder, n);
        if (IsFree(path) && !taken.contains(path))
            return path;
    }
}

QString FindOwnDesktopEntry(const QString& folder, const QString& fileName)
{
    const QString path = OwnDesktopEntryPath(folder, fileName);
    return IsOwnDesktopEntryFile(path) ? path : QString();
}

DesktopEntryWrite WriteOwnDesktopEntry(const QString& folder, const QString& fileName, const QByteArray& bytes,
                                       const QStringList& taken, EntryReuse reuse)
{
    DesktopEntryWrite result;
    const QString program = DesktopEntryProgram(bytes);
    result.path =
        OwnDesktopEntryPath(folder, fileName, taken, reuse, QDir::isAbsolutePath(program) ? program : QString());
    result.newFile = IsFree(result.path);
    const QString asked = QDir(folder).filePath(fileName);
    if (result.path != asked && !IsFree(asked) && !IsOwnDesktopEntryFile(asked))
        result.keptUserFile = asked;
    const QByteArray entry = OwnDesktopEntryBytes(bytes);
    // The entry there is the program's own; unless it is just as the program
    // wrote it, the write keeps it first. A digest that no longer matches
    // tells another program's change.
    if (const std::optional<QByteArray> there = EntryFileBytes(result.path);
        there && *there != entry && !IsAsThisProgramWroteIt(*there)) {
        if (SplitDigest(*there).second.isEmpty())
            MarkUserFileDamaged(result.path);
        else
            NoteChangedByAnotherProgram(result.path);
    }
    result.written = WriteUserFile(result.path, entry).Written;
    return result;
}

bool RemoveOwnDesktopEntry(const QString& path)
{
    const std::optional<QByteArray> there = EntryFileBytes(path);
    if (!there)
        return false;
    if (!IsAsThisProgramWroteIt(*there) && KeepUserFileBeforeReplacing(path, {}) == KeptCopy::Failed)
        return false;
    return QFile::remove(path);
}

QString KeptUserEntryNote(const DesktopEntryWrite& write)
{
    if (write.keptUserFile.isEmpty())
        return {};
    return QStringLiteral("Quen Vradik did not write the file %1, so it was left as it was: Quen Vradik's entry "
                          "is %2 instead.")
        .arg(QDir::toNativeSeparators(write.keptUserFile), QDir::toNativeSeparators(write.path));
}

} // namespace qv
