#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "shell/news_index.h"
#include "shell/page_control.h"
#include "shell/start_options.h"
#include "shell/startup_first_half.h"

using namespace qv;

TEST(StartOptions, TheStartPage)
{
    struct {
        int saved, page;
        bool singleRow;
    } cases[] = {
        {0, 0, false},  {5, 5, false},   {9, 0, false},  // Reports is never a start page
        {12, 12, true},                                  // Mini: one row of tabs
        {21, 21, false}, {22, 0, false}, {-1, 0, false}, // no such page: Calendar
    };
    for (const auto& c : cases) {
        const StartPage start = StartPageFor(c.saved, 22);
        EXPECT_EQ(start.PageIndex, c.page) << c.saved;
        EXPECT_EQ(start.SingleTabRow, c.singleRow) << c.saved;
    }
}

TEST(StartOptions, ManualDaylightSavingShowsAsAutomatic)
{
    EXPECT_EQ(DaylightComboItem(0), 0);
    EXPECT_EQ(DaylightComboItem(1), 0);
    EXPECT_EQ(DaylightComboItem(2), 2);
}

TEST(StartOptions, ANewerVersionByPlainTextComparison)
{
    struct {
        const char* version;
        const char* build;
        bool newer;
    } cases[] = {
        {"1.02", "2", true},   {"1.02", "1", false}, {"1.02", "0", false},
        {"1.03", "0", true},   {"1.01", "9", false}, {"2", "", true},
        {"1.1", "1", true},    // "v1.1" sorts after "v1.02"
        {"1.02", "10", true},  // "10" sorts after "1"
        {"1.02", "01", false}, // "01" sorts before "1"
        {"", "", false},       {"1.02a", "0", true}, // a longer text sorts after its beginning
    };
    for (const auto& c : cases)
        EXPECT_EQ(NewerVersionAvailable(c.version, c.build), c.newer) << c.version << " build " << c.build;
    EXPECT_EQ(NewVersionNoticeText("1.02", "2", "1st July 2015"),
              "New version of Quen Vradik ready for download - v1.02 (Build 2), 1st July 2015");
}

TEST(StartOptions, VersionLines)
{
    EXPECT_EQ(AboutVersionLine(), "v1.02 (Build 1), 1st June 2015");
    EXPECT_EQ(HelpVersionLine("Microsoft Windows (Unknown 32/64)"),
              "v1.02 (Build 1), Microsoft Windows (Unknown 32/64), 1st June 2015");
    EXPECT_FALSE(MakersNoticeLine().isEmpty());
}

TEST(StartOptions, TheWorkFolderFromThePathValue)
{
    EXPECT_EQ(WorkFolderFromPath(0, "/opt/qv/QV2015", "/usr/bin/QV2015"), "/opt/qv/");
    EXPECT_EQ(WorkFolderFromPath(0, "C:\\Program Files\\QV\\QV2015.exe", "/usr/bin/QV2015"), "C:/Program Files/QV/");
    EXPECT_EQ(WorkFolderFromPath(1, "/opt/qv/QV2015", "/usr/bin/QV2015"), "/usr/bin/");  // not read
    EXPECT_EQ(WorkFolderFromPath(2, "/opt/qv/QV2015", "/usr/bin/QV2015"), "/usr/bin/");
    EXPECT_EQ(WorkFolderFromPath(0, "", "/usr/bin/QV2015"), "/usr/bin/");
}

TEST(NewsIndex, TheLatestKeys)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("news2014a.ini");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Web]\r\nVersion=9.99\r\n[Latest]\r\nVersion=1.02\r\nBuild=2\r\nDate=1st July 2015\r\n");
    file.close();
    NewsIndexLatest latest;
    latest.LatestLocations = "kept";
    ReadNewsIndexLatest(path, latest);
    EXPECT_EQ(latest, (NewsIndexLatest{"1.02", "2", "1st July 2015", "kept"}));
    ReadNewsIndexLatest(dir.filePath("missing.ini"), latest);
    EXPECT_EQ(latest.LatestBuild, "2");
}

TEST(PageControl, OneRowOfTabsKeepsTheCurrentTabInSight)
{
    TPageControl pages;
    pages.resize(260, 200);
    for (int i = 0; i < 22; ++i)
        pages.addTab(new QWidget, QString("Page number %1").arg(i));
    qv::MultiRowTabBar* bar = pages.rowBar();
    EXPECT_GT(bar->rowCount(), 1);
    pages.setMultiLine(false);
    EXPECT_FALSE(pages.MultiLine());
    ASSERT_EQ(bar->rowCount(), 1);
    EXPECT_EQ(bar->displayedRows()[0].size(), 22u);
    pages.setCurrentIndex(12);
    const QRect current = bar->tabRectInRows(12);
    EXPECT_GE(current.left(), 0);
    EXPECT_LE(current.right(), 260);
    EXPECT_EQ(bar->tabAtPoint(current.center()), 12);
    pages.setMultiLine(true);
    EXPECT_GT(bar->rowCount(), 1);
}
