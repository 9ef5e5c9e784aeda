#include "platform/user_file_reads.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QStringList>

#include "platform/services.h"
#include "platform/text_file.h"
#include "platform/user_file_net.h"

namespace qv {
namespace {

// The bytes as a size and a hash: enough to tell another program's change,
// without holding every file the program has read.
struct HeldBytes {
    qsizetype size = 0;
    size_t hash = 0;
    bool operator==(const HeldBytes&) const = default;
};

HeldBytes heldBytesOf(const QByteArray& bytes)
{
    return {bytes.size(), qHash(bytes, size_t(0))};
}

QMutex readsMutex;
QHash<QString, HeldBytes> held;
QStringList changedKept;  // keys, in the order kept

// How the message names a file: its place in the work folder, else its path.
QString shownName(const QString& key)
{
    const QString work = services().workFolder.folder();
    const QString shown = !work.isEmpty() && key.startsWith(work) ? key.mid(work.size()) : key;
    return QDir::toNativeSeparators(shown);
}

} // namespace

QString UserFileKey(const QString& path)
{
    return QDir::cleanPath(QFileInfo(fileReplacedByWrite(path)).absoluteFilePath());
}

void NoteUserFileBytes(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        return;
    const QString key = UserFileKey(path);
    const HeldBytes now = heldBytesOf(bytes);
    const QMutexLocker lock(&readsMutex);
    held.insert(key, now);
}

bool MarkUserFileIfChangedSinceRead(const QString& path, const QByteArray& newBytes)
{
    {
        const QMutexLocker lock(&readsMutex);
        if (held.isEmpty())
            return false;
    }
    const QString key = UserFileKey(path);
    HeldBytes read;
    {
        const QMutexLocker lock(&readsMutex);
        const auto it = held.constFind(key);
        if (it == held.constEnd())
            return false;  // never read: the program writes nothing it read over it
        read = *it;
    }
    QFile file(key);
    if (!file.open(QIODevice::ReadOnly))
        return false;  // gone (or unreadable: the write says so)
    const QByteArray now = file.readAll();
    // An empty file holds nothing of the other program's to lose.
    if (file.error() != QFileDevice::NoError || now.isEmpty() || heldBytesOf(now) == read || now == newBytes)
        return false;
    MarkUserFileDamaged(key);
    return true;
}

void NoteKeptAsChangedSinceRead(const QString& path)
{
    const QString key = UserFileKey(path);
    const QMutexLocker lock(&readsMutex);
    if (!changedKept.contains(key))
        changedKept.append(key);
}

QString TakeChangedSinceReadNote()
{
    QStringList keys;
    {
        const QMutexLocker lock(&readsMutex);
        keys.swap(changedKept);
    }
    if (keys.isEmpty())
        return {};
    QStringList names;
    for (const QString& key : keys)
        names.append(shownName(key));
    if (names.size() == 1)
        return QStringLiteral("\r\r") + names.first() +
               QStringLiteral(" had been changed by another program since it was read: its kept copy holds that "
                              "change.");
    return QStringLiteral("\r\rThese files had been changed by another program since they were read; their kept "
                          "copies hold those changes:\r") +
           names.join(QLatin1Char('\r'));
}

void ForgetUserFileReads()
{
    const QMutexLocker lock(&readsMutex);
    held.clear();
    changedKept.clear();
}

} // namespace qv
