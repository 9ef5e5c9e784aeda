#include "shell/settings_files.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

#include <QFileInfo>

#include "core/calendar.h"
#include "organiser/event_scheme.h"
#include "organiser/on_this_day.h"
#include "organiser/scheme_slots.h"
#include "platform/ini_file.h"
#include "platform/platform_error.h"
#include "platform/replaced_values.h"
#include "platform/user_file_net.h"
#include "shell/date_format.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/month_pictures.h"
#include "shell/pages.h"

namespace qv {
namespace {

// One key of a settings file and the setting it holds (one of the options
// or of the home state).
// A number's range is what it can mean: a value outside it (or no number)
// keeps the value held, and is noted in the run's replaced values; so is a
// flag that is no number, or a number other than 1 and 0 (read as set).
struct Entry {
    const char* section;
    const char* key;
    int Settings::*number = nullptr;
    bool Settings::*flag = nullptr;
    QString Settings::*text = nullptr;
    int HomeState::*homeNumber = nullptr;
    bool HomeState::*homeFlag = nullptr;
    int lowest = std::numeric_limits<int>::min();
    int highest = std::numeric_limits<int>::max();
    // A number the start settles and writes itself (the scheme count from
    // the schemes it finds, the start count by its own reading of it, where a
    // damaged count is no first start): a damaged value is not written back
    // at its read.
    bool settledByStart = false;
};

constexpr Entry SettledByStart(Entry entry)
{
    entry.settledByStart = true;
    return entry;
}

constexpr int AnyNumber = std::numeric_limits<int>::max();

// A number only carried from start to save, or checked where it is used.
constexpr Entry I(const char* section, const char* key, int Settings::*m) { return {section, key, m, {}, {}, {}, {}}; }
constexpr Entry I(const char* section, const char* key, int Settings::*m, int lowest, int highest)
{
    return {section, key, m, {}, {}, {}, {}, lowest, highest};
}
constexpr Entry B(const char* section, const char* key, bool Settings::*m) { return {section, key, {}, m, {}, {}, {}}; }
constexpr Entry S(const char* section, const char* key, QString Settings::*m) { return {section, key, {}, {}, m, {}, {}}; }
constexpr Entry I(const char* section, const char* key, int HomeState::*m) { return {section, key, {}, {}, {}, m, {}}; }
constexpr Entry I(const char* section, const char* key, int HomeState::*m, int lowest, int highest)
{
    return {section, key, {}, {}, {}, m, {}, lowest, highest};
}
constexpr Entry B(const char* section, const char* key, bool HomeState::*m) { return {section, key, {}, {}, {}, {}, m}; }

void readEntries(const IniFile& ini, std::initializer_list<Entry> entries, AppState& state)
{
    Settings& s = state.Options;
    HomeState& h = state.Home;
    ReplacedValues* replaced = &state.Run.ReplacedValues;
    for (const Entry& e : entries) {
        const QString section = QString::fromLatin1(e.section);
        const QString key = QString::fromLatin1(e.key);
        if (e.number && e.settledByStart)
            s.*e.number = ini.readInteger(section, key, s.*e.number, e.lowest, e.highest, replaced);
        else if (e.number)
            s.*e.number = ReadNumberWrittenBack(ini, section, key, s.*e.number, e.lowest, e.highest, replaced);
        else if (e.flag)
            s.*e.flag = ReadFlagWrittenBack(ini, section, key, s.*e.flag, replaced);
        else if (e.text)
            s.*e.text = ini.readString(section, key, s.*e.text);
        else if (e.homeNumber)
            h.*e.homeNumber = ReadNumberWrittenBack(ini, section, key, h.*e.homeNumber, e.lowest, e.highest, replaced);
        else
            h.*e.homeFlag = ReadFlagWrittenBack(ini, section, key, h.*e.homeFlag, replaced);
    }
}

void writeEntries(IniFile& ini, std::initializer_list<Entry> entries, const AppState& state)
{
    const Settings& s = state.Options;
    const HomeState& h = state.Home;
    for (const Entry& e : entries) {
        const QString section = QString::fromLatin1(e.section);
        const QString key = QString::fromLatin1(e.key);
        if (e.number)
            ini.writeInteger(section, key, s.*e.number);
        else if (e.flag)
            ini.writeBool(section, key, s.*e.flag);
        else if (e.text)
            ini.writeString(section, key, s.*e.text);
        else if (e.homeNumber)
            ini.writeInteger(section, key, h.*e.homeNumber);
        else
            ini.writeBool(section, key, h.*e.homeFlag);
    }
}

// The keys below are spelled as the program has always spelled them (some
// with a trailing blank); the blank is not part of the stored key.

const std::initializer_list<Entry> kMainSettings = {
    I("Settings", "Distance Type: ", &HomeState::DistanceUnit),
    I("Settings", "Twilight Type: ", &HomeState::TwilightType, 0, 2),
    B("Settings", "24 Hour Clock: ", &HomeState::Use24HourClock),
    I("Settings", "Wallpapers By: ", &Settings::PictureSet, 1, PictureSetCount),
    I("Settings", "Location Code: ", &Settings::HomeCityIndex, 0, LastCityIndex),
    I("Settings", "Continent: ", &Settings::HomeContinent, 0, LastContinent),
    I("Settings", "Daylight Type: ", &HomeState::HomeDaylightType, 0, 2),
    I("Settings", "Mem Location: ", &Settings::HomeSlot, 1, SlotCount),
    I("Settings", "Mem Continent: ", &Settings::HomeSlotContinent, 0, LastContinent),
    B("Settings", "Sunday Monday: ", &Settings::WeekStartsSunday),
    I("Settings", "Page Index: ", &Settings::SavedPageIndex, 0, PageCount - 1),
    SettledByStart(I("Settings", "Scheme Count: ", &Settings::SchemeCount, 0, LastSchemeNumber)),
    I("Settings", "Scheme Chosen: ", &Settings::SchemeChosen),
    I("Settings", "System Clock: ", &Settings::SystemClockOption),
    B("Settings", "Always On Top: ", &Settings::AlwaysOnTop),
    B("Settings", "Hide Icons: ", &Settings::HideDesktopIcons),
    B("Settings", "Hide Title Bar: ", &Settings::HideTitleBar),
    B("Settings", "Run At Startup: ", &Settings::RunAtStartup),
    SettledByStart(I("Settings", "Times QV Used: ", &Settings::TimesUsed, 0, AnyNumber)),
    B("Settings", "Show At Startup: ", &Settings::ShowAtStartup),
    B("Settings", "Disable Sundial: ", &Settings::DisableSundial),
    B("Settings", "One Click: ", &Settings::OneClickOpen),
    B("Settings", "Auto Centre: ", &Settings::AutoCentreWindows),
};

const std::initializer_list<Entry> kPictures = {
    S("Pictures", "Wallpapers By: ", &Settings::WallpaperText),
    S("Pictures", "Events Image ", &Settings::EventsPicturePath),
    S("Pictures", "Astronomy Image ", &Settings::AstronomyPicturePath),
    S("Pictures", "Moon Phase Image ", &Settings::MoonPhasePicturePath),
};

const std::initializer_list<Entry> kChimes = {
    I("Chimes", "Chime ", &Settings::ChimeKind),
    S("Chimes", "Chime Path ", &Settings::ChimeSoundPath),
};

const std::initializer_list<Entry> kHoroscopeAndSaints = {
    I("Horoscope", "Starsign: ", &Settings::StarSign, 0, 11),
    B("Saints", "Show Saints: ", &Settings::ShowSaints),
};

const std::initializer_list<Entry> kPrefs2003 = {
    B("Prefs 2003", "Big Sundial: ", &Settings::LargeSundial),
    B("Prefs 2003", "Solar Event: ", &Settings::CountdownSolarEvent),
    B("Prefs 2003", "Win 95 Compatibility: ", &Settings::FullScreenBrowser),
    B("Prefs 2003", "Auto-Detect News: ", &Settings::AutoDetectNews),
    B("Prefs 2003", "Night-Day Icon: ", &Settings::NightDayIconEnabled),
    I("Prefs 2003", "Mini Calendar: ", &Settings::CalendarViewMode, 0, 4),
    I("Prefs 2003", "Clock Face: ", &Settings::ClockFace),
    I("Prefs 2003", "Clock Hands: ", &Settings::ClockHands),
    B("Prefs 2003", "Clock Digits: ", &Settings::ClockShowDigits),
    B("Prefs 2003", "Clock Text: ", &Settings::ClockWhiteText),
    B("Prefs 2003", "Restart Prompt: ", &Settings::RestartPrompt),
    B("Prefs 2003", "Show Quotes: ", &Settings::ShowQuotations),
    B("Prefs 2003", "Hide Quote Editor: ", &Settings::HideQuoteEditor),
    B("Prefs 2003", "Real Time Astronomy: ", &Settings::RealTimeAstronomy),
    I("Prefs 2003", "Favourite Contact: ", &Settings::FavouriteContactGroup, 0, 2),
    I("Prefs 2003", "Favourite Report: ", &Settings::FavouriteReport, 0, ReportCount),
};

// QV2004.INI before [Julian Calendar] "AD1752: ".
const std::initializer_list<Entry> kZoneToLocation = {
    B("Zone", "Zone Map: ", &Settings::ZoneMapOption),
    B("Cursor", "Cursor Position: ", &Settings::ShowCursorPosition),
    B("Labels", "City Labels: ", &Settings::CityLabelsOption),
    I("Contrast", "Sundial Brightness: ", &Settings::SundialBrightness, 0, 255),
    I("Location", "Holiday: ", &Settings::HolidayRegion, 0, 8),
};

const std::initializer_list<Entry> kLocationView = {
    B("Location", "3D:", &Settings::LocationGlobe3D),
    B("Location", "Locked Zoom:", &Settings::LocationLockedZoom),
    B("Location", "Show Time Zone Map:", &Settings::ShowTimeZoneMap),
    I("Location", "X:", &Settings::LocationImageLeft),
    I("Location", "Y:", &Settings::LocationImageTop),
    B("Location", "DMS:", &Settings::ShowDegreesMinutes),
    B("Location", "Outlook:", &Settings::OutlookCalendarAccess),
    B("Sundial", "3D:", &Settings::SundialGlobe3D),
    I("Sundial", "Chosen Map:", &Settings::SundialRegion),
    B("Image", "User:", &Settings::UseOwnCalendarImage),
    S("Image", "Report Path:", &Settings::OwnCalendarImagePath),
};

const std::initializer_list<Entry> kContrast = {
    B("Contrast", "AutoBrightness: ", &Settings::ShowBrightnessControls),
    I("Contrast", "Moon Contrast: ", &Settings::MoonPhasesBrightness),
    I("Contrast", "Events Contrast: ", &Settings::EventsBrightness),
    I("Contrast", "Astronomy Contrast: ", &Settings::AstronomyBrightness),
};

const std::initializer_list<Entry> kClockAndBackups = {
    B("Atomic Clock", "Synchro:", &Settings::SyncPcClock),
    B("Auto Backups", "Automatic:", &Settings::AutomaticBackups),
};

// Data\SCHEMES.INI [Location] in saving order.
const std::initializer_list<Entry> kSchemeLocation = {
    I("Location", "Location Code: ", &Settings::HomeCityIndex, 0, LastCityIndex),
    I("Location", "Continent: ", &Settings::HomeContinent, 0, LastContinent),
    I("Location", "Mem Location: ", &Settings::HomeSlot, 1, SlotCount),
    I("Location", "Mem Continent: ", &Settings::HomeSlotContinent, 0, LastContinent),
    SettledByStart(I("Location", "Scheme Count: ", &Settings::SchemeCount, 0, LastSchemeNumber)),
    I("Location", "Scheme Chosen: ", &Settings::SchemeChosen),
};
// ... and in the start-up's reading order.
const std::initializer_list<Entry> kSchemeLocationReadOrder = {
    I("Location", "Mem Location: ", &Settings::HomeSlot, 1, SlotCount),
    I("Location", "Mem Continent: ", &Settings::HomeSlotContinent, 0, LastContinent),
    I("Location", "Location Code: ", &Settings::HomeCityIndex, 0, LastCityIndex),
    I("Location", "Continent: ", &Settings::HomeContinent, 0, LastContinent),
    SettledByStart(I("Location", "Scheme Count: ", &Settings::SchemeCount, 0, LastSchemeNumber)),
    I("Location", "Scheme Chosen: ", &Settings::SchemeChosen),
};

void readAlarm(const IniFile& ini, const QString& section, AlarmRecord& a, ReplacedValues* replaced)
{
    a.Day = ReadNumberWrittenBack(ini, section, QStringLiteral("Day: "), a.Day, 0, 31, replaced);
    a.Month = ReadNumberWrittenBack(ini, section, QStringLiteral("Month: "), a.Month, 0, 12, replaced);
    a.Year = ReadNumberWrittenBack(ini, section, QStringLiteral("Year: "), a.Year, 0, 9999, replaced);
    a.Hours = ReadNumberWrittenBack(ini, section, QStringLiteral("Hours: "), a.Hours, 0, 23, replaced);
    a.Minutes = ReadNumberWrittenBack(ini, section, QStringLiteral("Minutes: "), a.Minutes, 0, 59, replaced);
    a.Seconds = ReadNumberWrittenBack(ini, section, QStringLiteral("Seconds: "), a.Seconds, 0, 59, replaced);
    a.Sound = ini.readInteger(section, QStringLiteral("Sound: "), a.Sound, std::numeric_limits<int>::min(),
                              std::numeric_limits<int>::max(), replaced);
    a.Path = ini.readString(section, QStringLiteral("Path: "), a.Path);
    a.Note = ini.readString(section, QStringLiteral("Note: "), a.Note);
    a.AlarmOn = ReadFlagWrittenBack(ini, section, QStringLiteral("Alarm On: "), a.AlarmOn, replaced);
    a.AlarmDate = ReadFlagWrittenBack(ini, section, QStringLiteral("Alarm Date: "), a.AlarmDate, replaced);
    a.AlarmTime = ReadFlagWrittenBack(ini, section, QStringLiteral("Alarm Time: "), a.AlarmTime, replaced);
}

void writeAlarm(IniFile& ini, const QString& section, const AlarmRecord& a)
{
    ini.writeInteger(section, QStringLiteral("Day: "), a.Day);
    ini.writeInteger(section, QStringLiteral("Month: "), a.Month);
    ini.writeInteger(section, QStringLiteral("Year: "), a.Year);
    ini.writeInteger(section, QStringLiteral("Hours: "), a.Hours);
    ini.writeInteger(section, QStringLiteral("Minutes: "), a.Minutes);
    ini.writeInteger(section, QStringLiteral("Seconds: "), a.Seconds);
    ini.writeInteger(section, QStringLiteral("Sound: "), a.Sound);
    ini.writeString(section, QStringLiteral("Path: "), a.Path);
    ini.writeString(section, QStringLiteral("Note: "), a.Note);
    ini.writeBool(section, QStringLiteral("Alarm On: "), a.AlarmOn);
    ini.writeBool(section, QStringLiteral("Alarm Date: "), a.AlarmDate);
    ini.writeBool(section, QStringLiteral("Alarm Time: "), a.AlarmTime);
}

QString alarmSection(int slot)
{
    return slot == 0 ? QStringLiteral("Alarm Clock") : QStringLiteral("Alarm Clock %1").arg(slot);
}

IniFile settingsFile(const WorkFolder& folder, const char* name)
{
    return IniFile(folder.path(QString::fromLatin1(name)));
}

// Writes a file in one replacement, as a whole settings file: lines that
// don't read as settings (a damaged file's) are left out, so the damage is
// not found again at the next start.
template <typename Writes>
void writeFile(const WorkFolder& folder, const char* name, Writes writes)
{
    IniFile ini = settingsFile(folder, name);
    ini.beginUpdate();
    ini.dropUnreadableLines();
    writes(ini);
    ini.commit();
}

const QString kSchemeChosen = QStringLiteral("Scheme Chosen: ");
const QString kStatistics = QStringLiteral("Statistics");
const QString kCurrentDate = QStringLiteral("Current Date ");
const QString kChosenDate = QStringLiteral("Chosen Date ");
const QString kJulianCalendar = QStringLiteral("Julian Calendar");
const QString kAd1752 = QStringLiteral("AD1752: ");
const QString kWeather = QStringLiteral("Weather");
const QString kUpdates = QStringLiteral("Updates");

} // namespace

void CheckSettingsFiles(const WorkFolder& folder)
{
    for (const char* name : RequiredSettingsFiles)
        FileError(folder.path(QString::fromLatin1(name)));
}

void ReadRssAndConverterSettings(AppState& state, const WorkFolder& folder)
{
    Settings& s = state.Options;
    const IniFile ini = settingsFile(folder, "QV2011.INI");
    s.RssFeedIndex = ini.readInteger(QStringLiteral("RSS"), QStringLiteral("Feed:"), s.RssFeedIndex);
    s.RssItemIndex = ini.readInteger(QStringLiteral("RSS"), QStringLiteral("Item:"), s.RssItemIndex);
    s.ConverterCommission =
        ini.readInteger(QStringLiteral("Converter"), QStringLiteral("Commission:"), s.ConverterCommission);
    const QString rates = ini.readString(QStringLiteral("Converter"), QStringLiteral("Rates:"), QString()).trimmed();
    if (rates.startsWith(QLatin1String("https://")) || rates.startsWith(QLatin1String("http://")))
        s.ConverterRatesAddress = rates;
}

void ReadOnlineSettings(AppState& state, const WorkFolder& folder)
{
    Settings& s = state.Options;
    const IniFile ini = settingsFile(folder, "QV2014.INI");
    ReplacedValues* replaced = &state.Run.ReplacedValues;
    s.WeatherProvider = ReadNumberWrittenBack(ini, kWeather, QStringLiteral("Feed:"), s.WeatherProvider, 0, 2, replaced);
    s.TemperatureCelsius = ini.readBool(kWeather, QStringLiteral("Temperature:"), s.TemperatureCelsius);
    s.SpeedInMph = ini.readBool(kWeather, QStringLiteral("Speed:"), s.SpeedInMph);
    s.AutomaticUpdates = ReadNumberWrittenBack(ini, kUpdates, QStringLiteral("Automatic:"), s.AutomaticUpdates, 0, 1, replaced);
    s.UpdateDownloaded = ReadNumberWrittenBack(ini, kUpdates, QStringLiteral("Downloaded:"), s.UpdateDownloaded, 0, 1, replaced);
    s.ReportLanguage = ReadNumberWrittenBack(ini, QStringLiteral("PrinterLanguage"), QStringLiteral("Language:"), s.ReportLanguage,
                                  -1, 3, replaced);
    s.ReportLanguageDefault = s.ReportLanguage < 0;
}

void ReadLocationViewSettings(AppState& state, const WorkFolder& folder)
{
    Settings& s = state.Options;
    readEntries(settingsFile(folder, "DU2005.INI"), kLocationView, state);
    s.LocationImageSavedLeft = s.LocationImageLeft;
    s.LocationImageSavedTop = s.LocationImageTop;
}

void ReadZoneAndAlarmSettings(AppState& state, const WorkFolder& folder)
{
    Settings& s = state.Options;
    const IniFile ini = settingsFile(folder, "QV2004.INI");
    readEntries(ini, kZoneToLocation, state);
    BritishChangeover = ReadFlagWrittenBack(ini, kJulianCalendar, kAd1752, BritishChangeover, &state.Run.ReplacedValues);
    for (int slot = 1; slot < AlarmSlotCount; ++slot)
        readAlarm(ini, alarmSection(slot), s.AlarmSlots[slot], &state.Run.ReplacedValues);
}

void ReadMainSettings(AppState& state, const WorkFolder& folder)
{
    Settings& s = state.Options;
    readEntries(settingsFile(folder, "DI600.INI"), kMainSettings, state);
    // "Manual" daylight saving is no longer offered: it is automatic.
    if (state.Home.HomeDaylightType == 1)
        state.Home.HomeDaylightType = 0;
    // The page that once stood at index 9 is not a start page.
    if (s.SavedPageIndex == 9)
        s.SavedPageIndex = 0;

    const IniFile qv2002 = settingsFile(folder, "QV2002.INI");
    readEntries(qv2002, kHoroscopeAndSaints, state);
    // The installer writes the upgrade markers as 1 or 0; any other number
    // is damage, read as "no upgrade" and noted, so it never runs one again.
    s.UpgradeStage = qv2002.readInteger(QStringLiteral("Upgrade"), QStringLiteral("Stage: "), 0, 0, 1,
                                        &state.Run.ReplacedValues) != 0;

    // The values just read from DI600.INI are the defaults: Data\SCHEMES.INI
    // wins where it has a key.
    const IniFile schemes = settingsFile(folder, "Data\\SCHEMES.INI");
    ReadSchemeSettings(state, schemes);
    // Scheme files after the index's count are the user's: they join the
    // list before the chosen scheme is held against it.
    TakeInSchemeFilesAtStart(folder, s);

    // A chosen scheme that is not in the list reads the master event file
    // (scheme 0), and the file it came from is put right.
    if (s.SchemeChosen < 0 || s.SchemeChosen > s.SchemeCount || s.SchemeChosen > LastSchemeNumber) {
        const QString section = schemes.valueExists(QStringLiteral("Location"), kSchemeChosen)
                                    ? QStringLiteral("Location")
                                    : QStringLiteral("Settings");
        IniFile source = section == QLatin1String("Location") ? schemes : settingsFile(folder, "DI600.INI");
        noteReplacedValue({source.fileName(), kSchemeChosen.trimmed(), QString::number(s.SchemeChosen),
                           QStringLiteral("0")});
        s.SchemeChosen = 0;
        try {
            source.writeInteger(section, kSchemeChosen, s.SchemeChosen);
        } catch (const PlatformError&) {
            // A file that can't be written keeps its value; the run goes on
            // with the master scheme.
        }
    }
}

void ReadSchemeSettings(AppState& state, const IniFile& schemes)
{
    readEntries(schemes, kSchemeLocationReadOrder, state);
    ReadSchemeNames(state.Options, schemes);
}

void ReadSchemeNames(Settings& s, const WorkFolder& folder)
{
    ReadSchemeNames(s, settingsFile(folder, "Data\\SCHEMES.INI"));
}

void ReadSchemeNames(Settings& s, const IniFile& schemes)
{
    QStringList names;
    const int count = std::min(s.SchemeCount, LastSchemeNumber);
    for (int n = 1; n <= count; ++n) {
        const QString current = n - 1 < s.SchemeNames.size() ? s.SchemeNames[n - 1] : QString();
        names.append(schemes.readString(QStringLiteral("Events"), QStringLiteral("Scheme Name: %1").arg(n),
                                        current));
    }
    s.SchemeNames = names;
}

void ReadPictureAndPrintSettings(AppState& state, const WorkFolder& folder)
{
    Settings& s = state.Options;
    const IniFile di600 = settingsFile(folder, "DI600.INI");
    readEntries(di600, kPictures, state);
    s.MSInfoPath = di600.readString(QStringLiteral("MSINFO"), QStringLiteral("MSInfo Path "), s.MSInfoPath);

    const IniFile qv2003 = settingsFile(folder, "QV2003.INI");
    const IniFile qv2006 = settingsFile(folder, "QV2006.INI");
    const QString preview = QStringLiteral("Print Preview");
    const QString selection = QStringLiteral("Print Selection");
    for (int n = 1; n <= ReportCount; ++n) {
        ReportPrintSettings& r = s.ReportPrint[n - 1];
        auto key = [n](const char* prefix) { return QString::fromLatin1(prefix) + QString::number(n) + ':'; };
        r.XOffset = qv2003.readString(preview, key("X Offset "), r.XOffset);
        r.YOffset = qv2003.readString(preview, key("Y Offset "), r.YOffset);
        r.FontName = qv2003.readString(preview, key("FontName "), r.FontName);
        r.FontBit = qv2003.readInteger(preview, key("Font Bit "), r.FontBit);
        r.Italic = qv2006.readBool(selection, key("Italic "), r.Italic);
        r.Centre = qv2006.readBool(selection, key("Centre "), r.Centre);
    }
    readEntries(qv2006, kClockAndBackups, state);
    s.ReportDpi = qv2003.readInteger(preview, QStringLiteral("DPI:"), s.ReportDpi);
}

void ReadStatisticsAndChimeSettings(AppState& state, const WorkFolder& folder)
{
    Settings& s = state.Options;
    const IniFile ini = settingsFile(folder, "DI600.INI");
    s.StartAtCurrentDate = ReadFlagWrittenBack(ini, kStatistics, kCurrentDate, s.StartAtCurrentDate, &state.Run.ReplacedValues);
    TryParseShortDate(ini.readString(kStatistics, kChosenDate, QString()), s.StartDate);
    readEntries(ini, kChimes, state);
}

void ReadContrastSettings(AppState& state, const WorkFolder& folder)
{
    readEntries(settingsFile(folder, "CONTRAST.INI"), kContrast, state);
}

void ReadPreferenceSettings(AppState& state, const WorkFolder& folder)
{
    Settings& s = state.Options;
    const IniFile ini = settingsFile(folder, "QV2003.INI");
    readEntries(ini, kPrefs2003, state);
    // News detection is always switched back on.
    s.AutoDetectNews = true;
    readAlarm(ini, alarmSection(0), s.AlarmSlots[0], &state.Run.ReplacedValues);
}

void ReadDeskClockSettings(AppState& state, const WorkFolder& folder)
{
    Settings& s = state.Options;
    const IniFile ini = settingsFile(folder, "QVCLOCK.INI");
    s.DeskClockWasOpen = ini.readBool(QStringLiteral("Settings"), QStringLiteral("Opened: "), s.DeskClockWasOpen);
    s.DeskClockSize = ini.readInteger(QStringLiteral("Settings"), QStringLiteral("Clock Size: "), s.DeskClockSize);
}

void NoteMainSettingsDamage(AppState& state, const WorkFolder& folder)
{
    // In every settings file: the settings read in their own section where
    // they stand outside it (a lost header), which any write puts back.
    for (const char* name : RequiredSettingsFiles) {
        const IniFile ini = settingsFile(folder, name);
        for (const SkippedLine& line : ini.misplacedLines())
            state.Run.SkippedLines.push_back(line);
        // A second section of one name is not read, and a write changes the
        // first alone: marked now, the file is kept before the start's own
        // writes (the scheme index's) as well.
        // The file keeps the second section as it stands, so its copy is
        // kept once, not at every start that writes the file.
        for (SkippedLine header : ini.secondSections()) {
            header.Damage = QByteArrayLiteral("a second section: ") + header.Text.toUtf8();
            state.Run.SecondSections.push_back(header);
            MarkUserFileDamaged(header.File, header.Damage);
        }
    }
    const IniFile ini = settingsFile(folder, "DI600.INI");
    const QFileInfo file(ini.fileName());
    if (!file.isFile())
        return;
    if (!file.isReadable() || !ini.sectionExists(QStringLiteral("Settings"))) {
        state.Run.ReplacedValues.push_back({ini.fileName(), QStringLiteral("[Settings]"),
                                            QStringLiteral("not a settings file"), QStringLiteral("the defaults")});
        return;
    }
    // Marked with its damage now, the file is kept before the start's own
    // writes, and once that copy was told of, the save of the settings that
    // leaves the line out keeps no second one.
    for (const SkippedLine& line : ini.unreadableLines()) {
        state.Run.SkippedLines.push_back(line);
        MarkUserFileDamaged(line.File, line.Damage);
    }
    // The other files the save of the settings writes whole, the same way:
    // a start that writes one of them (a value it replaced) keeps it once.
    for (const char* name : {"QV2002.INI", "QV2003.INI", "Data\\SCHEMES.INI", "QV2004.INI", "DU2005.INI",
                             "CONTRAST.INI", "QV2006.INI", "QV2011.INI", "QV2014.INI"}) {
        const IniFile other = settingsFile(folder, name);
        if (QFileInfo(other.fileName()).isFile())
            for (const SkippedLine& line : other.unreadableLines()) {
                state.Run.SkippedLines.push_back(line);
                MarkUserFileDamaged(line.File, line.Damage);
            }
    }
}

bool IsVeryFirstStart(const WorkFolder& folder)
{
    const IniFile ini = settingsFile(folder, "DI600.INI");
    return ini.isWellFormed() &&
           ini.readInteger(QStringLiteral("Settings"), QStringLiteral("Times QV Used: "), -1) == 0 &&
           !OnThisDayFilesSplit(folder.path(QStringLiteral("On This Day")));
}

void ReadAllSettings(AppState& state, const WorkFolder& folder)
{
    ReadRssAndConverterSettings(state, folder);
    ReadOnlineSettings(state, folder);
    ReadLocationViewSettings(state, folder);
    ReadZoneAndAlarmSettings(state, folder);
    ReadMainSettings(state, folder);
    ReadPictureAndPrintSettings(state, folder);
    ReadStatisticsAndChimeSettings(state, folder);
    ReadContrastSettings(state, folder);
    ReadPreferenceSettings(state, folder);
    ReadDeskClockSettings(state, folder);
}

void WriteStartCount(const AppState& state, const WorkFolder& folder)
{
    const Settings& s = state.Options;
    settingsFile(folder, "DI600.INI").writeInteger(QStringLiteral("Settings"), QStringLiteral("Times QV Used: "),
                                                    s.TimesUsed);
}

void WriteSchemeLocation(const AppState& state, const WorkFolder& folder)
{
    writeFile(folder, "Data\\SCHEMES.INI", [&](IniFile& ini) { writeEntries(ini, kSchemeLocation, state); });
}

void WriteRssSettings(const AppState& state, const WorkFolder& folder)
{
    const Settings& s = state.Options;
    writeFile(folder, "QV2011.INI", [&](IniFile& ini) {
        ini.writeInteger(QStringLiteral("RSS"), QStringLiteral("Feed:"), s.RssFeedIndex);
        ini.writeInteger(QStringLiteral("RSS"), QStringLiteral("Item:"), s.RssItemIndex);
    });
}

void WriteAllSettingsFiles(AppState& state, const WorkFolder& folder)
{
    Settings& s = state.Options;
    writeFile(folder, "DI600.INI", [&](IniFile& ini) {
        writeEntries(ini, kMainSettings, state);
        writeEntries(ini, kPictures, state);
        ini.writeBool(kStatistics, kCurrentDate, s.StartAtCurrentDate);
        ini.writeString(kStatistics, kChosenDate, ShortDateText(s.StartDate));
        writeEntries(ini, kChimes, state);
    });
    writeFile(folder, "QV2002.INI", [&](IniFile& ini) { writeEntries(ini, kHoroscopeAndSaints, state); });
    writeFile(folder, "QV2003.INI", [&](IniFile& ini) {
        writeEntries(ini, kPrefs2003, state);
        writeAlarm(ini, alarmSection(0), s.AlarmSlots[0]);
    });
    writeFile(folder, "Data\\SCHEMES.INI", [&](IniFile& ini) { writeEntries(ini, kSchemeLocation, state); });
    writeFile(folder, "QV2004.INI", [&](IniFile& ini) {
        writeEntries(ini, kZoneToLocation, state);
        ini.writeBool(kJulianCalendar, kAd1752, BritishChangeover);
        for (int slot = 1; slot < AlarmSlotCount; ++slot)
            writeAlarm(ini, alarmSection(slot), s.AlarmSlots[slot]);
    });
    writeFile(folder, "DU2005.INI", [&](IniFile& ini) { writeEntries(ini, kLocationView, state); });
    writeFile(folder, "CONTRAST.INI", [&](IniFile& ini) { writeEntries(ini, kContrast, state); });
    writeFile(folder, "QV2006.INI", [&](IniFile& ini) { writeEntries(ini, kClockAndBackups, state); });
    writeFile(folder, "QV2011.INI", [&](IniFile& ini) {
        ini.writeInteger(QStringLiteral("Converter"), QStringLiteral("Commission:"), s.ConverterCommission);
    });
    // The weather provider belongs right after Data\SCHEMES.INI as well as
    // here; one write of the file serves both.
    writeFile(folder, "QV2014.INI", [&](IniFile& ini) {
        ini.writeInteger(kWeather, QStringLiteral("Feed:"), s.WeatherProvider);
        ini.writeInteger(kUpdates, QStringLiteral("Automatic:"), s.AutomaticUpdates);
        ini.writeInteger(kUpdates, QStringLiteral("Downloaded:"), s.UpdateDownloaded);
    });
    s.LocationImageSavedLeft = s.LocationImageLeft;
    s.LocationImageSavedTop = s.LocationImageTop;
}

} // namespace qv
