// The Planets tab's four lines per body for one date and clock time at home,
// from the planet engine, and the click regions of the tab's picture.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/astronomy_engine.h"
#include "core/date_texts.h"
#include "core/home_state.h"

namespace qv {

struct PlanetLines {
    std::string RiseSet;   // "Rise: .., Set: .." or "Set: .., Rise: .." when it sets first
    std::string Azimuths;  // "AzRise: 91°, AzSet: 269°"
    std::string Transit;   // "Transit: hh:nn, Alt: [ 61° 12´ ]"
    std::string Position;  // "Az: 123° 45´ (SE), Alt:  12° 03´"
};
using PlanetTable = std::array<PlanetLines, PlanetCount>;

// The date and the clock time the tab shows (the clock time includes the
// home's daylight-saving hour when it applies).
struct PlanetsMoment {
    int Year = 2000, Month = 1, Day = 1;
    int Hour = 0, Minute = 0;
};

// Rise first when the body sets at or after it rises that day, else set first.
// Times are minutes of the day.
std::string PlanetRiseSetLine(const LocaleNames& Locale, bool Use24Hour, int RiseMinutes, int SetMinutes);
// Azimuths rounded to whole degrees, halves to the even degree.
std::string PlanetAzimuthLine(double RiseAzimuth, double SetAzimuth);
std::string PlanetTransitLine(const LocaleNames& Locale, bool Use24Hour, int TransitMinutes, double Altitude);
std::string PlanetPositionLine(double Azimuth, double Altitude);

// A local standard time of day (fraction of a day) as the clock shows it on
// the date: minutes of the day with the daylight-saving hour added when it
// applies (an hour that reaches 24 wraps to 0).
int PlanetClockMinutes(const HomeState& Home, double StandardTime, int Year, int Month, int Day);

// The local standard moment of a clock time at home: the clock time itself,
// or one hour earlier (into the day before at 00:xx) while daylight saving
// is in force.
bool PlanetMomentIsSummerTime(const HomeState& Home, const PlanetsMoment& Moment);

// The four lines of every body. Rise, transit and set come from one position
// at 00:00 standard time; the altitude at transit from a position at the
// transit; the present azimuth and altitude from a position at the moment's
// standard time. Loads Engine on the way.
void ComputePlanetTable(TAstronomy& Engine, const HomeState& Home, const LocaleNames& Locale,
                        const PlanetsMoment& Moment, PlanetTable& Table);

// Rise, transit and set of a position record as local standard times of
// day (fractions of a day), from the record's local sidereal times.
struct PlanetDayTimes {
    double Rise = 0, Transit = 0, Set = 0;
};
PlanetDayTimes PlanetLocalTimes(const TAstronomy& Engine, const TPlanetLocRec& Rec);

// A body's azimuth (Longitude) and altitude (Latitude) at the engine's
// date, time and place.
TCoordRec BodyHorizonPosition(TAstronomy& Engine, int Index);

// The encyclopaedia article of the body under a point of the picture
// (568 x 408): Mercury to Jupiter in the left column, Saturn to Pluto in the
// right; empty between the columns and outside the rows.
std::string_view PlanetArticlePath(int X, int Y);

} // namespace qv
