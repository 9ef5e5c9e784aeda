// The principal moon phases (new, first quarter, full, last quarter) that fall in a calendar
// month of a time zone, and the first one after the month.
#pragma once

#include <array>

namespace qv {

struct LocalMoonPhase {
    int Kind = 0; // 0 new moon, 1 first quarter, 2 full moon, 3 last quarter
    int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0; // local standard time, to the minute
};

struct MonthMoonPhaseList {
    std::array<LocalMoonPhase, 5> Phases{}; // in time order; a month holds at most five
    int Count = 0;
    LocalMoonPhase Next; // the first phase after the month
};

// ZoneHours east positive, without daylight saving. With NewMoonsOnly the list holds the
// month's new moons alone (the same instants as in the full list) and Next the first new moon
// after the month; the other phases are not worked out.
void MonthMoonPhases(int Year, int Month, double ZoneHours, MonthMoonPhaseList& Result, bool NewMoonsOnly = false);

} // namespace qv
