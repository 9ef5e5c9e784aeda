#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include "platform/text_file.h"
#include "support/file_checks.h"
#include "support/full_disk.h"

using namespace qv;
using namespace Qt::StringLiterals;

struct DecodeCase {
    const char* name;
    QByteArray bytes;
    QString text;
};

TEST(TextFile, DecodesUtf8WithWindows1252Fallback)
{
    const DecodeCase cases[] = {
        {"plain ascii", "Moon Phases", u"Moon Phases"_s},
        {"utf-8 degree sign", "12\xC2\xB0 N", u"12\u00B0 N"_s},
        {"cp1252 degree sign", "12\xB0 N", u"12\u00B0 N"_s},
        {"cp1252 euro and quotes", "\x80 \x93x\x94", u"\u20AC \u201Cx\u201D"_s},
        {"utf-8 bom dropped", "\xEF\xBB\xBF" "abc", u"abc"_s},
        {"mixed in one file", "Z\xC3\xBCrich M\xFCnchen", u"Z\u00FCrich M\u00FCnchen"_s},
        {"truncated utf-8 sequence", "ab\xE2\x82", u"ab\u00E2\u201A"_s},
        {"overlong encoding rejected", "\xC0\xAF", u"\u00C0\u00AF"_s},
        {"four-byte sequence", "\xF0\x9F\x8C\x95", u"\U0001F315"_s},
        {"unassigned cp1252 byte", "\x81", u"\u0081"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeText(c.bytes), c.text) << c.name;
}

TEST(TextFile, SplitsCrLfLfAndCrLines)
{
    struct Case {
        QString text;
        QStringList lines;
    } cases[] = {
        {u"a\r\nb\r\n"_s, {"a", "b"}},
        {u"a\nb"_s, {"a", "b"}},
        {u"a\r\n\r\nb\n"_s, {"a", "", "b"}},
        {u""_s, {}},
        {u"\n"_s, {""}},
        {u"\r"_s, {""}},
        {u"cr\ronly\r\rlines\r"_s, {"cr", "only", "", "lines"}},
        {u"mixed\rends\r\nin\none"_s, {"mixed", "ends", "in", "one"}},
        {u"\n\r"_s, {"", ""}},  // LF then CR: two line ends, not one pair
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitLines(c.text), c.lines) << c.text.toStdString();
}

TEST(TextFile, WritesUtf8CrLfAndReadsItBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("DIARY.TXT");
    const QStringList lines{"Z\u00FCrich", "", "last"};
    ASSERT_TRUE(writeTextLines(path, lines));
    EXPECT_EQ(test::fileBytes(path), QByteArray("Z\xC3\xBCrich\r\n\r\nlast\r\n"));
    EXPECT_EQ(readTextLines(path), lines);
}

TEST(TextFile, ALineEndInsideALineIsWrittenAsABlank)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("DIARY.TXT");
    ASSERT_TRUE(writeTextLines(path, {"one\rtwo", "three\nfour", "five\r\nsix"}));
    EXPECT_EQ(readTextLines(path), (QStringList{"one two", "three four", "five  six"}));
}

TEST(TextFile, ReadsAHugeLineInLinearTime)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("065MAR05.TXT");
    const QByteArray line(3'000'000, 'x');
    ASSERT_TRUE(test::writeBytes(path, "first\r" + line + "\r\nlast\n"));
    QElapsedTimer clock;
    clock.start();
    const QStringList lines = readTextLines(path);
    EXPECT_LT(clock.elapsed(), 3000);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1].size(), line.size());
    EXPECT_EQ(lines[2], "last");
}

TEST(TextFile, KnowsTheTemporaryFilesOfInterruptedReplacements)
{
    struct {
        const char* name;
        bool interrupted;
    } cases[] = {
        {"DI600.INI.qv-partial-KlNCla", true},
        {"Scheme601.TXT.qv-partial-abcdef", true},   // one letter case
        {"news2014a.ini.qv-partial-ZZZZZZ", true},
        {"MORTGAGE.TXT.qv-partial-a1B2c3", true},    // digits
        {"WEATHER1.TXT.qv-partial-000000", true},
        {"DI600.INI.KlNCla", false},                 // no marker: a user's own file
        {"DIARY.TXT.backup", false},
        {"DI600.INI", false},
        {"DI600.INI.qv-partial-KlNCl", false},      // five characters
        {"DI600.INI.qv-partial-KlNCla1", false},    // seven
        {"DI600.INI.qv-partial-KlN-la", false},     // not a letter or digit
        {".qv-partial-KlNCla", false},               // no file's name
        {"DI600.INI.qv-partialKlNCla", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isInterruptedWrite(c.name), c.interrupted) << c.name;

    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.filePath("Data/DIARIES")));
    const QStringList ours{"DI600.INI.qv-partial-KlNCla", "MORTGAGE.TXT.qv-partial-abcdef",
                           "Data/DIARY.TXT.qv-partial-QWERTY", "Data/DIARIES/2015.TXT.qv-partial-a1b2c3"};
    const QStringList others{"DI600.INI", "DIARY.TXT.bak", "notes.abcdef", "DI600.INI.KlNCla"};
    for (const QString& name : ours + others)
        ASSERT_TRUE(test::writeBytes(dir.filePath(name), "x"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("Data.INI.qv-partial-abcdef")));  // a folder is never one
    // A link to a folder outside is not followed.
    QTemporaryDir outside;
    ASSERT_TRUE(test::writeBytes(outside.filePath("X.TXT.qv-partial-abcdef"), "x"));
    ASSERT_TRUE(QFile::link(outside.path(), dir.filePath("linked")));
    EXPECT_EQ(removeInterruptedWrites(dir.path()), 4);
    for (const QString& name : ours)
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(name))) << name.toStdString();
    for (const QString& name : others)
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(name))) << name.toStdString();
    EXPECT_TRUE(QFileInfo::exists(outside.filePath("X.TXT.qv-partial-abcdef")));
}

// Every temporary file the writer can make is known as one, whatever letters
// it draws (a name known only for some draws would be left for good).
TEST(TextFile, EveryTemporaryFileOfTheWriterIsKnown)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("DI600.INI");
    for (int k = 0; k < 300; ++k) {
        QTemporaryFile file(interruptedWriteTemplate(target));
        ASSERT_TRUE(file.open());
        const QString name = QFileInfo(file.fileName()).fileName();
        EXPECT_TRUE(isInterruptedWrite(name)) << name.toStdString();
    }
    // And the writer leaves none behind when it completes.
    ASSERT_TRUE(writeTextLines(target, {"[Settings]"}));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"DI600.INI"});
}

TEST(TextFile, MissingFileReadsAsNoLines)
{
    QTemporaryDir dir;
    QStringList lines{"stale"};
    EXPECT_FALSE(readTextLines(dir.filePath("none.txt"), lines));
    EXPECT_TRUE(lines.isEmpty());
}

TEST(TextFile, ReplacesTheFileThroughARename)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Data/x.txt");
    ASSERT_TRUE(QDir().mkpath(dir.filePath("Data")));
    ASSERT_TRUE(test::writeBytes(path, "old\r\n"));
    test::expectReplacedByRename(path, [&] { ASSERT_TRUE(writeTextLines(path, {"new"})); });
    EXPECT_EQ(test::fileBytes(path), QByteArray("new\r\n"));
}

// Bytes the file already holds leave it as it is (no temporary file, no
// rename, its times kept) and count as written; any other bytes, of the same
// size or not, replace it.
TEST(TextFile, TheSameBytesLeaveTheFileAsItIsOtherBytesReplaceIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("DI600.INI");
    ASSERT_TRUE(test::writeBytes(path, "[Settings]\r\nPage Index:=3\r\n"));
    bool unchanged = false;
    QString error;
    test::expectLeftAsItIs(path, [&] {
        EXPECT_TRUE(writeFileAtomically(path, "[Settings]\r\nPage Index:=3\r\n", &error, &unchanged));
    });
    EXPECT_TRUE(unchanged);
    EXPECT_TRUE(error.isEmpty());
    test::expectLeftAsItIs(path, [&] { EXPECT_TRUE(writeTextLines(path, {"[Settings]", "Page Index:=3"})); });
    struct {
        const char* name;
        QByteArray bytes;
    } const others[] = {
        {"same size, one byte differs", "[Settings]\r\nPage Index:=4\r\n"},
        {"shorter", "[Settings]\r\n"},
        {"longer", "[Settings]\r\nPage Index:=4\r\nScheme Count:=6\r\n"},
        {"empty", ""},
    };
    for (const auto& c : others) {
        SCOPED_TRACE(c.name);
        test::expectReplacedByRename(path, [&] {
            unchanged = true;
            EXPECT_TRUE(writeFileAtomically(path, c.bytes, nullptr, &unchanged));
        });
        EXPECT_FALSE(unchanged);
        EXPECT_EQ(test::fileBytes(path), c.bytes);
    }
    // A new file is written; a read-only one is refused even when it holds the bytes.
    const QString fresh = dir.filePath("new.txt");
    EXPECT_TRUE(writeFileAtomically(fresh, "x", nullptr, &unchanged));
    EXPECT_FALSE(unchanged);
    EXPECT_EQ(test::fileBytes(fresh), QByteArray("x"));
    ASSERT_TRUE(QFile::setPermissions(fresh, QFileDevice::ReadOwner));
    EXPECT_FALSE(writeFileAtomically(fresh, "x"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"DI600.INI", "new.txt"}));
}

TEST(TextFile, FailedWriteReportsAndKeepsNothingHalfWritten)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(writeTextLines(dir.filePath("no such folder/x.txt"), {"a"}, &error));
    EXPECT_FALSE(error.isEmpty());
    // A folder in the file's place can't be replaced either.
    ASSERT_TRUE(QDir().mkpath(dir.filePath("taken")));
    EXPECT_FALSE(writeTextLines(dir.filePath("taken"), {"a"}));
    EXPECT_TRUE(QFileInfo(dir.filePath("taken")).isDir());
}

TEST(TextFile, ADiskThatFillsDuringTheWriteLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("DIARY.TXT");
    const QByteArray old = "the old text\r\n";
    ASSERT_TRUE(test::writeBytes(path, old));
    QString error;
    {
        // Room for 100 bytes: the first part of the new file is written,
        // the rest is lost.
        test::FileSizeLimit full(100);
        ASSERT_TRUE(full.ok());
        EXPECT_FALSE(writeFileAtomically(path, QByteArray(5000, 'x'), &error));
        // A file that fits is still written.
        EXPECT_TRUE(writeFileAtomically(dir.filePath("small.txt"), QByteArray(50, 'y')));
    }
    EXPECT_EQ(error, "The disk is full");  // never "Unknown error"
    EXPECT_EQ(test::fileBytes(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"DIARY.TXT", "small.txt"}));
    // A folder that takes no more says so as well.
    {
        test::FileSizeLimit full(100);
        ASSERT_TRUE(full.ok());
        EXPECT_EQ(folderWriteProblem(dir.path()), "The disk is full");
    }
    EXPECT_EQ(folderWriteProblem(dir.path()), "");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"DIARY.TXT", "small.txt"}));
}
