// The geometry of the Sun tab's 24-hour altitude graph: a 480 x 265 picture with one
// column per three minutes of the local day, the horizon one row below the picture and
// 4.25 rows per degree of altitude; and the day's twilight band edges with the twilight
// start and end as fractions of the day.
#pragma once

#include <cmath>

#include "core/sun_moon_horizon.h"

namespace qv {

inline constexpr int SunGraphWidth = 480;
inline constexpr int SunGraphHorizonRow = 265;
inline constexpr double SunGraphRowsPerDegree = 4.25;

// Column of a clock time in hours (x = 0 at midnight), halves to the even neighbour.
inline int SunGraphX(double Hours) { return static_cast<int>(std::nearbyint(Hours / 24.0 * SunGraphWidth)); }
// The altitude scale: its highest mark (a multiple of ten degrees) stands on
// row 10; the design scale's is 60 degrees.
inline constexpr int SunGraphDesignScaleTop = 60;
inline constexpr int SunGraphScaleTopRow = 10;

// The highest mark for a day whose curves reach HighestAltitude degrees: the
// design scale while the curve fits the picture with it (up to 62.35
// degrees), else the next multiple of ten above the altitude, at most 90.
inline int SunGraphScaleTop(double HighestAltitude)
{
    if (!(HighestAltitude * SunGraphRowsPerDegree > SunGraphHorizonRow))
        return SunGraphDesignScaleTop;
    const int top = static_cast<int>(std::ceil(HighestAltitude / 10.0)) * 10;
    return top < 90 ? top : 90;
}

// Row of an altitude in degrees on the scale whose highest mark is ScaleTop.
inline int SunGraphY(double Altitude, int ScaleTop = SunGraphDesignScaleTop)
{
    const double rowsPerDegree = ScaleTop == SunGraphDesignScaleTop
                                     ? SunGraphRowsPerDegree
                                     : double(SunGraphHorizonRow - SunGraphScaleTopRow) / ScaleTop;
    return SunGraphHorizonRow - static_cast<int>(std::nearbyint(Altitude * rowsPerDegree));
}

// The twilight of the day from its begin to its end. A begin or end that the day lacks (the
// Sun crosses the twilight's depth before midnight, after it, or not at all) is missing
// ("N/A"); the fractions are those the sky state of the heartbeat compares with.
struct SunGraphTwilight {
    bool HasTwilight = false;        // the day has a begin or an end
    bool StartMissing = false;
    bool EndMissing = false;
    int StartHour = 0, StartMinute = 0;
    int EndHour = 0, EndMinute = 0;
    double StartFraction = 0;        // 0 when the start is missing
    double EndFraction = 1;          // 1 when the end is missing
    int TwilightStartX = 0, RiseX = 0, SetX = 0, TwilightEndX = 0;
};

// The day's clock times in hours of sunrise, sunset and the twilight's begin and end, each
// negative when the day has none. Without a begin and an end only HasTwilight is set
// (false): the caller keeps its earlier values. A day without rise and set but with a
// twilight (the polar night) has its day band, RiseX to SetX, empty in the middle of the
// twilight; a missing rise (set) of a day with a set (rise) lies at midnight.
void SunGraphTwilightOf(double RiseHours, double SetHours, double BeginHours, double EndHours,
                        SunGraphTwilight& Result);

// One colour channel of a row of a vertical gradient from Start (row 0) towards End over
// Height rows: Start + ceil(Row x (End - Start) / Height).
inline int GradientChannel(int Start, int End, int Row, int Height)
{
    return Start + static_cast<int>(std::ceil(static_cast<double>(Row) * (End - Start) / Height));
}

// Walks an altitude curve so that only its part above the horizon is drawn: MoveTo(x, y)
// and LineTo(x, y) in graph pixels, sample i at column i + 1. A rising starts and a setting
// ends on the horizon row.
template <typename MoveTo, typename LineTo>
void TraceAltitudeCurve(const DaySamples& Samples, MoveTo&& moveTo, LineTo&& lineTo,
                        int ScaleTop = SunGraphDesignScaleTop)
{
    moveTo(1, SunGraphY(Samples[0].Altitude, ScaleTop));
    for (int i = 2; i <= DaySampleCount; ++i) {
        const double a = Samples[size_t(i - 1)].Altitude;
        const double p = Samples[size_t(i - 2)].Altitude;
        if (a >= 0) {
            if (p < 0)
                moveTo(i - 1, SunGraphHorizonRow);
            lineTo(i, SunGraphY(a, ScaleTop));
        } else {
            if (p > 0)
                lineTo(i, SunGraphHorizonRow);
            moveTo(i, SunGraphY(a, ScaleTop));
        }
    }
}

} // namespace qv
