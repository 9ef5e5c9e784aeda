#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "platform/user_file_net.h"

// The restores: the factory settings, locations and event schemes copied
// back from the Backups folder of the work folder, and the diary files from
// the data backup. Every file they replace is first copied, as it was, into
// a folder "Backups\Replaced <date> <time>\" made for that restore alone,
// with its place in the work folder (KeepUserFileBeforeReplacing), so a user's own files can always be got back,
// and the closing message says where. Files are replaced through a temporary
// file and a rename; the settings that name a file are written after the
// file is put in place, and before a record they name goes.
namespace qv {

// The folder the restores work in: the folder of the install "Path" value of
// the registry when it is set, else the program's folder; with a trailing '/'.
QString RestoreFolder(const QString& programPath);

// The copies one restore makes, and what is wrong with its backup: a file
// it needs that is missing, or a file it would copy that is empty.
struct RestoreCopy {
    QString Source;
    QString Target;
};
struct RestorePlan {
    QList<RestoreCopy> Copies;
    QStringList Damaged;  // the backup files missing or empty
    bool damaged() const { return !Damaged.isEmpty(); }
};

// The message of a restore refused because its backup is damaged.
QString DamagedBackupMessage(const RestorePlan& plan);

class FactoryRestore {
public:
    FactoryRestore(const QString& folder, const QDateTime& when);

    // Backups\Data\*.txt, *.ini, *.dat into Data\, then Backups\INI\*.ini into
    // the folder itself; removes the registry keys "SOFTWARE\Quen Vradik" and
    // "SOFTWARE\Vezozor Ederozev".
    void restoreSettings();
    // The home location keys of DI600.INI and Data\SCHEMES.INI, then the
    // memorised and user-defined location files from Backups\Data\ (of
    // `plan`, planLocations()).
    void restoreLocations();
    void restoreLocations(const RestorePlan& plan);
    // The event scheme files of `plan` (planEventSchemes()), then their
    // keys in DI600.INI (writeSchemeKeys).
    void restoreEventSchemes(const RestorePlan& plan, const QStringList& names, int count, int chosen);

    // The copies of the three restores of the File Operations window, checked
    // against the backup before anything is changed.
    RestorePlan planSettings() const;
    RestorePlan planLocations() const;
    RestorePlan planEventSchemes() const;
    // The diary files of the data backup `backupFolder` (its Data folder and
    // Data\DIARIES) back into Data\ and Data\DIARIES\.
    RestorePlan planDiaries(const QString& backupFolder) const;

    // The diary files of `plan` (planDiaries()), with Data\DIARIES made
    // where it is missing.
    void restoreDiaries(const RestorePlan& plan);
    // The message after the diary files of the data backup `backupFolder`
    // were recovered: the folders they came from and went to, as they are
    // on the disk, and where the replaced files are kept.
    QString diaryRecoveryMessage(const QString& backupFolder) const;

    // Makes the copies of a plan, each replaced file kept first (a file that
    // can't be kept is not replaced).
    void apply(const RestorePlan& plan);
    // The home location keys of DI600.INI and Data\SCHEMES.INI.
    void writeHomeLocationKeys();
    // The factory event schemes in DI600.INI: "Scheme Count:", "Scheme
    // Chosen:" and the ten [Events] "Scheme Name: " n.
    void writeSchemeKeys(const QStringList& names, int count, int chosen);

    // The folder the replaced files were kept in; empty while none is.
    QString keptFolder() const;
    // The sentence for the end of the restore's message that says where the
    // replaced files are, after an empty line; empty when none was kept.
    QString keptNote() const;
    // The work-folder paths of the files kept (relative, '/' separated).
    QStringList keptFiles() const { return command_.keptFiles(); }

private:
    void planMatching(RestorePlan& plan, const QString& fromFolder, const QString& pattern,
                      const QString& toFolder, bool required, bool emptyIsDamage = true) const;
    void planFile(RestorePlan& plan, const QString& source, const QString& target,
                  bool emptyIsDamage = true) const;
    void requireFilled(RestorePlan& plan, const QString& fromFolder, const QStringList& names) const;
    void copyOver(const QString& source, const QString& target);
    // False when the file is there and could not be kept.
    bool keepCopy(const QString& target, const QByteArray& newBytes = {});

    QString folder_;
    // The restore is one command: its copies go into one folder of its own.
    UserFileCommand command_;
};

} // namespace qv
