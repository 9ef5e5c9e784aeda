#pragma once

#include <array>

// The arithmetic of the analog clock: the time it shows for an hour and
// minute offset from the PC clock, the angles of its hands and the points of
// its face and hands. Plain values, no drawing.
namespace qv {

enum class ClockDialMode { Hours12, Hours24 };

// What a clock shows. The hour may pass 23 when an offset carries it; the
// dial takes it modulo 12 or 24.
struct ClockReading {
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    bool operator==(const ClockReading&) const = default;
};

// The time of day h:m:s moved by DifHour hours and DifMinute minutes.
ClockReading AnalogClockReading(int Hour, int Minute, int Second, int DifHour, int DifMinute);

// Offsets as the clock keeps them: the hours modulo 12 (12-hour dial) or 24,
// the minutes modulo 60, each remainder keeping the sign of the value.
int StoredDifHour(int Value, ClockDialMode Mode);
int StoredDifMinute(int Value);

// Radians clockwise from twelve o'clock.
struct HandAngles {
    double Hour = 0;
    double Minute = 0;
    double Second = 0;
};

// The hour hand moves on with the minutes; the minute hand moves whole minutes.
HandAngles ClockHandAngles(const ClockReading& Reading, ClockDialMode Mode);
double HourHandAngle(int Hour, int Minute, ClockDialMode Mode);

struct ClockPoint {
    int X = 0;
    int Y = 0;

    bool operator==(const ClockPoint&) const = default;
};

// The face of a clock of a given size: centre, the radius R the hands are
// measured by, the tick length T and the radius of the face circle.
struct ClockGeometry {
    int Cx = 0;
    int Cy = 0;
    int R = 0;
    int T = 0;
    int FaceRadius = 0;
};

// DigitHalfWidth is the half-width of a digit's box (used with digits on
// the face), LargeTick the half-size of an hour square (used without).
ClockGeometry AnalogClockGeometry(int Width, int Height, bool ShowDigits, int DigitHalfWidth, int LargeTick);

// A point Distance from the centre in the direction Angle (truncated to
// whole pixels toward the centre).
ClockPoint ClockPointAt(const ClockGeometry& Geometry, double Distance, double Angle);

// Where the mark of value V (0..59, 5 per hour) sits.
ClockPoint ClockMarkPosition(const ClockGeometry& Geometry, int V);

// A hand as a closed five-point polygon: one side, the tip, the other side,
// the tail behind the centre and the first side again. With a width factor
// of 0 the hand is the line from the centre (points 0, 2, 3, 4) to the tip.
using HandPolygon = std::array<ClockPoint, 5>;
HandPolygon ClockHandPolygon(const ClockGeometry& Geometry, double Angle, double LengthFactor, double WidthFactor);

} // namespace qv
