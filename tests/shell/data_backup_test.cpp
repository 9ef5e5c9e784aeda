#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/ini_file.h"
#include "shell/data_backup.h"
#include "support/fake_platform.h"
#include "support/file_checks.h"

using namespace qv;

namespace {

// 5 March 2026 was a Thursday.
const QDateTime FirstBackup(QDate(2026, 3, 5), QTime(9, 7, 3));
const QDateTime SecondBackup(QDate(2026, 4, 26), QTime(21, 30, 0));

class DataBackupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(platform.copyData({"Data/DIARY.TXT", "Data/CONTACTS.TXT", "Backups/INI/DATA.INI"}));
        windows = platform.workFolder().folder();
        backup = windows + "QV2003 BACKUP/";
    }

    BackupOutcome run(const QDateTime& when, bool automatic, bool answer = true)
    {
        return BackupDataToHardDisk(platform.workFolder(), windows, automatic, when, EnglishLocaleNames(),
                                    [&](const QString& notice) {
                                        notices.append(notice);
                                        return answer;
                                    });
    }
    QString record(const QString& folder, const char* key) const
    {
        return IniFile(folder + "DATA.INI").readString("Data Backup", key, "<missing>");
    }

    test::FakePlatform platform;
    QString windows, backup;
    QStringList notices;
};

} // namespace

TEST_F(DataBackupTest, TheFirstBackupCopiesTheDataAndWritesItsRecord)
{
    const BackupOutcome outcome = run(FirstBackup, false);
    ASSERT_EQ(outcome.Result, BackupOutcome::Done);
    EXPECT_EQ(notices, QStringList{"No backup of Quen Vradik data found on hard-disk!\rClick the OK button to "
                                   "backup your Quen Vradik data."});
    EXPECT_EQ(outcome.Date, "Thursday, 5 March 2026");
    EXPECT_EQ(outcome.Time, "9:07:03");
    EXPECT_EQ(record(backup, "Date: "), "Thursday, 5 March 2026");
    EXPECT_EQ(record(backup, "Time: "), "9:07:03");
    EXPECT_EQ(test::fileBytes(backup + "Data/DIARY.TXT"), test::fileBytes(platform.path("Data\\DIARY.TXT")));
    EXPECT_TRUE(QFileInfo(backup + "Previous").isDir());
    EXPECT_TRUE(QDir(backup + "Previous").isEmpty());
}

TEST_F(DataBackupTest, TheSecondBackupKeepsTheFirstInPrevious)
{
    ASSERT_EQ(run(FirstBackup, true).Result, BackupOutcome::Done);
    const QByteArray firstDiary = test::fileBytes(platform.path("Data\\DIARY.TXT"));
    ASSERT_TRUE(test::writeBytes(platform.path("Data\\DIARY.TXT"), "a new diary line\r\n"));

    const BackupOutcome outcome = run(SecondBackup, false);
    ASSERT_EQ(outcome.Result, BackupOutcome::Done);
    EXPECT_EQ(notices, QStringList{"Last Quen Vradik backup on hard-disk: Thursday, 5 March 2026 - 9:07:03\rClick "
                                   "the OK button to overwrite this previous backup of your data."});
    EXPECT_EQ(test::fileBytes(backup + "Previous/Data/DIARY.TXT"), firstDiary);
    EXPECT_EQ(record(backup + "Previous/", "Date: "), "Thursday, 5 March 2026");
    EXPECT_EQ(test::fileBytes(backup + "Data/DIARY.TXT"), "a new diary line\r\n");
    EXPECT_EQ(record(backup, "Date: "), "Sunday, 26 April 2026");
    EXPECT_EQ(record(backup, "Time: "), "21:30:00");
}

TEST_F(DataBackupTest, AutomaticBackupsAskNothingAndACancelCopiesNothing)
{
    EXPECT_EQ(run(FirstBackup, false, false).Result, BackupOutcome::Cancelled);
    EXPECT_EQ(notices.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(backup + "Data"));
    // No record is left behind to claim a backup that was never made.
    EXPECT_FALSE(QFileInfo::exists(backup + "DATA.INI"));

    notices.clear();
    EXPECT_EQ(run(FirstBackup, true).Result, BackupOutcome::Done);
    EXPECT_TRUE(notices.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(backup + "Data/CONTACTS.TXT"));
}

TEST_F(DataBackupTest, AFailedCopyIsReported)
{
    ASSERT_TRUE(QDir(platform.path("Data")).removeRecursively());
    EXPECT_EQ(run(FirstBackup, true).Result, BackupOutcome::Failed);
    EXPECT_EQ(record(backup, "Date: "), "<missing>");
}

TEST_F(DataBackupTest, ARecordWithoutItsKeysReadsAsNow)
{
    QDir().mkpath(backup);
    ASSERT_TRUE(test::writeBytes(backup + "DATA.INI", "[Data Backup]\r\nDate: =Monday, 1 June 2015\r\n"));
    const BackupRecord r = ReadBackupRecord(backup, SecondBackup, EnglishLocaleNames());
    EXPECT_TRUE(r.Found);
    EXPECT_EQ(r.Date, "Monday, 1 June 2015");
    EXPECT_EQ(r.Time, "21:30:00");
    ASSERT_TRUE(test::writeBytes(backup + "DATA.INI", "[Data Backup]\r\n"));
    EXPECT_EQ(ReadBackupRecord(backup, FirstBackup, EnglishLocaleNames()).Date, "Thursday, 05 March 2026");
    EXPECT_FALSE(ReadBackupRecord(windows + "elsewhere", FirstBackup, EnglishLocaleNames()).Found);
}

// A link to a folder inside Data is copied as the link it is, never followed:
// one to a folder above Data would otherwise copy without end, and one to a
// folder elsewhere would put a copy of another folder into the backup. A
// link to a file gives a copy of the file, as before.
TEST_F(DataBackupTest, ALinkToAFolderIsCopiedAsALink)
{
    const QString data = platform.path("Data");
    const QString elsewhere = platform.dir.filePath("elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(test::writeBytes(elsewhere + "/other.txt", "not the user's data"));
    ASSERT_TRUE(QFile::link(elsewhere, data + "/Linked"));
    ASSERT_TRUE(QFile::link("..", data + "/Up"));             // the work folder
    ASSERT_TRUE(QFile::link(data, data + "/Itself"));
    ASSERT_TRUE(QFile::link(data + "/DIARY.TXT", data + "/DIARY LINK.TXT"));

    ASSERT_EQ(run(FirstBackup, true).Result, BackupOutcome::Done);
    const QString copy = backup + "Data/";
    for (const char* name : {"Linked", "Itself"}) {
        const QFileInfo link(copy + name);
        EXPECT_TRUE(link.isSymLink()) << name;
        EXPECT_EQ(link.symLinkTarget(), QFileInfo(data + "/" + name).symLinkTarget()) << name;
    }
    // A relative link stays relative: in the copy it names the folder above the copy.
    EXPECT_TRUE(QFileInfo(copy + "Up").isSymLink());
    EXPECT_EQ(QFileInfo(copy + "Up").symLinkTarget(), QDir::cleanPath(backup));
    EXPECT_FALSE(QFileInfo(copy + "DIARY LINK.TXT").isSymLink());
    EXPECT_EQ(test::fileBytes(copy + "DIARY LINK.TXT"), test::fileBytes(data + "/DIARY.TXT"));

    // The second backup puts the links into Previous and over the first's.
    ASSERT_EQ(run(SecondBackup, true).Result, BackupOutcome::Done);
    EXPECT_TRUE(QFileInfo(backup + "Previous/Data/Up").isSymLink());
    EXPECT_TRUE(QFileInfo(copy + "Up").isSymLink());
    EXPECT_EQ(QDir(copy).entryList(QStringList{"*.qv-partial-link"}, QDir::AllEntries | QDir::System), QStringList{});
}
