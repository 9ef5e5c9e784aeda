#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include "core/calendar.h"
#include "platform/platform_error.h"
#include "platform/replaced_values.h"
#include "platform/user_file_net.h"
#include "shell/date_format.h"
#include "shell/settings_files.h"
#include "shell/startup_repairs.h"
#include "support/date_values.h"
#include "support/file_checks.h"

using namespace qv;

namespace {

const QString kGoldenSet = QStringLiteral(QV_SOURCE_DIR "/tests/shell/data/settings");
const QString kGoldenSaved = QStringLiteral(QV_SOURCE_DIR "/tests/shell/data/saved");

QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next().mid(folder.size() + 1));
    files.sort();
    return files;
}

void copyFolder(const QString& from, const QString& to)
{
    for (const QString& rel : filesBelow(from)) {
        QDir().mkpath(QFileInfo(to + '/' + rel).path());
        ASSERT_TRUE(QFile::copy(from + '/' + rel, to + '/' + rel)) << rel.toStdString();
    }
}

using qv::test::dateValue;

class SettingsFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        savedChangeover = BritishChangeover;
        BritishChangeover = false;
    }
    void TearDown() override { BritishChangeover = savedChangeover; }

    QString path(const QString& rel) const { return dir.path() + '/' + rel; }
    WorkFolder folder() const { return WorkFolder(dir.path()); }
    void write(const QString& rel, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path(rel)).path());
        ASSERT_TRUE(test::writeBytes(path(rel), bytes));
    }

    QTemporaryDir dir;
    bool savedChangeover = false;
};

// The values of the golden set, as its files state them (with Data\SCHEMES.INI
// winning over DI600.INI for the home location and the schemes).
Settings goldenValues()
{
    Settings s;
    s.PictureSet = 3;
    s.HomeCityIndex = 5;  // the sixth of the eight memorised cities
    s.HomeContinent = 10;
    s.HomeSlot = 3;
    s.HomeSlotContinent = 10;
    s.WeekStartsSunday = true;
    s.SavedPageIndex = 5;
    s.SchemeCount = 3;
    s.SchemeChosen = 2;
    s.SystemClockOption = 7;
    s.AlwaysOnTop = s.HideDesktopIcons = s.HideTitleBar = s.RunAtStartup = true;
    s.TimesUsed = 12;
    s.ShowAtStartup = s.DisableSundial = s.OneClickOpen = s.AutoCentreWindows = true;
    s.WallpaperText = "Nature 3";
    s.EventsPicturePath = "C:\\QV2015\\Backgrounds\\Seashore.JPG";
    s.AstronomyPicturePath = "Backgrounds/Mars.JPG";
    s.MoonPhasePicturePath = "/home/user/Pictures/Moon Surface.JPG";
    s.StartAtCurrentDate = false;
    s.StartDate = dateValue(2014, 12, 25);
    s.ChimeKind = 3;
    s.ChimeSoundPath = "/home/user/Sounds/Big Ben.wav";
    s.MSInfoPath = "/usr/bin/hardinfo";
    s.StarSign = 7;
    s.ShowSaints = true;
    s.UpgradeStage = false;
    s.LargeSundial = s.CountdownSolarEvent = s.FullScreenBrowser = s.AutoDetectNews = true;
    s.NightDayIconEnabled = true;
    s.CalendarViewMode = 3;
    s.ClockFace = 5;
    s.ClockHands = 11;
    s.ClockShowDigits = s.ClockWhiteText = s.RestartPrompt = s.ShowQuotations = true;
    s.HideQuoteEditor = s.RealTimeAstronomy = true;
    s.FavouriteContactGroup = 2;
    s.FavouriteReport = 17;
    s.AlarmSlots[0] = {14, 2, 2015, 7, 30, 15, 2, "/home/user/Sounds/wake.wav", "Old alarm", true, true, false};
    s.AlarmSlots[1] = {1, 3, 2015, 6, 45, 0, 1, "", "Gym", true, false, true};
    s.AlarmSlots[2] = {24, 12, 2015, 18, 0, 30, 4, "", "Christmas Eve dinner", true, true, true};
    s.AlarmSlots[3] = {5, 6, 2016, 12, 5, 5, 2, "/home/user/Sounds/bell.wav", "Lunch", false, true, false};
    s.AlarmSlots[4] = {31, 10, 2017, 23, 59, 59, 10, "", "Log off", true, false, true};
    s.ReportDpi = 360;
    s.ReportPrint[0] = {"1.25", "-8", "Times New Roman", 3, true, true};  // margins as typed
    s.ReportPrint[22] = {"40", "25", "Courier New", 1, false, true};
    s.ZoneMapOption = s.ShowCursorPosition = s.CityLabelsOption = true;
    s.SundialBrightness = 77;
    s.HolidayRegion = 4;
    s.LocationGlobe3D = s.LocationLockedZoom = s.ShowTimeZoneMap = true;
    s.LocationImageLeft = s.LocationImageSavedLeft = -120;
    s.LocationImageTop = s.LocationImageSavedTop = 35;
    s.ShowDegreesMinutes = s.OutlookCalendarAccess = s.SundialGlobe3D = true;
    s.SundialRegion = 6;
    s.UseOwnCalendarImage = true;
    s.OwnCalendarImagePath = "/home/user/Pictures/Calendar Picture.jpg";
    s.SyncPcClock = s.AutomaticBackups = true;
    s.RssFeedIndex = 2;
    s.RssItemIndex = 4;
    s.ConverterCommission = 3;
    s.WeatherProvider = 2;
    s.TemperatureCelsius = s.SpeedInMph = true;
    s.AutomaticUpdates = 1;
    s.UpdateDownloaded = 1;
    s.ReportLanguage = 2;
    s.ReportLanguageDefault = false;
    s.ShowBrightnessControls = true;
    s.MoonPhasesBrightness = 140;
    s.EventsBrightness = 90;
    s.AstronomyBrightness = 200;
    s.SchemeNames = QStringList{"Great Britain", "My Family", "Europe"};
    s.DeskClockWasOpen = true;
    s.DeskClockSize = 2;
    return s;
}

void setGoldenHome(HomeState& h)
{
    h.DistanceUnit = 1;
    h.TwilightType = 2;
    h.Use24HourClock = true;
    h.HomeDaylightType = 2;
}

void expectHome(const HomeState& h, int distance, int twilight, bool use24, int daylight)
{
    EXPECT_EQ(h.DistanceUnit, distance);
    EXPECT_EQ(h.TwilightType, twilight);
    EXPECT_EQ(h.Use24HourClock, use24);
    EXPECT_EQ(h.HomeDaylightType, daylight);
}

} // namespace

TEST_F(SettingsFilesTest, TheStartUpReadsEveryValueOfAFullSet)
{
    copyFolder(kGoldenSet, dir.path());
    AppState state;
    state.Home.Use24HourClock = false;
    state.Home.DistanceUnit = 0;
    ReadAllSettings(state, folder());
    EXPECT_EQ(state.Options, goldenValues());
    expectHome(state.Home, 1, 2, true, 2);
    EXPECT_TRUE(BritishChangeover);
}

TEST_F(SettingsFilesTest, SaveIntoAnEmptyFolderWritesEverySavedKeyInOrder)
{
    AppState state;
    state.Options = goldenValues();
    setGoldenHome(state.Home);
    BritishChangeover = true;
    QDir(dir.path()).mkdir("Data");
    WriteAllSettingsFiles(state, folder());
    const QStringList expected = filesBelow(kGoldenSaved);
    ASSERT_EQ(filesBelow(dir.path()), expected);
    for (const QString& rel : expected)
        EXPECT_EQ(test::fileBytes(path(rel)), test::fileBytes(kGoldenSaved + '/' + rel)) << rel.toStdString();
}

TEST_F(SettingsFilesTest, TwoSavesInARowGiveIdenticalFiles)
{
    copyFolder(kGoldenSet, dir.path());
    AppState state;
    ReadAllSettings(state, folder());
    WriteAllSettingsFiles(state, folder());
    QMap<QString, QByteArray> first;
    for (const QString& rel : filesBelow(dir.path()))
        first[rel] = test::fileBytes(path(rel));
    WriteAllSettingsFiles(state, folder());
    for (const QString& rel : filesBelow(dir.path()))
        EXPECT_EQ(test::fileBytes(path(rel)), first.value(rel)) << rel.toStdString();
}

TEST_F(SettingsFilesTest, ASaveFollowedByAStartReadsBackEveryValue)
{
    copyFolder(kGoldenSet, dir.path());
    AppState state;
    ReadAllSettings(state, folder());
    Settings& s = state.Options;
    // Change every saved value, then save and start afresh.
    state.Home.DistanceUnit = 3; state.Home.TwilightType = 1; state.Home.Use24HourClock = false;
    state.Home.HomeDaylightType = 0;
    s.PictureSet = 1;
    s.HomeCityIndex = 8; s.HomeContinent = 2; s.HomeSlot = 5; s.HomeSlotContinent = 3;
    s.WeekStartsSunday = false; s.SavedPageIndex = 12; s.SchemeCount = 2; s.SchemeChosen = 0;
    s.SystemClockOption = 1; s.AlwaysOnTop = false; s.HideDesktopIcons = false; s.HideTitleBar = false;
    s.RunAtStartup = false; s.TimesUsed = 13; s.ShowAtStartup = false; s.DisableSundial = false;
    s.OneClickOpen = false; s.AutoCentreWindows = false;
    s.WallpaperText = "Nature 1"; s.EventsPicturePath = "a.jpg"; s.AstronomyPicturePath = "b b.jpg";
    s.MoonPhasePicturePath = "/x/é.jpg";
    s.StartAtCurrentDate = true; s.StartDate = dateValue(1999, 2, 28);
    s.ChimeKind = 4; s.ChimeSoundPath = "";
    s.StarSign = 11; s.ShowSaints = false;
    s.LargeSundial = false; s.CountdownSolarEvent = false; s.FullScreenBrowser = false;
    s.NightDayIconEnabled = false; s.CalendarViewMode = 1; s.ClockFace = 0; s.ClockHands = 2;
    s.ClockShowDigits = false; s.ClockWhiteText = false; s.RestartPrompt = false; s.ShowQuotations = false;
    s.HideQuoteEditor = false; s.RealTimeAstronomy = false; s.FavouriteContactGroup = 0; s.FavouriteReport = 4;
    for (int slot = 0; slot < AlarmSlotCount; ++slot)
        s.AlarmSlots[slot] = {slot + 1, 7, 2020 + slot, slot, 10 + slot, 20 + slot, slot, QString("p%1").arg(slot),
                              QString("note %1").arg(slot), slot % 2 == 0, slot % 2 == 1, true};
    s.ZoneMapOption = false; s.ShowCursorPosition = false; s.CityLabelsOption = false;
    s.SundialBrightness = 255; s.HolidayRegion = 0;
    s.LocationGlobe3D = false; s.LocationLockedZoom = false; s.ShowTimeZoneMap = false;
    s.LocationImageLeft = 10; s.LocationImageTop = -4; s.ShowDegreesMinutes = false;
    s.OutlookCalendarAccess = false; s.SundialGlobe3D = false; s.SundialRegion = 2;
    s.UseOwnCalendarImage = false; s.OwnCalendarImagePath = "";
    s.SyncPcClock = false; s.AutomaticBackups = false; s.ConverterCommission = 0;
    s.WeatherProvider = 0; s.AutomaticUpdates = 0; s.UpdateDownloaded = 0;
    s.ShowBrightnessControls = false; s.MoonPhasesBrightness = 1; s.EventsBrightness = 2;
    s.AstronomyBrightness = 3;
    s.SchemeNames = QStringList{"Great Britain", "My Family"};
    BritishChangeover = false;

    WriteAllSettingsFiles(state, folder());
    EXPECT_EQ(s.LocationImageSavedLeft, 10);
    EXPECT_EQ(s.LocationImageSavedTop, -4);

    AppState back;
    BritishChangeover = true;
    ReadAllSettings(back, folder());
    EXPECT_EQ(back.Options, s);
    expectHome(back.Home, 3, 1, false, 0);
    EXPECT_FALSE(BritishChangeover);
}

TEST_F(SettingsFilesTest, KeysThatDifferInCaseOrBlanksAreOneKey)
{
    write("Data/SCHEMES.INI", "[location]\r\nSCHEME COUNT:=4\r\n  scheme chosen:   =3\r\n");
    write("DI600.INI", "[ SETTINGS ]\r\n distance type:  =2\r\nPAGE INDEX:=3\r\n");
    AppState state;
    ReadMainSettings(state, folder());
    EXPECT_EQ(state.Options.SchemeCount, 4);
    EXPECT_EQ(state.Options.SchemeChosen, 3);
    EXPECT_EQ(state.Home.DistanceUnit, 2);
    EXPECT_EQ(state.Options.SavedPageIndex, 3);

    // A save writes the same entries again, in place, in its own spelling.
    state.Options.SchemeCount = 5;
    WriteAllSettingsFiles(state, folder());
    const QByteArray schemes = test::fileBytes(path("Data/SCHEMES.INI"));
    EXPECT_TRUE(schemes.startsWith("[location]\r\nScheme Count:=5\r\nScheme Chosen:=3\r\n")) << schemes.constData();
    EXPECT_EQ(schemes.count("Scheme Count"), 1);
    const QByteArray di600 = test::fileBytes(path("DI600.INI"));
    EXPECT_TRUE(di600.startsWith("[ SETTINGS ]\r\nDistance Type:=2\r\nPage Index:=3\r\n")) << di600.constData();
    EXPECT_EQ(di600.count("[Settings]") + di600.count("[ SETTINGS ]"), 1);
}

TEST_F(SettingsFilesTest, MissingKeysKeepTheCurrentValues)
{
    // A DI600.INI without [Settings]: the values the program starts with.
    write("DI600.INI", "[Pictures]\r\n");
    AppState state;
    state.Home.DistanceUnit = 0;
    state.Home.Use24HourClock = false;
    ReadAllSettings(state, folder());
    expectHome(state.Home, 0, 0, false, HomeState{}.HomeDaylightType);
    const Settings& s = state.Options;
    EXPECT_FALSE(s.WeekStartsSunday);
    EXPECT_EQ(s.SavedPageIndex, 0);
    EXPECT_FALSE(s.AlwaysOnTop || s.RunAtStartup || s.ShowAtStartup || s.OneClickOpen);
    EXPECT_EQ(s.SundialBrightness, 128);  // the start-up's own default

    // Whatever the program holds stays when no file has the key.
    AppState held;
    held.Options = goldenValues();
    setGoldenHome(held.Home);
    Settings before = held.Options;
    QDir(dir.path()).removeRecursively();
    QDir().mkpath(dir.path());
    ReadAllSettings(held, folder());
    before.AutoDetectNews = true;
    EXPECT_EQ(held.Options, before);
    expectHome(held.Home, 1, 2, true, 2);
}

TEST_F(SettingsFilesTest, TheReadQuirks)
{
    write("DI600.INI", "[Settings]\r\nDaylight Type:=1\r\nPage Index:=9\r\nLocation Code:=12\r\n"
                       "Continent:=3\r\nMem Location:=4\r\nMem Continent:=5\r\nScheme Count:=2\r\n"
                       "[Statistics]\r\nChosen Date=31/02/2015\r\n");
    write("Data/SCHEMES.INI", "[Location]\r\nMem Location:=7\r\nScheme Count:=1\r\n[Events]\r\n"
                              "Scheme Name: 1=Only\r\nScheme Name: 2=Beyond the count\r\n");
    write("QV2003.INI", "[Prefs 2003]\r\nAuto-Detect News:=0\r\n");
    write("QV2004.INI", "[Contrast]\r\nSundial Brightness:=abc\r\n");
    write("QV2014.INI", "[PrinterLanguage]\r\nLanguage:=-1\r\n[Updates]\r\nAutomatic:=0x1\r\n");
    AppState state;
    Settings& s = state.Options;
    s.StartDate = dateValue(2010, 1, 1);
    ReadAllSettings(state, folder());
    EXPECT_EQ(state.Home.HomeDaylightType, 0);   // "Manual" is read as automatic
    EXPECT_EQ(s.SavedPageIndex, 0);     // page 9 opens the first page
    EXPECT_TRUE(s.AutoDetectNews);      // always back on
    EXPECT_EQ(s.SundialBrightness, 128);
    EXPECT_EQ(s.StartDate, dateValue(2010, 1, 1));  // no such date: kept
    EXPECT_EQ(s.ReportLanguage, -1);
    EXPECT_TRUE(s.ReportLanguageDefault);
    EXPECT_EQ(s.AutomaticUpdates, 1);
    // Data\SCHEMES.INI wins where it has the key, DI600.INI serves elsewhere.
    EXPECT_EQ(s.HomeSlot, 7);
    EXPECT_EQ(s.SchemeCount, 1);
    EXPECT_EQ(s.HomeCityIndex, 12);
    EXPECT_EQ(s.HomeContinent, 3);
    EXPECT_EQ(s.HomeSlotContinent, 5);
    EXPECT_EQ(s.SchemeNames, QStringList{"Only"});

    // Saved back as read.
    WriteAllSettingsFiles(state, folder());
    AppState back;
    back.Home.HomeDaylightType = 2;
    ReadAllSettings(back, folder());
    EXPECT_EQ(back.Home.HomeDaylightType, 0);
    EXPECT_EQ(back.Options.SavedPageIndex, 0);
    const QByteArray prefs = test::fileBytes(path("QV2003.INI"));
    EXPECT_TRUE(prefs.contains("Auto-Detect News:=1\r\n")) << prefs.constData();
}

TEST_F(SettingsFilesTest, ShortDateTexts)
{
    struct Case {
        const char* text;
        bool ok;
        int y, m, d;
    } cases[] = {
        {"25/12/2014", true, 2014, 12, 25}, {"1/2/2015", true, 2015, 2, 1},   {"29/02/2016", true, 2016, 2, 29},
        {"29/02/2015", false, 0, 0, 0},     {"12-25-2014", false, 0, 0, 0},   {"", false, 0, 0, 0},
        {"30/12/1899", true, 1899, 12, 30}, {"5/6/15", true, 2015, 6, 5},     {"a/b/c", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        TDateTime value = -7;
        EXPECT_EQ(TryParseShortDate(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? dateValue(c.y, c.m, c.d) : -7) << c.text;
    }
    EXPECT_EQ(ShortDateText(0), "30/12/1899");
    EXPECT_EQ(ShortDateText(dateValue(2015, 3, 5)), "05/03/2015");
}

TEST_F(SettingsFilesTest, AFailedWriteRaisesTheErrorAndLeavesTheFileWhole)
{
    copyFolder(kGoldenSet, dir.path());
    AppState state;
    ReadAllSettings(state, folder());
    Settings& s = state.Options;
    s.StarSign = 1;      // QV2002.INI, written before QV2003.INI
    s.ClockFace = 9;     // QV2003.INI, read-only below
    s.HolidayRegion = 9; // QV2004.INI, after it
    const QString locked = path("QV2003.INI");
    const QByteArray before = test::fileBytes(locked);
    const QByteArray qv2004 = test::fileBytes(path("QV2004.INI"));
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    try {
        WriteAllSettingsFiles(state, folder());
        ADD_FAILURE() << "no error";
    } catch (const PlatformError& e) {
        EXPECT_EQ(e.message(), "Unable to write to " + locked);
    }
    EXPECT_EQ(test::fileBytes(locked), before);
    EXPECT_TRUE(test::fileBytes(path("QV2002.INI")).contains("Starsign:=1\r\n"));
    EXPECT_EQ(test::fileBytes(path("QV2004.INI")), qv2004);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).filter("QV2003.", Qt::CaseInsensitive),
              QStringList{"QV2003.INI"});  // no temporary file left behind
}

TEST_F(SettingsFilesTest, AChosenSchemeOutsideTheListIsReplacedByTheMasterOnce)
{
    struct {
        const char* di600;    // DI600.INI [Settings]
        const char* schemes;  // Data\SCHEMES.INI [Location]
        const char* file;     // where the value came from
        const char* damaged;
    } cases[] = {
        {"Scheme Count:=6\r\nScheme Chosen:=2\r\n", "Scheme Chosen:=7\r\n", "Data/SCHEMES.INI", "7"},
        {"Scheme Count:=6\r\n", "Scheme Chosen:=-1\r\n", "Data/SCHEMES.INI", "-1"},
        {"Scheme Count:=30\r\nScheme Chosen:=26\r\n", "Mem Location:=2\r\n", "DI600.INI", "26"},
        {"Scheme Chosen:=1\r\n", "Scheme Count:=0\r\n", "DI600.INI", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file + std::string(" ") + c.damaged);
        write("DI600.INI", QByteArray("[Settings]\r\n") + c.di600);
        write("Data/SCHEMES.INI", QByteArray("[Location]\r\n") + c.schemes);
        takeReplacedValues();
        AppState state;
        state.Options.SchemeChosen = 3;
        ReadAllSettings(state, folder());
        EXPECT_EQ(state.Options.SchemeChosen, 0);
        const std::vector<ReplacedValue> notes = takeReplacedValues();
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0].File, resolvePath(path(c.file)));
        EXPECT_EQ(notes[0].Key, "Scheme Chosen:");
        EXPECT_EQ(notes[0].Text, c.damaged);
        EXPECT_EQ(notes[0].Used, "0");
        // The file holds the master scheme now: the next start reads it
        // without a word.
        AppState next;
        ReadAllSettings(next, folder());
        EXPECT_EQ(next.Options.SchemeChosen, 0);
        EXPECT_TRUE(takeReplacedValues().empty());
    }
    // Every slot of the list is kept.
    for (int chosen = 0; chosen <= 6; ++chosen) {
        write("Data/SCHEMES.INI", "[Location]\r\nScheme Count:=6\r\nScheme Chosen:=" + QByteArray::number(chosen));
        AppState state;
        ReadAllSettings(state, folder());
        EXPECT_EQ(state.Options.SchemeChosen, chosen);
    }
    EXPECT_TRUE(takeReplacedValues().empty());
}

// The start's write that put the chosen scheme right kept the index first,
// as the value was noted. The notice, shown after that command has ended (a
// box of the start ran the event loop), marks the index no more: the next
// save would keep the start's own writing a second time.
TEST_F(SettingsFilesTest, TheNoticeLeavesAFileItsNotedValueHadKeptUnmarked)
{
    write("DI600.INI", "[Settings]\r\nScheme Count:=6\r\n");
    write("Data/SCHEMES.INI", "[Location]\r\nScheme Chosen:=7\r\n");
    takeReplacedValues();
    ClearUserFileMarks();
    AppState state;
    ReadAllSettings(state, folder());
    EndImplicitUserFileCommand();
    ASSERT_FALSE(IsUserFileMarked(path("Data/SCHEMES.INI")));
    ShowReplacedValuesNotice();
    EXPECT_FALSE(IsUserFileMarked(path("Data/SCHEMES.INI")));
    ClearUserFileMarks();
}

// An alarm's section header that lost its closing bracket: the start reads
// the alarm from it and says so, and the save writes the header whole, so
// the alarm's keys stay in its section instead of under the alarm before.
TEST_F(SettingsFilesTest, AnAlarmHeaderWithoutItsBracketIsSaidAndWrittenWhole)
{
    copyFolder(kGoldenSet, dir.path());
    QByteArray bytes = test::fileBytes(path("QV2004.INI"));
    ASSERT_TRUE(bytes.contains("[Alarm Clock 2]\r\n"));
    bytes.replace("[Alarm Clock 2]\r\n", "[Alarm Clock 2\r\n");
    ASSERT_TRUE(test::writeBytes(path("QV2004.INI"), bytes));
    IniFile(path("QV2004.INI")).writeInteger("Alarm Clock 2", "Hours: ", 17);

    AppState state;
    ReadAllSettings(state, folder());
    NoteMainSettingsDamage(state, folder());
    EXPECT_EQ(state.Options.AlarmSlots[2].Hours, 17);
    ASSERT_EQ(state.Run.SkippedLines.size(), 1u);
    EXPECT_EQ(state.Run.SkippedLines[0].File, IniFile(path("QV2004.INI")).fileName());
    EXPECT_EQ(state.Run.SkippedLines[0].Text, "[Alarm Clock 2");
    EXPECT_TRUE(SkippedLinesMessage(state.Run.SkippedLines)
                    .endsWith(": [Alarm Clock 2 (read as the header [Alarm Clock 2], which the save writes whole)"));

    WriteAllSettingsFiles(state, folder());
    const IniFile saved(path("QV2004.INI"));
    EXPECT_TRUE(saved.isWellFormed());
    EXPECT_EQ(saved.readSections().filter("Alarm Clock 2"), QStringList{"Alarm Clock 2"});
    EXPECT_EQ(saved.readInteger("Alarm Clock 2", "Hours: ", 0), 17);
    // No dead copy of the alarm's keys under the alarm before.
    EXPECT_EQ(saved.readSection("Alarm Clock 1").filter("Hours", Qt::CaseInsensitive).size(), 1);
}

// A second [Settings] in DI600.INI and a second [Alarm Clock 2] in
// QV2004.INI (an alarm of 2027): the reads see the first of each, the start
// names each file with its second header's line and marks it, and the save
// keeps each file as it was before writing it, the second section left as
// it stands.
TEST_F(SettingsFilesTest, ASecondSectionOfOneNameIsSaidAndItsFileKeptBeforeTheSave)
{
    copyFolder(kGoldenSet, dir.path());
    // No command of an earlier test's writes, which ran no event loop, takes
    // this test's copies.
    EndImplicitUserFileCommand();
    ClearUserFileMarks();
    const struct {
        const char* file;
        QByteArray section;
    } seconds[] = {
        {"DI600.INI", "[Settings]\r\nDistance Type:=2\r\n"},
        {"QV2004.INI", "[Alarm Clock 2]\r\nYear:=2027\r\nHours:=6\r\n"},
    };
    QMap<QString, QByteArray> damaged;
    QString message = "Sections stand a second time in their files; the settings under each second header are not "
                      "read, and the files keep them as they stand:";
    std::vector<SkippedLine> expected;
    for (const auto& second : seconds) {
        const QByteArray bytes = test::fileBytes(path(second.file));
        ASSERT_TRUE(bytes.endsWith("\r\n"));
        write(second.file, bytes + second.section);
        damaged[second.file] = bytes + second.section;
        const QString file = IniFile(path(second.file)).fileName();
        const QString header = QString::fromLatin1(second.section.left(second.section.indexOf('\r')));
        // The file keeps the second section on purpose: that is its damage.
        expected.push_back({file, bytes.count('\n') + 1, header, {}, 0, "a second section: " + header.toUtf8()});
        message += QStringLiteral("\r\r%1\rline %2: %3").arg(file).arg(bytes.count('\n') + 1).arg(header);
    }

    AppState state;
    ReadAllSettings(state, folder());
    NoteMainSettingsDamage(state, folder());
    EXPECT_EQ(state.Options.AlarmSlots[2].Year, 2015);
    EXPECT_EQ(state.Options.AlarmSlots[2].Hours, 18);
    EXPECT_EQ(state.Run.SecondSections, expected);
    EXPECT_EQ(SecondSectionsMessage(state.Run.SecondSections), message);
    for (const auto& second : seconds)
        EXPECT_TRUE(IsUserFileMarked(path(second.file))) << second.file;

    // The user's change of the alarm: the save writes both files.
    state.Options.AlarmSlots[2].Hours = 19;
    UserFileCommand command(dir.path(), QDateTime(QDate(2015, 6, 1), QTime(9, 30, 5)));
    WriteAllSettingsFiles(state, folder());
    EXPECT_EQ(IniFile(path("QV2004.INI")).readInteger("Alarm Clock 2", "Hours: ", 0), 19);
    for (const auto& second : seconds) {
        EXPECT_EQ(test::fileBytes(command.keptFolder() + second.file), damaged[second.file]) << second.file;
        EXPECT_TRUE(test::fileBytes(path(second.file)).endsWith(second.section)) << second.file;
    }
    ClearUserFileMarks();
}

// QV2011.INI whose first header lost its closing bracket: the start names
// that line alone, as a header the save writes whole (the keys after it are
// read in its section and are no lines the save leaves out), and the save
// keeps them under it, as the warning says.
TEST_F(SettingsFilesTest, AFirstHeaderWithoutItsBracketIsTheOneLineSaidAndTheSaveKeepsItsKeys)
{
    copyFolder(kGoldenSet, dir.path());
    ASSERT_TRUE(test::writeBytes(path("QV2011.INI"), "[RSS\r\nFeed:=3\r\nItem:=4\r\n\r\n[Converter]\r\nCommission:=2\r\n"));

    AppState state;
    ReadAllSettings(state, folder());
    NoteMainSettingsDamage(state, folder());
    EXPECT_EQ(state.Options.RssFeedIndex, 3);
    EXPECT_EQ(state.Options.RssItemIndex, 4);
    EXPECT_EQ(SkippedLinesMessage(state.Run.SkippedLines),
              "A section header lost its closing bracket:\r\r" + IniFile(path("QV2011.INI")).fileName() +
                  "\rline 1: [RSS (read as the header [RSS], which the save writes whole)");

    WriteAllSettingsFiles(state, folder());
    EXPECT_EQ(test::fileBytes(path("QV2011.INI")), "[RSS]\r\nFeed:=3\r\nItem:=4\r\n\r\n[Converter]\r\nCommission:=2\r\n");
}
