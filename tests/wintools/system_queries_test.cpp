#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "wintools/system_queries.h"

using namespace qv;

namespace {

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile f(dir.filePath(name));
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return f.fileName();
}

} // namespace

TEST(SystemQueries, SizesAndMemoryTexts)
{
    QTemporaryDir dir;
    EXPECT_EQ(FileSizeText(WriteFile(dir, "a", QByteArray(1234, 'x'))), "   1234");
    EXPECT_EQ(FileSizeText(WriteFile(dir, "b", QByteArray(12345678, 'x'))), "12345678");
    EXPECT_EQ(FileSizeText(dir.filePath("missing")), "4294967295");
    EXPECT_EQ(FreeMemoryText(512ull << 20), "512.00");
    EXPECT_EQ(FreeMemoryText(3ull << 19), " 1.50");
    EXPECT_EQ(TotalMemoryText(4ull << 30), "4097 MB RAM");
    EXPECT_EQ(TotalMemoryText((2ull << 30) - 1), "2048 MB RAM");
    // 1 day, 1 hour, 1 minute and 59 seconds: the seconds are dropped.
    EXPECT_DOUBLE_EQ(UptimeDays(((24 + 1) * 60 + 1) * 60000 + 59000), 1.0 + (1.0 + 1.0 / 60.0) / 24.0);
    EXPECT_DOUBLE_EQ(UptimeDays(0), 0.0);
    EXPECT_TRUE(GetTempFolder().endsWith('/'));
}

TEST(SystemQueries, TheKernelsListsOfDevicesAndProcessors)
{
    QTemporaryDir dir;
    EXPECT_TRUE(HasSoundDevice(WriteFile(dir, "cards", " 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n")));
    EXPECT_FALSE(HasSoundDevice(WriteFile(dir, "none", "--- no soundcards ---\n")));
    EXPECT_FALSE(HasSoundDevice(dir.filePath("missing")));
    EXPECT_TRUE(HasMouse(WriteFile(dir, "input", "I: Bus=0003\nN: Name=\"Logitech USB Mouse\"\n"
                                                 "H: Handlers=mouse0 event5\n")));
    EXPECT_FALSE(HasMouse(WriteFile(dir, "kbd", "N: Name=\"AT Keyboard\"\nH: Handlers=sysrq kbd event0\n")));
    const QString cpu = WriteFile(dir, "cpuinfo",
                                  "processor\t: 0\nvendor_id\t: GenuineIntel\ncpu family\t: 6\nmodel\t\t: 158\n"
                                  "model name\t: Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz\nstepping\t: 10\n");
    EXPECT_EQ(GetProcessorName(cpu), "Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz");
    EXPECT_EQ(GetProcessorIdentifier(cpu), "GenuineIntel Family 6 Model 158 Stepping 10");
    EXPECT_EQ(GetProcessorName(dir.filePath("missing")), "");
}

TEST(SystemQueries, DriveSpaceAndTheFixedDrivesLines)
{
    qint64 free = 0, total = 0;
    EXPECT_TRUE(GetDriveSpace(QDir::tempPath(), free, total));
    EXPECT_GT(total, 0);
    EXPECT_LE(free, total);
    EXPECT_FALSE(GetDriveSpace("/no/such/folder/here", free, total));
    EXPECT_EQ(free, -1);
    EXPECT_EQ(total, -1);
    // 62.5 % used rounds to 62 (halves to even), 37.5 to 38.
    EXPECT_EQ(FixedDriveLine("/", 3750000000, 10000000000),
              "/, Free Space: 3,750,000,000, Total Space: 10,000,000,000,  Used: 62%, Free: 38%");
    EXPECT_EQ(FixedDriveLine("/home", 625, 1000),
              "/home, Free Space:          625, Total Space:        1,000,  Used: 38%, Free: 62%");
    EXPECT_EQ(FixedDriveLine("/x", 0, 0), "/x, Free Space:            0, Total Space:            0,  Used: 0%, Free: 100%");
}
