#include "platform/replaced_files.h"

#include <cerrno>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include "platform/text_file.h"
#include "platform/user_file_net.h"

namespace qv {

QString ReplacedFilesFolder(const QString& workFolder, const QDateTime& when)
{
    QString folder = workFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    // The machine's local time, not the home's: the folders of every command
    // sort by when they were made, across changes of the home location.
    const QDateTime machineTime = when.toLocalTime();
    return folder + QStringLiteral("Backups/Replaced ") +
           machineTime.toString(QStringLiteral("yyyy-MM-dd hh.mm.ss")) + QLatin1Char('/');
}

QString MakeFolderOfItsOwn(const QString& base)
{
    if (!QDir().mkpath(QFileInfo(base).absolutePath()))
        return {};
    for (int n = 1; n < 10000; ++n) {
        const QString name = n == 1 ? base : base + QStringLiteral(" (%1)").arg(n);
        if (::mkdir(QFile::encodeName(name).constData(), 0777) == 0)
            return name + QLatin1Char('/');
        if (errno != EEXIST)
            return {};
    }
    return {};
}

bool WriteTextKeepingReplaced(const QString& workFolder, const QDateTime& when, const QString& target,
                              const QStringList& lines, QString* keptFolder, QString* error)
{
    if (keptFolder)
        keptFolder->clear();
    const UserFileCommand command(workFolder, when);
    const QByteArray bytes = encodeLines(lines);
    switch (KeepUserFileBeforeReplacing(target, bytes)) {
    case KeptCopy::NotNeeded: break;
    case KeptCopy::Kept:
        if (keptFolder) {
            *keptFolder = CurrentKeptFolder();
            (void)TakeKeptFilesNote();  // the caller's message names the folder
        }
        break;
    case KeptCopy::Failed:
        if (error)
            *error = QStringLiteral("The file there could not be kept, so it was not replaced.");
        return false;
    }
    return WriteUserFile(target, bytes, error);
}

QString ReplacedFilesNote(const QString& keptFolder)
{
    return QStringLiteral("The files it replaced are kept in:\r") + QDir::toNativeSeparators(keptFolder);
}

} // namespace qv
