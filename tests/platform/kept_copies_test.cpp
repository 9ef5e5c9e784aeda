// The same bytes are kept once: a marked file whose very bytes a kept copy
// holds is not kept again (the message names that copy), and damage a
// reader leaves in the file on purpose marks it until a copy holding it was
// kept and told, not at every session.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/kept_copies.h"
#include "platform/replaced_files.h"
#include "platform/user_file_net.h"
#include "support/fake_platform.h"
#include "support/file_checks.h"

using namespace qv;

// A namespace of its own: the unity build puts this file in one scope with
// the net's other tests.
namespace kept_copies_test {

QStringList backupFolders(const test::FakePlatform& platform)
{
    return QDir(platform.workFolder().folder() + QStringLiteral("Backups"))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// Records and, at the end, bytes that make no whole record, which the
// reader leaves in the file on purpose.
const QByteArray kRecords = QByteArrayLiteral("record one;record two;");
const QByteArray kPartialTail = QByteArrayLiteral("rec\x01");

class SameBytesKeptOnce : public ::testing::Test {
protected:
    SameBytesKeptOnce()
    {
        ClearUserFileMarks();
        platform.clock.set(QDateTime(QDate(2015, 10, 25), QTime(2, 30, 15)));
        QDir().mkpath(platform.workFolder().folder() + QStringLiteral("Data"));
        file = platform.workFolder().folder() + QStringLiteral("Data/QUOTES.DAT");
    }
    ~SameBytesKeptOnce() override { ClearUserFileMarks(); }

    // One session: the read marks the file by its partial tail, a save adds
    // a record before the tail; its command ends as the event loop ends it.
    void session(const QByteArray& added)
    {
        platform.clock.advanceSeconds(60);
        const QByteArray before = test::fileBytes(file);
        MarkUserFileDamaged(file, kPartialTail);
        const QByteArray records = before.chopped(kPartialTail.size());
        ASSERT_TRUE(WriteUserFile(file, records + added + kPartialTail).Written);
        QCoreApplication::processEvents();
    }

    // The file marked and written with kRecords in a command whose message
    // names its copies: the folder its copy went into (empty: none kept).
    QString writeMarkedInACommand()
    {
        MarkUserFileDamaged(file);
        UserFileCommand command;
        const UserFileWrite write = WriteUserFile(file, kRecords);
        EXPECT_TRUE(write.Written) << write.Error.toStdString();
        (void)command.takeNote();
        return write.KeptFolder;
    }

    test::FakePlatform platform;
    QString file;
};

TEST_F(SameBytesKeptOnce, AFileWhoseBytesAKeptCopyHoldsIsNotKeptAgainAndTheMessageNamesThatCopy)
{
    const QByteArray damaged = kRecords + kPartialTail;
    ASSERT_TRUE(test::writeBytes(file, damaged));
    const QString first = writeMarkedInACommand() + QStringLiteral("Data/QUOTES.DAT");
    ASSERT_EQ(test::fileBytes(first), damaged);

    // The same damaged bytes again (put back by hand), in a command with a
    // message, then in one without: neither keeps a copy, each names the first.
    for (const bool message : {true, false}) {
        platform.clock.advanceSeconds(5);
        ASSERT_TRUE(test::writeBytes(file, damaged));
        MarkUserFileDamaged(file);
        platform.messages.shown.clear();
        QString note;
        {
            UserFileCommand command;
            const UserFileWrite write = WriteUserFile(file, kRecords);
            ASSERT_TRUE(write.Written) << write.Error.toStdString();
            EXPECT_TRUE(write.KeptFolder.isEmpty());
            if (message)
                note = command.takeNote();
        }
        EXPECT_EQ(backupFolders(platform).size(), 1) << "kept again: " << backupFolders(platform).join(", ").toStdString();
        EXPECT_FALSE(IsUserFileMarked(file));
        const QString told = message ? note : platform.messages.shown.value(0).text;
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(first))) << told.toStdString();
        EXPECT_EQ(platform.messages.shown.size(), message ? 0 : 1);
    }

    // Other bytes are kept, in a folder of their own.
    platform.clock.advanceSeconds(5);
    ASSERT_TRUE(test::writeBytes(file, kRecords + "other"));
    MarkUserFileDamaged(file);
    const UserFileWrite other = WriteUserFile(file, kRecords);
    EXPECT_FALSE(other.KeptFolder.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(backupFolders(platform).size(), 2);
}

TEST_F(SameBytesKeptOnce, DamageLeftInTheFileOnPurposeCostsOneCopyNotOneASession)
{
    ASSERT_TRUE(test::writeBytes(file, kRecords + kPartialTail));
    for (int n = 1; n <= 4; ++n)
        session("record added " + QByteArray::number(n) + ";");
    EXPECT_EQ(backupFolders(platform).size(), 1) << backupFolders(platform).join(", ").toStdString();
    ASSERT_EQ(platform.messages.shown.size(), 1);  // told once, of the one copy
    const QString folder = ReplacedFilesFolder(platform.workFolder().folder(), platform.clock.now().addSecs(-180));
    EXPECT_EQ(test::fileBytes(folder + QStringLiteral("Data/QUOTES.DAT")), kRecords + kPartialTail);
    EXPECT_TRUE(platform.messages.shown[0].text.contains(QDir::toNativeSeparators(folder)));

    // Other damage of the same file still marks it.
    MarkUserFileDamaged(file, QByteArrayLiteral("another damage"));
    EXPECT_TRUE(IsUserFileMarked(file));
}

// The index is no more than a help: whatever happens to it, or to the copy
// it names, the damage is kept again rather than lost.
TEST_F(SameBytesKeptOnce, AnIndexOrCopyThatIsGoneOrDamagedMeansTheDamageIsKeptAgain)
{
    struct Case {
        const char* name;
        void (*spoil)(const QString& index, const QString& copy);
    };
    const Case cases[] = {
        {"index removed", [](const QString& index, const QString&) { QFile::remove(index); }},
        {"index of other bytes",
         [](const QString& index, const QString&) { ASSERT_TRUE(test::writeBytes(index, "damage\tzz\t\x01\n\xFF")); }},
        {"index cut short",
         [](const QString& index, const QString&) { ASSERT_TRUE(test::writeBytes(index, test::fileBytes(index).left(20))); }},
        {"copy removed", [](const QString&, const QString& copy) { QFile::remove(copy); }},
    };
    ASSERT_TRUE(test::writeBytes(file, kRecords + kPartialTail));
    int folders = 0;
    for (const Case& c : cases) {
        session(QByteArray(c.name) + ";");
        ++folders;
        ASSERT_EQ(backupFolders(platform).size(), folders) << c.name;
        const QString copy = platform.workFolder().folder() + QStringLiteral("Backups/") + backupFolders(platform).last() +
                             QStringLiteral("/Data/QUOTES.DAT");
        c.spoil(KeptCopiesIndexPath(platform.workFolder().folder()), copy);
        MarkUserFileDamaged(file, kPartialTail);
        EXPECT_TRUE(IsUserFileMarked(file)) << c.name;
        ClearUserFileMarks();
    }
}

} // namespace kept_copies_test

namespace kept_copies_test {

// A tool that joins equal files replaces the kept copy by a link to the
// live file: the link holds the same bytes only until the next write, so
// it is no copy, and the file is kept again. A hard link to the live file
// is no copy either.
TEST_F(SameBytesKeptOnce, AKeptCopyThatIsALinkToTheFileIsNoCopyAndTheFileIsKeptAgain)
{
    const QByteArray damaged = kRecords + kPartialTail;
    for (const bool symbolic : {true, false}) {
        SCOPED_TRACE(symbolic ? "symbolic link" : "hard link");
        ASSERT_TRUE(QDir(platform.workFolder().folder() + QStringLiteral("Backups")).removeRecursively());
        ASSERT_TRUE(test::writeBytes(file, damaged));
        const QString first = writeMarkedInACommand() + QStringLiteral("Data/QUOTES.DAT");
        ASSERT_EQ(test::fileBytes(first), damaged);

        // The same damaged bytes again; the copy is joined to the file.
        platform.clock.advanceSeconds(5);
        ASSERT_TRUE(test::writeBytes(file, damaged));
        ASSERT_TRUE(QFile::remove(first));
        if (symbolic)
            ASSERT_TRUE(QFile::link(file, first));
        else
            ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(first).constData()), 0);
        const QString kept = writeMarkedInACommand();
        ASSERT_FALSE(kept.isEmpty()) << "not kept again";
        EXPECT_EQ(test::fileBytes(kept + QStringLiteral("Data/QUOTES.DAT")), damaged);
        EXPECT_FALSE(QFileInfo(kept + QStringLiteral("Data/QUOTES.DAT")).isSymLink());
    }
}

} // namespace kept_copies_test
