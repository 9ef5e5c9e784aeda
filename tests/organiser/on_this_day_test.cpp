// On This Day: the day files split from the shipped text and the memo's
// scroll bar.
#include <unistd.h>

#include <cmath>

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QTemporaryDir>

#include "organiser/on_this_day.h"
#include "platform/text_file.h"
#include "support/file_checks.h"

using namespace qv;

TEST(OnThisDayScrollBar, OnlyWhenTheLineBelowTheLastShownHoldsText)
{
    for (const int visible : {18, 13, 1}) {
        SCOPED_TRACE(visible);
        QStringList lines;
        for (int i = 1; i <= visible; ++i)
            lines << "line " + QString::number(i);
        EXPECT_FALSE(MemoNeedsScrollBar(lines, visible));
        EXPECT_FALSE(MemoNeedsScrollBar(lines + QStringList{""}, visible));
        EXPECT_FALSE(MemoNeedsScrollBar(lines + QStringList{"", "two below"}, visible));
        EXPECT_TRUE(MemoNeedsScrollBar(lines + QStringList{"one below"}, visible));
        EXPECT_TRUE(MemoNeedsScrollBar(lines.mid(1) + QStringList{"a", "one below"}, visible));
        EXPECT_FALSE(MemoNeedsScrollBar({}, visible));
    }
}

TEST(OnThisDayScrollBar, VisibleLinesAreTheWholeLinesInsideTheMargin)
{
    const QFont font("Liberation Sans", 10);
    const qreal line = QFontMetricsF(font).height();
    struct Case {
        qreal lines;  // the memo's inner height in lines
        int shown;
    };
    for (const Case c : {Case{13.0, 13}, Case{13.9, 13}, Case{18.2, 18}, Case{0.5, 1}}) {
        const int height = int(std::ceil(c.lines * line)) + 8;
        EXPECT_EQ(MemoVisibleLines(font, height, 4), c.shown) << c.lines;
    }
}

TEST(OnThisDayScrollBar, LongLinesWrapIntoDisplayLines)
{
    const QFont font("Liberation Sans", 10);
    const int width = 300;
    const QString word = "history";
    // A paragraph wider than the memo takes several display lines, each
    // within the width.
    QString longLine;
    for (int i = 0; i < 40; ++i)
        longLine += word + u' ';
    const QStringList wrapped = MemoDisplayLines(longLine.trimmed(), font, width);
    const QFontMetrics metrics(font);
    ASSERT_GT(wrapped.size(), 2);
    for (const QString& l : wrapped)
        EXPECT_LE(metrics.horizontalAdvance(l.trimmed()), width) << l.toStdString();
    EXPECT_EQ(wrapped.join("").simplified(), longLine.simplified());

    // Seventeen short lines and that paragraph: its wrapped part reaches the
    // 19th display line; with the paragraph first and a blank line 19 it
    // does not.
    QStringList seventeen;
    for (int i = 1; i <= 17; ++i)
        seventeen << QString::number(i);
    EXPECT_TRUE(
        MemoNeedsScrollBar(MemoDisplayLines((seventeen + QStringList{longLine}).join('\n'), font, width), 18));
    EXPECT_FALSE(MemoNeedsScrollBar(MemoDisplayLines(seventeen.join('\n'), font, width), 18));
    // An empty text line stays one empty display line.
    EXPECT_EQ(MemoDisplayLines("a\n\nb", font, width), (QStringList{"a", "", "b"}));
}

TEST(OnThisDayMemo, TakesTheLinesWholeAndBreaksOnlyDamagedLengths)
{
    EXPECT_EQ(MemoText({}), "");
    EXPECT_EQ(MemoText({"1805: Trafalgar", "", "1969: Moon"}), "1805: Trafalgar\n\n1969: Moon");
    const QString limit(OnThisDayMemoLineLimit, u'a');
    EXPECT_EQ(MemoText({limit, "b"}), limit + "\nb");
    // A line of 1.5 MB: lines of the limit, every character kept.
    QString huge;
    for (qsizetype i = 0; i < 1'500'000; ++i)
        huge += QChar(char16_t(u'a' + i % 26));
    const QString text = MemoText({"first", huge, "last"});
    const QStringList lines = text.split(u'\n');
    ASSERT_EQ(lines.size(), 2 + (huge.size() + OnThisDayMemoLineLimit - 1) / OnThisDayMemoLineLimit);
    EXPECT_EQ(lines.first(), "first");
    EXPECT_EQ(lines.last(), "last");
    for (const QString& l : lines)
        EXPECT_LE(l.size(), OnThisDayMemoLineLimit);
    EXPECT_EQ(lines.mid(1, lines.size() - 2).join(""), huge);
}

TEST(OnThisDayMemo, TheScrollBarTestLaysOutOnlyTheLinesItNeeds)
{
    const QFont font("Liberation Sans", 10);
    QString words;
    while (words.size() < 1'500'000)
        words += "OnThisDayALongLineOfText";  // one word: no place to wrap but anywhere
    const QString text = MemoText({words});
    QElapsedTimer clock;
    clock.start();
    const QStringList shown = MemoDisplayLines(text, font, 300, 14);
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(shown.size(), 14);
    EXPECT_TRUE(MemoNeedsScrollBar(shown, 13));
    EXPECT_EQ(MemoDisplayLines("a\nb\nc", font, 300, 2), (QStringList{"a", "b"}));
}

namespace {

// A source of `days` days whose lines read "n.k" for day n, line k.
QByteArray NumberedDayLines(int days)
{
    QByteArray bytes;
    for (int n = 1; n <= days; ++n)
        for (int k = 1; k <= 10; ++k)
            bytes += QByteArray::number(n) + "." + QByteArray::number(k) + "\r\n";
    return bytes;
}

} // namespace

TEST(OnThisDaySplit, DayFilesOfALeapYearInMonthFolders)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("OTHISDAY.TXT");
    // The source stops within day 61.
    ASSERT_TRUE(test::writeBytes(source, NumberedDayLines(60) + "61.1\r\n61.2\r\n"));
    const QString folder = dir.filePath("On This Day");
    SplitOnThisDayFiles(source, folder);

    const QStringList feb29 = readTextLines(folder + "/032 - 060 February/060FEB29.TXT");
    ASSERT_EQ(feb29.size(), 10);
    EXPECT_EQ(feb29.first(), "60.1");
    EXPECT_EQ(feb29.last(), "60.10");
    EXPECT_EQ(readTextLines(folder + "/001 - 031 January/001JAN01.TXT").first(), "1.1");
    const QStringList mar1 = readTextLines(folder + "/061 - 091 March/061MAR01.TXT");
    EXPECT_EQ(mar1, (QStringList{"61.1", "61.2", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(readTextLines(folder + "/336 - 366 December/366DEC31.TXT"), QStringList(10, QString()));
    EXPECT_EQ(QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 12);

    // A day file already there is the user's: a second split leaves it.
    ASSERT_TRUE(writeTextLines(folder + "/001 - 031 January/001JAN01.TXT", {"my own text"}));
    SplitOnThisDayFiles(source, folder);
    EXPECT_EQ(readTextLines(folder + "/001 - 031 January/001JAN01.TXT"), QStringList{"my own text"});

    // No source: nothing is written.
    QTemporaryDir empty;
    SplitOnThisDayFiles(empty.filePath("NONE.TXT"), empty.filePath("On This Day"));
    EXPECT_FALSE(QDir(empty.filePath("On This Day")).exists());
}

TEST(OnThisDaySplit, ASplitThatWasStoppedIsFinishedAndOneThatWasDoneIsLeft)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("OTHISDAY.TXT");
    ASSERT_TRUE(test::writeBytes(source, NumberedDayLines(366)));
    const QString folder = dir.filePath("On This Day");
    const QString staging = folder + "/.split";

    // Stopped while writing: no month in place, part of the files written.
    ASSERT_TRUE(QDir().mkpath(staging + "/001 - 031 January"));
    ASSERT_TRUE(test::writeBytes(staging + "/001 - 031 January/001JAN01.TXT", "1.1\r\n"));
    ASSERT_TRUE(OnThisDaySplitNeeded(folder));
    SplitOnThisDayFiles(source, folder);
    EXPECT_EQ(readTextLines(folder + "/001 - 031 January/001JAN01.TXT").size(), 10);
    EXPECT_EQ(QDir(folder + "/336 - 366 December").entryList(QDir::Files).size(), 31);
    EXPECT_FALSE(QFileInfo::exists(staging));
    EXPECT_FALSE(OnThisDaySplitNeeded(folder));

    // Stopped while moving the months into place: the months there stay as
    // they are, the others come from the finished split.
    ASSERT_TRUE(writeTextLines(folder + "/001 - 031 January/001JAN01.TXT", {"my own text"}));
    ASSERT_TRUE(QDir(folder + "/336 - 366 December").removeRecursively());
    ASSERT_TRUE(QDir().mkpath(staging + "/336 - 366 December"));
    ASSERT_TRUE(writeTextLines(staging + "/336 - 366 December/366DEC31.TXT", {"366.1"}));
    ASSERT_TRUE(QDir().mkpath(staging + "/001 - 031 January"));
    ASSERT_TRUE(writeTextLines(staging + "/001 - 031 January/001JAN01.TXT", {"1.1"}));
    ASSERT_TRUE(test::writeBytes(staging + "/.complete", {}));
    const auto january = test::filesBelow(folder + "/001 - 031 January");
    ASSERT_TRUE(OnThisDaySplitNeeded(folder));
    SplitOnThisDayFiles(source, folder);
    EXPECT_EQ(test::filesBelow(folder + "/001 - 031 January"), january);
    EXPECT_EQ(readTextLines(folder + "/336 - 366 December/366DEC31.TXT"), QStringList{"366.1"});
    EXPECT_FALSE(QFileInfo::exists(staging));

    // A month folder that is missing is made again; the months there stay
    // as they are.
    ASSERT_TRUE(QDir(folder + "/336 - 366 December").removeRecursively());
    EXPECT_TRUE(OnThisDaySplitNeeded(folder));
    SplitOnThisDayFiles(source, folder);
    EXPECT_EQ(test::filesBelow(folder + "/001 - 031 January"), january);
    EXPECT_EQ(QDir(folder + "/336 - 366 December").entryList(QDir::Files).size(), 31);
    EXPECT_EQ(readTextLines(folder + "/336 - 366 December/366DEC31.TXT").value(0), "366.1");
    EXPECT_FALSE(OnThisDaySplitNeeded(folder));
}

TEST(OnThisDaySplit, DayLinesOutsideTheSourceAreEmpty)
{
    const QStringList source{"1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "1.7", "1.8", "1.9", "1.10", "2.1"};
    const QStringList none(10, QString());
    const struct { int day; QStringList lines; } rows[] = {
        {1, source.mid(0, 10)},
        {2, QStringList{"2.1"} + QStringList(9, QString())},
        {3, none},
        {366, none},
        {0, none},    // no day: nothing before the source is read
        {-5, none},
    };
    for (const auto& row : rows)
        EXPECT_EQ(OnThisDayLines(source, row.day), row.lines) << row.day;
}

// A day file that is there but can't be read is never written over, and
// its backup is never replaced by nothing; one that reads is kept in the
// day's backup before its first save.
TEST(OnThisDaySave, NeverWritesOverADayFileThatCannotBeRead)
{
    QTemporaryDir dir;
    const QString base = dir.filePath("065MAR05");
    // A folder where the day file belongs reads as nothing.
    ASSERT_TRUE(QDir().mkpath(base + ".TXT"));
    QString error;
    EXPECT_FALSE(SaveOnThisDayText(base, "typed over an empty page", &error));
    EXPECT_TRUE(error.contains("could not be read")) << error.toStdString();
    EXPECT_TRUE(QFileInfo(base + ".TXT").isDir());
    EXPECT_FALSE(QFileInfo::exists(base + ".BAK"));

    if (::geteuid() != 0) {  // root reads a file without permissions
        const QString other = dir.filePath("066MAR06");
        ASSERT_TRUE(test::writeBytes(other + ".TXT", "1811: the user's own text\r\n"));
        ASSERT_TRUE(QFile::setPermissions(other + ".TXT", {}));
        EXPECT_FALSE(SaveOnThisDayText(other, "new text", &error));
        ASSERT_TRUE(QFile::setPermissions(other + ".TXT", QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        EXPECT_EQ(test::fileBytes(other + ".TXT"), "1811: the user's own text\r\n");
    }

    // A day file that reads: the old text goes to the backup, once.
    const QString day = dir.filePath("067MAR07");
    ASSERT_TRUE(test::writeBytes(day + ".TXT", "1812: first\r\n"));
    ASSERT_TRUE(SaveOnThisDayText(day, "1812: second\n1813: third", &error)) << error.toStdString();
    EXPECT_EQ(test::fileBytes(day + ".TXT"), "1812: second\r\n1813: third\r\n");
    EXPECT_EQ(test::fileBytes(day + ".BAK"), "1812: first\r\n");
    ASSERT_TRUE(SaveOnThisDayText(day, "1814: fourth", &error));
    EXPECT_EQ(test::fileBytes(day + ".BAK"), "1812: first\r\n");
    // A missing day file is made.
    const QString missing = dir.filePath("068MAR08");
    ASSERT_TRUE(SaveOnThisDayText(missing, "1815: new", &error));
    EXPECT_EQ(test::fileBytes(missing + ".TXT"), "1815: new\r\n");
}
