#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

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
    const QStringList ours{"*.INI", "*.TXT"};
    struct {
        const char* name;
        bool interrupted;
    } cases[] = {
        {"DI600.INI.KlNCla", true},
        {"Scheme601.TXT.abCdef", true},
        {"news2014a.ini.ZZzZZZ", true},      // either file name case
        {"DIARY.TXT.backup", false},         // letters of one case: a user's own copy
        {"DIARY.TXT.BACKUP", false},
        {"DI600.INI", false},
        {"DI600.INI.KlNCl", false},          // five letters
        {"DI600.INI.KlNCla1", false},        // seven characters
        {"DI600.INI.KlN1la", false},         // a digit
        {"QUOTES.DAT.KlNCla", false},        // not one of the files named
        {"readme.KlNCla", false},
        {".KlNCla", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isInterruptedWrite(c.name, ours), c.interrupted) << c.name;

    QTemporaryDir dir;
    for (const char* name : {"DI600.INI.KlNCla", "DI600.INI", "DIARY.TXT.QwErTy", "DIARY.TXT.bak", "notes.abcdef"})
        ASSERT_TRUE(test::writeBytes(dir.filePath(name), "x"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("Data.INI.abcdef")));  // a folder is never one
    EXPECT_EQ(removeInterruptedWrites(dir.path(), ours), 2);
    QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    left.sort();
    EXPECT_EQ(left, (QStringList{"DI600.INI", "DIARY.TXT.bak", "Data.INI.abcdef", "notes.abcdef"}));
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
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(test::fileBytes(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"DIARY.TXT", "small.txt"}));
}
