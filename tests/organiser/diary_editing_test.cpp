// Writing the diary: round trips of a year and of the decade with hostile
// texts, the weeks that cross a year, and writes that fail.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "organiser/diary_editing.h"
#include "platform/text_file.h"
#include "support/fake_platform.h"
#include "support/file_checks.h"
#include "support/full_disk.h"

using namespace qv;

namespace {

// Texts that would break a one-text-a-line file, and the line each becomes.
struct HostileText {
    QString typed;
    QString stored;
};

std::vector<HostileText> hostileTexts()
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character, two UTF-16 units
    return {
        {"first line\nsecond line", "first line second line"},
        {"windows\r\nbreak", "windows  break"},
        {"tab\there", "tab here"},
        {"paragraph" + QString(QChar(0x2029)) + "end", "paragraph end"},
        {QString(300, u'a'), QString(255, u'a')},
        {QString(2000, u'b') + "\nafter", QString(255, u'b')},
        {QString::fromUtf8("Grüße aus Köln, ½ € – 東京"), QString::fromUtf8("Grüße aus Köln, ½ € – 東京")},
        // A character pair at the cut is not split.
        {QString(254, u'c') + emoji + "tail", QString(254, u'c')},
        {"", ""},
    };
}

class DiaryFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(platform.workFolder().folder() + "Data/DIARIES"));
    }
    QString file(const char* relative) const { return platform.workFolder().folder() + relative; }
    test::FakePlatform platform;
};

} // namespace

TEST_F(DiaryFiles, AYearWrittenAndReadAgainKeepsEveryDayOnItsOwnLine)
{
    const auto cases = hostileTexts();
    DiaryYear year;
    // Each hostile text, then a plain text on the next day that must stay
    // the next day's.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        year.setText(int(2 * i + 1), cases[i].typed);
        year.setText(int(2 * i + 2), "day " + QString::number(2 * i + 2));
    }
    year.setText(365, "last of 2015");
    ASSERT_TRUE(WriteDiaryYear(2015, year));
    const QStringList lines = readTextLines(file("Data/DIARIES/DIARY_2015.TXT"));
    ASSERT_EQ(lines.size(), 366);

    DiaryYear again;
    bool loaded = false;
    LoadDiaryYear(2015, again, loaded);
    ASSERT_TRUE(loaded);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(again.text(int(2 * i + 1)), cases[i].stored) << i;
        EXPECT_EQ(again.text(int(2 * i + 2)), "day " + QString::number(2 * i + 2)) << i;
    }
    EXPECT_EQ(again.text(365), "last of 2015");
    for (int d = 1; d <= DiaryDays; ++d)
        ASSERT_EQ(again.text(d), year.text(d)) << d;
}

TEST_F(DiaryFiles, TheDecadeKeepsItsLayoutAndTheLastDayOfLeapYears)
{
    DiaryStore store;
    for (int k = 0; k < 10; ++k)
        for (int d = 1; d <= 365; d += 73)
            ASSERT_TRUE(store.setText(2000 + k, d, QString("%1/%2").arg(2000 + k).arg(d)));
    for (int y : {2000, 2004, 2008})
        EXPECT_TRUE(store.setText(y, 366, "New Year's Eve " + QString::number(y)));
    // Day 366 of a common year is no day.
    EXPECT_FALSE(store.setText(2001, 366, "no such day"));
    EXPECT_TRUE(store.setText(2004, 60, "leap day\nwith a break"));
    EXPECT_FALSE(store.setText(1999, 1, "before the diary"));

    const QString path = file("Data/DIARY.TXT");
    ASSERT_TRUE(WriteDiaryDecade(path, store.DiaryDecade));
    const QStringList lines = readTextLines(path);
    ASSERT_EQ(lines.size(), 3660);
    EXPECT_EQ(lines[594], "leap day with a break");  // line 595
    EXPECT_EQ(lines[3654], "New Year's Eve 2004");   // line 3,655
    EXPECT_EQ(lines[3641], "");                       // 31 December 2001, line 3,642

    DiaryStore again;
    ASSERT_TRUE(ReadDiaryDecade(path, again.DiaryDecade));
    for (int k = 0; k < 10; ++k)
        for (int d = 1; d <= 366; ++d)
            ASSERT_EQ(again.text(2000 + k, d), store.text(2000 + k, d)) << 2000 + k << " " << d;
    EXPECT_EQ(again.text(2008, 366), "New Year's Eve 2008");
}

TEST(DiaryWeek, WeeksAcrossTheYearsTakeEachDayFromItsOwnYear)
{
    struct Case {
        int y, m, d;
        int firstYear, firstDay;  // Monday
        int lastYear, lastDay;    // Sunday
    };
    const Case cases[] = {
        {2001, 1, 1, 2001, 1, 2001, 7},        // a Monday
        {2003, 1, 1, 2002, 364, 2003, 5},      // Wednesday: Mon 30 Dec 2002
        {2010, 12, 31, 2010, 361, 2011, 2},    // Friday: Sat 1, Sun 2 Jan 2011
        {2011, 1, 1, 2010, 361, 2011, 2},      // Saturday
        {2009, 12, 31, 2009, 362, 2010, 3},    // Thursday
        {2020, 12, 31, 2020, 363, 2021, 3},    // Thursday
        {2000, 1, 1, 1999, 361, 2000, 2},      // Saturday
        {2008, 2, 29, 2008, 56, 2008, 62},     // Friday of a leap year
    };
    for (const Case& c : cases) {
        const auto week = DiaryWeekDays(c.y, c.m, c.d);
        EXPECT_EQ(week[0].Year, c.firstYear) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(week[0].Day, c.firstDay) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(week[6].Year, c.lastYear) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(week[6].Day, c.lastDay) << c.y << "-" << c.m << "-" << c.d;
    }
    EXPECT_EQ(DiaryDayOf(2008, 2, 29).Day, 60);
}

TEST(DiaryWeek, StoringAWeekNamesTheYearFilesToWrite)
{
    struct Case {
        int y, m, d;
        int buffersYear;
        std::vector<int> files;
    };
    const Case cases[] = {
        {2010, 12, 31, 2010, {2011}},  // 27-31 Dec into the 2010 diary, 1-2 Jan into 2011's file
        {2011, 1, 1, 2011, {2011}},    // 27-31 Dec 2010 into the 2010 diary
        {2010, 12, 15, 2010, {}},      // all seven days in 2010
        {2003, 1, 1, 2003, {}},        // the decade only
        {2020, 12, 31, 2020, {2020, 2021}},
        {2000, 1, 1, 2000, {}},        // the days of 1999 are not stored
    };
    for (const Case& c : cases) {
        DiaryStore store;
        store.BuffersYear = c.buffersYear;
        const auto week = DiaryWeekDays(c.y, c.m, c.d);
        QStringList texts;
        for (int i = 0; i < 7; ++i)
            texts << "text " + QString::number(i);
        EXPECT_EQ(StoreDiaryDays(store, {week.begin(), week.end()}, texts), c.files) << c.y << "-" << c.m;
        for (int i = 0; i < 7; ++i) {
            const DiaryDay& day = week[std::size_t(i)];
            EXPECT_EQ(store.text(day.Year, day.Day), day.Year < 2000 ? QString() : texts[i])
                << c.y << "-" << c.m << " slot " << i;
        }
    }
}

TEST_F(DiaryFiles, AReadOnlyOrFullDiskLeavesTheOldFilesByteForByte)
{
    DiaryStore store;
    store.BuffersYear = 2015;
    ASSERT_TRUE(store.setText(2005, 10, "old decade text"));
    ASSERT_TRUE(store.setText(2010, 10, "old 2010 text"));
    ASSERT_TRUE(store.setText(2015, 10, "old 2015 text"));
    ASSERT_TRUE(WriteDiaryFiles(store, {2015}).isEmpty());
    const QString paths[] = {file("Data/DIARY.TXT"), file("Data/DIARY_2010.TXT"), file("Data/DIARIES/DIARY_2015.TXT")};
    QByteArray before[3];
    for (int i = 0; i < 3; ++i)
        before[i] = test::fileBytes(paths[i]);

    for (int y : {2005, 2010, 2015})
        ASSERT_TRUE(store.setText(y, 10, "new text"));

    // Read-only files.
    for (const QString& p : paths)
        ASSERT_TRUE(QFile::setPermissions(p, QFileDevice::ReadOwner));
    const QStringList readOnly = WriteDiaryFiles(store, {2015});
    for (const QString& p : paths)
        ASSERT_TRUE(QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_EQ(readOnly.size(), 3) << readOnly.join(" | ").toStdString();
    EXPECT_TRUE(readOnly[0].contains("DIARY.TXT"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(test::fileBytes(paths[i]), before[i]) << i;

    // A disk that fills: no file may grow past 100 bytes.
    {
        test::FileSizeLimit full(100);
        ASSERT_TRUE(full.ok());
        EXPECT_EQ(WriteDiaryFiles(store, {2015}).size(), 3);
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(test::fileBytes(paths[i]), before[i]) << i;
    // No half-written temporary file is left beside them.
    EXPECT_EQ(QDir(file("Data/DIARIES")).entryList(QDir::Files), QStringList{"DIARY_2015.TXT"});

    // A year file that is there but could not be read is not overwritten.
    store.YearUnreadable = {false, true, false};
    const QStringList unread = WriteDiaryFiles(store, {2015});
    ASSERT_EQ(unread.size(), 1);
    EXPECT_TRUE(unread[0].contains("could not be read"));
    EXPECT_EQ(test::fileBytes(paths[2]), before[2]);
}
