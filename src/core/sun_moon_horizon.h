// Where the Sun and the Moon stand in the sky of a place at one instant, and the same over
// a whole local day in three-minute steps (the Sun tab's altitude graph). Geometric
// altitudes (no refraction); the Moon's is seen from the observer's place, lowered by its
// parallax. Latitude north positive, longitude WEST positive, degrees throughout.
#pragma once

#include <array>

#include "core/sky_positions.h"

namespace qv {

struct HorizonPosition {
    double Altitude = 0; // degrees above the horizon
    double Azimuth = 0;  // degrees from north through east
};

struct MoonSkyPosition {
    EquatorialPosition Equatorial;
    HorizonPosition Horizon;
    double ParallacticAngle = 0; // degrees
};

// An angle in degrees brought into -180 < value <= 180.
double SignedDegrees(double Degrees);

void SunSkyPositionAt(double JulianDateUT, double Latitude, double Longitude, EquatorialPosition& Equatorial,
                      HorizonPosition& Horizon);
void MoonSkyPositionAt(double JulianDateUT, double Latitude, double Longitude, MoonSkyPosition& Position);

// The point of the Earth where the Sun stands overhead: latitude north positive, longitude
// EAST positive (-180..180).
void SubsolarPoint(double JulianDateUT, double& Latitude, double& EastLongitude);

inline constexpr int DaySampleCount = 480;   // one sample every 3 minutes
inline constexpr double DaySampleMinutes = 3.0;
using DaySamples = std::array<HorizonPosition, DaySampleCount>;

// Sample i at the local clock time i x 3 minutes of the date (sample 0 = 00:00, sample
// 479 = 23:57); ClockZoneHours is the clock's offset from UT, east positive, with the
// daylight-saving hour when it applies. The date is in the calendar valid on it.
void DayAltitudeSamples(int Day, int Month, int Year, double Latitude, double Longitude, double ClockZoneHours,
                        DaySamples& Sun, DaySamples& Moon);

} // namespace qv
