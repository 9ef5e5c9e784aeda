// Rise, transit and set of the Sun and the Moon over one local day. Rise and set are the
// instants when the upper limb touches the horizon under the standard refraction of 34
// arc minutes, seen from the observer's place (the Moon's parallax included).
#pragma once

namespace qv {

enum RiseSetBody : int { BodyMoon = 0, BodySun = 1 };
// The astronomy library's RiseAndSet also gives the Sun's twilight of the day for these
// bodies: its begin in the rise slots, its end in the set slots (see TwilightOfDay).
enum TwilightBody : int { BodyCivilTwilight = 2, BodyNauticalTwilight = 3, BodyAstronomicalTwilight = 4 };

inline constexpr double NoEvent = -1.0;
// The hour the astronomy library reports for an event that does not happen that day.
inline constexpr int NoEventHour = 88;

// Statuses of a day. For the Sun: 0 a day with a rise or a set, 1 neither (Above tells which
// way). For the Moon the status also gives the order of the day's events, the first slot
// being the earlier of rise and set: 0 rise, transit, set; 1 neither rise nor set; 2 set,
// rise, transit; 3 transit, rise, set; 4 transit, set, rise.
enum RiseSetStatus : int {
    StatusNormal = 0,
    StatusNoRiseNoSet = 1,
    StatusSetFirst = 2,
    StatusTransitFirst = 3,
    StatusTransitThenSetFirst = 4,
};

struct RiseSetDay {
    // Local clock times in hours, 0 <= value < 24, or NoEvent.
    double Rise = NoEvent;
    double Transit = NoEvent;
    double Set = NoEvent;
    double RiseAzimuth = 0; // degrees from north through east
    double SetAzimuth = 0;
    double RiseDeclination = 0; // degrees
    double RiseHourAngle = 0;   // degrees, 0..180: half the arc above the horizon
    double EventJD = 0;         // local Julian date of the transit, or of local noon
    bool Above = false;         // for a day without rise and set: the body stays up
    int Status = StatusNormal;
};

// Latitude north positive, longitude west positive, ClockZoneHours the local clock's offset
// from UT (east positive, the daylight-saving hour included). Dates in the calendar valid on
// them (Julian before 15 October 1582).
void RiseSetOfDay(int Body, int Day, int Month, int Year, double Latitude, double Longitude,
                  double ClockZoneHours, RiseSetDay& Result);

// Twilight of one local day: the instants when the centre of the Sun crosses DepthDegrees
// (6 civil, 12 nautical, 18 astronomical) below the geometric horizon, no refraction. Begin
// is its last upward crossing between local midnight and the Sun's transit, End its first
// downward crossing between the transit and the next midnight; NoEvent where the Sun does
// not cross the depth there (it stays below all day in a deep polar night, above it in the
// white nights and the midnight sun, or crosses on the neighbouring day).
struct TwilightDay {
    double Begin = NoEvent; // local clock hours, 0 <= value < 24, or NoEvent
    double End = NoEvent;
    bool Above = false;     // the Sun's centre at the transit stands above the depth
};
void TwilightOfDay(double DepthDegrees, int Day, int Month, int Year, double Latitude, double Longitude,
                   double ClockZoneHours, TwilightDay& Result);

// Hour and minute of a clock time rounded to the minute (an event that rounds to 24:00 stays
// at 23:59); NoEvent gives hour 88, minute 0.
void EventHourMinute(double Hours, int& Hour, int& Minute);

} // namespace qv
