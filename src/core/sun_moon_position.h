// Apparent geocentric positions of the Sun (VSOP87) and the Moon (Meeus' lunar theory),
// the nutation in longitude and the low-precision solar elements referred to 1900.
// Time arguments are moon-unit day values used directly as dynamical time.
#pragma once

namespace qv {

struct CelestialPosition {
    long double Longitude = 0; // degrees, 0 <= value < 360
    long double Latitude = 0;  // degrees
    long double Distance = 0;  // km
};

inline constexpr long double AstronomicalUnitKm = 149597869.0L;

// Julian centuries from J2000.0 of a day value.
long double JulianCenturies(double date);

// Nutation in longitude, degrees.
long double Nutation(double date);

void SunPosition(double date, CelestialPosition& position);
// The same from the abridged series of the Earth: within about a second of arc.
void SunPositionAbridged(double date, CelestialPosition& position);
// The same with the Earth's finer longitude (EarthHeliocentricFine): the longitude within a
// twentieth of a second of arc over the years 1753-2150.
void SunPositionFine(double date, CelestialPosition& position);
void MoonPosition(double date, CelestialPosition& position);

// Solar elements of the 1900 epoch (degrees, not reduced) for a Julian date.
void SolarBaseTerms(long double julianDate, long double& T, long double& T2, long double& T3,
                    long double& meanLongitude, long double& nodeLongitude,
                    long double& meanAnomaly, long double& obliquity);

} // namespace qv
