#include "shell/first_backups.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/ini_file.h"
#include "platform/text_file.h"

namespace qv {
namespace {

bool FitForBackup(const QFileInfo& source)
{
    if (!source.isFile() || !source.isReadable())
        return false;
    if (source.suffix().compare(QLatin1String("ini"), Qt::CaseInsensitive) == 0)
        return IniFile(source.absoluteFilePath()).isWellFormed();
    return true;
}

// Copies a file, or a folder with everything below it, into a folder where
// nothing of that name exists yet. Failures are silent.
void CopyWhereMissing(const QFileInfo& source, const QString& destinationFolder)
{
    const QString target = resolvePath(destinationFolder + QLatin1Char('/') + source.fileName());
    if (source.isDir() && !source.isSymLink()) {
        QDir().mkpath(target);
        const QDir dir(source.absoluteFilePath());
        for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
            CopyWhereMissing(entry, target);
        return;
    }
    const QFileInfo existing(target);
    if (existing.exists() || existing.isSymLink() || !FitForBackup(source))
        return;
    // A copy cut short never stands as a factory copy.
    (void)copyFileAtomically(source.absoluteFilePath(), target);
}

} // namespace

void CopyFirstSettingsBackups(const WorkFolder& folder)
{
    const QString backups = folder.path(QStringLiteral("BACKUPS\\INI"));
    QDir().mkpath(backups);
    const QDir work(folder.folder());
    for (const QFileInfo& ini : work.entryInfoList({QStringLiteral("*.ini")}, QDir::Files))
        CopyWhereMissing(ini, backups);
}

void CopyFirstDataBackup(const WorkFolder& folder)
{
    const QString backups = folder.path(QStringLiteral("BACKUPS"));
    QDir().mkpath(backups);
    CopyWhereMissing(QFileInfo(folder.path(QStringLiteral("Data"))), backups);
}

} // namespace qv
