// The home location and the options that the astronomy texts, the clocks and the calendar
// views read. One instance lives in the application state; computations take it by reference.
#pragma once

#include <cstdint>

namespace qv {

enum DistanceUnits : int { DistanceMiles = 0, DistanceKilometres = 1, DistanceEarthRadii = 2, DistanceAU = 3 };
enum TwilightTypes : int { CivilTwilight = 0, NauticalTwilight = 1, AstronomicalTwilight = 2 };

struct HomeState {
    double HomeLatitude = 0;  // degrees, north positive
    double HomeLongitude = 0; // degrees, west positive
    double HomeUtcOffset = 0; // hours, east positive
    // Daylight-saving mode: 0 by the window below, 1 always, any other value never.
    int HomeDaylightType = 2;
    int HomeDstStartDay = 0; // days of the selected year, 0 = no window
    int HomeDstEndDay = 0;
    double HomeDstStartHour = 0; // standard time, hours + minutes / 60
    double HomeDstEndHour = 0;
    bool HomeDstActive = false; // the hour applies now
    // The home daylight-saving rule, from the home location at start-up:
    // weekday 0 = Monday .. 6 = Sunday or 7 = a fixed day of the month;
    // occurrence 0 = the last, 1..4 the first to fourth, or the fixed day.
    int HomeDstStartWeekday = 6;
    int HomeDstStartMonth = 3;
    int HomeDstStartOccurrence = 0;
    int HomeDstEndWeekday = 6;
    int HomeDstEndMonth = 10;
    int HomeDstEndOccurrence = 0;
    // The window's days of the current year (the heartbeat's copies).
    int HomeDstStartDayNow = 0;
    int HomeDstEndDayNow = 0;
    // Set by the rise-and-set texts for the last date they handled (0 or 1).
    int BritishDstStartDay = 0;

    // The start values of a settings file without them: 12-hour times in miles.
    bool Use24HourClock = false;
    int DistanceUnit = DistanceMiles;
    int TwilightType = CivilTwilight;

    bool operator==(const HomeState&) const = default;
};

} // namespace qv
