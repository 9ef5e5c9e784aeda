#include "core/sky_positions.h"

#include "core/lunar_series_tables.h"
#include "core/sun_moon_position.h"
#include "core/zq_math.h"

#include <cmath>
#include <initializer_list>
#include <iterator>
#include <numbers>

namespace qv {

namespace {

constexpr double Rad = std::numbers::pi / 180.0;

double Reduce360(double x)
{
    x = std::fmod(x, 360.0);
    return x < 0 ? x + 360.0 : x;
}

// cos x + i sin x, and its whole multiples -4x .. 4x: the arguments of the lunar series are
// sums of such multiples, so each term costs a few multiplications instead of a sine.
struct Phasor {
    double cos, sin;
    Phasor operator*(const Phasor& o) const { return {cos * o.cos - sin * o.sin, sin * o.cos + cos * o.sin}; }
};

class Phasors {
public:
    explicit Phasors(double x)
    {
        const Phasor one{std::cos(x), std::sin(x)};
        powers_[4] = {1, 0};
        for (int k = 1; k <= 4; ++k) {
            powers_[4 + k] = powers_[3 + k] * one;
            powers_[4 - k] = {powers_[4 + k].cos, -powers_[4 + k].sin};
        }
    }
    const Phasor& operator[](int k) const { return powers_[k + 4]; }

private:
    Phasor powers_[9];
};

double CenturiesJ2000(double jd) { return (jd - 2451545.0) / 36525.0; }

} // namespace

double MeanObliquity(double jd)
{
    const double T = CenturiesJ2000(jd);
    return 23.43929111111111 + Polynomial(T, {0, -46.8150, -0.00059, 0.001813}) / 3600.0;
}

double ShortNutation(double jd)
{
    const double T = CenturiesJ2000(jd);
    const double omega = (125.04452 - 1934.136261 * T) * Rad;
    const double sunL = (280.4665 + 36000.7698 * T) * Rad;
    const double moonL = (218.3165 + 481267.8813 * T) * Rad;
    return (-17.20 * std::sin(omega) - 1.32 * std::sin(2 * sunL) - 0.23 * std::sin(2 * moonL) +
            0.21 * std::sin(2 * omega)) /
           3600.0;
}

double GreenwichSiderealTime(double jd)
{
    const double d = jd - 2451545.0;
    const double T = d / 36525.0;
    return Reduce360(280.46061837 + 360.98564736629 * d + T * T * (0.000387933 - T / 38710000.0));
}

void EclipticToEquatorial(double Longitude, double Latitude, double Obliquity, double& RightAscension,
                          double& Declination)
{
    const double l = Longitude * Rad, b = Latitude * Rad, e = Obliquity * Rad;
    const double sinL = std::sin(l), cosE = std::cos(e), sinE = std::sin(e);
    RightAscension = Reduce360(std::atan2(sinL * cosE - std::tan(b) * sinE, std::cos(l)) / Rad);
    Declination = std::asin(std::sin(b) * cosE + std::cos(b) * sinE * sinL) / Rad;
}

void EquatorialToHorizon(double HourAngle, double Declination, double Latitude, double& Altitude,
                         double& Azimuth)
{
    const double h = HourAngle * Rad, d = Declination * Rad, p = Latitude * Rad;
    const double sinP = std::sin(p), cosP = std::cos(p), cosH = std::cos(h);
    Altitude = std::asin(sinP * std::sin(d) + cosP * std::cos(d) * cosH) / Rad;
    Azimuth = Reduce360(std::atan2(std::sin(h), cosH * sinP - std::tan(d) * cosP) / Rad + 180.0);
}

void FastSunEcliptic(double jd, double& Longitude, double& Latitude, double& Distance)
{
    long double T = 0, T2 = 0, T3 = 0, L = 0, node = 0, M = 0, obliquity = 0;
    SolarBaseTerms(jd, T, T2, T3, L, node, M, obliquity);
    const double t = static_cast<double>(T);
    const double m = Reduce360(static_cast<double>(M)) * Rad;
    const double centre = (1.919460 - 0.004789 * t - 0.000014 * t * t) * std::sin(m) +
                          (0.020094 - 0.000100 * t) * std::sin(2 * m) + 0.000293 * std::sin(3 * m);
    const double e = 0.01675104 - 0.0000418 * t - 0.000000126 * t * t;
    const double v = m + centre * Rad;
    const double radius = 1.0000002 * (1 - e * e) / (1 + e * std::cos(v));
    // Aberration and the nutation's main term.
    Longitude = Reduce360(static_cast<double>(L) + centre - 0.00569 -
                          0.00479 * std::sin(Reduce360(static_cast<double>(node)) * Rad));
    Latitude = 0;
    Distance = radius * AstronomicalUnitInKm;
}

void FastMoonEcliptic(double jd, double& Longitude, double& Latitude, double& Distance)
{
    const double T = CenturiesJ2000(jd);
    const double Lp = Polynomial(T, {218.3164591, 481267.88134236, -0.0013268, 1.0 / 538841, -1.0 / 65194000});
    const double D = Polynomial(T, {297.8502042, 445267.1115168, -0.00163, 1.0 / 545868, -1.0 / 113065000});
    const double M = Polynomial(T, {357.5291092, 35999.0502909, -0.0001536, 1.0 / 24490000});
    const double Mp = Polynomial(T, {134.9634114, 477198.8676313, 0.008997, 1.0 / 69699, -1.0 / 1471200});
    const double F = Polynomial(T, {93.2720993, 483202.0175273, -0.0034029, -1.0 / 3526000, 1.0 / 863310000});
    const double A1 = 119.75 + 131.849 * T, A2 = 53.09 + 479264.29 * T, A3 = 313.45 + 481266.484 * T;
    const double E = 1.0 - 0.002516 * T - 0.0000074 * T * T;
    const double eccentricity[3] = {1.0, E, E * E};
    const Phasors d(Reduce360(D) * Rad), m(Reduce360(M) * Rad), mp(Reduce360(Mp) * Rad), f(Reduce360(F) * Rad);

    double sumL = 0, sumR = 0, sumB = 0;
    for (const MoonLongitudeDistanceRow& row : MoonLongitudeDistanceRows) {
        const Phasor z = d[row.D] * m[row.M] * mp[row.Mp] * f[row.F];
        const double factor = eccentricity[std::abs(row.M)];
        sumL += factor * row.Sl * z.sin;
        sumR += factor * row.Sr * z.cos;
    }
    for (const MoonLatitudeRow& row : MoonLatitudeRows) {
        const Phasor z = d[row.D] * m[row.M] * mp[row.Mp] * f[row.F];
        sumB += eccentricity[std::abs(row.M)] * row.Sb * z.sin;
    }
    sumL += 3958.0 * std::sin(A1 * Rad) + 1962.0 * std::sin((Lp - F) * Rad) + 318.0 * std::sin(A2 * Rad);
    sumB += -2235.0 * std::sin(Lp * Rad) + 382.0 * std::sin(A3 * Rad) + 175.0 * std::sin((A1 - F) * Rad) +
            175.0 * std::sin((A1 + F) * Rad) + 127.0 * std::sin((Lp - Mp) * Rad) -
            115.0 * std::sin((Lp + Mp) * Rad);

    Longitude = Reduce360(Lp + sumL / 1000000.0 + ShortNutation(jd));
    Latitude = sumB / 1000000.0;
    Distance = 385000.56 + sumR / 1000.0;
}

void FastSunEquatorial(double jd, EquatorialPosition& Position)
{
    double longitude = 0, latitude = 0;
    FastSunEcliptic(jd, longitude, latitude, Position.Distance);
    EclipticToEquatorial(longitude, latitude, MeanObliquity(jd), Position.RightAscension, Position.Declination);
}

void FastMoonEquatorial(double jd, EquatorialPosition& Position)
{
    double longitude = 0, latitude = 0;
    FastMoonEcliptic(jd, longitude, latitude, Position.Distance);
    EclipticToEquatorial(longitude, latitude, MeanObliquity(jd), Position.RightAscension, Position.Declination);
}

double MoonIlluminatedFraction(double jd)
{
    double sunL = 0, sunB = 0, sunR = 0, moonL = 0, moonB = 0, moonR = 0;
    FastSunEcliptic(jd, sunL, sunB, sunR);
    FastMoonEcliptic(jd, moonL, moonB, moonR);
    // Geocentric elongation, then the phase angle seen from the Moon.
    const double cosPsi = std::cos(moonB * Rad) * std::cos((moonL - sunL) * Rad);
    const double psi = std::acos(std::fmax(-1.0, std::fmin(1.0, cosPsi)));
    const double phaseAngle = std::atan2(sunR * std::sin(psi), moonR - sunR * std::cos(psi));
    return (1.0 + std::cos(phaseAngle)) / 2.0;
}

} // namespace qv
