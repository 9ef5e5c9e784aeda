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

void SunGraphTwilightOf(double RiseHours, double SetHours, double BeginHours, double EndHours,
                        SunGraphTwilight& Result)
{
    Result.HasTwilight = BeginHours >= 0 || EndHours >= 0;
    if (!Result.HasTwilight)
        return;
    // An edge the day lacks lies at midnight, its fraction 0 (start) or 1 (end).
    const auto edge = [](double hours, double missingAt, bool& missing, int& hour, int& minute, double& fraction) {
        missing = hours < 0;
        if (missing) {
            fraction = missingAt / 24.0;
            return missingAt;
        }
        SplitHours(hours, hour, minute);
        fraction = (hour + minute / 60.0) / 24.0;
        return hours;
    };
    const double start =
        edge(BeginHours, 0.0, Result.StartMissing, Result.StartHour, Result.StartMinute, Result.StartFraction);
    const double end = edge(EndHours, 24.0, Result.EndMissing, Result.EndHour, Result.EndMinute, Result.EndFraction);
    double rise = RiseHours, set = SetHours;
    if (rise < 0 && set < 0)
        rise = set = (start + end) / 2;
    else if (rise < 0)
        rise = 0;
    else if (set < 0)
        set = 24;
    Result.TwilightStartX = SunGraphX(start);
    Result.RiseX = SunGraphX(rise);
    Result.SetX = SunGraphX(set);
    Result.TwilightEndX = SunGraphX(end);
}

} // namespace qv
