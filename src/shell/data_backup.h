#pragma once

#include <functional>

#include <QDateTime>
#include <QString>

#include "core/date_texts.h"

// The data backup of the File Operations window: the work folder's Data
// folder copied into "QV2003 BACKUP" of the Windows folder (on this system
// the work folder), the backup before it kept in "QV2003 BACKUP\Previous",
// and the record DATA.INI [Data Backup] "Date: ", "Time: " of the latest.
namespace qv {

class WorkFolder;

struct BackupFolders {
    QString Backup;    // Windows folder + "QV2003 BACKUP"
    QString Previous;  // Windows folder + "QV2003 BACKUP\Previous"
};
// `windowsFolder` ends with a separator.
BackupFolders HardDiskBackupFolders(const QString& windowsFolder);

// The record of a backup. A missing key gives the moment `now` in the
// formats "dddd, dd mmmm yyyy" and "hh:nn:ss".
struct BackupRecord {
    bool Found = false;  // DATA.INI exists
    QString Date;
    QString Time;
};
BackupRecord ReadBackupRecord(const QString& folder, const QDateTime& now, const LocaleNames& names);

// The notice before a backup over `record`.
QString BackupNotice(const BackupRecord& record);

// Writes `source` beside `target` and renames it over the target
// (copyFileAtomically), so a failed copy leaves the older file whole.
bool CopyFileWhole(const QString& source, const QString& target);

// The folder of the day of `now` ("dd_mm_yyyy") in the work folder's folder
// `name`: a second copy on one day goes into the same folder.
QString DatedCopyFolder(const WorkFolder& work, const QString& name, const QDateTime& now);

// Makes `target` a link that says what the link `link` says (a relative link
// stays relative), over an older link or file there; false when that could
// not be made (a folder there stays).
bool CopyLinkAs(const QString& link, const QString& target);

// Copies a folder with everything below it into `destinationParent` (giving
// destinationParent/<its name>), creating what is missing. Each file is
// written beside its target and renamed over it, so a failed copy leaves the
// older file whole. A link to a folder is copied as a link, never followed
// (one to a folder above it would copy without end); a link to a file gives
// a copy of the file. False when anything could not be copied.
bool CopyFolderInto(const QString& source, const QString& destinationParent);

struct BackupOutcome {
    enum Kind { Done, Cancelled, Failed } Result = Failed;
    QString Date;  // of the new record, when Done
    QString Time;
};

// "Backup Data to Hard Disk". Creates the two folders; asks `confirm` with
// the notice unless `automatic`; keeps the latest backup (its Data folder,
// then its DATA.INI) in Previous; copies the work folder's Data folder in; on
// success writes the record at `now` ("dddd, d mmmm yyyy", "h:nn:ss"). A
// first backup starts its record from the blank Backups\INI\DATA.INI of the
// work folder. Nothing in the work folder is changed.
BackupOutcome BackupDataToHardDisk(const WorkFolder& work, const QString& windowsFolder, bool automatic,
                                   const QDateTime& now, const LocaleNames& names,
                                   const std::function<bool(const QString& notice)>& confirm);

} // namespace qv
