#include "core/eclipses.h"

#include "core/delta_t.h"
#include "core/eclipse_geometry.h"
#include "core/julian_dates.h"
#include "core/moon_phases.h"
#include "core/zq_math.h"

#include <cmath>

namespace qv {

namespace {

constexpr long double LunationsPerCentury = 1236.85L;

} // namespace

namespace {

// The syzygy of the lunation picked by the date by Meeus' method, as a day value in
// dynamical time; false (and the mean syzygy) when the Moon is too far from its node for
// any eclipse.
bool EclipseSyzygy(double date, bool solar, double& syzygy)
{
    long double k, JDE, E, M, Mp, F, Omega;
    PhaseArguments(solar ? NewMoon : FullMoon, date, k, JDE, E, M, Mp, F, Omega);
    if (std::fabs(SinDeg(F)) > 0.36L) {
        syzygy = DateTimeOfJulian(JDE);
        return false;
    }
    if (solar)
        JDE += -0.4075L * SinDeg(Mp) + 0.1721L * E * SinDeg(M);
    else
        JDE += -0.4065L * SinDeg(Mp) + 0.1727L * E * SinDeg(M);
    const long double F1 = F - 0.02665L * SinDeg(Omega);
    const long double T = k / LunationsPerCentury;
    const long double A1 = 299.77L + 0.107408L * k - 0.009173L * T * T;
    JDE += 0.0161L * SinDeg(2 * Mp) - 0.0097L * SinDeg(2 * F1) + 0.0073L * E * SinDeg(Mp - M) -
           0.0050L * E * SinDeg(Mp + M) - 0.0023L * SinDeg(Mp - 2 * F1) + 0.0021L * E * SinDeg(2 * M) +
           0.0012L * SinDeg(Mp + 2 * F1) + 0.0006L * E * SinDeg(2 * Mp + M) - 0.0004L * SinDeg(3 * Mp) -
           0.0003L * E * SinDeg(M + 2 * F1) + 0.0003L * SinDeg(A1) - 0.0002L * E * SinDeg(M - 2 * F1) -
           0.0002L * E * SinDeg(2 * Mp - M) - 0.0002L * SinDeg(Omega);
    syzygy = DateTimeOfJulian(JDE);
    return true;
}

// The eclipse at a syzygy from the full positions: the instant of greatest eclipse (UT) and
// the kind.
int EclipseNear(double syzygy, bool solar, double& date)
{
    EclipseGeometry geometry;
    if (solar)
        SolarEclipseGeometry(syzygy, geometry);
    else
        LunarEclipseGeometry(syzygy, geometry);
    date = UniversalFromDynamical(geometry.Greatest);
    return geometry.Kind;
}

} // namespace

int EclipseAtLunation(double& date, int flag)
{
    const bool solar = flag == SolarEclipse;
    double syzygy = 0;
    if (!EclipseSyzygy(date, solar, syzygy)) {
        date = UniversalFromDynamical(syzygy);
        return NoEclipse;
    }
    return EclipseNear(syzygy, solar, date);
}

int EclipseAfter(double& date, int flag)
{
    // Walk the lunations by their number rather than by a fixed step of days: the
    // lunation a date rounds to lies up to three weeks after it, so a 28-day step from an
    // instant can land on the lunation after the next one and pass an eclipse over.
    const bool solar = flag == SolarEclipse;
    long double k = std::rint(LunationsPerCentury * (static_cast<long double>(date) - J2000Date) / 36525.0L) - 2;
    for (;; k += 1) {
        // A day value whose lunation count rounds to exactly k.
        double syzygy = 0;
        const bool possible =
            EclipseSyzygy(static_cast<double>(J2000Date + 36525.0L * k / LunationsPerCentury), solar, syzygy);
        double instant = UniversalFromDynamical(syzygy);
        // Greatest eclipse lies within minutes of the syzygy: the full positions are needed
        // only for a lunation that may end at or after the date.
        if (instant < date - 0.05)
            continue;
        const int kind = possible ? EclipseNear(syzygy, solar, instant) : NoEclipse;
        if (instant >= date) {
            date = instant;
            return kind;
        }
    }
}

} // namespace qv
