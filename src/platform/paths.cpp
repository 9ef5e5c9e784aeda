#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>

namespace qv {
namespace {

// The entry of `dir` whose name matches `name` without regard to case.
QString findEntry(const QString& dir, const QString& name)
{
    const QString candidate = dir.isEmpty() ? name : dir + name;
    if (QFileInfo::exists(candidate.isEmpty() ? QStringLiteral(".") : candidate))
        return name;
    const QDir listing(dir.isEmpty() ? QStringLiteral(".") : dir);
    if (!listing.exists())
        return {};
    const QStringList entries = listing.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

} // namespace

QString resolvePath(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (p.isEmpty())
        return p;

    const bool absolute = p.startsWith(QLatin1Char('/'));
    const bool trailingSlash = p.endsWith(QLatin1Char('/'));
    const QStringList parts = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);

    QString result = absolute ? QStringLiteral("/") : QString();
    // A path that is there as written has every part there as written: one
    // look at the disk then instead of one per part (paths are resolved at
    // every date the calendar shows).
    bool matching = !QFileInfo::exists(p);
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        QString name = part;
        if (matching && part != QLatin1String(".") && part != QLatin1String("..")) {
            const QString found = findEntry(result, part);
            if (found.isEmpty())
                matching = false;
            else
                name = found;
        }
        result += name;
        if (i + 1 < parts.size() || trailingSlash)
            result += QLatin1Char('/');
    }
    return result;
}

WorkFolder::WorkFolder(const QString& folder)
{
    QString f = folder;
    f.replace(QLatin1Char('\\'), QLatin1Char('/'));
    f = QDir::cleanPath(QDir(resolvePath(f)).absolutePath());
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    folder_ = f;
}

QString WorkFolder::path(const QString& relative) const
{
    QString r = relative;
    r.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (r.startsWith(QLatin1Char('/')))
        r.remove(0, 1);
    return resolvePath(folder_ + r);
}

} // namespace qv
