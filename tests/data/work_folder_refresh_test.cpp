// The refresh of the build tree's work folder from data/ before each start
// (cmake/SyncWorkFolder.cmake): it adds what the work folder lacks and never
// replaces a file there, since the program keeps the user's data in them.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimeZone>

#include "support/file_checks.h"

namespace {

// Runs the refresh from `shipped` into `work`; the script's output on failure.
::testing::AssertionResult refresh(const QString& shipped, const QString& work)
{
    QProcess cmake;
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    cmake.start(QStringLiteral(QV_CMAKE_COMMAND),
                {"-DSRC=" + shipped, "-DDST=" + work, "-P", QStringLiteral(QV_SOURCE_DIR "/cmake/SyncWorkFolder.cmake")});
    if (!cmake.waitForFinished(120000) || cmake.exitStatus() != QProcess::NormalExit || cmake.exitCode() != 0)
        return ::testing::AssertionFailure() << cmake.readAll().toStdString();
    return ::testing::AssertionSuccess();
}

bool writeFile(const QString& path, const QByteArray& bytes, const QDateTime& modified)
{
    if (!QDir().mkpath(QFileInfo(path).path()) || !qv::test::writeBytes(path, bytes))
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(modified, QFileDevice::FileModificationTime);
}

} // namespace

TEST(WorkFolderRefresh, AddsWhatIsMissingAndNeverReplacesAFileThere)
{
    const QDateTime pulled(QDate(2026, 3, 5), QTime(9, 30), QTimeZone::utc());
    const QDateTime used = pulled.addDays(-30);
    struct Row {
        const char* name;
        const char* shippedPath;
        const char* workPath;  // nullptr: the work folder lacks the file
        QDateTime workTime;    // the work copy's time against the shipped file's
        const char* expected;  // what the work folder then holds at shippedPath's name
    };
    const Row rows[] = {
        // The user's events, and a newer shipped scheme after a pull.
        {"OlderUserFile", "Data/Scheme601.TXT", "Data/Scheme601.TXT", used, "the user's"},
        // A copy of the same time (an equal time is no reason either).
        {"SameTime", "Data/Scheme602.TXT", "Data/Scheme602.TXT", pulled, "the user's"},
        // A copy the program spelled in other letters is the same file.
        {"OtherLetterCase", "Data/DIARY.TXT", "data/Diary.txt", used, nullptr},
        // What the work folder lacks is added, with its folders.
        {"Missing", "Data/Memorised Locations_3.TXT", nullptr, {}, "shipped"},
        {"MissingFolder", "On This Day/Italy.Mid", nullptr, {}, "shipped"},
    };

    QTemporaryDir shipped, work;
    ASSERT_TRUE(shipped.isValid() && work.isValid());
    for (const Row& row : rows) {
        ASSERT_TRUE(writeFile(shipped.filePath(row.shippedPath), QByteArray("shipped ") + row.name, pulled));
        if (row.workPath) {
            ASSERT_TRUE(writeFile(work.filePath(row.workPath), QByteArray("the user's ") + row.name, row.workTime));
        }
    }
    // The program and the user's own files: not shipped, left alone.
    ASSERT_TRUE(writeFile(work.filePath("QV2015"), "program", used));
    ASSERT_TRUE(writeFile(work.filePath("Data/DIARIES/DIARY_2026.TXT"), "the user's diary", used));
    const auto before = qv::test::filesBelow(work.path());

    ASSERT_TRUE(refresh(shipped.path(), work.path()));

    const auto after = qv::test::filesBelow(work.path());
    for (const Row& row : rows) {
        if (!row.expected) {
            EXPECT_FALSE(after.contains(row.shippedPath)) << row.name << ": added beside the user's copy";
            EXPECT_EQ(after.value(row.workPath).toStdString(), before.value(row.workPath).toStdString()) << row.name;
            continue;
        }
        EXPECT_EQ(after.value(row.shippedPath).toStdString(), std::string(row.expected) + " " + row.name) << row.name;
    }
    EXPECT_EQ(after.value("QV2015"), "program");
    EXPECT_EQ(after.value("Data/DIARIES/DIARY_2026.TXT"), "the user's diary");

    // A second refresh changes nothing.
    ASSERT_TRUE(refresh(shipped.path(), work.path()));
    EXPECT_EQ(qv::test::filesBelow(work.path()), after);
}

TEST(WorkFolderRefresh, AFolderLinkedBackHoldsItsFilesAsAnyOtherFolder)
{
    const QDateTime pulled(QDate(2026, 3, 5), QTime(9, 30), QTimeZone::utc());
    QTemporaryDir shipped, work, elsewhere;
    ASSERT_TRUE(shipped.isValid() && work.isValid() && elsewhere.isValid());
    for (const char* file : {"Data/Scheme601.TXT", "Data/CONTACTS.TXT", "Data/Scheme602.TXT", "Backups/INI/DI600.INI",
                             "Sounds/DRUM.WAV"})
        ASSERT_TRUE(writeFile(shipped.filePath(file), QByteArray("shipped ") + file, pulled));
    // Data and Backups moved elsewhere and linked back; Sounds is a link
    // whose folder is gone.
    ASSERT_TRUE(writeFile(elsewhere.filePath("Data/Scheme601.TXT"), "the user's events", pulled.addDays(-30)));
    ASSERT_TRUE(writeFile(elsewhere.filePath("Data/contacts.txt"), "the user's contacts", pulled.addDays(-30)));
    ASSERT_TRUE(writeFile(elsewhere.filePath("Backups/INI/DI600.INI"), "the user's settings", pulled.addDays(-30)));
    for (const char* folder : {"Data", "Backups"})
        ASSERT_TRUE(QFile::link(elsewhere.filePath(folder), work.filePath(folder)));
    ASSERT_TRUE(QFile::link(elsewhere.filePath("Gone"), work.filePath("Sounds")));

    ASSERT_TRUE(refresh(shipped.path(), work.path()));

    const auto after = qv::test::filesBelow(elsewhere.path());
    EXPECT_EQ(after.value("Data/Scheme601.TXT"), "the user's events");
    EXPECT_EQ(after.value("Data/contacts.txt"), "the user's contacts");
    EXPECT_FALSE(after.contains("Data/CONTACTS.TXT")) << "added beside the user's copy";
    EXPECT_EQ(after.value("Backups/INI/DI600.INI"), "the user's settings");
    // What the linked folder lacks is added through the link.
    EXPECT_EQ(after.value("Data/Scheme602.TXT"), "shipped Data/Scheme602.TXT");
    EXPECT_TRUE(QFileInfo(work.filePath("Sounds")).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath("Gone")));
}

TEST(WorkFolderRefresh, AnEmptyWorkFolderBecomesACopyOfData)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    ASSERT_TRUE(refresh(QStringLiteral(QV_DATA_DIR), work.path()));
    EXPECT_EQ(qv::test::filesBelow(work.path()), qv::test::filesBelow(QStringLiteral(QV_DATA_DIR)));
}
