// The Help tab's Backup and Work Folder buttons and its backup status line.
#include <QDir>
#include <QLabel>
#include <QRadioButton>

#include "online/online_services.h"
#include "platform/ini_file.h"
#include "platform/services.h"
#include "platform/text_file.h"
#include "shell/browser_favourites.h"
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
        Form5->ShowCentred();
        return;
    }
    // The favourites are the bookmark stores of the user's browsers.
    qv::Services& platform = qv::services();
    const QList<qv::BookmarkStoreFile> stores = qv::FindBookmarkStores(qv::UserFolders::fromEnvironment());
    const QString favourites = QStringLiteral("Internet Favorites");
    const QString dated = qv::DatedCopyFolder(platform.workFolder, favourites, qv::Now());
    if (stores.isEmpty()) {
        platform.messages->warning(
            QStringLiteral("Quen Vradik Internet links not copied as Favorites folder not found!"));
        return;
    }
    const QString shownDated = QDir::toNativeSeparators(dated);
    if (!QDir().mkpath(dated)) {
        platform.messages->warning(QStringLiteral("Quen Vradik Internet links not copied as the folder\r")
                                   + shownDated + QStringLiteral("\rcould not be created!"));
        return;
    }
    if (!qv::CopyBookmarkStores(stores, dated)) {
        platform.messages->warning(QStringLiteral("Quen Vradik Internet links not all copied, as some could not be written to:\r")
                                   + shownDated);
        return;
    }
    platform.messages->information(QStringLiteral("Quen Vradik Internet links copied successfully to:\r")
                                   + QDir::toNativeSeparators(platform.workFolder.path(favourites)));
}

void TForm1::JvBitBtn31MouseDown(Qt::MouseButton Button)
{
    qv::Services& platform = qv::services();
    const QString work = platform.workFolder.folder();
    if (Button != Qt::RightButton) {
        if (platform.shell)
            platform.shell->openFile(work);  // says so when nothing opens folders
        return;
    }
    // A dated copy of the latest data backup; a second copy on one day goes
    // into the same folder.
    const QString dated = qv::DatedCopyFolder(platform.workFolder, QStringLiteral("Data Copy"), qv::Now());
    QDir().mkpath(dated);
    const QString backup = qv::HardDiskBackupFolders(work).Backup;
    if (QFileInfo(backup).isDir())
        qv::CopyFolderInto(backup, dated);
    platform.messages->information(QStringLiteral("Quen Vradik Data copied successfully to:\r")
                                   + QDir::toNativeSeparators(dated));
}
