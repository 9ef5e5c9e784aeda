// Homes with their daylight-saving rules as the location files give them, for the tests
// that turn a home's clock time into universal time: Sydney (summer time across the new
// year), London and New York.
#pragma once

#include "core/home_state.h"

namespace qv::test {

struct SampleHome {
    const char* Name;
    HomeState Home;
};

// Standard zone, coordinates (longitude west positive) and the rule: weekday 6 = Sunday,
// occurrence 0 the last, 1 the first, 2 the second; hours in standard time.
inline HomeState HomeWithRule(double Latitude, double LongitudeWest, double Zone, int StartMonth,
                              int StartOccurrence, double StartHour, int EndMonth, int EndOccurrence, double EndHour)
{
    HomeState home;
    home.HomeLatitude = Latitude;
    home.HomeLongitude = LongitudeWest;
    home.HomeUtcOffset = Zone;
    home.HomeDaylightType = 0;
    home.HomeDstStartWeekday = home.HomeDstEndWeekday = 6;
    home.HomeDstStartMonth = StartMonth;
    home.HomeDstStartOccurrence = StartOccurrence;
    home.HomeDstStartHour = StartHour;
    home.HomeDstEndMonth = EndMonth;
    home.HomeDstEndOccurrence = EndOccurrence;
    home.HomeDstEndHour = EndHour;
    home.Use24HourClock = true;
    return home;
}

// From the first Sunday of October 02:00 to the first Sunday of April 03:00 summer time.
inline HomeState SydneyHome() { return HomeWithRule(-33.8688, -151.2093, 10, 10, 1, 2, 4, 1, 2); }
// From the last Sunday of March to the last Sunday of October, 01:00 GMT.
inline HomeState LondonHome() { return HomeWithRule(51.5074, 0.1278, 0, 3, 0, 1, 10, 0, 1); }
// From the second Sunday of March 02:00 to the first Sunday of November 02:00 summer time.
inline HomeState NewYorkHome() { return HomeWithRule(40.7128, 74.0060, -5, 3, 2, 2, 11, 1, 1); }

} // namespace qv::test
