#include "core/sun_graph.h"

namespace qv {

namespace {

// Whole hours and rounded minutes of a clock time, 60 minutes carried into the hour.
void SplitHours(double Hours, int& Hour, int& Minute)
{
    Hour = static_cast<int>(Hours);
    Minute = static_cast<int>(std::fabs(std::nearbyint((Hours - Hour) * 60.0)));
    if (Minute == 60) {
        ++Hour;
        Minute = 0;
    }
}

} // namespace

void SunGraphTwilightOf(double RiseHours, double SetHours, double TwilightHours, SunGraphTwilight& Result)
{
    Result.HasTwilight = TwilightHours != 0;
    if (!Result.HasTwilight)
        return;
    const double start = RiseHours - TwilightHours;
    Result.StartMissing = start < 0;
    if (Result.StartMissing) {
        Result.StartFraction = 0;
    } else {
        SplitHours(start, Result.StartHour, Result.StartMinute);
        Result.StartFraction = (Result.StartHour + Result.StartMinute / 60.0) / 24.0;
    }
    const double end = SetHours + TwilightHours;
    SplitHours(end, Result.EndHour, Result.EndMinute);
    Result.EndMissing = Result.EndHour >= 24;
    Result.EndFraction = Result.EndMissing ? 1.0 : (Result.EndHour + Result.EndMinute / 60.0) / 24.0;
    Result.TwilightStartX = SunGraphX(start);
    Result.RiseX = SunGraphX(RiseHours);
    Result.SetX = SunGraphX(SetHours);
    Result.TwilightEndX = SunGraphX(end);
}

} // namespace qv
