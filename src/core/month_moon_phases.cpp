#include "core/month_moon_phases.h"

#include "core/julian_dates.h"
#include "core/moon_phases.h"

#include <cmath>
#include <limits>

namespace qv {

namespace {

constexpr int PrincipalPhases[4] = {NewMoon, FirstQuarter, FullMoon, LastQuarter};

// The principal phases in time order. Each kind's next instant is kept until that
// phase is passed, so a month asks for each phase once instead of four times; the
// phase after one taken is asked for only when the walk goes on, so the walk never
// works out the phase after the one that ends the month.
class PrincipalPhaseWalk {
public:
    // With newMoonsOnly the other three kinds are never asked for and never taken.
    PrincipalPhaseWalk(double after, bool newMoonsOnly)
    {
        for (int i = 0; i < 4; ++i)
            next_[i] = newMoonsOnly && i > 0 ? std::numeric_limits<double>::infinity()
                                             : PhaseAfter(PrincipalPhases[i], after + 1e-6);
    }

    // The first principal phase still ahead, and its kind 0..3; the walk moves past it.
    double Take(int& kind)
    {
        if (taken_ >= 0)
            next_[taken_] = PhaseAfter(PrincipalPhases[taken_], next_[taken_] + 1e-6);
        kind = 0;
        for (int i = 1; i < 4; ++i)
            if (next_[i] < next_[kind])
                kind = i;
        taken_ = kind;
        return next_[kind];
    }

private:
    double next_[4] = {};
    int taken_ = -1; // the kind taken last, whose next instant is still to come
};

LocalMoonPhase LocalPhase(int kind, double localValue)
{
    LocalMoonPhase phase;
    phase.Kind = kind;
    const long long minutes = std::llround(localValue * 1440.0);
    long long days = minutes / 1440, ofDay = minutes % 1440;
    if (ofDay < 0) {
        ofDay += 1440;
        days -= 1;
    }
    DecodeCalendarDate(static_cast<double>(days), phase.Year, phase.Month, phase.Day);
    phase.Hour = static_cast<int>(ofDay / 60);
    phase.Minute = static_cast<int>(ofDay % 60);
    return phase;
}

} // namespace

void MonthMoonPhases(int Year, int Month, double ZoneHours, MonthMoonPhaseList& Result, bool NewMoonsOnly)
{
    Result = MonthMoonPhaseList{};
    const double zone = ZoneHours / 24.0;
    const double start = EncodeCalendarDate(Year, Month, 1) - zone; // the local 1st, 0:00
    PrincipalPhaseWalk walk(start - 1e-5, NewMoonsOnly);
    for (;;) {
        int kind = 0;
        const double instant = walk.Take(kind);
        const LocalMoonPhase phase = LocalPhase(kind, instant + zone);
        if (phase.Year != Year || phase.Month != Month) {
            Result.Next = phase;
            return;
        }
        if (Result.Count < static_cast<int>(Result.Phases.size()))
            Result.Phases[Result.Count++] = phase;
    }
}

} // namespace qv
