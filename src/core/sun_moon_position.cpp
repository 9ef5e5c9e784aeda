/*
 * Computes the apparent geocentric ecliptic position of the Sun and of the Moon, and the nutation
 * in longitude they share. The three Sun entry points differ only in which series they use for the
 * Earth's heliocentric position. Each then passes it to sunFromEarth, which turns it around,
 * applies the small frame correction and aberration, and adds nutation. MoonPosition sums periodic
 * series from the lunar tables and weights each term by the Earth's eccentricity factor.
 * SolarBaseTerms stands apart: it measures from the 1900 epoch and returns unreduced angles.
 */
#include "core/sun_moon_position.h"

#include "core/julian_dates.h"
#include "core/lunar_series_tables.h"
#include "core/vsop.h"
#include "core/zq_math.h"

#include <cmath>

namespace qv {

long double JulianCenturies(double date)
{
    // T counts Julian centuries from J2000.0, so a date 36525 days later gives T = 1.
    return (JulianDateOf(date) - 2451545.0L) / 36525.0L;
}

long double Nutation(double date)
{
    const long double T = JulianCenturies(date);
    const long double T2 = T * T;
    const long double T3 = T2 * T;
    // The five arguments are reduced to 0..360 before the rows multiply them, which keeps the
    // combined angle small.
    const long double D = NormalizeDeg360(297.85036L + 445267.11148L * T - 0.0019142L * T2 + T3 / 189474.0L);
    const long double M = NormalizeDeg360(357.52772L + 35999.05034L * T - 0.0001603L * T2 - T3 / 300000.0L);
    const long double Mp = NormalizeDeg360(134.96298L + 477198.867398L * T + 0.0086972L * T2 + T3 / 56250.0L);
    const long double F = NormalizeDeg360(93.27191L + 483202.017538L * T - 0.0036825L * T2 + T3 / 327270.0L);
    const long double Omega = NormalizeDeg360(125.04452L - 1934.136261L * T + 0.0020708L * T2 + T3 / 450000.0L);

    long double sum = 0;
    for (const NutationRow& row : NutationRows) {
        const long double argument = row.D * D + row.M * M + row.Mp * Mp + row.F * F + row.Omega * Omega;
        // Each row's amplitude drifts by Rate times T/10.
        sum += (row.S + row.Rate * T / 10.0L) * SinDeg(argument);
    }
    // Row amplitudes are in units of 0.0001 arcsecond: a sum of 172000 gives 17.2 arcseconds, or
    // about 0.00478°.
    return sum * 0.0001L / 3600.0L;
}

namespace {

void sunFromEarth(double date, long double l, long double b, long double r, CelestialPosition& position)
{
    const long double T = JulianCenturies(date);

    // The Sun seen from the Earth lies opposite the Earth seen from the Sun: longitude plus 180°,
    // latitude negated.
    long double longitude = l + 180.0L;
    long double latitude = -b;
    const long double shifted = longitude + T * (-1.397L - 0.00031L * T);
    // The frame corrections are in arcseconds, divided by 3600 to give degrees.
    longitude -= 0.09033L / 3600.0L;
    latitude += 0.03916L / 3600.0L * (CosDeg(shifted) - SinDeg(shifted));
    // Aberration shrinks as 1/r with r in AU: at r = 1 it is 20.4898 arcseconds, about 0.00569°.
    longitude -= (20.4898L / 3600.0L) / r; // aberration

    // The longitude is reduced again after nutation is added, so a sum just past 360 or below 0
    // still ends in 0..360.
    position.Longitude = NormalizeDeg360(NormalizeDeg360(longitude) + Nutation(date));
    position.Latitude = latitude;
    // r is in AU and the position's distance is in km.
    position.Distance = r * AstronomicalUnitKm;
}

} // namespace

void SunPosition(double date, CelestialPosition& position)
{
    long double l = 0, b = 0, r = 0;
    EarthHeliocentric(date, l, b, r);
    sunFromEarth(date, l, b, r, position);
}

void SunPositionAbridged(double date, CelestialPosition& position)
{
    long double l = 0, b = 0, r = 0;
    EarthHeliocentricAbridged(date, l, b, r);
    sunFromEarth(date, l, b, r, position);
}

void SunPositionFine(double date, CelestialPosition& position)
{
    long double l = 0, b = 0, r = 0;
    EarthHeliocentricFine(date, l, b, r);
    sunFromEarth(date, l, b, r, position);
}

void MoonPosition(double date, CelestialPosition& position)
{
    const long double T = JulianCenturies(date);
    const long double T2 = T * T;
    const long double T3 = T2 * T;
    const long double T4 = T3 * T;
    const long double Lp = 218.3164591L + 481267.88134236L * T - 0.0013268L * T2 + T3 / 538841.0L - T4 / 65194000.0L;
    const long double D = 297.8502042L + 445267.1115168L * T - 0.00163L * T2 + T3 / 545868.0L - T4 / 113065000.0L;
    const long double M = 357.5291092L + 35999.0502909L * T - 0.0001536L * T2 + T3 / 24490000.0L;
    const long double Mp = 134.9634114L + 477198.8676313L * T + 0.008997L * T2 + T3 / 69699.0L - T4 / 1471200.0L;
    const long double F = 93.2720993L + 483202.0175273L * T - 0.0034029L * T2 - T3 / 3526000.0L + T4 / 863310000.0L;
    const long double A1 = 119.75L + 131.849L * T;
    const long double A2 = 53.09L + 479264.29L * T;
    const long double A3 = 313.45L + 481266.484L * T;
    const long double E = 1.0L - 0.002516L * T - 0.0000074L * T2;
    // Terms whose M multiplier is ±1 get E and those with ±2 get E², so every row's M must lie
    // within -2..2.
    const long double eccentricity[3] = {1.0L, E, E * E}; // by |multiplier of M|

    long double sumL = 0, sumR = 0, sumB = 0;
    for (const MoonLongitudeDistanceRow& row : MoonLongitudeDistanceRows) {
        // The angle is reduced in degrees before the conversion to radians, so the sine sees a
        // small argument.
        const long double argument = DegToRad(NormalizeDeg360(row.D * D + row.M * M + row.Mp * Mp + row.F * F));
        const long double factor = eccentricity[std::abs(row.M)];
        sumL += factor * row.Sl * SinRad(argument);
        sumR += factor * row.Sr * CosRad(argument);
    }
    for (const MoonLatitudeRow& row : MoonLatitudeRows) {
        const long double argument = DegToRad(NormalizeDeg360(row.D * D + row.M * M + row.Mp * Mp + row.F * F));
        sumB += eccentricity[std::abs(row.M)] * row.Sb * SinRad(argument);
    }
    // These additive terms are in the same millionths of a degree as the table sums.
    sumL += 3958.0L * SinDeg(A1) + 1962.0L * SinDeg(Lp - F) + 318.0L * SinDeg(A2);
    sumB += -2235.0L * SinDeg(Lp) + 382.0L * SinDeg(A3) + 175.0L * SinDeg(A1 - F) +
            175.0L * SinDeg(A1 + F) + 127.0L * SinDeg(Lp - Mp) - 115.0L * SinDeg(Lp + Mp);

    // Lp itself is never reduced, so this final NormalizeDeg360 alone brings the longitude into
    // 0..360.
    position.Longitude = NormalizeDeg360(Lp + sumL / 1000000.0L + Nutation(date));
    position.Latitude = sumB / 1000000.0L;
    // The distance sum is in metres: dividing by 1000 gives km, which is added to the mean
    // distance.
    position.Distance = 385000.56L + sumR / 1000.0L;
}

void SolarBaseTerms(long double julianDate, long double& T, long double& T2, long double& T3,
                    long double& meanLongitude, long double& nodeLongitude,
                    long double& meanAnomaly, long double& obliquity)
{
    // T here counts centuries from the 1900 epoch, not from J2000, and none of the angles below
    // are reduced to 0..360.
    T = (julianDate - 2415020.0L) / 36525.0L;
    T2 = T * T;
    T3 = T2 * T;
    meanLongitude = 279.6967L + 36000.76892L * T + 0.0003025L * T2;
    nodeLongitude = 259.1833L - 1934.142L * T + 0.002078L * T2;
    meanAnomaly = 358.4758L + 35999.0498L * T - 0.00015L * T2 - 0.0000033L * T3;
    obliquity = 23.452294L - 0.0130125L * T - 0.00000164L * T2 + 0.000000503L * T3;
}

} // namespace qv
