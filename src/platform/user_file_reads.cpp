#include "platform/user_file_reads.h"

#include <algorithm>
#include <optional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QStringList>

#include "platform/paths.h"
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

// What a path named when the program read or wrote it: a link (to which
// file) or not. A path that became a link, or stopped being one, has changed
// whatever bytes it leads to.
struct PathKind {
    bool link = false;
    QString target;
    bool operator==(const PathKind&) const = default;
};

// The path as the program names it, resolved without regard to case but a
// link not followed.
QString namedPath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(resolvePath(path)).absoluteFilePath());
}

PathKind pathKindOf(const QString& named)
{
    const QFileInfo info(named);
    return info.isSymLink() ? PathKind{true, info.symLinkTarget()} : PathKind{};
}

QMutex readsMutex;
QHash<QString, HeldBytes> held;      // by UserFileKey: the bytes the path led to
QHash<QString, PathKind> heldKinds;  // by namedPath
// The files kept as another program left them, in the order kept.
struct ChangedKept {
    QString key;
    QString copy;
};
QList<ChangedKept> changedKept;
// Files another program changed that a stamp of their own tells, not a read
// (an entry whose digest no longer matches): by UserFileKey.
QSet<QString> changedElsewhere;

// How the message names a file: its place in the work folder, else its path.
QString shownName(const QString& key)
{
    const QString work = services().workFolder.folder();
    const QString shown = !work.isEmpty() && key.startsWith(work) ? key.mid(work.size()) : key;
    return QDir::toNativeSeparators(shown);
}

// What a file of the work folder holds, as the user knows it; the file's
// own name for the others.
QString whatFileHolds(const QString& key)
{
    const QString work = services().workFolder.folder();
    const QString place = !work.isEmpty() && key.startsWith(work) ? key.mid(work.size()).toLower() : QString();
    if (place == QLatin1String("data/contacts.txt"))
        return QStringLiteral("the address book");
    if (place == QLatin1String("data/diary.txt") || place == QLatin1String("data/diary_2010.txt") ||
        place.startsWith(QLatin1String("data/diaries/")))
        return QStringLiteral("the diary");
    if (place.startsWith(QLatin1String("on this day/")))
        return QStringLiteral("the day's texts of On This Day");
    if (place == QLatin1String("data/quotes.dat"))
        return QStringLiteral("the quotations");
    return shownName(key);
}

} // namespace

QString UserFileKey(const QString& path)
{
    return QDir::cleanPath(QFileInfo(fileReplacedByWrite(path)).absoluteFilePath());
}

namespace {

// Notes the bytes the program holds of a file, and the path's kind as it is
// now, or (`kindAsNoted`) as noted before where it was.
void noteHeldBytes(const QString& path, const QByteArray& bytes, bool kindAsNoted)
{
    if (path.isEmpty())
        return;
    const QString key = UserFileKey(path);
    const HeldBytes now = heldBytesOf(bytes);
    const QString named = namedPath(path);
    const PathKind kind = pathKindOf(named);
    const QMutexLocker lock(&readsMutex);
    held.insert(key, now);
    if (!kindAsNoted || !heldKinds.contains(named))
        heldKinds.insert(named, kind);
}

} // namespace

void NoteUserFileBytes(const QString& path, const QByteArray& bytes)
{
    noteHeldBytes(path, bytes, false);
}

void NoteChangedByAnotherProgram(const QString& path)
{
    const QString key = UserFileKey(path);
    const QMutexLocker lock(&readsMutex);
    changedElsewhere.insert(key);
}

void NoteUserFileBytesShown(const QString& path, const QByteArray& bytes)
{
    noteHeldBytes(path, bytes, true);
}

bool MarkUserFileIfChangedSinceRead(const QString& path, const QByteArray& newBytes)
{
    const QString key = UserFileKey(path);
    bool stampTold = false;
    {
        const QMutexLocker lock(&readsMutex);
        stampTold = changedElsewhere.remove(key);
        if (!stampTold && held.isEmpty())
            return false;
    }
    if (stampTold) {
        MarkUserFileDamaged(key);
        return true;
    }
    const QString named = namedPath(path);
    const PathKind kindNow = pathKindOf(named);
    std::optional<HeldBytes> read;
    bool kindChanged = false;
    {
        const QMutexLocker lock(&readsMutex);
        if (const auto it = held.constFind(key); it != held.constEnd())
            read = *it;
        if (const auto it = heldKinds.constFind(named); it != heldKinds.constEnd())
            kindChanged = *it != kindNow;
    }
    if (!read && !kindChanged)
        return false;  // never read: the program writes nothing it read over it
    QFile file(key);
    if (!file.open(QIODevice::ReadOnly))
        return false;  // gone (or unreadable: the write says so)
    const QByteArray now = file.readAll();
    // An empty file holds nothing of the other program's to lose.
    if (file.error() != QFileDevice::NoError || now.isEmpty() || now == newBytes ||
        (!kindChanged && heldBytesOf(now) == *read))
        return false;
    MarkUserFileDamaged(key);
    return true;
}

void NoteKeptAsChangedSinceRead(const QString& path, const QString& copy)
{
    const QString key = UserFileKey(path);
    const QMutexLocker lock(&readsMutex);
    if (std::none_of(changedKept.begin(), changedKept.end(), [&](const ChangedKept& k) { return k.key == key; }))
        changedKept.append({key, copy});
}

QString TakeChangedSinceReadNote()
{
    QList<ChangedKept> kept;
    {
        const QMutexLocker lock(&readsMutex);
        kept.swap(changedKept);
    }
    if (kept.isEmpty())
        return {};
    if (kept.size() == 1) {
        const ChangedKept& k = kept.first();
        return QStringLiteral("\r\r%1 had been changed by another program since it was read. That change is not in "
                              "%2 now; it is in the kept copy:\r%3")
            .arg(shownName(k.key), whatFileHolds(k.key), QDir::toNativeSeparators(k.copy));
    }
    QString text = QStringLiteral("\r\rThese files had been changed by another program since they were read. Those "
                                  "changes are not in them now; each is in its kept copy:");
    for (const ChangedKept& k : kept) {
        const QString name = shownName(k.key);
        const QString what = whatFileHolds(k.key);
        text += QLatin1Char('\r') + name + (what == name ? QString() : QStringLiteral(" (") + what + u')') +
                QStringLiteral(": ") + QDir::toNativeSeparators(k.copy);
    }
    return text;
}

void ForgetUserFileReads()
{
    const QMutexLocker lock(&readsMutex);
    held.clear();
    heldKinds.clear();
    changedKept.clear();
    changedElsewhere.clear();
}

} // namespace qv
