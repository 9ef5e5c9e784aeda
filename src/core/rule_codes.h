// The dates of the calculated events of a year: one table from rule code 33 to 93 (Easter and
// the feasts counted from it, equinoxes and solstices, Advent, the Chinese New Year, Passover,
// the weekday rules of civil holidays and the Chinese lunar festivals).
#pragma once

#include <array>

#include "core/astro_library.h"
#include "core/chinese_festivals.h"
#include "core/home_state.h"

namespace qv {

inline constexpr int FirstRuleCode = 33;
inline constexpr int LastRuleCode = 93;
inline constexpr int RuleCodeCount = LastRuleCode - FirstRuleCode + 1;

struct RuleCodeDate {
    bool InYear = false; // false: the rule gives no date this year (day, month, weekday unset)
    int Day = 0;
    int Month = 0;
    int Weekday = 0; // 0 = Monday .. 6 = Sunday
};

struct RuleCodeYear {
    int Year = 0;
    std::array<RuleCodeDate, RuleCodeCount> Dates{};
    // Codes 47..50 (March equinox, June solstice, September equinox, December solstice): the
    // clock time of the instant in the home zone, with the home daylight-saving hour where the
    // home rule applies, for the events' names.
    std::array<int, 4> SeasonHour{};
    std::array<int, 4> SeasonMinute{};
    // The animal (0 = "Rat" .. 11 = "Pig", ChineseAnimalNames) of the Chinese year of code 52.
    int ChineseYearBranch = 0;

    // The date of a code; a code outside 33..93 has none. Of a temporary table the date is
    // given as a copy, so a reference to it never outlives the table.
    const RuleCodeDate& operator[](int Code) const&;
    RuleCodeDate operator[](int Code) const&& { return (*this)[Code]; }
};

// Evaluates every rule code once for a year (the program's years are 1753..2150). Codes 47..50
// are the equinoxes and solstices in the home zone with the home daylight-saving hour; codes
// 77..92 count from the year's new moons in zone +8 hours, taken from the astronomy library:
// when Library is null or lacks CalcNextMoonPhases those codes have no date and the status says
// which entry point was missing.
AstroCallStatus RuleCodeDates(int Year, const HomeState& Home, const AstroLibrary* Library, RuleCodeYear& Result);

// The same with the year's new moons given; null leaves codes 77..92 without a date.
void RuleCodeDatesFromNewMoons(int Year, const HomeState& Home, const FestivalNewMoons* NewMoons,
                               RuleCodeYear& Result);

} // namespace qv
