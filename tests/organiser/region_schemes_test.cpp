#include <gtest/gtest.h>

#include <limits>

#include <QFile>
#include <QFileInfo>

#include "organiser/region_schemes.h"
#include "platform/ini_file.h"
#include "support/fake_platform.h"
#include "support/file_checks.h"

using namespace qv;

namespace {

class RegionSchemesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(platform.copyData({"Data"})); }
    IniFile schemes() const { return IniFile(platform.path("Data\\SCHEMES.INI")); }
    QString name(int slot) const
    {
        return schemes().readString("Events", QString("Scheme Name: %1").arg(slot), "<missing>");
    }
    bool exists(const QString& file) const { return QFileInfo::exists(platform.path("Data\\" + file)); }
    test::FakePlatform platform;
};

} // namespace

TEST_F(RegionSchemesTest, TheSixRegionsTakeTheSlotsAfterTheStoredCount)
{
    const QByteArray greatBritain = test::fileBytes(platform.path("Data\\Scheme901.TXT"));
    IniFile(platform.path("Data\\SCHEMES.INI")).writeString("Events", "Scheme Name: 20", "An old name");
    // The stored count (6) decides, not the one held.
    EXPECT_EQ(InstallRegionEventSchemes(platform.workFolder(), 3), 12);
    const char* regions[] = {"GREAT BRITAIN", "EUROPE", "USA", "CANADA", "AUSTRALASIA", "HONG KONG"};
    for (int r = 1; r <= 6; ++r) {
        EXPECT_EQ(name(6 + r), regions[r - 1]);
        EXPECT_TRUE(exists(QString("Scheme6%1.TXT").arg(6 + r, 2, 10, QChar('0')))) << r;
        EXPECT_FALSE(exists(QString("Scheme90%1.TXT").arg(r))) << r;
    }
    EXPECT_EQ(test::fileBytes(platform.path("Data\\Scheme607.TXT")), greatBritain);
    EXPECT_EQ(schemes().readInteger("Location", "Scheme Count: ", 0), 12);
    EXPECT_EQ(name(0), "Master Event File 2015");
    EXPECT_EQ(name(6), "World");
    EXPECT_EQ(name(20), "");
}

// Scheme files after the stored count are the user's: they stay in their
// slots and join the list, the regions coming after them.
TEST_F(RegionSchemesTest, TheUsersSchemesAfterTheCountKeepTheirSlots)
{
    ASSERT_TRUE(test::writeBytes(platform.path("Data") + "/Scheme607.TXT", "my own events"));
    ASSERT_TRUE(test::writeBytes(platform.path("Data") + "/Scheme608.TXT", "my other events"));
    IniFile(platform.path("Data\\SCHEMES.INI")).writeString("Events", "Scheme Name: 7", "Mine");
    EXPECT_EQ(InstallRegionEventSchemes(platform.workFolder(), 6), 14);
    EXPECT_EQ(test::fileBytes(platform.path("Data\\Scheme607.TXT")), "my own events");
    EXPECT_EQ(test::fileBytes(platform.path("Data\\Scheme608.TXT")), "my other events");
    EXPECT_EQ(name(7), "Mine");
    EXPECT_EQ(name(8), "Scheme608");
    EXPECT_EQ(name(9), "GREAT BRITAIN");
    EXPECT_EQ(name(14), "HONG KONG");
    EXPECT_EQ(schemes().readInteger("Location", "Scheme Count: ", 0), 14);
    EXPECT_FALSE(exists("~Scheme607.TXT"));
}

TEST_F(RegionSchemesTest, OnlySlotsUpToTwentyFiveAreUsed)
{
    IniFile ini(platform.path("Data\\SCHEMES.INI"));
    ini.writeInteger("Location", "Scheme Count: ", 22);
    EXPECT_EQ(InstallRegionEventSchemes(platform.workFolder(), 22), 25);
    EXPECT_EQ(name(23), "GREAT BRITAIN");
    EXPECT_EQ(name(25), "USA");
    EXPECT_TRUE(exists("Scheme904.TXT"));

    ini.writeInteger("Location", "Scheme Count: ", 25);
    EXPECT_EQ(InstallRegionEventSchemes(platform.workFolder(), 25), 25) << "no free slot keeps the count";
    EXPECT_TRUE(exists("Scheme904.TXT"));
}

TEST_F(RegionSchemesTest, AStoredCountThatNamesNoSchemeIsReadAsTheCountHeld)
{
    // Negative, above 25 and at the ends of the int range: each would name
    // slots "Scheme6-5.TXT" or overflow the slot arithmetic.
    for (const char* stored : {"-5", "26", "2147483647", "-2147483648", "99999999999", "nan"}) {
        test::FakePlatform fresh;
        ASSERT_TRUE(fresh.copyData({"Data"}));
        IniFile(fresh.path("Data\\SCHEMES.INI")).writeString("Location", "Scheme Count: ", stored);
        // Four schemes held, and no scheme file after them.
        for (const char* file : {"Data\\Scheme605.TXT", "Data\\Scheme606.TXT"})
            ASSERT_TRUE(QFile::remove(fresh.path(file)));
        EXPECT_EQ(InstallRegionEventSchemes(fresh.workFolder(), 4), 10) << stored;
        const IniFile ini(fresh.path("Data\\SCHEMES.INI"));
        EXPECT_EQ(ini.readString("Events", "Scheme Name: 5", ""), "GREAT BRITAIN") << stored;
        EXPECT_EQ(ini.readInteger("Location", "Scheme Count: ", 0), 10) << stored;
        EXPECT_TRUE(QFileInfo::exists(fresh.path("Data\\Scheme610.TXT"))) << stored;
    }
    // A held count that names no scheme either is read as the last: no slot
    // is free after it.
    IniFile(platform.path("Data\\SCHEMES.INI")).writeString("Location", "Scheme Count: ", "-1");
    EXPECT_EQ(InstallRegionEventSchemes(platform.workFolder(), std::numeric_limits<int>::max()), 25);
    EXPECT_TRUE(exists("Scheme901.TXT"));
}

TEST_F(RegionSchemesTest, AnInstallThatWasDoneIsNotRepeated)
{
    EXPECT_EQ(InstallRegionEventSchemes(platform.workFolder(), 6), 12);
    // Again, as a marker set once more would ask: no region comes twice.
    EXPECT_EQ(InstallRegionEventSchemes(platform.workFolder(), 12), 12);
    EXPECT_EQ(schemes().readInteger("Location", "Scheme Count: ", 0), 12);
    EXPECT_EQ(name(7), "GREAT BRITAIN");
    EXPECT_EQ(name(12), "HONG KONG");
    EXPECT_EQ(name(13), "");
    EXPECT_FALSE(exists("Scheme613.TXT"));
    // A region file put back (a restore) is the only one added.
    ASSERT_TRUE(test::writeBytes(platform.path("Data") + "/Scheme903.TXT", "usa again"));
    EXPECT_EQ(InstallRegionEventSchemes(platform.workFolder(), 12), 13);
    EXPECT_EQ(name(13), "USA");
    EXPECT_EQ(name(14), "");
}
