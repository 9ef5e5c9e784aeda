// The lists of coming sky events shown from the Astronomy tab: the year's solar or lunar
// eclipses in home local time, the next new, full and blue moons, the next Friday the 13th.
#pragma once

#include <array>
#include <string>

#include "core/date_texts.h"
#include "core/home_state.h"

namespace qv {

struct YearEclipse {
    int Kind = 0;        // eclipse kind (1..6)
    double Local = 0;    // home local time with the daylight-saving hour, moon-unit day value
};

// At most five eclipses of one kind fall in a calendar year.
using YearEclipses = std::array<YearEclipse, 8>;

// The accepted solar (Lunar 0) or lunar (Lunar non-zero) eclipses whose local date falls in
// Year, in time order; returns how many.
int EclipsesOfYear(int Year, int Lunar, const HomeState& Home, YearEclipses& Eclipses);

// "Total Solar Eclipse: ", "Penumbral Lunar Eclipse: " and the other kind names.
const char* EclipseKindLabel(int Kind, int Lunar);

// The list text of the year: one "label + long date and time" line per eclipse, each
// followed by "\r".
void EclipseListText(int Year, int Lunar, const HomeState& Home, const LocaleNames& Locale, std::string& Text);

// "Next New Moon: ", "Next Full Moon: " and "Next Blue Moon: " lines after the moment,
// each followed by "\r"; dates as the moon series gives them (UT).
void MoonEventsText(double Now, const LocaleNames& Locale, std::string& Text);

// "Next Friday 13th: " + month name + " " + year, from a month on.
void FridayThe13thText(int Month, int Year, const LocaleNames& Locale, std::string& Text);

} // namespace qv
