#include "core/eclipses.h"

#include "core/delta_t.h"
#include "core/julian_dates.h"
#include "core/moon_phases.h"
#include "core/zq_math.h"

#include <cmath>

namespace qv {

namespace {

constexpr long double LunationsPerCentury = 1236.85L;

int LunarKind(long double gamma, long double u)
{
    const long double g = std::fabs(gamma);
    const long double umbral = (1.0128L - u - g) / 0.545L;
    if (umbral > 1)
        return TotalEclipse;
    if (umbral > 0)
        return PartialEclipse;
    if ((1.5573L + u - g) / 0.545L > 0)
        return PenumbralEclipse;
    return NoEclipse;
}

int SolarKind(long double gamma, long double u)
{
    const long double g = std::fabs(gamma);
    if (g < 0.9972L) {
        if (u < 0)
            return TotalEclipse;
        if (u > 0.0047L)
            return AnnularEclipse;
        return u >= 0.00464L * std::sqrt(1 - gamma * gamma) ? AnnularEclipse : AnnularTotalEclipse;
    }
    if (g > 1.5433L + u)
        return NoEclipse;
    if (g >= 0.9972L + std::fabs(u))
        return PartialEclipse;
    return NonCentralEclipse;
}

} // namespace

int EclipseAtLunation(double& date, int flag)
{
    const bool solar = flag == SolarEclipse;
    long double k, JDE, E, M, Mp, F, Omega;
    PhaseArguments(solar ? NewMoon : FullMoon, date, k, JDE, E, M, Mp, F, Omega);
    if (std::fabs(SinDeg(F)) > 0.36L) {
        date = UniversalFromDynamical(DateTimeOfJulian(JDE));
        return NoEclipse;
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
    const long double P = 0.2070L * E * SinDeg(M) + 0.0024L * E * SinDeg(2 * M) - 0.0392L * SinDeg(Mp) +
                          0.0116L * SinDeg(2 * Mp) - 0.0073L * E * SinDeg(Mp + M) +
                          0.0067L * E * SinDeg(Mp - M) + 0.0118L * SinDeg(2 * F1);
    const long double Q = 5.2207L - 0.0048L * E * CosDeg(M) + 0.0020L * E * CosDeg(2 * M) -
                          0.3299L * CosDeg(Mp) - 0.0060L * E * CosDeg(Mp + M) + 0.0041L * E * CosDeg(Mp - M);
    const long double gamma = (P * CosDeg(F1) + Q * SinDeg(F1)) * (1 - 0.0048L * std::fabs(CosDeg(F1)));
    const long double u = 0.0059L + 0.0046L * E * CosDeg(M) - 0.0182L * CosDeg(Mp) + 0.0004L * CosDeg(2 * Mp) -
                          0.0005L * CosDeg(M + Mp);
    date = UniversalFromDynamical(DateTimeOfJulian(JDE));
    return solar ? SolarKind(gamma, u) : LunarKind(gamma, u);
}

int EclipseAfter(double& date, int flag)
{
    // Walk the lunations by their number rather than by a fixed step of days: the
    // lunation a date rounds to lies up to three weeks after it, so a 28-day step from an
    // instant can land on the lunation after the next one and pass an eclipse over.
    long double k = std::rint(LunationsPerCentury * (static_cast<long double>(date) - J2000Date) / 36525.0L) - 2;
    for (;;) {
        // A day value whose lunation count rounds to exactly k.
        double lunation = static_cast<double>(J2000Date + 36525.0L * k / LunationsPerCentury);
        const int kind = EclipseAtLunation(lunation, flag);
        if (lunation >= date) {
            date = lunation;
            return kind;
        }
        k += 1;
    }
}

} // namespace qv
