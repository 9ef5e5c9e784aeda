/*
 * Finds where the Sun and Moon stand in a place's sky at one instant, and samples both across a
 * local day. Each routine adds DeltaTDays to the UT date before calling the fast equatorial
 * series, but passes plain UT to GreenwichSiderealTime. The hour angle is sidereal time minus
 * west-positive longitude minus right ascension. EquatorialToHorizon turns the hour angle into
 * altitude and azimuth. Only the Moon's altitude is lowered by parallax. DayAltitudeSamples calls
 * the Sun and Moon routines at every sample time.
 */
#include "core/sun_moon_horizon.h"

#include <cmath>
#include <numbers>

#include "core/delta_t.h"
#include "core/julian_dates.h"

namespace qv {

namespace {

// Multiply by Rad to turn degrees into radians, or divide by it to turn radians into degrees.
constexpr double Rad = std::numbers::pi / 180.0;

} // namespace

double SignedDegrees(double Degrees)
{
    // fmod keeps the sign of its argument, so both tests are needed: 540 gives 180 and stays; -190
    // becomes 170; -180 becomes 180.
    Degrees = std::fmod(Degrees, 360.0);
    if (Degrees > 180.0)
        Degrees -= 360.0;
    else if (Degrees <= -180.0)
        Degrees += 360.0;
    return Degrees;
}

void SunSkyPositionAt(double JulianDateUT, double Latitude, double Longitude, EquatorialPosition& Equatorial,
                      HorizonPosition& Horizon)
{
    // The series take dynamical time (UT plus DeltaTDays), while the sidereal time below takes UT.
    FastSunEquatorial(JulianDateUT + DeltaTDays(JulianDateUT), Equatorial);
    // Longitude is west positive, so it is subtracted to give the local sidereal time.
    const double localSidereal = GreenwichSiderealTime(JulianDateUT) - Longitude;
    EquatorialToHorizon(localSidereal - Equatorial.RightAscension, Equatorial.Declination, Latitude,
                        Horizon.Altitude, Horizon.Azimuth);
}

void MoonSkyPositionAt(double JulianDateUT, double Latitude, double Longitude, MoonSkyPosition& Position)
{
    EquatorialPosition& moon = Position.Equatorial;
    FastMoonEquatorial(JulianDateUT + DeltaTDays(JulianDateUT), moon);
    const double hourAngle = GreenwichSiderealTime(JulianDateUT) - Longitude - moon.RightAscension;
    double altitude = 0;
    EquatorialToHorizon(hourAngle, moon.Declination, Latitude, altitude, Position.Horizon.Azimuth);
    // The parallax angle comes from the Earth's radius over the Moon's distance, so Distance must
    // be in km like EarthEquatorialRadiusKm.
    const double parallax = std::asin(EarthEquatorialRadiusKm / moon.Distance) / Rad;
    // The full parallax is taken off at the horizon, and none at the zenith, because cos(90°) is
    // 0.
    Position.Horizon.Altitude = altitude - parallax * std::cos(altitude * Rad);
    const double h = hourAngle * Rad, d = moon.Declination * Rad;
    // atan2 keeps the quadrant of the angle between the directions to the zenith and to the
    // celestial pole.
    Position.ParallacticAngle =
        std::atan2(std::sin(h), std::tan(Latitude * Rad) * std::cos(d) - std::sin(d) * std::cos(h)) / Rad;
}

void SubsolarPoint(double JulianDateUT, double& Latitude, double& EastLongitude)
{
    EquatorialPosition sun;
    FastSunEquatorial(JulianDateUT + DeltaTDays(JulianDateUT), sun);
    Latitude = sun.Declination;
    // East longitude is RA minus GST, brought into range: RA 100 and GST 300 give -200, which
    // becomes 160.
    EastLongitude = SignedDegrees(sun.RightAscension - GreenwichSiderealTime(JulianDateUT));
}

void DayAltitudeSamples(int Day, int Month, int Year, double Latitude, double Longitude, double ClockZoneHours,
                        DaySamples& Sun, DaySamples& Moon)
{
    // Subtracting the zone offset turns local midnight into UT: with zone +2, midnight local is
    // 22:00 UT on the day before.
    const double midnightUT =
        static_cast<double>(CalendarToJDWithChange(Year, Month, Day, CalendarChangeJD)) - ClockZoneHours / 24.0;
    EquatorialPosition sun;
    MoonSkyPosition moon;
    for (int i = 0; i < DaySampleCount; ++i) {
        // Each step is 3/1440 of a day, so i = 479 falls at 23:57 local.
        const double jd = midnightUT + i * DaySampleMinutes / 1440.0;
        SunSkyPositionAt(jd, Latitude, Longitude, sun, Sun[size_t(i)]);
        // The Moon record is reused, and only its horizon part is kept for each sample.
        MoonSkyPositionAt(jd, Latitude, Longitude, moon);
        Moon[size_t(i)] = moon.Horizon;
    }
}

} // namespace qv
