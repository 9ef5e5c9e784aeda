// The texts of the moon phase lists: the Calendar tab's box of the month's phases, the Moon
// Phases tab's fifteen rows (three months, or the new or full moons of a year) and the
// Harvest and Hunter's Moon lines, all in the home's local time with its daylight saving.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/astro_library.h"
#include "core/astro_library_abi.h"
#include "core/date_texts.h"
#include "core/home_state.h"
#include "core/program_years.h"

namespace qv {

// The phases of one month as the library lists them: monthSlots 0..Count-1 inside the month, in
// local standard time; slot 5 and Next* the first phase after the month.
struct MonthPhaseSlots {
    std::int32_t Days[6] = {}, Kinds[6] = {}, Hours[6] = {}, Minutes[6] = {};
    std::int32_t Count = 0, NextDay = 0, NextMonth = 0, NextYear = 0;
    AstroText Texts[6] = {};
};

AstroCallStatus FetchMonthPhases(const HomeState& Home, const AstroLibrary& Library, int Month, int Year,
                                 MonthPhaseSlots& MonthSlots);

// The phase pictures in the order of the main window's FMoonPictures.
enum MoonPictureIndex : int {
    MoonPictureFirstQuarter = 0,  // MOON1
    MoonPictureFirstQuarterBox,   // MOON1b
    MoonPictureLastQuarter,       // MOON2
    MoonPictureLastQuarterBox,    // MOON2b
    MoonPictureFull,              // MOON3
    MoonPictureNew,               // MOON4
    MoonPictureNewBox,            // MOON4b
    MoonPictureBlank,             // MOON5
};

// "New Moon: ", "First Quarter: ", "Full Moon: ", "Last Quarter: "; "" for another kind.
const char* PhaseListName(int Kind);

// A phase time of the lists: "hh:mm" or "hh:mm am"/"hh:mm pm" (the hour in 12-hour form).
void PhaseListTime(bool Use24Hour, int Hour, int Minute, std::string& Text);

// A phase of the library moved to local clock time: the home's daylight-saving hour added
// inside its window, the date carried to the next day when the hour passes midnight.
struct LocalPhaseTime {
    int Kind = 0, Day = 0, Month = 0, Year = 0, Hour = 0, Minute = 0;
};
LocalPhaseTime PhaseInLocalTime(const HomeState& Home, int Kind, int Day, int Month, int Year, int Hour, int Minute);

// The date that a row of the Moon Phases tab jumps to; Day or Month 0 marks an empty row.
struct MoonPhaseEntry {
    int Day = 0, Month = 0, Year = 0;
};
inline constexpr int MoonPhaseRowCount = 15;
using MoonPhaseEntryList = std::array<MoonPhaseEntry, MoonPhaseRowCount>;

// One row of a list. Empty texts and the blank picture for a row without a phase.
struct MoonListRow {
    std::string Name, Weekday, Date, YearTime;
    int Picture = MoonPictureBlank;
    bool Filled = false;
};

// The Calendar tab's box: the phases of the month, at most five; Date holds date and time.
struct MonthPhaseRows {
    std::array<MoonListRow, 5> Rows{};
    int Count = 0;
};
AstroCallStatus CalendarMonthPhaseRows(const HomeState& Home, const AstroLibrary& Library, const LocaleNames& Locale,
                                       int Month, int Year, MonthPhaseRows& Result);

// The Moon Phases tab's fifteen rows and the entries they jump to.
enum class MoonListMode { ThreeMonths, NewMoons, FullMoons };
struct MoonPhaseTable {
    MoonListMode Mode = MoonListMode::ThreeMonths;
    std::array<MoonListRow, MoonPhaseRowCount> Rows{};
    MoonPhaseEntryList Entries{};
};
// The first of the three months the list shows for a selected month: the
// month itself, or at the end of the program's years the month that keeps
// all three in them (October for December 2150).
YearAndMonth ThreeMonthListStart(int Month, int Year);
// The selected month and the two after it, in blocks of rows 1-5, 6-10 and 11-15; at the end of
// the program's years the last three months of 2150. A phase that summer time carries past
// 31 December 2150 is left out.
AstroCallStatus ThreeMonthPhaseRows(const HomeState& Home, const AstroLibrary& Library, const LocaleNames& Locale,
                                    int Month, int Year, MoonPhaseTable& Result);
// The new moons (Kind 0) or full moons (Kind 2) of a year in rows 1-4, 6-9 and 11-15.
AstroCallStatus YearPhaseRows(const HomeState& Home, const AstroLibrary& Library, const LocaleNames& Locale,
                              int Kind, int Year, MoonPhaseTable& Result);

// "Harvest Moon: Mon 28 Sep 2015 at 03:50" and the Hunter's Moon line: the full moon nearest
// the September equinox and the one after it, in the home's local time.
AstroCallStatus HarvestHunterTexts(const HomeState& Home, const AstroLibrary& Library, const LocaleNames& Locale,
                                   int Year, std::string& HarvestText, std::string& HunterText);

} // namespace qv
