// Fast apparent positions of the Sun and the Moon for the sky views and the rise-and-set
// search: the 1900 solar elements with the equation of the centre, and the lunar series in
// double precision. Accurate to about 0.01 degree for the Sun and 10 arc seconds for the
// Moon, at a small fraction of the cost of the full series. Times are Julian dates.
#pragma once

namespace qv {

struct EquatorialPosition {
    double RightAscension = 0; // degrees, 0..360
    double Declination = 0;    // degrees
    double Distance = 0;       // km
};

inline constexpr double EarthEquatorialRadiusKm = 6378.14;
inline constexpr double SunRadiusKm = 696000.0;
inline constexpr double MoonRadiusKm = 1737.4;
inline constexpr double AstronomicalUnitInKm = 149597870.7;

// Mean obliquity of the ecliptic, degrees, for a Julian date (TT).
double MeanObliquity(double JulianDateTT);
// Nutation in longitude, degrees, by its four largest terms (within 0.5 arc second).
double ShortNutation(double JulianDateTT);
// Greenwich mean sidereal time, degrees 0..360, for a Julian date in UT.
double GreenwichSiderealTime(double JulianDateUT);

void EclipticToEquatorial(double Longitude, double Latitude, double Obliquity,
                          double& RightAscension, double& Declination);
// Altitude and azimuth (from north through east), degrees, of an hour angle and declination.
void EquatorialToHorizon(double HourAngle, double Declination, double Latitude, double& Altitude,
                         double& Azimuth);

// Apparent geocentric ecliptic longitude and latitude (degrees) and distance (km).
void FastSunEcliptic(double JulianDateTT, double& Longitude, double& Latitude, double& Distance);
void FastMoonEcliptic(double JulianDateTT, double& Longitude, double& Latitude, double& Distance);

void FastSunEquatorial(double JulianDateTT, EquatorialPosition& Position);
void FastMoonEquatorial(double JulianDateTT, EquatorialPosition& Position);

// Illuminated fraction of the Moon's disc (0..1) from the two geocentric positions.
double MoonIlluminatedFraction(double JulianDateTT);

} // namespace qv
