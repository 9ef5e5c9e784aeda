/*
 * Computes the analog clock as plain numbers, with no drawing. AnalogClockReading applies the hour
 * and minute offsets to a time of day, and ClockHandAngles turns that reading into hand angles.
 * AnalogClockGeometry sizes the face from the widget, and ClockPointAt maps a distance and an
 * angle onto it, which ClockMarkPosition and ClockHandPolygon both build on.
 */
#include "locations/analog_clock_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qv {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

} // namespace

ClockReading AnalogClockReading(int Hour, int Minute, int Second, int DifHour, int DifMinute)
{
    // Minutes since midnight plus the offset. For 01:10 moved by -3 hours, m is -110, and one
    // added day makes it 1330, which reads 22:10. A total past 1439 is not reduced, so the hour
    // can pass 23.
    int m = 60 * DifHour + DifMinute + 60 * Hour + Minute;
    if (m < 0)
        m += 24 * 60;
    return {m / 60, m % 60, Second};
}

int StoredDifHour(int Value, ClockDialMode Mode)
{
    return Value % (Mode == ClockDialMode::Hours24 ? 24 : 12);
}

int StoredDifMinute(int Value)
{
    return Value % 60;
}

double HourHandAngle(int Hour, int Minute, ClockDialMode Mode)
{
    const int hours = Mode == ClockDialMode::Hours24 ? 24 : 12;
    // For 15:30 on a 12-hour dial the hour part is 3 * 2π/12 = π/2, and the minute part adds π/12,
    // a twelfth of the minute hand's π.
    return (Hour % hours) * kTwoPi / hours + (Minute * kTwoPi / 60.0) / hours;
}

HandAngles ClockHandAngles(const ClockReading& Reading, ClockDialMode Mode)
{
    return {HourHandAngle(Reading.Hour, Reading.Minute, Mode), Reading.Minute * kTwoPi / 60.0,
            Reading.Second * kTwoPi / 60.0};
}

ClockGeometry AnalogClockGeometry(int Width, int Height, bool ShowDigits, int DigitHalfWidth, int LargeTick)
{
    ClockGeometry g;
    g.Cx = Width / 2;
    g.Cy = Height / 2;
    // The face radius equals r0 - 10, which is min(Cx, Cy). For a 200x150 clock with rim 4, r0 is
    // 85, T is 10, R is 61 and FaceRadius is 75.
    const int r0 = std::min(g.Cx, g.Cy) + 10;
    g.T = std::max(r0 / 8, 6);
    const int rim = ShowDigits ? DigitHalfWidth : LargeTick;
    g.R = r0 - g.T - rim - 10;
    g.FaceRadius = g.R + g.T + rim;
    return g;
}

ClockPoint ClockPointAt(const ClockGeometry& Geometry, double Distance, double Angle)
{
    // x uses sin and y is negated, because screen y grows downwards. This makes angles run
    // clockwise from twelve.
    return {Geometry.Cx + int(std::trunc(Distance * std::sin(Angle))),
            Geometry.Cy + int(std::trunc(-Distance * std::cos(Angle)))};
}

ClockPoint ClockMarkPosition(const ClockGeometry& Geometry, int V)
{
    // Marks sit midway across the tick band, beyond the hand radius R.
    return ClockPointAt(Geometry, Geometry.R + Geometry.T / 2, V * kTwoPi / 60.0);
}

HandPolygon ClockHandPolygon(const ClockGeometry& Geometry, double Angle, double LengthFactor, double WidthFactor)
{
    const double r = Geometry.R;
    const double half = std::numbers::pi / 2;
    const ClockPoint side1 = ClockPointAt(Geometry, WidthFactor * r, Angle - half);
    // The tail lies behind the centre, 2.5 times as far as each side point.
    return {side1, ClockPointAt(Geometry, LengthFactor * r, Angle), ClockPointAt(Geometry, WidthFactor * r, Angle + half),
            ClockPointAt(Geometry, -2.5 * WidthFactor * r, Angle), side1};
}

} // namespace qv
