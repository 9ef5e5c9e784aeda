// Numbers of the settings files outside what they can mean: each keeps the
// value the program holds and is noted for the start's message.
#include <gtest/gtest.h>

#include <limits>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/calendar.h"
#include "shell/settings_files.h"
#include "support/file_checks.h"

using namespace qv;

namespace {

class SettingsRangesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every later step writes into or reads from this temporary folder, so a folder that could
        // not be made ends the test here.
        ASSERT_TRUE(dir.isValid());
        // BritishChangeover is global, so it is saved here and put back in TearDown so that no
        // value a test leaves in it reaches a later test.
        savedChangeover = BritishChangeover;
    }
    void TearDown() override { BritishChangeover = savedChangeover; }

    // Makes the parent folders first so that a relative path such as "Data/SCHEMES.INI" can be
    // written. A failed ASSERT here only leaves this helper, not the calling test.
    void write(const QString& rel, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(dir.path() + '/' + rel).path());
        ASSERT_TRUE(test::writeBytes(dir.path() + '/' + rel, bytes));
    }
    // Points the settings readers at the temporary folder's root, where each test has written its
    // files.
    WorkFolder folder() const { return WorkFolder(dir.path()); }

    QTemporaryDir dir;
    bool savedChangeover = false;
};

// A held state whose every ranged number differs from what the files hold.
void holdValues(AppState& state)
{
    Settings& s = state.Options;
    s.PictureSet = 2;
    s.HomeCityIndex = 5;
    s.HomeContinent = 3;
    s.HomeSlot = 4;
    s.HomeSlotContinent = 6;
    s.SavedPageIndex = 7;
    s.SchemeCount = 3;
    s.SchemeChosen = 1;
    s.TimesUsed = 9;
    s.StarSign = 4;
    s.CalendarViewMode = 2;
    s.FavouriteContactGroup = 1;
    s.FavouriteReport = 6;
    s.SundialBrightness = 99;
    s.HolidayRegion = 2;
    s.WeatherProvider = 2;
    s.AutomaticUpdates = 1;
    s.ReportLanguage = 1;
    // Alarm slot 1's hour and slot 2's month are held at 6 and 5, the values
    // AlarmTimesOutsideTheClockKeepTheTimeHeld expects to survive.
    s.AlarmSlots[1].Hours = 6;
    s.AlarmSlots[2].Month = 5;
    state.Home.TwilightType = 1;
    state.Home.HomeDaylightType = 2;
}

} // namespace

// Each row is written as its file's only line, read into a fresh state, and must leave the held
// value in place and add exactly one note. The note carries the file, "[section] key" and the raw
// text. Some rows sit just past a bound the next test accepts: "Wallpapers By:" 4 against 3, "Page
// Index:" 22 against 21, "Mem Location:" 9 and 0 against 8, "Times QV Used:" 99999999999 against
// 2147483647.
TEST_F(SettingsRangesTest, ANumberOutsideItsMeaningKeepsTheValueHeldAndIsNoted)
{
    AppState held;
    holdValues(held);
    // Exactly one of setting and home is set in each row. A {} member pointer is null, which is
    // what the if at the end of the loop uses to pick the struct to compare.
    struct Case {
        const char* file;
        const char* section;
        const char* key;  // as stored
        const char* value;
        int Settings::*setting;
        int HomeState::*home;
    } cases[] = {
        {"Data/SCHEMES.INI", "Location", "Location Code:", "-1", &Settings::HomeCityIndex, {}},
        {"Data/SCHEMES.INI", "Location", "Location Code:", "-2147483648", &Settings::HomeCityIndex, {}},
        {"Data/SCHEMES.INI", "Location", "Location Code:", "2147483647", &Settings::HomeCityIndex, {}},
        {"Data/SCHEMES.INI", "Location", "Scheme Count:", "2147483647", &Settings::SchemeCount, {}},
        {"Data/SCHEMES.INI", "Location", "Scheme Count:", "-3", &Settings::SchemeCount, {}},
        {"Data/SCHEMES.INI", "Location", "Scheme Chosen:", "26", &Settings::SchemeChosen, {}},
        {"Data/SCHEMES.INI", "Location", "Continent:", "13", &Settings::HomeContinent, {}},
        {"Data/SCHEMES.INI", "Location", "Mem Location:", "9", &Settings::HomeSlot, {}},
        {"Data/SCHEMES.INI", "Location", "Mem Location:", "0", &Settings::HomeSlot, {}},
        {"Data/SCHEMES.INI", "Location", "Mem Continent:", "-2147483648", &Settings::HomeSlotContinent, {}},
        {"DI600.INI", "Settings", "Wallpapers By:", "-2147483648", &Settings::PictureSet, {}},
        {"DI600.INI", "Settings", "Wallpapers By:", "2147483647", &Settings::PictureSet, {}},
        {"DI600.INI", "Settings", "Wallpapers By:", "4", &Settings::PictureSet, {}},
        {"DI600.INI", "Settings", "Times QV Used:", "-1", &Settings::TimesUsed, {}},
        {"DI600.INI", "Settings", "Times QV Used:", "-2147483648", &Settings::TimesUsed, {}},
        {"DI600.INI", "Settings", "Times QV Used:", "99999999999", &Settings::TimesUsed, {}},
        {"DI600.INI", "Settings", "Page Index:", "22", &Settings::SavedPageIndex, {}},
        {"DI600.INI", "Settings", "Scheme Count:", "nan", &Settings::SchemeCount, {}},
        {"DI600.INI", "Settings", "Twilight Type:", "3", {}, &HomeState::TwilightType},
        {"DI600.INI", "Settings", "Daylight Type:", "2147483647", {}, &HomeState::HomeDaylightType},
        {"QV2002.INI", "Horoscope", "Starsign:", "12", &Settings::StarSign, {}},
        {"QV2003.INI", "Prefs 2003", "Mini Calendar:", "-1", &Settings::CalendarViewMode, {}},
        {"QV2003.INI", "Prefs 2003", "Favourite Contact:", "3", &Settings::FavouriteContactGroup, {}},
        {"QV2003.INI", "Prefs 2003", "Favourite Report:", "24", &Settings::FavouriteReport, {}},
        {"QV2004.INI", "Contrast", "Sundial Brightness:", "inf", &Settings::SundialBrightness, {}},
        {"QV2004.INI", "Location", "Holiday:", "9", &Settings::HolidayRegion, {}},
        {"QV2014.INI", "Weather", "Feed:", "3", &Settings::WeatherProvider, {}},
        {"QV2014.INI", "Updates", "Automatic:", "2", &Settings::AutomaticUpdates, {}},
        {"QV2014.INI", "PrinterLanguage", "Language:", "-2", &Settings::ReportLanguage, {}},
    };
    for (const Case& c : cases) {
        // Clears the files the previous row wrote, so each read sees only this row's single key
        // and makes only one note.
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        // Builds, for example, "[Settings]\r\nPage Index:=22\r\n". The stored key keeps its colon,
        // and "=" follows it.
        write(c.file, QByteArray("[") + c.section + "]\r\n" + c.key + "=" + c.value + "\r\n");
        // A new state is needed for each row because Run.ReplacedValues would otherwise keep the
        // notes of earlier rows.
        AppState state;
        holdValues(state);
        ReadAllSettings(state, folder());
        const std::string row = std::string(c.file) + " " + c.key + c.value;
        if (c.setting)
            EXPECT_EQ(state.Options.*c.setting, held.Options.*c.setting) << row;
        else
            EXPECT_EQ(state.Home.*c.home, held.Home.*c.home) << row;
        ASSERT_EQ(state.Run.ReplacedValues.size(), 1u) << row;
        const ReplacedValue& noted = state.Run.ReplacedValues[0];
        // Only the base name is compared, so "Data/SCHEMES.INI" is checked as "SCHEMES.INI"
        // whatever folder the noted path holds.
        EXPECT_TRUE(noted.File.endsWith(QString(c.file).section('/', -1))) << row;
        EXPECT_EQ(noted.Key, QString("[%1] %2").arg(c.section, c.key)) << row;
        EXPECT_EQ(noted.Text, c.value) << row;
    }
}

// Within the same sections, Minutes 59 and Day 31 are read, while Hours 24 and Month -2147483648
// keep 6 and 5. That gives one note for each refused number.
TEST_F(SettingsRangesTest, AlarmTimesOutsideTheClockKeepTheTimeHeld)
{
    write("QV2004.INI", "[Alarm Clock 1]\r\nHours:=24\r\nMinutes:=59\r\n"
                        "[Alarm Clock 2]\r\nMonth:=-2147483648\r\nDay:=31\r\n");
    AppState state;
    holdValues(state);
    ReadAllSettings(state, folder());
    EXPECT_EQ(state.Options.AlarmSlots[1].Hours, 6);
    EXPECT_EQ(state.Options.AlarmSlots[1].Minutes, 59);
    EXPECT_EQ(state.Options.AlarmSlots[2].Month, 5);
    EXPECT_EQ(state.Options.AlarmSlots[2].Day, 31);
    EXPECT_EQ(state.Run.ReplacedValues.size(), 2u);
}

// Each number here is the last one its key accepts. No note is made and every value replaces the
// held one, with TimesUsed reaching the largest int.
TEST_F(SettingsRangesTest, NumbersAtTheEndsOfTheirRangesAreRead)
{
    write("DI600.INI", "[Settings]\r\nTimes QV Used:=2147483647\r\nWallpapers By:=3\r\nPage Index:=21\r\n");
    write("Data/SCHEMES.INI", "[Location]\r\nScheme Count:=25\r\nScheme Chosen:=0\r\nLocation Code:=99999\r\n"
                              "Mem Location:=8\r\nContinent:=12\r\n");
    AppState state;
    holdValues(state);
    ReadAllSettings(state, folder());
    EXPECT_TRUE(state.Run.ReplacedValues.empty());
    const Settings& s = state.Options;
    EXPECT_EQ(s.TimesUsed, std::numeric_limits<int>::max());
    EXPECT_EQ(s.PictureSet, 3);
    EXPECT_EQ(s.SavedPageIndex, 21);
    EXPECT_EQ(s.SchemeCount, 25);
    // The file names no schemes, yet the list holds 25 entries, one for each counted scheme.
    EXPECT_EQ(s.SchemeNames.size(), 25);
    EXPECT_EQ(s.SchemeChosen, 0);
    EXPECT_EQ(s.HomeCityIndex, 99999);
    EXPECT_EQ(s.HomeSlot, 8);
    EXPECT_EQ(s.HomeContinent, 12);
}

// Reads the data folder as shipped; QV_DATA_DIR supplies its path. Every noted replacement is
// reported as its own failure, with its file, key and text, so the shipped files must hold only
// numbers in range.
TEST_F(SettingsRangesTest, TheShippedSettingsNeedNoReplacement)
{
    AppState state;
    ReadAllSettings(state, WorkFolder(QStringLiteral(QV_DATA_DIR)));
    for (const ReplacedValue& v : state.Run.ReplacedValues)
        ADD_FAILURE() << v.File.toStdString() << " " << v.Key.toStdString() << "=" << v.Text.toStdString();
}

// Even with a count of the largest int, reading stops at 25 names and ignores "Scheme Name: 26".
// The two-second limit checks that the work does not grow with the count.
TEST_F(SettingsRangesTest, SchemeNamesAreReadForNoMoreThanTwentyFiveSchemes)
{
    write("Data/SCHEMES.INI", "[Events]\r\nScheme Name: 1=One\r\nScheme Name: 26=Beyond\r\n");
    Settings s;
    s.SchemeCount = std::numeric_limits<int>::max();
    QElapsedTimer timer;
    timer.start();
    ReadSchemeNames(s, folder());
    EXPECT_LT(timer.elapsed(), 2000);
    // Names 2 to 25 are absent from the file, but the list still holds exactly 25 entries with the
    // first name in place.
    ASSERT_EQ(s.SchemeNames.size(), 25);
    EXPECT_EQ(s.SchemeNames[0], "One");
}
