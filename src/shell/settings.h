#pragma once

#include <array>

#include <QString>
#include <QStringList>

#include "core/date_time.h"

// The user's settings as the program holds them in memory. The start-up reads
// them from the settings files of the work folder and SaveAllSettings writes
// them back (settings_files.h); the Options switches change only these values.
// A value's comment names its file, section and key where that isn't plain
// from the name.
namespace qv {

// The characters an alarm's note keeps.
inline constexpr int AlarmNoteLimit = 255;

// One alarm clock. Slots 1..4 are the four alarm clocks, slot 0 an older
// single alarm that never rings and is only carried from start to save.
struct AlarmRecord {
    int Day = 0;
    int Month = 0;
    int Year = 0;
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;
    int Sound = 0;
    QString Path;
    QString Note;
    bool AlarmOn = false;
    bool AlarmDate = false;
    bool AlarmTime = false;

    bool operator==(const AlarmRecord&) const = default;
};

inline constexpr int AlarmSlotCount = 5;
inline constexpr int ReportCount = 23;

// The per-report print settings (QV2003.INI [Print Preview], QV2006.INI
// [Print Selection]): read at start, written by the Reports page.
struct ReportPrintSettings {
    QString XOffset;  // the margins in centimetres as typed, e.g. "0.75"
    QString YOffset;
    QString FontName;
    int FontBit = 0;
    bool Italic = false;
    bool Centre = false;

    bool operator==(const ReportPrintSettings&) const = default;
};

struct Settings {
    // DI600.INI [Settings] (the distance unit, twilight type, 24-hour clock
    // and daylight type are the home state's: core/home_state.h)
    int PictureSet = 0;          // picture sets "Nature 1".."Nature 3"
    int HomeCityIndex = 0;
    int HomeContinent = 0;
    int HomeSlot = 0;
    int HomeSlotContinent = 0;
    bool WeekStartsSunday = false;
    int SavedPageIndex = 0;
    int SchemeCount = 0;
    int SchemeChosen = 0;
    int SystemClockOption = 0;   // carried from start to save
    bool AlwaysOnTop = false;
    bool HideDesktopIcons = false;
    bool HideTitleBar = false;
    bool RunAtStartup = false;
    int TimesUsed = 0;           // starts of the program so far
    bool ShowAtStartup = false;
    bool DisableSundial = false;
    bool OneClickOpen = false;
    bool AutoCentreWindows = false;

    // DI600.INI [Pictures]
    QString WallpaperText;       // carried from start to save
    QString EventsPicturePath;
    QString AstronomyPicturePath;
    QString MoonPhasePicturePath;

    // DI600.INI [Statistics]: the reference date of the calendar statistics.
    bool StartAtCurrentDate = false;
    TDateTime StartDate = 0;

    // DI600.INI [Chimes]
    int ChimeKind = 0;           // 0 Chime, 1 Cuckoo, 2 None, 3 User Sound, 4 Random Chime, ...
    QString ChimeSoundPath;

    // DI600.INI [MSINFO]
    QString MSInfoPath;

    // QV2002.INI
    int StarSign = 0;            // 0 Capricorn .. 11 Sagittarius
    bool ShowSaints = false;
    bool UpgradeStage = false;   // [Upgrade] "Stage: "

    // QV2003.INI [Prefs 2003]
    bool LargeSundial = false;
    bool CountdownSolarEvent = false;
    bool FullScreenBrowser = false;
    bool AutoDetectNews = false;
    bool NightDayIconEnabled = false;
    int CalendarViewMode = 0;
    int ClockFace = 0;
    int ClockHands = 0;
    bool ClockShowDigits = false;
    bool ClockWhiteText = false;
    bool RestartPrompt = false;
    bool ShowQuotations = false;
    bool HideQuoteEditor = false;
    bool RealTimeAstronomy = false;
    int FavouriteContactGroup = 0; // 0 personal, 1 business, 2 all
    int FavouriteReport = 0;

    // Slot 0 in QV2003.INI [Alarm Clock], slots 1..4 in QV2004.INI.
    std::array<AlarmRecord, AlarmSlotCount> AlarmSlots{};

    // QV2003.INI [Print Preview] "DPI:" and the per-report keys (index 0 is report 1).
    int ReportDpi = 0;
    std::array<ReportPrintSettings, ReportCount> ReportPrint{};

    // QV2004.INI (the "AD1752: " switch is the calendar's BritishChangeover)
    bool ZoneMapOption = false;
    bool ShowCursorPosition = false;
    bool CityLabelsOption = false; // carried from start to save
    int SundialBrightness = 128;
    int HolidayRegion = 0;

    // DU2005.INI
    bool LocationGlobe3D = false;
    bool LocationLockedZoom = false;
    bool ShowTimeZoneMap = false;
    int LocationImageLeft = 0;
    int LocationImageTop = 0;
    int LocationImageSavedLeft = 0; // where a right click returns the picture
    int LocationImageSavedTop = 0;
    bool ShowDegreesMinutes = false;
    bool OutlookCalendarAccess = false;
    bool SundialGlobe3D = false;
    int SundialRegion = 0;
    bool UseOwnCalendarImage = false;
    QString OwnCalendarImagePath;

    // QV2006.INI
    bool SyncPcClock = false;
    bool AutomaticBackups = false;

    // QV2011.INI
    int RssFeedIndex = 0;
    int RssItemIndex = 0;
    int ConverterCommission = 0;
    // [Converter] "Rates:", the central bank's daily euro reference-rate
    // document (read only; the published address when absent).
    QString ConverterRatesAddress = QStringLiteral("https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml");

    // QV2014.INI
    int WeatherProvider = 0;     // 0, or 2 for the second provider
    bool TemperatureCelsius = false;
    bool SpeedInMph = false;
    int AutomaticUpdates = 0;    // 0/1
    int UpdateDownloaded = 0;    // 0/1
    int ReportLanguage = 0;      // -1 default, 0 English, 1 French, 2 Italian, 3 German
    bool ReportLanguageDefault = false;

    // CONTRAST.INI
    bool ShowBrightnessControls = false;
    int MoonPhasesBrightness = 0;
    int EventsBrightness = 0;
    int AstronomyBrightness = 0;

    // Data\SCHEMES.INI [Events]: the names of schemes 1..SchemeCount (scheme 0,
    // "Master Event File 2015", is not stored).
    QStringList SchemeNames;

    // QVCLOCK.INI
    bool DeskClockWasOpen = false;
    int DeskClockSize = 0;

    // The caption of the "Run at Windows Startup" box: set when it reads
    // "Run Once at Startup", so that a save writes the run-once entry. Not stored.
    bool RunOnceAtStartup = false;

    bool operator==(const Settings&) const = default;
};

} // namespace qv
