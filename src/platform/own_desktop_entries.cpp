#include "platform/own_desktop_entries.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/text_file.h"

namespace qv {

namespace {

const QByteArray kEntryGroup = QByteArrayLiteral("[Desktop Entry]");
// The autostart entries name their program so since before the mark.
const QByteArray kAutostartProgramKey = QByteArrayLiteral("X-QuenVradik-Program");
// A desktop entry is a few KiB; a larger file is no entry of the program's.
constexpr qint64 kLargestOwnEntry = 256 * 1024;

QByteArray MarkLine()
{
    return OwnEntryMarkKey.toUtf8() + QByteArrayLiteral("=true");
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

bool IsOwnDesktopEntryFile(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile() || info.size() > kLargestOwnEntry)
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && IsWrittenByThisProgram(file.read(kLargestOwnEntry));
}

QString OwnDesktopEntryPath(const QString& folder, const QString& fileName, const QStringList& taken,
                            EntryReuse reuse)
{
    const EntryName name = SplitEntryName(fileName);
    if (reuse == EntryReuse::ReplaceOwn) {
        for (int n : NumbersInUse(folder, name)) {
            const QString path = name.path(folder, n);
            if (!taken.contains(path) && IsOwnDesktopEntryFile(path))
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
    result.path = OwnDesktopEntryPath(folder, fileName, taken, reuse);
    result.newFile = IsFree(result.path);
    const QString asked = QDir(folder).filePath(fileName);
    if (result.path != asked && !IsFree(asked) && !IsOwnDesktopEntryFile(asked))
        result.keptUserFile = asked;
    QByteArray marked = bytes;
    if (!IsWrittenByThisProgram(bytes)) {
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
    result.written = writeFileAtomically(result.path, marked);
    return result;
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
