#include "core/eclipse_geometry.h"

#include "core/eclipses.h"
#include "core/julian_dates.h"
#include "core/sky_positions.h"
#include "core/sun_moon_position.h"

#include <cmath>
#include <numbers>

namespace qv {

namespace {

constexpr double EclipseRad = std::numbers::pi / 180.0;
constexpr double EarthRadiusKm = 6378.137;
constexpr double FlatteningSquaredEccentricity = 0.00669438; // e^2 of the Earth's figure
constexpr double SunRadiusAtOneAu = 959.63 / 3600.0 * EclipseRad; // radians
constexpr double AuKm = 149597870.7;
constexpr double MoonPenumbralK = 0.2725076, MoonUmbralK = 0.272281, MoonLunarK = 0.2724880;

struct Vector3 {
    double x, y, z;
};
double Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Length(const Vector3& a) { return std::sqrt(Dot(a, a)); }

// Geocentric equatorial rectangular coordinates of the apparent Sun and the Moon, in Earth
// radii.
struct SunAndMoon {
    Vector3 sun, moon;
};

Vector3 EquatorialVector(double longitude, double latitude, double distanceKm, double obliquity)
{
    const double l = longitude * EclipseRad, b = latitude * EclipseRad;
    const double r = distanceKm / EarthRadiusKm;
    const double x = r * std::cos(b) * std::cos(l), y = r * std::cos(b) * std::sin(l), z = r * std::sin(b);
    const double ce = std::cos(obliquity * EclipseRad), se = std::sin(obliquity * EclipseRad);
    return {x, y * ce - z * se, y * se + z * ce};
}

// The apparent Sun and the Moon over a few hours around a syzygy: the full series at a few
// instants, interpolated between them (the Sun at three, the Moon at five), so that the
// search for greatest eclipse costs a handful of full positions.
class SyzygyTrack {
public:
    static constexpr double Span = 0.125; // days either side of the instant the search starts from

    explicit SyzygyTrack(double Near) : start_(Near - Span), obliquity_(MeanObliquity(double(JulianDateOf(Near))))
    {
        for (int i = 0; i < SunNodes; ++i) {
            CelestialPosition p;
            SunPosition(start_ + 2 * Span * i / (SunNodes - 1), p);
            sun_[i] = {double(p.Longitude), double(p.Latitude), double(p.Distance)};
        }
        for (int i = 0; i < MoonNodes; ++i) {
            CelestialPosition p;
            MoonPosition(start_ + 2 * Span * i / (MoonNodes - 1), p);
            moon_[i] = {double(p.Longitude), double(p.Latitude), double(p.Distance)};
        }
        Unwrap(sun_, SunNodes);
        Unwrap(moon_, MoonNodes);
    }

    SunAndMoon At(double t) const
    {
        const Vector3 sun = Interpolate(sun_, SunNodes, t), moon = Interpolate(moon_, MoonNodes, t);
        return {EquatorialVector(sun.x, sun.y, sun.z, obliquity_), EquatorialVector(moon.x, moon.y, moon.z, obliquity_)};
    }

private:
    static constexpr int SunNodes = 3, MoonNodes = 5;

    static void Unwrap(Vector3* nodes, int count)
    {
        for (int i = 1; i < count; ++i)
            nodes[i].x = nodes[i - 1].x + std::remainder(nodes[i].x - nodes[i - 1].x, 360.0);
    }

    // Lagrange interpolation of longitude, latitude and distance on equally spaced nodes.
    Vector3 Interpolate(const Vector3* nodes, int count, double t) const
    {
        const double x = (t - start_) / (2 * Span) * (count - 1);
        Vector3 sum{0, 0, 0};
        for (int i = 0; i < count; ++i) {
            double w = 1;
            for (int j = 0; j < count; ++j)
                if (j != i)
                    w *= (x - j) / double(i - j);
            sum.x += w * nodes[i].x;
            sum.y += w * nodes[i].y;
            sum.z += w * nodes[i].z;
        }
        return sum;
    }

    double start_, obliquity_;
    Vector3 sun_[SunNodes], moon_[MoonNodes];
};

// The smallest value of f near t0 (within Span days), by golden-section search.
template <typename F>
double Least(const F& f, double t0, double Span)
{
    constexpr double g = 0.6180339887498949;
    double a = t0 - Span, b = t0 + Span;
    double c = b - g * (b - a), d = a + g * (b - a);
    double fc = f(c), fd = f(d);
    while (b - a > 2e-5) { // about two seconds
        if (fc < fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - g * (b - a);
            fc = f(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + g * (b - a);
            fd = f(d);
        }
    }
    return (a + b) / 2;
}

// The Moon's place on the fundamental plane (Earth radii) and the axis' declination.
struct Fundamental {
    double x, y, z, declination, distance; // distance: Moon to Sun, Earth radii
};

Fundamental FundamentalAt(const SunAndMoon& p)
{
    const Vector3 axis{p.sun.x - p.moon.x, p.sun.y - p.moon.y, p.sun.z - p.moon.z};
    const double g = Length(axis);
    const Vector3 z{axis.x / g, axis.y / g, axis.z / g};
    const double declination = std::asin(z.z);
    const double a = std::atan2(z.y, z.x);
    const Vector3 ex{-std::sin(a), std::cos(a), 0};
    const Vector3 ey{-std::sin(declination) * std::cos(a), -std::sin(declination) * std::sin(a), std::cos(declination)};
    return {Dot(p.moon, ex), Dot(p.moon, ey), Dot(p.moon, z), declination, g};
}

} // namespace

void SolarEclipseGeometry(double Near, EclipseGeometry& Result)
{
    Result = EclipseGeometry{};
    const SyzygyTrack track(Near);
    const auto gammaAt = [&track](double t) {
        const Fundamental f = FundamentalAt(track.At(t));
        return f.x * f.x + f.y * f.y;
    };
    const double t = Least(gammaAt, Near, SyzygyTrack::Span);
    const Fundamental f = FundamentalAt(track.At(t));
    Result.Greatest = t;
    Result.Gamma = std::copysign(std::hypot(f.x, f.y), f.y);

    const double sunRadius = SunRadiusAtOneAu * AuKm / EarthRadiusKm;
    const double sinF1 = (sunRadius + MoonPenumbralK) / f.distance, sinF2 = (sunRadius - MoonUmbralK) / f.distance;
    const double tanF1 = std::tan(std::asin(sinF1)), tanF2 = std::tan(std::asin(sinF2));
    const double l1 = (f.z + MoonPenumbralK / sinF1) * tanF1;
    const double l2 = (f.z - MoonUmbralK / sinF2) * tanF2;
    // The Earth's outline on the plane is an ellipse: its y axis shortened by rho1.
    const double cosD = std::cos(f.declination);
    const double rho1 = std::sqrt(1 - FlatteningSquaredEccentricity * cosD * cosD);
    const double m = std::hypot(f.x, f.y / rho1);
    if (m < 1) {
        const double zeta = std::sqrt(1 - m * m);
        const double L1 = l1 - zeta * tanF1, L2 = l2 - zeta * tanF2;
        Result.Magnitude = (L1 - L2) / (L1 + L2);
        Result.Kind = L2 >= 0 ? AnnularEclipse : l2 > 0 ? AnnularTotalEclipse : TotalEclipse;
        return;
    }
    // Outside the Earth: the axis' distance from the Earth's outline in its direction.
    const double r = std::hypot(f.x, f.y);
    const double outline = r / m; // the ellipse's radius towards the axis
    const double gap = r - outline;
    Result.Magnitude = (l1 - gap) / (l1 + l2);
    if (gap < std::fabs(l2))
        Result.Kind = NonCentralEclipse;
    else if (gap < l1)
        Result.Kind = PartialEclipse;
}

void LunarEclipseGeometry(double Near, EclipseGeometry& Result)
{
    Result = EclipseGeometry{};
    // The angle between the Moon and the centre of the Earth's shadow, opposite the Sun.
    const auto separation = [](const SunAndMoon& p) {
        return std::acos(-Dot(p.sun, p.moon) / (Length(p.sun) * Length(p.moon)));
    };
    const SyzygyTrack track(Near);
    const double t = Least([&](double u) { return separation(track.At(u)); }, Near, SyzygyTrack::Span);
    const SunAndMoon p = track.At(t);
    const double d = separation(p);
    const double moonDistance = Length(p.moon), sunDistance = Length(p.sun);
    const double moonParallax = std::asin(1 / moonDistance), sunParallax = std::asin(1 / sunDistance);
    const double sunRadius = SunRadiusAtOneAu * AuKm / EarthRadiusKm / sunDistance;
    const double moonRadius = std::asin(MoonLunarK / moonDistance);
    const double earth = 0.998340 * moonParallax;
    const double penumbra = 1.02 * (earth + sunRadius + sunParallax), umbra = 1.02 * (earth - sunRadius + sunParallax);
    Result.Greatest = t;
    Result.Gamma = d / moonParallax;
    Result.Magnitude = (umbra + moonRadius - d) / (2 * moonRadius);
    Result.PenumbralMagnitude = (penumbra + moonRadius - d) / (2 * moonRadius);
    Result.Kind = Result.Magnitude >= 1   ? TotalEclipse
                  : Result.Magnitude > 0  ? PartialEclipse
                  : Result.PenumbralMagnitude > 0 ? PenumbralEclipse
                                                  : NoEclipse;
}

} // namespace qv
