#include "platform/replaced_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/text_file.h"

namespace qv {

QString ReplacedFilesFolder(const QString& workFolder, const QDateTime& when)
{
    QString folder = workFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + QStringLiteral("Backups/Replaced ") + when.toString(QStringLiteral("yyyy-MM-dd hh.mm.ss")) +
           QLatin1Char('/');
}

KeptCopy KeepReplacedFile(const QString& workFolder, const QDateTime& when, const QString& target,
                          const QByteArray& newBytes)
{
    const QFileInfo info(target);
    if (!info.isFile())
        return KeptCopy::NotNeeded;
    QFile file(target);
    if (!file.open(QIODevice::ReadOnly))
        return KeptCopy::Failed;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return KeptCopy::Failed;
    if (bytes == newBytes)
        return KeptCopy::NotNeeded;
    const QString base = QDir(workFolder).absolutePath() + QLatin1Char('/');
    const QString path = info.absoluteFilePath();
    const QString relative = path.startsWith(base) ? path.mid(base.size()) : info.fileName();
    const QString copy = ReplacedFilesFolder(workFolder, when) + relative;
    if (QFileInfo::exists(copy))
        return KeptCopy::Kept;
    if (!QDir().mkpath(QFileInfo(copy).absolutePath()) || !writeFileAtomically(copy, bytes))
        return KeptCopy::Failed;
    return KeptCopy::Kept;
}

bool WriteTextKeepingReplaced(const QString& workFolder, const QDateTime& when, const QString& target,
                              const QStringList& lines, QString* keptFolder, QString* error)
{
    if (keptFolder)
        keptFolder->clear();
    switch (KeepReplacedFile(workFolder, when, target, encodeLines(lines))) {
    case KeptCopy::NotNeeded: break;
    case KeptCopy::Kept:
        if (keptFolder)
            *keptFolder = ReplacedFilesFolder(workFolder, when);
        break;
    case KeptCopy::Failed:
        if (error)
            *error = QStringLiteral("The file there could not be kept, so it was not replaced.");
        return false;
    }
    return writeTextLines(target, lines, error);
}

QString ReplacedFilesNote(const QString& keptFolder)
{
    return QStringLiteral("The files it replaced are kept in:\r") + QDir::toNativeSeparators(keptFolder);
}

} // namespace qv
