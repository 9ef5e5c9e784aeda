#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/replaced_files.h"
#include "platform/text_file.h"
#include "platform/user_file_net.h"
#include "support/fake_platform.h"
#include "support/file_checks.h"
#include "support/full_disk.h"
#include "support/process_zone.h"
#include "support/sample_homes.h"

using namespace qv;

namespace {

// The folders of Backups, by name.
QStringList backupFolders(const test::FakePlatform& platform)
{
    return QDir(platform.workFolder().folder() + QStringLiteral("Backups"))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// Bytes no text reader gives back as they are: a byte-order mark, a NUL,
// mixed line ends, a byte that is not UTF-8, no line end at the end.
const QByteArray kDamaged = QByteArrayLiteral("\xEF\xBB\xBF[Settings]\r\nA=1\nB\0=2\r\r\nC=\xE9\xFF");

class UserFileNet : public ::testing::Test {
protected:
    UserFileNet()
    {
        platform.clock.set(QDateTime(QDate(2015, 10, 25), QTime(2, 30, 15)));
        QDir().mkpath(platform.workFolder().folder() + QStringLiteral("Data"));
        file = platform.workFolder().folder() + QStringLiteral("Data/SCHEMES.INI");
        EXPECT_TRUE(test::writeBytes(file, kDamaged));
    }

    test::FakePlatform platform;
    QString file;
};

} // namespace

TEST_F(UserFileNet, MarkedFileFirstWriteKeepsItByteForByteInANewFolderTheMessageNames)
{
    // The reader names the file as the program spells it; the disk has another case.
    MarkUserFileDamaged(platform.workFolder().folder() + QStringLiteral("data\\Schemes.ini"));
    EXPECT_TRUE(IsUserFileMarked(file));
    QString note;
    QString folder;
    {
        UserFileCommand command;
        const UserFileWrite write = WriteUserFileLines(file, {QStringLiteral("[Settings]"), QStringLiteral("A=2")});
        ASSERT_TRUE(write.Written) << write.Error.toStdString();
        folder = write.KeptFolder;
        EXPECT_EQ(command.keptFiles(), QStringList{QStringLiteral("Data/SCHEMES.INI")});
        note = command.takeNote();
    }
    EXPECT_EQ(folder, ReplacedFilesFolder(platform.workFolder().folder(), Now()));
    EXPECT_EQ(test::fileBytes(folder + QStringLiteral("Data/SCHEMES.INI")), kDamaged);
    EXPECT_EQ(test::fileBytes(file), QByteArray("[Settings]\r\nA=2\r\n"));
    EXPECT_EQ(note, QStringLiteral("\r\r") + ReplacedFilesNote(folder));
    // Its message named the folder: no box besides.
    QCoreApplication::processEvents();
    EXPECT_TRUE(platform.messages.shown.isEmpty());
    EXPECT_FALSE(IsUserFileMarked(file));

    // The second write keeps nothing: the file as read is kept already.
    platform.clock.advanceSeconds(5);
    {
        UserFileCommand command;
        const UserFileWrite write = WriteUserFileLines(file, {QStringLiteral("[Settings]"), QStringLiteral("A=3")});
        EXPECT_TRUE(write.Written);
        EXPECT_TRUE(write.KeptFolder.isEmpty());
        EXPECT_TRUE(command.takeNote().isEmpty());
    }
    EXPECT_EQ(backupFolders(platform), QStringList{QFileInfo(folder.chopped(1)).fileName()});
    EXPECT_TRUE(platform.messages.shown.isEmpty());
}

TEST_F(UserFileNet, UnmarkedFileIsWrittenWithNoCopy)
{
    MarkUserFileDamaged(platform.workFolder().folder() + QStringLiteral("Data/OTHER.INI"));
    const UserFileWrite write = WriteUserFileLines(file, {QStringLiteral("[Settings]")});
    EXPECT_TRUE(write.Written);
    EXPECT_TRUE(write.KeptFolder.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_FALSE(QFileInfo::exists(platform.workFolder().folder() + QStringLiteral("Backups")));
    EXPECT_TRUE(platform.messages.shown.isEmpty());
}

TEST_F(UserFileNet, AWriteOfTheBytesTheFileHoldsKeepsNothingAndTheMarkStays)
{
    MarkUserFileDamaged(file);
    EXPECT_TRUE(WriteUserFile(file, kDamaged).Written);
    EXPECT_TRUE(IsUserFileMarked(file));
    EXPECT_FALSE(QFileInfo::exists(platform.workFolder().folder() + QStringLiteral("Backups")));
}

TEST_F(UserFileNet, AFailedCopyLeavesTheFileUnwrittenAndSaysSo)
{
    // Backups is a file: no folder can be made in it.
    ASSERT_TRUE(test::writeBytes(platform.workFolder().folder() + QStringLiteral("Backups"), "not a folder"));
    MarkUserFileDamaged(file);
    QString error;
    EXPECT_FALSE(WriteUserFileLines(file, {QStringLiteral("[Settings]")}, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("could not be kept"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("so it was not written"))) << error.toStdString();
    EXPECT_EQ(test::fileBytes(file), kDamaged);
    EXPECT_TRUE(IsUserFileMarked(file));  // the next write tries again
}

TEST_F(UserFileNet, ACommandWithoutAMessageTellsOfItsCopiesInOneBoxAndKeepsThemInOneFolder)
{
    const QString other = platform.workFolder().folder() + QStringLiteral("DI600.INI");
    ASSERT_TRUE(test::writeBytes(other, "[Settings\r\n"));
    MarkUserFileDamaged(file);
    MarkUserFileDamaged(other);
    // No UserFileCommand: the command lasts until the event loop runs.
    const UserFileWrite first = WriteUserFileLines(file, {QStringLiteral("[Events]")});
    const UserFileWrite second = WriteUserFileLines(other, {QStringLiteral("[Settings]")});
    ASSERT_TRUE(first.Written && second.Written);
    EXPECT_EQ(first.KeptFolder, second.KeptFolder);
    EXPECT_TRUE(platform.messages.shown.isEmpty());
    QCoreApplication::processEvents();
    ASSERT_EQ(platform.messages.shown.size(), 1);
    EXPECT_EQ(platform.messages.shown[0].kind, MessageKind::Information);
    EXPECT_EQ(platform.messages.shown[0].text,
              KeptFilesMessage(first.KeptFolder, {QStringLiteral("Data/SCHEMES.INI"), QStringLiteral("DI600.INI")}));
    EXPECT_TRUE(platform.messages.shown[0].text.contains(QDir::toNativeSeparators(first.KeptFolder)));
    EXPECT_EQ(test::fileBytes(first.KeptFolder + QStringLiteral("Data/SCHEMES.INI")), kDamaged);
    EXPECT_EQ(test::fileBytes(first.KeptFolder + QStringLiteral("DI600.INI")), QByteArray("[Settings\r\n"));
    EXPECT_EQ(backupFolders(platform).size(), 1);
}

// Two commands in one second of the clock (a clock set back, the hour that
// repeats at the end of summer time, two scripted restores): each keeps its
// own copy in a folder of its own, and never one that was there already.
TEST_F(UserFileNet, TwoCommandsInTheSameSecondEachKeepTheirCopyInAFolderOfTheirOwn)
{
    const QString name = ReplacedFilesFolder(platform.workFolder().folder(), Now());
    const QByteArray restored = "[Settings]\r\nA=0\r\n";
    QStringList folders;
    for (const QByteArray& before : {kDamaged, QByteArray("[Settings]\r\nA=0\r\nContact=Bell\r\n")}) {
        ASSERT_TRUE(test::writeBytes(file, before));
        UserFileCommand restore;
        EXPECT_EQ(KeepUserFileBeforeReplacing(file, restored), KeptCopy::Kept);
        ASSERT_TRUE(WriteUserFile(file, restored).Written);
        folders.append(restore.keptFolder());
        EXPECT_EQ(test::fileBytes(restore.keptFolder() + QStringLiteral("Data/SCHEMES.INI")), before);
        (void)restore.takeNote();
    }
    EXPECT_EQ(folders, (QStringList{name, name.chopped(1) + QStringLiteral(" (2)/")}));

    // A folder of that name made by someone else is not used either.
    QDir().mkpath(name.chopped(1) + QStringLiteral(" (3)"));
    ASSERT_TRUE(test::writeBytes(file, "third"));
    UserFileCommand third;
    EXPECT_EQ(KeepUserFileBeforeReplacing(file, restored), KeptCopy::Kept);
    EXPECT_EQ(third.keptFolder(), name.chopped(1) + QStringLiteral(" (4)/"));
    (void)third.takeNote();
}

// A file the command has kept already, marked again in that command (the
// start's notice names a file the start has rewritten since its read), is
// not kept a second time by a later command: that copy would be of the
// program's own writing, with a box of its own.
TEST_F(UserFileNet, AMarkOfAFileTheCommandHasKeptLeavesTheNextCommandNothingToKeep)
{
    MarkUserFileDamaged(file);
    QString folder;
    {
        UserFileCommand start;
        const UserFileWrite write = WriteUserFileLines(file, {QStringLiteral("[Settings]"), QStringLiteral("A=1")});
        ASSERT_TRUE(write.Written) << write.Error.toStdString();
        folder = write.KeptFolder;
        MarkUserFileDamaged(file);
        EXPECT_FALSE(IsUserFileMarked(file));
        (void)start.takeNote();
    }
    EXPECT_EQ(test::fileBytes(folder + QStringLiteral("Data/SCHEMES.INI")), kDamaged);

    platform.clock.advanceSeconds(5);
    const UserFileWrite save = WriteUserFileLines(file, {QStringLiteral("[Settings]"), QStringLiteral("A=2")});
    EXPECT_TRUE(save.Written);
    EXPECT_TRUE(save.KeptFolder.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(backupFolders(platform), QStringList{QFileInfo(folder.chopped(1)).fileName()});
    EXPECT_TRUE(platform.messages.shown.isEmpty());

    // Outside that command, a mark holds again.
    MarkUserFileDamaged(file);
    EXPECT_TRUE(IsUserFileMarked(file));
}

// A file written through a link to it is the file the net marks and keeps:
// the one the link points at, as the write replaces it.
TEST_F(UserFileNet, AFileMarkedThroughALinkIsKeptWhenWrittenByEitherName)
{
    const QString link = platform.workFolder().folder() + QStringLiteral("SCHEMES-LINK.INI");
    ASSERT_TRUE(QFile::link(file, link));
    MarkUserFileDamaged(link);
    EXPECT_TRUE(IsUserFileMarked(file));
    const UserFileWrite write = WriteUserFileLines(file, {QStringLiteral("[Settings]")});
    ASSERT_TRUE(write.Written) << write.Error.toStdString();
    EXPECT_EQ(test::fileBytes(write.KeptFolder + QStringLiteral("Data/SCHEMES.INI")), kDamaged);
    EXPECT_FALSE(IsUserFileMarked(link));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

// Another program changes a file after the program read it: the program's
// next write of what it read would take that change away, so the file as the
// other program left it is kept first and the box says so. The program's own
// writes, and a change that the write itself makes again, keep nothing.
TEST_F(UserFileNet, AFileChangedByAnotherProgramSinceItsReadIsKeptFirst)
{
    const QByteArray asRead = "[Settings]\r\nA=1\r\n";
    const QByteArray written = "[Settings]\r\nA=2\r\n";
    struct Case {
        const char* what;
        bool readFirst;
        QByteArray outside;  // what another program writes after the read; empty: nothing
        bool kept;
    };
    const Case cases[] = {
        {"changed after the read", true, "[Settings]\r\nA=1\r\nB=outside\r\n", true},
        {"changed, never read by the program", false, "[Settings]\r\nB=outside\r\n", false},
        {"rewritten with the bytes it held", true, asRead, false},
        {"changed to the bytes the program writes", true, written, false},
        {"only the program's own writes", true, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearUserFileMarks();
        ASSERT_TRUE(test::writeBytes(file, asRead));
        if (c.readFirst) {
            ASSERT_EQ(readTextLines(file).size(), 2);
        }
        if (!c.outside.isEmpty()) {
            ASSERT_TRUE(test::writeBytes(file, c.outside));
        }
        QString note;
        QString folder;
        {
            UserFileCommand save;
            // The program's own write first, so a second one is of its own bytes.
            if (c.outside.isEmpty()) {
                ASSERT_TRUE(WriteUserFile(file, QByteArray("[Settings]\r\nA=0\r\n")).Written);
            }
            const UserFileWrite write = WriteUserFile(file, written);
            ASSERT_TRUE(write.Written) << write.Error.toStdString();
            folder = write.KeptFolder;
            note = save.takeNote();
        }
        EXPECT_EQ(test::fileBytes(file), written);
        EXPECT_EQ(!folder.isEmpty(), c.kept);
        if (c.kept) {
            EXPECT_EQ(test::fileBytes(folder + QStringLiteral("Data/SCHEMES.INI")), c.outside);
            EXPECT_EQ(note, QStringLiteral("\r\r") + ReplacedFilesNote(folder) +
                                QStringLiteral("\r\rData/SCHEMES.INI had been changed by another program since it "
                                               "was read. That change is not in Data/SCHEMES.INI now; it is in the "
                                               "kept copy:\r") +
                                QDir::toNativeSeparators(folder + QStringLiteral("Data/SCHEMES.INI")));
            ASSERT_TRUE(QDir(platform.workFolder().folder() + QStringLiteral("Backups")).removeRecursively());
        } else {
            EXPECT_TRUE(note.isEmpty());
        }
        EXPECT_FALSE(IsUserFileMarked(file));
    }
    EXPECT_TRUE(platform.messages.shown.isEmpty());
}

// With no message of its own, the command's box names the changed file.
TEST_F(UserFileNet, TheBoxOfACommandSaysWhichFileAnotherProgramHadChanged)
{
    ASSERT_TRUE(test::writeBytes(file, "[Settings]\r\nA=1\r\n"));
    ASSERT_FALSE(readTextLines(file).isEmpty());
    ASSERT_TRUE(test::writeBytes(file, "[Settings]\r\nA=outside\r\n"));
    const UserFileWrite write = WriteUserFileLines(file, {QStringLiteral("[Settings]"), QStringLiteral("A=2")});
    ASSERT_TRUE(write.Written);
    QCoreApplication::processEvents();
    ASSERT_EQ(platform.messages.shown.size(), 1);
    EXPECT_EQ(platform.messages.shown[0].text,
              KeptFilesMessage(write.KeptFolder, {QStringLiteral("Data/SCHEMES.INI")}) +
                  QStringLiteral("\r\rData/SCHEMES.INI had been changed by another program since it was read. That "
                                 "change is not in Data/SCHEMES.INI now; it is in the kept copy:\r") +
                  QDir::toNativeSeparators(write.KeptFolder + QStringLiteral("Data/SCHEMES.INI")));
    EXPECT_EQ(test::fileBytes(write.KeptFolder + QStringLiteral("Data/SCHEMES.INI")),
              QByteArray("[Settings]\r\nA=outside\r\n"));
}

// A copy that cannot be written (a full disk) leaves no empty folder of the
// command behind; the file stays as it was, marked, and the next write keeps
// it in a folder made then.
TEST_F(UserFileNet, ACopyThatCannotBeWrittenLeavesNoEmptyFolder)
{
    MarkUserFileDamaged(file);
    UserFileWrite write;
    {
        const test::FileSizeLimit full(8);  // less than the file: its copy cannot be written
        ASSERT_TRUE(full.ok());
        write = WriteUserFileLines(file, {QStringLiteral("[Settings]")});
    }
    EXPECT_FALSE(write.Written);
    EXPECT_TRUE(write.KeepFailed);
    EXPECT_TRUE(write.Error.contains(QStringLiteral("could not be kept"))) << write.Error.toStdString();
    EXPECT_EQ(test::fileBytes(file), kDamaged);
    EXPECT_EQ(backupFolders(platform), QStringList{});
    EXPECT_TRUE(IsUserFileMarked(file));

    const UserFileWrite again = WriteUserFileLines(file, {QStringLiteral("[Settings]")});
    ASSERT_TRUE(again.Written) << again.Error.toStdString();
    EXPECT_EQ(test::fileBytes(again.KeptFolder + QStringLiteral("Data/SCHEMES.INI")), kDamaged);
    EXPECT_EQ(backupFolders(platform), QStringList{QFileInfo(again.KeptFolder.chopped(1)).fileName()});
}

// The folders are named in the machine's local time, not the home's: after a
// change of home they still sort by when they were made.
TEST_F(UserFileNet, TheFolderIsNamedInTheMachinesLocalTimeWhateverTheHome)
{
    const test::ProcessZone machine("UTC+3");  // POSIX: three hours west of Greenwich
    const HomeState sydney = test::SydneyHome();
    services().home = &sydney;
    platform.clock.set(QDateTime(QDate(2015, 6, 1), QTime(22, 30, 15), Qt::UTC));
    ASSERT_EQ(Now().toString(Qt::ISODate), QStringLiteral("2015-06-02T08:30:15+10:00"));
    MarkUserFileDamaged(file);
    UserFileCommand command;
    const UserFileWrite write = WriteUserFileLines(file, {QStringLiteral("[Settings]")});
    ASSERT_TRUE(write.Written) << write.Error.toStdString();
    EXPECT_EQ(QFileInfo(write.KeptFolder.chopped(1)).fileName(), QStringLiteral("Replaced 2015-06-01 19.30.15"));
    (void)command.takeNote();
}

// The read's record is about the bytes the path leads to and the path's
// kind: a file another program turned into a link to another file since the
// read, or a link it turned into a file of its own, has changed, whatever
// bytes it leads to; the write keeps what the path leads to first.
TEST_F(UserFileNet, APathThatBecameALinkOrStoppedBeingOneSinceItsReadIsKeptFirst)
{
    const QByteArray asRead = "[Settings]\r\nA=1\r\n";
    const QByteArray written = "[Settings]\r\nA=2\r\n";
    const QString elsewhere = platform.workFolder().folder() + QStringLiteral("elsewhere.INI");
    struct Case {
        const char* what;
        bool linkAtRead;
        bool linkAtWrite;
        QByteArray elsewhereBytes;  // the file the link leads to
    };
    const Case cases[] = {
        {"a file that became a link to other bytes", false, true, "[Other]\r\nB=1\r\n"},
        {"a file that became a link to the same bytes", false, true, asRead},
        {"a link that became a file of the same bytes", true, false, asRead},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearUserFileMarks();
        QFile::remove(file);
        QFile::remove(elsewhere);
        ASSERT_TRUE(test::writeBytes(elsewhere, c.linkAtRead ? asRead : c.elsewhereBytes));
        if (c.linkAtRead)
            ASSERT_TRUE(QFile::link(elsewhere, file));
        else
            ASSERT_TRUE(test::writeBytes(file, asRead));
        ASSERT_EQ(readTextLines(file).size(), 2);
        QFile::remove(file);
        if (c.linkAtWrite)
            ASSERT_TRUE(QFile::link(elsewhere, file));
        else
            ASSERT_TRUE(test::writeBytes(file, asRead));
        const QByteArray before = test::fileBytes(file);
        QString folder;
        {
            UserFileCommand save;
            const UserFileWrite write = WriteUserFile(file, written);
            ASSERT_TRUE(write.Written) << write.Error.toStdString();
            folder = write.KeptFolder;
            (void)save.takeNote();
        }
        ASSERT_FALSE(folder.isEmpty()) << "not kept";
        const QString kept = folder + (c.linkAtWrite ? QStringLiteral("elsewhere.INI") : QStringLiteral("Data/SCHEMES.INI"));
        EXPECT_EQ(test::fileBytes(kept), before);
        EXPECT_EQ(test::fileBytes(file), written);
        ASSERT_TRUE(QDir(platform.workFolder().folder() + QStringLiteral("Backups")).removeRecursively());
    }
}
