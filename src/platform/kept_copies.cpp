#include "platform/kept_copies.h"

#include <algorithm>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include "platform/text_file.h"

namespace qv {
namespace {

// One line of the index: "<kind>\t<SHA-256>\t<file>\t<copy>", the paths
// relative to the work folder where they lie in it.
struct IndexLine {
    QByteArray kind;  // "bytes": the copy holds these bytes; "damage": ... this damage, told
    QByteArray hash;
    QString file;
    QString copy;

    bool operator==(const IndexLine&) const = default;
};

const QByteArray kBytes = QByteArrayLiteral("bytes");
const QByteArray kDamage = QByteArrayLiteral("damage");

QByteArray hashOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QString folderWithSlash(const QString& workFolder)
{
    return workFolder.endsWith(QLatin1Char('/')) ? workFolder : workFolder + QLatin1Char('/');
}

QString inIndex(const QString& workFolder, const QString& path)
{
    const QString folder = folderWithSlash(workFolder);
    return path.startsWith(folder) ? path.mid(folder.size()) : path;
}

QString fromIndex(const QString& workFolder, const QString& path)
{
    return QDir::isAbsolutePath(path) ? path : folderWithSlash(workFolder) + path;
}

// Whether `copy` is a copy of `file` of its own: a file there, not a link
// to another (a tool that joins equal files makes one) and not the file
// itself under a second name. A link holds the same bytes only until the
// file's next write.
bool isCopyOfItsOwn(const QString& copy, const QString& file)
{
    struct stat copyStat {};
    if (::lstat(QFile::encodeName(copy).constData(), &copyStat) != 0 || !S_ISREG(copyStat.st_mode))
        return false;
    struct stat fileStat {};
    return ::stat(QFile::encodeName(file).constData(), &fileStat) != 0 || copyStat.st_dev != fileStat.st_dev ||
           copyStat.st_ino != fileStat.st_ino;
}

std::vector<IndexLine> readIndex(const QString& workFolder)
{
    std::vector<IndexLine> lines;
    QFile file(KeptCopiesIndexPath(workFolder));
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split('\t');
        if (fields.size() != 4 || (fields[0] != kBytes && fields[0] != kDamage) || fields[1].size() != 64 ||
            fields[2].isEmpty() || fields[3].isEmpty())
            continue;  // damaged: whatever it said is kept again
        lines.push_back({fields[0], fields[1], QString::fromUtf8(fields[2]), QString::fromUtf8(fields[3])});
    }
    return lines;
}

// Adds `added` to the index, leaving out the lines whose copy is gone.
void addToIndex(const QString& workFolder, const std::vector<IndexLine>& added)
{
    std::vector<IndexLine> lines = readIndex(workFolder);
    for (const IndexLine& line : added) {
        const QString both = line.file + line.copy;
        const bool plain = !both.contains(QLatin1Char('\t')) && !both.contains(QLatin1Char('\n')) &&
                           !both.contains(QLatin1Char('\r'));
        if (plain && std::find(lines.begin(), lines.end(), line) == lines.end())
            lines.push_back(line);
    }
    QByteArray bytes;
    for (const IndexLine& line : lines)
        if (QFileInfo(fromIndex(workFolder, line.copy)).isFile())
            bytes += line.kind + '\t' + line.hash + '\t' + line.file.toUtf8() + '\t' + line.copy.toUtf8() + '\n';
    (void)writeFileAtomically(KeptCopiesIndexPath(workFolder), bytes);
}

} // namespace

QString KeptCopiesIndexPath(const QString& workFolder)
{
    return folderWithSlash(workFolder) + QStringLiteral("Backups/Replaced files index.txt");
}

QString EarlierCopyHolding(const QString& workFolder, const QString& file, const QByteArray& bytes)
{
    const QByteArray hash = hashOf(bytes);
    const QString name = inIndex(workFolder, file);
    for (const IndexLine& line : readIndex(workFolder)) {
        if (line.kind != kBytes || line.hash != hash || line.file != name)
            continue;
        // The copy as it is now, not as the index says it was.
        QFile copy(fromIndex(workFolder, line.copy));
        if (isCopyOfItsOwn(copy.fileName(), file) && copy.size() == bytes.size() && copy.open(QIODevice::ReadOnly) &&
            copy.readAll() == bytes)
            return copy.fileName();
    }
    return {};
}

void NoteKeptCopy(const QString& workFolder, const QString& file, const QByteArray& bytes, const QString& copy)
{
    addToIndex(workFolder, {{kBytes, hashOf(bytes), inIndex(workFolder, file), inIndex(workFolder, copy)}});
}

bool DamageKeptAndTold(const QString& workFolder, const QString& file, const QByteArray& damage)
{
    const QByteArray hash = hashOf(damage);
    const QString name = inIndex(workFolder, file);
    const std::vector<IndexLine> lines = readIndex(workFolder);
    return std::any_of(lines.begin(), lines.end(), [&](const IndexLine& line) {
        return line.kind == kDamage && line.hash == hash && line.file == name &&
               isCopyOfItsOwn(fromIndex(workFolder, line.copy), file);
    });
}

void NoteDamageTold(const QString& workFolder, const std::vector<DamageInCopy>& kept)
{
    if (kept.empty())
        return;
    std::vector<IndexLine> lines;
    for (const DamageInCopy& d : kept)
        lines.push_back({kDamage, hashOf(d.damage), inIndex(workFolder, d.file), inIndex(workFolder, d.copy)});
    addToIndex(workFolder, lines);
}

QString EarlierCopiesNote(const std::vector<HeldEarlier>& earlier)
{
    QString text = QStringLiteral("The files it replaced were kept already, in:");
    for (const HeldEarlier& held : earlier)
        text += QLatin1Char('\r') + QDir::toNativeSeparators(held.copy);
    return text;
}

QString EarlierCopiesMessage(const std::vector<HeldEarlier>& earlier)
{
    QString text = QStringLiteral("Before this change, copies kept before held these files as they were, so they "
                                  "were not kept again:\r");
    for (const HeldEarlier& held : earlier)
        text += QLatin1Char('\r') + QDir::toNativeSeparators(held.copy);
    return text;
}

} // namespace qv
