#include "wintools/application_finder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/xdg_folders.h"
#include "platform/desktop_entry.h"
#include "wintools/desktop_shortcuts.h"

namespace qv {

QStringList XdgApplicationFolders()
{
    const QString home = XdgDataHome();
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/usr/local/share:/usr/share");
    QStringList folders{home + QStringLiteral("/applications")};
    for (const QString& dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders.append(dir + QStringLiteral("/applications"));
    folders.removeDuplicates();
    return folders;
}

ApplicationFinder::ApplicationFinder()
    : ApplicationFinder(XdgApplicationFolders(),
                        qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts),
                        QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString())
{
}

ApplicationFinder::ApplicationFinder(QStringList applicationFolders, QStringList pathFolders, QString ownProgram)
    : applicationFolders_(std::move(applicationFolders)), pathFolders_(std::move(pathFolders)),
      ownProgram_(std::move(ownProgram))
{
}

QString ApplicationFinder::findProgram(const QString& name) const
{
    if (name.isEmpty())
        return {};
    if (name.contains(QLatin1Char('/'))) {
        const QFileInfo info(name);
        return info.isAbsolute() && info.isFile() && info.isExecutable() ? name : QString();
    }
    return QStandardPaths::findExecutable(name, pathFolders_);
}

std::optional<ProgramStart> ApplicationFinder::startOf(const QString& entryPath) const
{
    const DesktopEntry entry = DesktopEntry::readFile(entryPath);
    if (entry.value(QStringLiteral("Type")) != QLatin1String("Application")
        || entry.boolValue(QStringLiteral("Hidden"), false))
        return std::nullopt;
    const QString tryExec = entry.value(QStringLiteral("TryExec"));
    if (!tryExec.isEmpty() && findProgram(tryExec).isEmpty())
        return std::nullopt;
    QStringList args = SplitDesktopExec(entry.value(QStringLiteral("Exec")));
    if (args.isEmpty())
        return std::nullopt;
    const QString program = findProgram(args.takeFirst());
    if (program.isEmpty() || IsOwnDesktopEntry(QFileInfo(entryPath).fileName(), program, ownProgram_))
        return std::nullopt;
    return ProgramStart{program, args, entryPath};
}

std::optional<ProgramStart> ApplicationFinder::fromDesktopEntries(const QStringList& ids,
                                                                  const QString& category) const
{
    // An id in an earlier folder hides the same id further down the list.
    for (const QString& id : ids) {
        for (const QString& folder : applicationFolders_) {
            const QString path = folder + QLatin1Char('/') + id;
            if (!QFileInfo::exists(path))
                continue;
            if (auto start = startOf(path))
                return start;
            break;
        }
    }
    if (category.isEmpty())
        return std::nullopt;
    QStringList seen;
    for (const QString& folder : applicationFolders_) {
        QDir dir(folder);
        const QStringList files = dir.entryList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name);
        for (const QString& file : files) {
            if (seen.contains(file))
                continue;
            seen.append(file);
            const QString path = dir.filePath(file);
            const DesktopEntry entry = DesktopEntry::readFile(path);
            if (!entry.listValue(QStringLiteral("Categories")).contains(category)
                || entry.boolValue(QStringLiteral("NoDisplay"), false))
                continue;
            if (auto start = startOf(path))
                return start;
        }
    }
    return std::nullopt;
}

} // namespace qv
