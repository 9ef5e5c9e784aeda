// The diary store: the decade file's day-major layout, the year files, short,
// missing and garbage files, and the seed of the diary tool bar's buffer.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "organiser/diary_store.h"
#include "platform/user_file_net.h"
#include "support/fake_platform.h"
#include "support/file_checks.h"

using namespace qv;

namespace {

QByteArray linesOf(const QStringList& lines)
{
    QByteArray out;
    for (const QString& l : lines)
        out += l.toUtf8() + "\r\n";
    return out;
}

} // namespace

TEST(DiaryDecade, LinesAreDayMajorTenYearsADay)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("DIARY.TXT");
    QStringList lines;
    for (int i = 1; i <= 3660; ++i)
        lines << "line " + QString::number(i);
    ASSERT_TRUE(test::writeBytes(path, linesOf(lines)));
    DiaryStore store;
    ReadDiaryDecade(path, store.DiaryDecade);
    // 29 February 2004: day 60, line 595; 31 December 2004: day 366, line
    // 3,655; 31 December 2001: day 365, line 3,642; 1 January 2000: line 1.
    EXPECT_EQ(store.text(2004, 60), "line 595");
    EXPECT_EQ(store.text(2004, 366), "line 3655");
    EXPECT_EQ(store.text(2001, 365), "line 3642");
    EXPECT_EQ(store.text(2000, 1), "line 1");
    EXPECT_EQ(store.text(2009, 366), "line 3660");
    EXPECT_EQ(store.text(1999, 1), "");
    EXPECT_EQ(store.text(2004, 0), "");
    EXPECT_EQ(store.text(2004, 367), "");
}

TEST(DiaryDecade, ShortMissingAndGarbageFilesLeaveTheRestEmpty)
{
    QTemporaryDir dir;
    DiaryStore store;
    store.DiaryDecade[5][3] = "left from before";
    const QString path = dir.filePath("DIARY.TXT");

    // Missing: everything empty, no failure.
    ReadDiaryDecade(dir.filePath("NONE.TXT"), store.DiaryDecade);
    EXPECT_EQ(store.DiaryDecade[5][3], "");

    // Twelve lines: day 1 of every year, then day 2 of 2000 and 2001.
    QStringList twelve;
    for (int i = 1; i <= 12; ++i)
        twelve << "t" + QString::number(i);
    ASSERT_TRUE(test::writeBytes(path, linesOf(twelve)));
    ReadDiaryDecade(path, store.DiaryDecade);
    EXPECT_EQ(store.text(2009, 1), "t10");
    EXPECT_EQ(store.text(2001, 2), "t12");
    EXPECT_EQ(store.text(2002, 2), "");
    EXPECT_EQ(store.text(2000, 366), "");

    // Bytes that are no text at all: lines are cut, nothing fails.
    QByteArray garbage;
    for (int i = 0; i < 20000; ++i)
        garbage += char((i * 7919 + 13) % 256);
    ASSERT_TRUE(test::writeBytes(path, garbage));
    ReadDiaryDecade(path, store.DiaryDecade);
    for (int b = 0; b < store.DiaryDecade.size(); ++b)
        for (const QString& entry : store.DiaryDecade[b])
            ASSERT_LE(entry.size(), DiaryTextLimit);
}

TEST(DiaryYearFile, ShortLongAndMissingFiles)
{
    test::FakePlatform platform;
    ASSERT_TRUE(platform.copyData({"Data/DIARY.TXT"}));
    // The program spells the folder "DATA"; the one on disk is "Data".
    ASSERT_TRUE(QDir().mkpath(platform.workFolder().folder() + "Data/DIARIES"));
    const QString path = platform.workFolder().folder() + "Data/DIARIES/DIARY_2014.TXT";

    // Ten lines, the second of 300 characters: ten days, the long one cut
    // to 255, the line after it the next day.
    QStringList lines;
    for (int i = 1; i <= 10; ++i)
        lines << (i == 2 ? QString(300, u'x') : "day " + QString::number(i));
    ASSERT_TRUE(test::writeBytes(path, linesOf(lines)));
    DiaryYear year;
    year.setText(200, "stale");
    bool loaded = false;
    LoadDiaryYear(2014, year, loaded);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(year.text(1), "day 1");
    EXPECT_EQ(year.text(2), QString(255, u'x'));
    EXPECT_EQ(year.text(3), "day 3");
    EXPECT_EQ(year.text(10), "day 10");
    EXPECT_EQ(year.text(11), "");
    EXPECT_EQ(year.text(200), "");
    EXPECT_EQ(DiaryYearPath(2014), path);

    // No file for 1999 or 2030: 366 empty days, not loaded.
    for (int missing : {1999, 2030}) {
        year.setText(5, "stale");
        LoadDiaryYear(missing, year, loaded);
        EXPECT_FALSE(loaded) << missing;
        for (int d = 1; d <= DiaryDays; ++d)
            ASSERT_EQ(year.text(d), "") << missing << " day " << d;
    }

    // An empty file and a file with more than 366 lines.
    ASSERT_TRUE(test::writeBytes(path, QByteArray()));
    LoadDiaryYear(2014, year, loaded);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(year.text(1), "");
    QStringList long400;
    for (int i = 1; i <= 400; ++i)
        long400 << QString::number(i);
    ASSERT_TRUE(test::writeBytes(path, linesOf(long400)));
    LoadDiaryYear(2014, year, loaded);
    EXPECT_EQ(year.text(366), "366");
    EXPECT_EQ(year.text(367), "");
}

TEST(DiaryStoreText, YearsAfter2010ComeFromTheYearBuffers)
{
    DiaryStore store;
    store.Diary2010.setText(100, "in 2010");
    store.DiaryPrevYear.setText(1, "prev");
    store.DiarySelectedYear.setText(1, "this");
    store.DiaryNextYear.setText(1, "next");
    EXPECT_EQ(store.text(2013, 1), "") << "no buffers loaded yet";
    store.BuffersYear = 2014;
    EXPECT_EQ(store.text(2010, 100), "in 2010");
    EXPECT_EQ(store.text(2013, 1), "prev");
    EXPECT_EQ(store.text(2014, 1), "this");
    EXPECT_EQ(store.text(2015, 1), "next");
    EXPECT_EQ(store.text(2016, 1), "");
}

TEST(DiaryToolBar, SeedMovesEntriesFiveAndNineToTheNextBlock)
{
    DiaryBlocks decade;
    for (int b = 0; b < 8; ++b)
        for (int k = 0; k < DiaryDecadeYears; ++k)
            decade[b][std::size_t(k)] = QString("b%1e%2").arg(b).arg(k);
    DiaryBlocks toolBar;
    for (int b = 0; b < 9; ++b)
        for (int k = 0; k < DiaryDecadeYears; ++k)
            toolBar[b][std::size_t(k)] = QString("old%1.%2").arg(b).arg(k);

    SeedDiaryToolBarBuffer(decade, toolBar);

    // Block 2 of the tool bar: entries 1-4 and 6-8 of block 2 one place down,
    // entries 5 and 9 of block 1 in entries 4 and 8, entry 9 emptied.
    const DiaryBlock expected2 = {"b2e1", "b2e2", "b2e3", "b2e4", "b1e5", "b2e6", "b2e7", "b2e8", "b1e9", ""};
    EXPECT_EQ(toolBar[2], expected2);
    // Block 0 keeps its entries 4 and 8 (nothing moves into them).
    const DiaryBlock expected0 = {"b0e1", "b0e2", "b0e3", "b0e4", "old0.4", "b0e6", "b0e7", "b0e8", "old0.8", ""};
    EXPECT_EQ(toolBar[0], expected0);
    // Block 7 only receives entries 5 and 9 of block 6; its entry 9 stays.
    const DiaryBlock expected7 = {"old7.0", "old7.1", "old7.2", "old7.3", "b6e5",
                                  "old7.5", "old7.6", "old7.7", "b6e9", "old7.9"};
    EXPECT_EQ(toolBar[7], expected7);
    for (int k = 0; k < DiaryDecadeYears; ++k)
        EXPECT_EQ(toolBar[8][std::size_t(k)], QString("old8.%1").arg(k));
}

// A diary file of another length than one line a day is never written: a
// line lost or added there moves every later text to another day.
TEST(DiaryFileShape, ALineTooFewOrTooManyKeepsTheFileFromWrites)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("DIARY_2010.TXT");
    const struct {
        qsizetype lines;
        qsizetype misshapen;
    } rows[] = {{366, 0}, {365, 365}, {367, 367}, {1, 1}, {3660, 3660}, {0, 0}};
    for (const auto& row : rows) {
        ASSERT_TRUE(test::writeBytes(path, linesOf(QStringList(row.lines, "a day"))));
        EXPECT_EQ(MisshapenDiaryLines(path, DiaryDays), row.misshapen) << row.lines;
    }
    EXPECT_EQ(MisshapenDiaryLines(dir.filePath("NONE.TXT"), DiaryDays), 0);
    EXPECT_EQ(MisshapenDiaryMessage("/w/Data/DIARY.TXT", 3659, 3660),
              "The diary file /w/Data/DIARY.TXT holds 3659 lines where 3660 belong, one a day: a line was lost or "
              "added, so the texts after it may show on other days. The file is kept as it is and no diary text "
              "is saved to it until it holds 3660 lines again.");

    // A year's own file of 367 lines is held from writes.
    test::FakePlatform platform;
    ASSERT_TRUE(QDir().mkpath(platform.workFolder().folder() + "Data/DIARIES"));
    const QString year = platform.workFolder().folder() + "Data/DIARIES/DIARY_2014.TXT";
    ASSERT_TRUE(test::writeBytes(year, linesOf(QStringList(367, "text"))));
    DiaryStore store;
    store.loadYearBuffers(2014);
    EXPECT_TRUE(store.yearUnreadable(2014));
    EXPECT_EQ(store.yearMisshapen(2014), 367);
    EXPECT_FALSE(store.yearUnreadable(2015));
    EXPECT_EQ(store.yearMisshapen(2015), 0);

    // The decade file's reader tells it too; a file it cannot read is none.
    const QString decadePath = dir.filePath("DIARY.TXT");
    ASSERT_TRUE(test::writeBytes(decadePath, linesOf(QStringList(3659, "a day"))));
    qsizetype misshapen = -1;
    ASSERT_TRUE(ReadDiaryDecade(decadePath, store.DiaryDecade, nullptr, &misshapen));
    EXPECT_EQ(misshapen, 3659);
    EXPECT_FALSE(ReadDiaryDecade(dir.filePath("NONE.TXT"), store.DiaryDecade, nullptr, &misshapen));
    EXPECT_EQ(misshapen, 0);
}

// One empty line after the last day, as many editors leave, holds no day:
// the file is in shape. A line added inside the file, whose last line is
// empty too, moves the text of 31 December onto day 366, which 2010 lacks:
// that file is not. More lines, or a last line with text, are not either.
TEST(DiaryFileShape, OneEmptyLineAfterTheLastDayIsNoDamage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("DIARY_2010.TXT");
    const struct {
        QStringList lines;
        qsizetype misshapen;
    } rows[] = {
        {QStringList(365, "a day") << "" << "", 0},
        {QStringList(366, "a day") << "", 367},
        {QStringList(365, "a day") << "" << "" << "", 368},
        {QStringList(365, "a day") << "" << "text", 367},
        {QStringList(364, "a day") << "", 365},
    };
    for (const auto& row : rows) {
        ASSERT_TRUE(test::writeBytes(path, linesOf(row.lines)));
        EXPECT_EQ(MisshapenDiaryLines(path, DiaryDays), row.misshapen) << row.lines.size();
        // The reader tells the same from its one read of the file.
        DiaryYear entries;
        qsizetype misshapen = -1;
        ASSERT_TRUE(ReadDiaryYearFile(path, entries, 2010, nullptr, &misshapen));
        EXPECT_EQ(misshapen, row.misshapen) << row.lines.size();
    }
    // A leap year's own file has no line of no day to tell the two apart:
    // the file is kept from writes.
    const QString leap = dir.filePath("DIARY_2012.TXT");
    ASSERT_TRUE(test::writeBytes(leap, linesOf(QStringList(366, "a day") << "")));
    EXPECT_EQ(MisshapenDiaryLines(leap, DiaryDays), 367);
}

// A line longer than a day's text keeps is read cut and named: its file,
// line and day, and the line as the file holds it, 1 MB too.
TEST(DiaryLines, ALineLongerThanADayKeepsIsNamedWithItsDay)
{
    QTemporaryDir dir;
    const QString decadePath = dir.filePath("DIARY.TXT");
    QStringList decadeLines(3660);
    decadeLines[21] = QString(300, u'x');         // day 3 of 2001
    decadeLines[3659] = QString(1 << 20, u'y');   // day 366 of 2009, no day
    decadeLines[5] = QString(255, u'z');          // as long as a day keeps
    ASSERT_TRUE(test::writeBytes(decadePath, linesOf(decadeLines)));
    DiaryBlocks decade;
    ReplacedValues cut;
    ASSERT_TRUE(ReadDiaryDecade(decadePath, decade, &cut));
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut[0].File, decadePath);
    EXPECT_EQ(cut[0].Key, "line 22, the text of 3 January 2001");
    EXPECT_EQ(cut[0].Text, QString(300, u'x'));
    EXPECT_EQ(cut[1].Key, "line 3660");
    EXPECT_EQ(cut[1].Text.size(), 1 << 20);
    EXPECT_EQ(decade[2][1], QString(255, u'x'));

    const QString yearPath = dir.filePath("DIARY_2014.TXT");
    QStringList yearLines(366);
    yearLines[59] = QString(256, u'w');  // 1 March 2014
    ASSERT_TRUE(test::writeBytes(yearPath, linesOf(yearLines)));
    DiaryYear year;
    cut.clear();
    ASSERT_TRUE(ReadDiaryYearFile(yearPath, year, 2014, &cut));
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].Key, "line 60, the text of 1 March 2014");
    EXPECT_EQ(year.text(60), QString(255, u'w'));
}

// Text on the line of no day (day 366 of a common year) is no day's: the
// save writes that line empty, so it first keeps the file as it was. The
// line 366 of a leap year's file is its 31 December, and marks nothing.
TEST(DiaryFileShape, TextOnALineOfNoDayHasTheFileKeptBeforeTheSave)
{
    test::FakePlatform platform;
    ASSERT_TRUE(QDir().mkpath(platform.workFolder().folder() + "Data/DIARIES"));
    const QString folder = platform.workFolder().folder() + "Data/";
    QStringList commonYear(366, "a day");
    commonYear[365] = "no day's text";
    QStringList decade(3660, "a day");
    decade[365 * 10 + 1] = "no day's text";  // day 366 of 2001
    const struct {
        QString path;
        QStringList lines;
        int year;  // 0: the decade
        bool marked;
    } rows[] = {
        {folder + "DIARIES/DIARY_2014.TXT", commonYear, 2014, true},
        {folder + "DIARIES/DIARY_2016.TXT", commonYear, 2016, false},
        {folder + "DIARY_2010.TXT", commonYear, 2010, true},
        {folder + "DIARY.TXT", decade, 0, true},
        {folder + "DIARIES/DIARY_2015.TXT", QStringList(365, "a day") << "", 2015, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path.toStdString());
        ClearUserFileMarks();
        const QByteArray before = linesOf(row.lines);
        ASSERT_TRUE(test::writeBytes(row.path, before));
        DiaryBlocks blocks;
        DiaryYear year;
        ASSERT_TRUE(row.year == 0 ? ReadDiaryDecade(row.path, blocks) : ReadDiaryYearFile(row.path, year, row.year));
        EXPECT_EQ(IsUserFileMarked(row.path), row.marked);
        if (!row.marked)
            continue;
        const UserFileWrite save =
            WriteUserFileLines(row.path, row.year == 0 ? DiaryDecadeLines(blocks) : DiaryYearLines(year, false));
        ASSERT_TRUE(save.Written);
        EXPECT_EQ(test::fileBytes(save.KeptFolder + row.path.mid(platform.workFolder().folder().size())), before);
        EndImplicitUserFileCommand();
    }
}
