#pragma once

#include <array>

#include "platform/ini_file.h"
#include "platform/paths.h"
#include "shell/app_state.h"

// The settings files of the work folder: the start-up's reads, in the order
// the start-up runs them, and the one-pass write of SaveAllSettings.
//
// Every read passes the setting's current value as its default, so a missing
// file, section or key (or a value that is not a number) keeps what the
// program holds. Key names match without regard to case and to surrounding
// blanks ("Scheme Count:" and "Scheme Count: " are one key).
namespace qv {

// The files the start-up requires, in the order it checks them, before it
// reads any of them.
inline constexpr std::array<const char*, 15> RequiredSettingsFiles = {
    "DI600.INI",     "QV2002.INI",        "QV2003.INI",   "QV2004.INI",    "DU2005.INI",
    "QV2006.INI",    "QV2011.INI",        "QV2014.INI",   "QV2003UP.INI",  "Data\\SCHEMES.INI",
    "CONTRAST.INI",  "QVCLOCK.INI",       "news2014a.ini", "OLDNEWS9.INI", "TIMEMEMO.INI",
};

// Checks each required settings file with FileError (a missing one ends the
// program).
void CheckSettingsFiles(const WorkFolder& folder);

// The start-up's reading steps, in the start-up's order.
// QV2011.INI: [RSS] "Feed:", "Item:", [Converter] "Commission:".
void ReadRssAndConverterSettings(AppState& state, const WorkFolder& folder);
// QV2014.INI: weather provider and units, updates, report language.
void ReadOnlineSettings(AppState& state, const WorkFolder& folder);
// DU2005.INI: [Location], [Sundial], [Image]; the Location picture's saved
// position becomes the position it returns to.
void ReadLocationViewSettings(AppState& state, const WorkFolder& folder);
// QV2004.INI: [Zone] .. [Julian Calendar] and alarm clocks 1..4. The
// "AD1752: " switch goes to the calendar's BritishChangeover.
void ReadZoneAndAlarmSettings(AppState& state, const WorkFolder& folder);
// DI600.INI [Settings]; QV2002.INI; Data\SCHEMES.INI [Location] (whose keys
// win over DI600.INI's) and the scheme names 1..SchemeCount. A chosen scheme
// outside 0..SchemeCount is damage: scheme 0 replaces it, in the file it came
// from too, and it is noted (noteReplacedValue).
void ReadMainSettings(AppState& state, const WorkFolder& folder);
// Data\SCHEMES.INI [Events] "Scheme Name: 1" .. SchemeCount; a missing name
// keeps the name held.
void ReadSchemeNames(Settings& s, const WorkFolder& folder);
// The part of Data\SCHEMES.INI the start reads, from its text: the [Location]
// keys over the values held, then the scheme names.
void ReadSchemeSettings(AppState& state, const IniFile& schemes);
void ReadSchemeNames(Settings& s, const IniFile& schemes);
// Data\SCHEMES.INI [Location]: the home keys, then "Scheme Count: " and
// "Scheme Chosen: ".
void WriteSchemeLocation(const AppState& state, const WorkFolder& folder);
// QV2011.INI [RSS] "Feed:" and "Item:", as the RSS page chooses them. The
// file is written whole, as the save of the settings writes it: a section
// header without its bracket gets it, and a line that is no setting is left
// out, as the start's message says (the file as it was is kept first).
void WriteRssSettings(const AppState& state, const WorkFolder& folder);
// DI600.INI [Pictures], [MSINFO]; the per-report print settings and "DPI:";
// QV2006.INI [Atomic Clock], [Auto Backups].
void ReadPictureAndPrintSettings(AppState& state, const WorkFolder& folder);
// DI600.INI [Statistics] and [Chimes].
void ReadStatisticsAndChimeSettings(AppState& state, const WorkFolder& folder);
// CONTRAST.INI [Contrast].
void ReadContrastSettings(AppState& state, const WorkFolder& folder);
// QV2003.INI [Prefs 2003] and [Alarm Clock] (alarm slot 0).
void ReadPreferenceSettings(AppState& state, const WorkFolder& folder);
// QVCLOCK.INI [Settings] "Opened: ", "Clock Size: ".
void ReadDeskClockSettings(AppState& state, const WorkFolder& folder);

// Notes what is wrong with DI600.INI as a settings file for the start's one
// warning: a file without a [Settings] section (or one that can't be read)
// is no settings file, and its values are the defaults (a replaced value);
// in a file with one, each line that is no setting is a skipped line, while
// the values the file holds are read and kept. The lines that are no
// settings in the other files SaveAllSettings writes are skipped lines too.
// Before them, in every settings file, the settings that stand outside
// their own section (a section header lost) and are read in it
// (IniFile::misplacedLines), and the header of each second section of one
// name (IniFile::secondSections), whose file is marked at once for its next
// write to keep it first. Runs before any write of a settings file, which
// puts such settings back in their sections.
void NoteMainSettingsDamage(AppState& state, const WorkFolder& folder);
// Whether this is the program's very first start in this work folder:
// DI600.INI reads as a settings file (IniFile::isWellFormed), its [Settings]
// "Times QV Used: " holds 0, and no earlier start has split the On This Day
// day files here (OnThisDayFilesSplit). A missing, empty, cut or damaged
// file, or one without the count, is never taken for a first start, whose
// backups would copy the damage over the factory copies; nor is a count of
// 0 that a restore of the factory settings brought back, whose split would
// write over the texts the user saved.
bool IsVeryFirstStart(const WorkFolder& folder);

// Every reading step above, in order.
void ReadAllSettings(AppState& state, const WorkFolder& folder);

// Writes the start count to DI600.INI [Settings] "Times QV Used: ".
void WriteStartCount(const AppState& state, const WorkFolder& folder);

// The file part of SaveAllSettings: writes every saved key, each file in one
// replacement, in the order DI600.INI, QV2002.INI, QV2003.INI,
// Data\SCHEMES.INI, QV2004.INI, DU2005.INI, CONTRAST.INI, QV2006.INI,
// QV2011.INI, QV2014.INI, keys in their saving order. Each file is written
// whole and well formed: the lines of a damaged file that don't read as
// settings are left out. A file that can't be
// written raises PlatformError "Unable to write to <path>" and is left as it
// was; the files before it stay written. Then the Location picture's
// position becomes the one a right click returns it to.
void WriteAllSettingsFiles(AppState& state, const WorkFolder& folder);

} // namespace qv
