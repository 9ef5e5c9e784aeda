#include "shell/data_backup.h"

#include <climits>
#include <cstdio>
#include <vector>

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/ini_file.h"
#include "platform/paths.h"
#include "platform/platform_error.h"
#include "platform/text_file.h"
#include "platform/user_file_net.h"
#include "shell/clock_texts.h"

namespace qv {

namespace {

const QString RecordSection = QStringLiteral("Data Backup");
const QString DateKey = QStringLiteral("Date: ");
const QString TimeKey = QStringLiteral("Time: ");

QString recordFile(const QString& folder)
{
    return resolvePath(folder + QStringLiteral("/DATA.INI"));
}

} // namespace

bool CopyFileWhole(const QString& source, const QString& target)
{
    return CopyUserFile(source, target);
}

QString DatedCopyFolder(const WorkFolder& work, const QString& name, const QDateTime& now)
{
    return work.path(name) + QLatin1Char('/') + now.toString(QStringLiteral("dd_MM_yyyy"));
}

BackupFolders HardDiskBackupFolders(const QString& windowsFolder)
{
    const QString backup = resolvePath(windowsFolder + QStringLiteral("QV2003 BACKUP"));
    return {backup, resolvePath(backup + QStringLiteral("/Previous"))};
}

BackupRecord ReadBackupRecord(const QString& folder, const QDateTime& now, const LocaleNames& names)
{
    BackupRecord record;
    const QString path = recordFile(folder);
    record.Found = QFileInfo(path).isFile();
    if (!record.Found)
        return record;
    const IniFile ini(path);
    record.Date = ini.readString(RecordSection, DateKey, FormatClockText(names, "dddd, dd mmmm yyyy", now));
    record.Time = ini.readString(RecordSection, TimeKey, FormatClockText(names, "hh:nn:ss", now));
    return record;
}

QString BackupNotice(const BackupRecord& record)
{
    if (!record.Found)
        return QStringLiteral("No backup of Quen Vradik data found on hard-disk!\rClick the OK button to backup your "
                              "Quen Vradik data.");
    return QStringLiteral("Last Quen Vradik backup on hard-disk: ") + record.Date + QStringLiteral(" - ") +
           record.Time + QStringLiteral("\rClick the OK button to overwrite this previous backup of your data.");
}

bool CopyLinkAs(const QString& link, const QString& target)
{
    std::vector<char> text(PATH_MAX + 1);
    const ssize_t length = ::readlink(QFile::encodeName(link).constData(), text.data(), text.size() - 1);
    if (length < 0)
        return false;
    text[std::size_t(length)] = '\0';
    // Made beside the target and renamed over it: an older copy's link goes,
    // a folder there stays (the rename fails).
    const QByteArray made = QFile::encodeName(target + QStringLiteral(".qv-partial-link"));
    ::unlink(made.constData());
    if (::symlink(text.data(), made.constData()) != 0)
        return false;
    if (::rename(made.constData(), QFile::encodeName(target).constData()) != 0) {
        ::unlink(made.constData());
        return false;
    }
    return true;
}

bool CopyFolderInto(const QString& source, const QString& destinationParent)
{
    const QFileInfo info(source);
    if (!info.isDir())
        return false;
    const QString target = destinationParent + QLatin1Char('/') + info.fileName();
    if (!QDir().mkpath(target))
        return false;
    bool ok = true;
    const QDir dir(source);
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (entry.isDir() && entry.isSymLink())
            ok = CopyLinkAs(entry.absoluteFilePath(), target + QLatin1Char('/') + entry.fileName()) && ok;
        else if (entry.isDir())
            ok = CopyFolderInto(entry.absoluteFilePath(), target) && ok;
        else
            ok = CopyFileWhole(entry.absoluteFilePath(), target + QLatin1Char('/') + entry.fileName()) && ok;
    }
    return ok;
}

BackupOutcome BackupDataToHardDisk(const WorkFolder& work, const QString& windowsFolder, bool automatic,
                                   const QDateTime& now, const LocaleNames& names,
                                   const std::function<bool(const QString& notice)>& confirm)
{
    const BackupFolders folders = HardDiskBackupFolders(windowsFolder);
    QDir().mkpath(folders.Backup);
    QDir().mkpath(folders.Previous);

    const BackupRecord previous = ReadBackupRecord(folders.Backup, now, names);
    if (!automatic && !confirm(BackupNotice(previous)))
        return {BackupOutcome::Cancelled, {}, {}};

    if (previous.Found) {
        // One earlier generation: the latest backup replaces what Previous
        // holds, its files before the record that dates them.
        const QString data = resolvePath(folders.Backup + QStringLiteral("/Data"));
        if (QFileInfo(data).isDir())
            CopyFolderInto(data, folders.Previous);
        CopyFileWhole(recordFile(folders.Backup), folders.Previous + QStringLiteral("/DATA.INI"));
    } else {
        // The record starts from the blank one the program ships.
        const QString blank = work.path(QStringLiteral("Backups\\INI\\DATA.INI"));
        if (QFileInfo(blank).isFile())
            CopyFileWhole(blank, folders.Backup + QStringLiteral("/DATA.INI"));
    }

    if (!CopyFolderInto(work.path(QStringLiteral("Data")), folders.Backup))
        return {BackupOutcome::Failed, {}, {}};
    BackupOutcome done{BackupOutcome::Done, FormatClockText(names, "dddd, d mmmm yyyy", now),
                       FormatClockText(names, "h:nn:ss", now)};
    try {
        IniFile record(recordFile(folders.Backup));
        record.beginUpdate();
        record.writeString(RecordSection, DateKey, done.Date);
        record.writeString(RecordSection, TimeKey, done.Time);
        record.commit();
    } catch (const PlatformError&) {
        return {BackupOutcome::Failed, {}, {}};
    }
    return done;
}

} // namespace qv
