// The home's clock time and universal time: the one conversion between them for a moment
// that need not be the present one (another season, another year).
#pragma once

#include "core/home_state.h"

namespace qv {

// A local date and clock time.
struct LocalMoment {
    int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
};

// Whether the home's summer hour applies at a home clock moment, by the home's window of
// the moment's own year (the window Home holds is the selected year's).
bool HomeSummerHourAt(const HomeState& Home, const LocalMoment& Moment);

// A count of days (a Julian date or a date-time value) of a home clock moment in universal
// time: the zone's hours, and the summer hour when it applies then, taken off.
double HomeClockToUniversal(const HomeState& Home, const LocalMoment& Moment, double LocalDays);

// Home as its clock reads at the moment: the summer-hour flag that of the moment, for the
// library calls that take the clock time with that flag.
HomeState HomeAtMoment(const HomeState& Home, const LocalMoment& Moment);

} // namespace qv
