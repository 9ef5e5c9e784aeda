// The Help tab's Backup and Work Folder buttons and its backup status line.
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QStandardPaths>

#include "online/online_services.h"
#include "platform/ini_file.h"
#include "platform/services.h"
#include "platform/text_file.h"
#include "shell/bookmarks_file.h"
#include "shell/data_backup.h"
#include "shell/file_operations_window.h"
#include "shell/main_window.h"
#include "shell/web_site.h"

void TForm1::ShowBackupStatus()
{
    if (QLabel* line = online().Help526)
        line->setText(LastBackupText);
}

void TForm1::ShowBackupAndLocationFilesAtStart(const QString& LocationFilesDate)
{
    qv::Services& platform = qv::services();
    // The Windows folder of the original design is the work folder here.
    const QString backup = qv::HardDiskBackupFolders(platform.workFolder.folder()).Backup;
    const qv::BackupRecord record = qv::ReadBackupRecord(backup, qv::Now(), DesktopLocale);
    LastBackupText = record.Found ? QStringLiteral("Last Backup: ") + record.Date + QLatin1Char('-') + record.Time
                                  : QStringLiteral("Last Backup: Not Known");
    if (QLabel* line = online().Help526)
        line->setText(QStringLiteral(">> Location Files: ") + LocationDataDate(LocationFilesDate) +
                      QStringLiteral(", ") + LastBackupText + QStringLiteral(" <<"));
}

QString TForm1::LocationDataDate(const QString& SynchronizedDate) const
{
    // Never synchronised: the location data are those of the release.
    if (!SynchronizedDate.isEmpty())
        return SynchronizedDate;
    return qv::IniFile(qv::services().workFolder.path(QStringLiteral("news2014a.ini")))
        .readString(QStringLiteral("Latest"), QStringLiteral("Released"), QString());
}

void TForm1::JvImgBtn54MouseDown(Qt::MouseButton Button)
{
    if (Button == Qt::LeftButton) {
        createFileOperationsWindow();
        Form5->Restore6->setChecked(true);
        Form5->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        Form5->show();
        Form5->raise();
        return;
    }
    // Browsers keep their favourites each in its own store: the links go
    // into a bookmarks file that every browser imports, in the user's
    // documents folder.
    qv::Services& platform = qv::services();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = qv::InternetLinksBookmarksPath(documents);
    const QByteArray html =
        qv::BookmarksHtml(qv::ProgramInternetLinks(platform.workFolder.folder()), QStringLiteral("Quen Vradik 2015"));
    if (documents.isEmpty() || !QDir().mkpath(documents) || !qv::writeFileAtomically(path, html)) {
        platform.messages->warning(
            QStringLiteral("Quen Vradik Internet links not copied as Favorites folder not found!"));
        return;
    }
    platform.messages->information(QStringLiteral("Quen Vradik Internet links copied successfully to:\r")
                                   + QDir::toNativeSeparators(path));
}

void TForm1::JvBitBtn31MouseDown(Qt::MouseButton Button)
{
    qv::Services& platform = qv::services();
    const QString work = platform.workFolder.folder();
    if (Button != Qt::RightButton) {
        if (!platform.shell || !platform.shell->openFile(work))
            qv::SayNothingOpens(QStringLiteral("folders (") + QDir::toNativeSeparators(work) + QLatin1Char(')'));
        return;
    }
    // A dated copy of the latest data backup; a second copy on one day goes
    // into the same folder.
    const QString copies = platform.workFolder.path(QStringLiteral("Data Copy"));
    const QString dated = copies + QLatin1Char('/') + qv::Now().toString(QStringLiteral("dd_MM_yyyy"));
    QDir().mkpath(dated);
    const QString backup = qv::HardDiskBackupFolders(work).Backup;
    if (QFileInfo(backup).isDir())
        qv::CopyFolderInto(backup, dated);
    platform.messages->information(QStringLiteral("Quen Vradik Data copied successfully to:\r")
                                   + QDir::toNativeSeparators(dated));
}
