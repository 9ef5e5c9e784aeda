// The Help tab's Backup and Work Folder buttons and its backup status line.
#include <QDir>
#include <QLabel>
#include <QRadioButton>

#include "online/online_services.h"
#include "platform/ini_file.h"
#include "platform/services.h"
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
    QString date = LocationFilesDate;
    if (date.isEmpty())
        date = qv::IniFile(platform.workFolder.path(QStringLiteral("news2014a.ini")))
                   .readString(QStringLiteral("Latest"), QStringLiteral("Released"), QString());
    if (QLabel* line = online().Help526)
        line->setText(QStringLiteral(">> Location Files: ") + date + QStringLiteral(", ") + LastBackupText +
                      QStringLiteral(" <<"));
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
    // The browser's bookmarks have no one folder on this system.
    qv::services().messages->warning(
        QStringLiteral("Quen Vradik Internet links not copied as Favorites folder not found!"));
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
    const QString copies = platform.workFolder.path(QStringLiteral("Data Copy"));
    const QString dated = copies + QLatin1Char('/') + qv::Now().toString(QStringLiteral("dd_MM_yyyy"));
    QDir().mkpath(dated);
    const QString backup = qv::HardDiskBackupFolders(work).Backup;
    if (QFileInfo(backup).isDir())
        qv::CopyFolderInto(backup, dated);
    platform.messages->information(QStringLiteral("Quen Vradik Data copied successfully to:\r")
                                   + QDir::toNativeSeparators(dated));
}
