#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/paths.h"
#include "support/file_checks.h"

using namespace qv;

class PathResolution : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir().mkpath(root.filePath("Data")));
        ASSERT_TRUE(QDir().mkpath(root.filePath("Backups/INI")));
        ASSERT_TRUE(test::writeBytes(root.filePath("Data/diary.txt"), "x"));
        ASSERT_TRUE(test::writeBytes(root.filePath("Data/Schemes.INI"), "x"));
        ASSERT_TRUE(test::writeBytes(root.filePath("DI600.INI"), "x"));
    }
    QTemporaryDir root;
};

TEST_F(PathResolution, MatchesEachComponentWithoutRegardToCase)
{
    const WorkFolder work(root.path());
    struct Case {
        const char* asked;
        const char* found;  // relative to the work folder
    } cases[] = {
        {"DATA\\DIARY.TXT", "Data/diary.txt"},
        {"Data\\SCHEMES.INI", "Data/Schemes.INI"},
        {"data/schemes.ini", "Data/Schemes.INI"},
        {"di600.ini", "DI600.INI"},
        {"BACKUPS\\ini\\", "Backups/INI/"},
        {"Data\\NEW FILE.TXT", "Data/NEW FILE.TXT"},           // new file keeps its spelling
        {"NewFolder\\Sub\\A.TXT", "NewFolder/Sub/A.TXT"},      // so does a new folder
        {"\\Data\\\\diary.txt", "Data/diary.txt"},             // doubled separators
        {"Data/diary.txt", "Data/diary.txt"},                   // there as written
        {"Backups/INI/", "Backups/INI/"},
        {"Data/../DI600.INI", "Data/../DI600.INI"},
        {"data/../di600.ini", "Data/../DI600.INI"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(work.path(c.asked), work.folder() + c.found) << c.asked;
}

TEST_F(PathResolution, AnExactMatchWinsOverAnotherCase)
{
    ASSERT_TRUE(test::writeBytes(root.filePath("Data/DIARY.TXT"), "y"));
    const WorkFolder work(root.path());
    EXPECT_EQ(work.path("Data\\DIARY.TXT"), work.folder() + "Data/DIARY.TXT");
    EXPECT_EQ(work.path("Data\\diary.txt"), work.folder() + "Data/diary.txt");
}

TEST_F(PathResolution, WorkFolderIsAbsoluteWithTrailingSlash)
{
    const WorkFolder work(root.path() + "\\DATA\\");
    EXPECT_EQ(work.folder(), QDir(root.path()).absolutePath() + "/Data/");
    EXPECT_EQ(resolvePath(root.path() + "\\data\\DIARY.txt"), root.path() + "/Data/diary.txt");
    EXPECT_EQ(resolvePath(""), "");
}
