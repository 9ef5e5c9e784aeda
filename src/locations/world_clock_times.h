#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/local_time.h"

// The local times of the eight world locations against the PC clock, their
// differences from the selected location, and whether each is in night,
// twilight or day. Plain values: the world clocks' window code shows them.
namespace qv {

inline constexpr int WorldClockCount = 8;

enum LightState : int { LightNight = 0, LightDay = 1, LightMorningTwilight = 2, LightEveningTwilight = 3 };

// Today's sun at a place in its own clock time, as fractions of a day.
struct SunDayFractions {
    double Dawn = -1;
    double Sunrise = -1;
    double Sunset = -1;
    double Dusk = -1;
};

// The light state of a clock time. Sunrise and sunset count as day, dawn
// and dusk as twilight. Fractions not yet computed (negative) count as day;
// when the sun doesn't rise or set that day (a fraction past the day's end)
// it is day all day with PolarDay, night all day without.
int LightStateAt(const SunDayFractions& Sun, int Hour, int Minute, bool PolarDay);

// Whether a day without sunrise or sunset is polar day at a latitude (north
// positive): the sun stands on the latitude's side of the equator from the
// March to the September equinox in the north, the other half in the south.
bool IsPolarDaySeason(double Latitude, int DayOfYear);

// Background and text colours ($00BBGGRR) of a light state; the selected
// location is always on grey, its text in the state's colour.
struct LightColours {
    std::uint32_t Background = 0;
    std::uint32_t Text = 0;
};
LightColours LightStateColours(int State, bool Selected);

// One world location as the clocks need it.
struct WorldClockPlace {
    double UtcOffset = 0; // standard offset, hours east of UTC
    bool DstActive = false;
};

struct WorldClockTime {
    CityClock Local;         // weekday and date ("Mon 14 Dec"), time text, hour, minute, day of year, year
    std::string HourText;    // two digits
    std::string MinuteText;
    int OffsetHours = 0;     // forward from the PC clock to this clock
    int OffsetMinutes = 0;
    std::string Difference;  // against the selected location, short form ("+5 hrs 30 mins")
};

// Index 1..8 are the locations; index 0 is unused. Selected is 1..8.
using WorldClockPlaces = std::array<WorldClockPlace, WorldClockCount + 1>;
using WorldClockTimes = std::array<WorldClockTime, WorldClockCount + 1>;

void ComputeWorldClocks(const LocaleNames& Locale, const PcClockReading& Now, bool HomeDstActive,
                        double HomeUtcOffset, bool Use24HourClock, const WorldClockPlaces& Places, int Selected,
                        WorldClockTimes& Times);

} // namespace qv
