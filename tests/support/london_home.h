// London with the summer hour of 2015 (29 March to 25 October, switching at
// 01:00 GMT) and the 24-hour clock: the home of the sky tests.
#pragma once

#include "core/home_state.h"

namespace qv::test {

inline HomeState LondonWithSummerTime()
{
    HomeState home;
    home.HomeLatitude = 51.5074;
    home.HomeLongitude = 0.1278;
    home.HomeUtcOffset = 0;
    home.HomeDaylightType = 0;
    home.HomeDstStartDay = 88;
    home.HomeDstEndDay = 298;
    home.HomeDstStartHour = 1;
    home.HomeDstEndHour = 1;
    home.Use24HourClock = true;
    return home;
}

} // namespace qv::test
