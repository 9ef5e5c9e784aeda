// The Chinese lunar festival days of a year, counted from its new moons in zone +8 hours.
#pragma once

#include <array>

#include "core/astro_library.h"
#include "core/home_state.h"

namespace qv {

// The new moons of one calendar year as day and month, in time order.
struct FestivalNewMoons {
    static constexpr int Capacity = 16;
    int Count = 0;
    std::array<int, Capacity> Days{};
    std::array<int, Capacity> Months{};
    // Appends a new moon; a full list ignores it.
    void Add(int Day, int Month);
};

inline constexpr int ChineseFestivalSlotCount = 18;
using ChineseFestivalSlots = std::array<int, ChineseFestivalSlotCount>;
// Slot 9 is not used.
inline constexpr int UnusedFestivalSlot = 9;

// The new moons of a year in zone +8 hours from the astronomy library's month-by-month phase
// lists (CalcNextMoonPhases asked for new moons only, with the home's daylight-saving settings).
// When the library lacks the entry point the list stays empty and the status names it.
AstroCallStatus ChineseFestivalNewMoons(const HomeState& Home, const AstroLibrary& Library, int Year,
                                        FestivalNewMoons& Result);

// A Sunday date moves Days days on, into the next month (and year) when it passes the month's end.
void ShiftOffSunday(int Days, int& Day, int& Month, int& Year);

// Fills the festival slots (day and month) of a year from its new moons: slot 0 the first
// day of the lunar year (the list's new moon on the Chinese New Year), 1 and 2 the days after
// it, 3 the 15th day, 4 .. 17 days counted from the first days of the lunar months 2 to 9 (the
// leap month passed over), 5 the spring festival of 5 April. A slot whose date would fall
// outside the year, or whose new moon the list lacks, keeps what it held.
void ChineseFestivalDates(int Year, const FestivalNewMoons& NewMoons, ChineseFestivalSlots& Days,
                          ChineseFestivalSlots& Months);

} // namespace qv
