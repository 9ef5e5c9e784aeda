#include "core/rise_set.h"

#include "core/delta_t.h"
#include "core/julian_dates.h"
#include "core/sky_positions.h"

#include <array>
#include <cmath>
#include <numbers>

namespace qv {

namespace {

constexpr double Rad = std::numbers::pi / 180.0;
constexpr double Refraction = 34.0 / 60.0; // degrees
constexpr int Steps = 24;                  // search step: one hour
constexpr int MaxNodes = 5;

double Wrap180(double x)
{
    x = std::fmod(x + 180.0, 360.0);
    return (x < 0 ? x + 360.0 : x) - 180.0;
}

// The body's coordinates over the day, interpolated between positions computed at equally
// spaced nodes (the Moon moves too fast for three).
class DayTrack {
public:
    DayTrack(int body, double startUT, double deltaTDays, double latitude, double longitudeWest)
        : moon_(body == BodyMoon), nodes_(moon_ ? 5 : 3), latitude_(latitude)
    {
        sinLat_ = std::sin(latitude * Rad);
        cosLat_ = std::cos(latitude * Rad);
        const double obliquity = MeanObliquity(startUT + 0.5);
        // Apparent sidereal time at the start of the day, less the longitude.
        siderealStart_ = GreenwichSiderealTime(startUT) + ShortNutation(startUT + 0.5) * std::cos(obliquity * Rad) -
                         longitudeWest;
        for (int i = 0; i < nodes_; ++i) {
            EquatorialPosition p;
            const double t = startUT + deltaTDays + double(i) / (nodes_ - 1);
            if (moon_)
                FastMoonEquatorial(t, p);
            else
                FastSunEquatorial(t, p);
            ra_[i] = p.RightAscension;
            if (i > 0) // keep the right ascension continuous
                ra_[i] = ra_[i - 1] + Wrap180(ra_[i] - ra_[i - 1]);
            dec_[i] = p.Declination;
            dist_[i] = p.Distance;
        }
    }

    struct State {
        double hourAngle, declination, distance;
    };

    State At(double t) const
    {
        // Lagrange weights on the nodes 0, 1/(n-1), ..., 1.
        std::array<double, MaxNodes> w{};
        const double x = t * (nodes_ - 1);
        for (int i = 0; i < nodes_; ++i) {
            double wi = 1;
            for (int j = 0; j < nodes_; ++j)
                if (j != i)
                    wi *= (x - j) / double(i - j);
            w[i] = wi;
        }
        double ra = 0, dec = 0, dist = 0;
        for (int i = 0; i < nodes_; ++i) {
            ra += w[i] * ra_[i];
            dec += w[i] * dec_[i];
            dist += w[i] * dist_[i];
        }
        double hourAngle = siderealStart_ + 360.98564736629 * t - ra;
        hourAngle -= 360.0 * std::floor((hourAngle + 180.0) / 360.0);
        return {hourAngle, dec, dist};
    }

    // Topocentric altitude of the upper limb above the refracted horizon, degrees.
    double LimbHeight(const State& s) const
    {
        const double sinAlt =
            sinLat_ * std::sin(s.declination * Rad) + cosLat_ * std::cos(s.declination * Rad) * std::cos(s.hourAngle * Rad);
        const double altitude = std::asin(sinAlt);
        // Parallax and semi-diameter are small angles: arcsin x = x + x^3 / 6 is exact enough.
        const double p = EarthEquatorialRadiusKm / s.distance;
        const double r = (moon_ ? MoonRadiusKm : SunRadiusKm) / s.distance;
        const double parallax = p + p * p * p / 6, semiDiameter = r + r * r * r / 6;
        return (altitude - parallax * std::cos(altitude) + semiDiameter) / Rad + Refraction;
    }
    double LimbHeight(double t) const { return LimbHeight(At(t)); }

    // Topocentric geometric altitude of the body's centre, degrees.
    double CentreAltitude(const State& s) const
    {
        const double altitude = std::asin(sinLat_ * std::sin(s.declination * Rad) +
                                          cosLat_ * std::cos(s.declination * Rad) * std::cos(s.hourAngle * Rad));
        return (altitude - EarthEquatorialRadiusKm / s.distance * std::cos(altitude)) / Rad;
    }

    double HourAngle(double t) const { return At(t).hourAngle; }
    double Latitude() const { return latitude_; }

private:
    bool moon_;
    int nodes_;
    double latitude_, sinLat_, cosLat_, siderealStart_;
    std::array<double, MaxNodes> ra_{}, dec_{}, dist_{};
};

// A root of f between a and b (values fa and fb of opposite sign), by the Illinois variant
// of the false position.
template <typename F>
double Root(const F& f, double a, double b, double fa, double fb)
{
    double c = a, previous = b;
    int side = 0;
    for (int i = 0; i < 50 && std::fabs(c - previous) > 1e-8; ++i) {
        previous = c;
        c = (fa * b - fb * a) / (fa - fb);
        const double fc = f(c);
        if ((fc > 0) == (fb > 0)) {
            b = c;
            fb = fc;
            if (side == -1)
                fa /= 2;
            side = -1;
        } else if ((fc > 0) == (fa > 0)) {
            a = c;
            fa = fc;
            if (side == 1)
                fb /= 2;
            side = 1;
        } else {
            break;
        }
    }
    return c;
}

// The extreme of f on [a, b] by golden-section search (largest when Maximum, else smallest).
template <typename F>
double Extreme(const F& f, double a, double b, bool Maximum, double& value)
{
    constexpr double g = 0.6180339887498949;
    const double sign = Maximum ? 1.0 : -1.0;
    double c = b - g * (b - a), d = a + g * (b - a);
    double fc = sign * f(c), fd = sign * f(d);
    while (b - a > 1e-6) {
        if (fc > fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - g * (b - a);
            fc = sign * f(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + g * (b - a);
            fd = sign * f(d);
        }
    }
    const double t = (a + b) / 2;
    value = f(t);
    return t;
}

// The pairs of crossings of zero that the samples of f step over: inside each high point
// of the samples just below zero and each low point just above it, where the curve may
// touch zero between two samples (near the polar circles). Sample i is f at the time
// (i + First) / Steps. Pair(up, down) gets the upward and the downward crossing of each.
template <typename F, std::size_t N, typename P>
void GrazingCrossings(const F& f, const std::array<double, N>& height, int First, const P& Pair)
{
    for (std::size_t i = 1; i + 1 < N; ++i) {
        const bool peak = height[i] < 0 && height[i] > -1.0 && height[i] >= height[i - 1] && height[i] >= height[i + 1];
        const bool dip = height[i] >= 0 && height[i] < 1.0 && height[i] <= height[i - 1] && height[i] <= height[i + 1];
        if (!peak && !dip)
            continue;
        const double a = double(int(i) - 1 + First) / Steps, b = double(int(i) + 1 + First) / Steps;
        double extreme = 0;
        const double t = Extreme(f, a, b, peak, extreme);
        if (peak ? extreme < 0 : extreme >= 0)
            continue;
        const double up = Root(f, peak ? a : t, peak ? t : b, peak ? height[i - 1] : extreme,
                               peak ? extreme : height[i + 1]);
        const double down = Root(f, peak ? t : a, peak ? b : t, peak ? extreme : height[i - 1],
                                 peak ? height[i + 1] : extreme);
        Pair(up, down);
    }
}

} // namespace

void RiseSetOfDay(int Body, int Day, int Month, int Year, double Latitude, double Longitude,
                  double ClockZoneHours, RiseSetDay& Result)
{
    Result = RiseSetDay{};
    const double midnight = static_cast<double>(CalendarToJDWithChange(Year, Month, Day, CalendarChangeJD));
    const double startUT = midnight - ClockZoneHours / 24.0;
    const DayTrack track(Body, startUT, DeltaTSeconds(Year + (Month - 0.5) / 12.0) / 86400.0, Latitude, Longitude);

    std::array<double, Steps + 1> height{}, hourAngle{};
    for (int i = 0; i <= Steps; ++i) {
        const double t = double(i) / Steps;
        const DayTrack::State state = track.At(t);
        height[i] = track.LimbHeight(state);
        hourAngle[i] = state.hourAngle;
    }
    const auto heightAt = [&track](double t) { return track.LimbHeight(t); };
    const auto hourAngleAt = [&track](double t) { return track.HourAngle(t); };

    double rise = NoEvent, set = NoEvent, transit = NoEvent;
    for (int i = 0; i < Steps; ++i) {
        const double a = double(i) / Steps, b = double(i + 1) / Steps;
        if (rise == NoEvent && height[i] < 0 && height[i + 1] >= 0)
            rise = Root(heightAt, a, b, height[i], height[i + 1]);
        if (set == NoEvent && height[i] >= 0 && height[i + 1] < 0)
            set = Root(heightAt, a, b, height[i], height[i + 1]);
        // The upper transit: the hour angle passes zero going up (not its wrap at 180).
        if (transit == NoEvent && hourAngle[i] < 0 && hourAngle[i + 1] >= 0 && hourAngle[i + 1] - hourAngle[i] < 180)
            transit = Root(hourAngleAt, a, b, hourAngle[i], hourAngle[i + 1]);
    }

    // Near the polar circles the body may just touch the horizon between two samples.
    GrazingCrossings(heightAt, height, 0, [&rise, &set](double up, double down) {
        if (rise == NoEvent || up < rise)
            rise = up;
        if (set == NoEvent || down < set)
            set = down;
    });

    const double north = Latitude >= 0 ? 1 : -1;
    if (rise != NoEvent) {
        const DayTrack::State s = track.At(rise);
        double altitude = 0;
        EquatorialToHorizon(s.hourAngle, s.declination, Latitude, altitude, Result.RiseAzimuth);
        Result.RiseDeclination = s.declination;
        Result.RiseHourAngle = std::fabs(s.hourAngle);
        Result.Rise = rise * 24.0;
    }
    if (set != NoEvent) {
        const DayTrack::State s = track.At(set);
        double altitude = 0;
        EquatorialToHorizon(s.hourAngle, s.declination, Latitude, altitude, Result.SetAzimuth);
        Result.Set = set * 24.0;
    }
    const double reference = transit != NoEvent ? transit : 0.5;
    if (transit != NoEvent)
        Result.Transit = transit * 24.0;
    Result.EventJD = midnight + reference;

    if (rise == NoEvent && set == NoEvent) {
        Result.Status = StatusNoRiseNoSet;
        Result.Above = height[0] >= 0;
        // Azimuths where the body comes nearest to the horizon: its lower culmination when
        // it stays up, the upper one when it stays down.
        const bool facesPole = Result.Above;
        const double azimuth = (facesPole == (north > 0)) ? 0.0 : 180.0;
        Result.RiseAzimuth = Result.SetAzimuth = azimuth;
        Result.RiseDeclination = track.At(reference).declination;
        Result.RiseHourAngle = Result.Above ? 180.0 : 0.0;
        return;
    }
    if (rise == NoEvent) {
        Result.RiseDeclination = track.At(reference).declination;
        Result.RiseHourAngle = height[0] >= 0 || height[Steps] >= 0 ? 180.0 : 0.0;
    }
    if (Body == BodySun)
        return;
    const bool setFirst = set != NoEvent && (rise == NoEvent || set < rise);
    const double first = setFirst ? set : rise;
    const bool transitFirst = transit != NoEvent && transit < first;
    if (setFirst)
        Result.Status = transitFirst ? StatusTransitThenSetFirst : StatusSetFirst;
    else
        Result.Status = transitFirst ? StatusTransitFirst : StatusNormal;
}

void TwilightOfDay(double DepthDegrees, int Day, int Month, int Year, double Latitude, double Longitude,
                   double ClockZoneHours, TwilightDay& Result)
{
    Result = TwilightDay{};
    const double midnight = static_cast<double>(CalendarToJDWithChange(Year, Month, Day, CalendarChangeJD));
    const double startUT = midnight - ClockZoneHours / 24.0;
    const DayTrack track(BodySun, startUT, DeltaTSeconds(Year + (Month - 0.5) / 12.0) / 86400.0, Latitude,
                         Longitude);
    const auto heightAt = [&track, DepthDegrees](double t) { return track.CentreAltitude(track.At(t)) + DepthDegrees; };
    const auto hourAngleAt = [&track](double t) { return track.HourAngle(t); };

    // Samples from an hour before midnight to an hour after the next, so that a crossing
    // pair around either midnight is looked into as well.
    std::array<double, Steps + 3> height{}, hourAngle{};
    for (int i = 0; i < Steps + 3; ++i) {
        const DayTrack::State state = track.At(double(i - 1) / Steps);
        height[i] = track.CentreAltitude(state) + DepthDegrees;
        hourAngle[i] = state.hourAngle;
    }
    double transit = 0.5;
    for (int i = 1; i <= Steps; ++i)
        if (hourAngle[i] < 0 && hourAngle[i + 1] >= 0 && hourAngle[i + 1] - hourAngle[i] < 180) {
            transit = Root(hourAngleAt, double(i - 1) / Steps, double(i) / Steps, hourAngle[i], hourAngle[i + 1]);
            break;
        }
    Result.Above = heightAt(transit) >= 0;

    // Every crossing of the day: between two samples of opposite sign, and in pairs inside a
    // high point below the depth or a low point above it that the hourly samples step over.
    double begin = NoEvent, end = NoEvent;
    const auto crossing = [&](double t, bool up) {
        if (t < 0 || t >= 1)
            return;
        if (up && t <= transit && t > begin)
            begin = t;
        if (!up && t >= transit && (end == NoEvent || t < end))
            end = t;
    };
    for (int i = 1; i <= Steps; ++i)
        if ((height[i] < 0) != (height[i + 1] < 0))
            crossing(Root(heightAt, double(i - 1) / Steps, double(i) / Steps, height[i], height[i + 1]), height[i] < 0);
    GrazingCrossings(heightAt, height, -1, [&crossing](double up, double down) {
        crossing(up, true);
        crossing(down, false);
    });
    Result.Begin = begin == NoEvent ? NoEvent : begin * 24.0;
    Result.End = end == NoEvent ? NoEvent : end * 24.0;
}

void EventHourMinute(double Hours, int& Hour, int& Minute)
{
    if (Hours < 0) {
        Hour = NoEventHour;
        Minute = 0;
        return;
    }
    int minutes = static_cast<int>(std::lround(Hours * 60.0));
    if (minutes >= 24 * 60)
        minutes = 24 * 60 - 1;
    Hour = minutes / 60;
    Minute = minutes % 60;
}

} // namespace qv
