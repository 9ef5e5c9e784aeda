#include "core/moon_phases.h"

#include "core/date_errors.h"
#include "core/delta_t.h"
#include "core/julian_dates.h"
#include "core/sun_moon_position.h"
#include "core/zq_math.h"

#include <cmath>

namespace qv {

namespace {

// One periodic correction of a quarter's instant: coefficient (days) x E^power x
// sin(m M + mp M' + f F + o Omega).
struct PhaseTerm {
    double coefficient;
    int ePower;
    int m, mp, f, o;
};

// New and full moon share their arguments: coefficient at new moon, at full moon, then
// the power of E and the multipliers of M, M', F and Omega.
// Meeus, Astronomical Algorithms, chapter 49.
struct NewFullTerm {
    double newMoon, fullMoon;
    int ePower;
    int m, mp, f, o;
};

constexpr NewFullTerm NewFullMoonTerms[] = {
    {-0.40720, -0.40614, 0, 0, 1, 0, 0},
    {0.17241, 0.17302, 1, 1, 0, 0, 0},
    {0.01608, 0.01614, 0, 0, 2, 0, 0},
    {0.01039, 0.01043, 0, 0, 0, 2, 0},
    {0.00739, 0.00734, 1, -1, 1, 0, 0},
    {-0.00514, -0.00515, 1, 1, 1, 0, 0},
    {0.00208, 0.00209, 2, 2, 0, 0, 0},
    {-0.00111, -0.00111, 0, 0, 1, -2, 0},
    {-0.00057, -0.00057, 0, 0, 1, 2, 0},
    {0.00056, 0.00056, 1, 1, 2, 0, 0},
    {-0.00042, -0.00042, 0, 0, 3, 0, 0},
    {0.00042, 0.00042, 1, 1, 0, 2, 0},
    {0.00038, 0.00038, 1, 1, 0, -2, 0},
    {-0.00024, -0.00024, 1, -1, 2, 0, 0},
    {-0.00017, -0.00017, 0, 0, 0, 0, 1},
    {-0.00007, -0.00007, 0, 2, 1, 0, 0},
    {0.00004, 0.00004, 0, 0, 2, -2, 0},
    {0.00004, 0.00004, 0, 3, 0, 0, 0},
    {0.00003, 0.00003, 0, 1, 1, -2, 0},
    {0.00003, 0.00003, 0, 0, 2, 2, 0},
    {-0.00003, -0.00003, 0, 1, 1, 2, 0},
    {0.00003, 0.00003, 0, -1, 1, 2, 0},
    {-0.00002, -0.00002, 0, -1, 1, -2, 0},
    {-0.00002, -0.00002, 0, 1, 3, 0, 0},
    {0.00002, 0.00002, 0, 0, 4, 0, 0},
};

constexpr PhaseTerm QuarterTerms[] = {
    {-0.62801, 0, 0, 1, 0, 0}, {0.17172, 1, 1, 0, 0, 0},   {-0.01183, 1, 1, 1, 0, 0},
    {0.00862, 0, 0, 2, 0, 0},  {0.00804, 0, 0, 0, 2, 0},   {0.00454, 1, -1, 1, 0, 0},
    {0.00204, 2, 2, 0, 0, 0},  {-0.00180, 0, 0, 1, -2, 0}, {-0.00070, 0, 0, 1, 2, 0},
    {-0.00040, 0, 0, 3, 0, 0}, {-0.00034, 1, -1, 2, 0, 0}, {0.00032, 1, 1, 0, 2, 0},
    {0.00032, 1, 1, 0, -2, 0}, {-0.00028, 2, 2, 1, 0, 0},  {0.00027, 1, 1, 2, 0, 0},
    {-0.00017, 0, 0, 0, 0, 1}, {-0.00005, 0, -1, 1, -2, 0}, {0.00004, 0, 0, 2, 2, 0},
    {-0.00004, 0, 1, 1, 2, 0}, {0.00004, 0, -2, 1, 0, 0},  {0.00003, 0, 1, 1, -2, 0},
    {0.00003, 0, 3, 0, 0, 0},  {0.00002, 0, 0, 2, -2, 0},  {0.00002, 0, -1, 1, 2, 0},
    {-0.00002, 0, 1, 3, 0, 0},
};

// The fourteen planetary arguments: A = a + b k (+ c T^2 for the first), and the
// coefficient of sin A in days.
struct PlanetaryTerm {
    double a, b, coefficient;
};

constexpr PlanetaryTerm PlanetaryTerms[] = {
    {299.77, 0.107408, 0.000325}, {251.88, 0.016321, 0.000165}, {251.83, 26.651886, 0.000164},
    {349.42, 36.412478, 0.000126}, {84.66, 18.206239, 0.000110}, {141.74, 53.303771, 0.000062},
    {207.14, 2.453732, 0.000060}, {154.84, 7.306860, 0.000056}, {34.52, 27.261239, 0.000047},
    {207.19, 0.121824, 0.000042}, {291.34, 1.844379, 0.000040}, {161.72, 24.198154, 0.000037},
    {239.56, 25.513099, 0.000035}, {331.55, 3.592518, 0.000023},
};

long double QuarterCorrection(long double E, long double M, long double Mp, long double F, long double Omega)
{
    const long double ePowers[3] = {1.0L, E, E * E};
    long double sum = 0;
    for (const PhaseTerm& t : QuarterTerms)
        sum += t.coefficient * ePowers[t.ePower] * SinDeg(t.m * M + t.mp * Mp + t.f * F + t.o * Omega);
    return sum;
}

long double NewOrFullCorrection(bool full, long double E, long double M, long double Mp, long double F,
                                long double Omega)
{
    const long double ePowers[3] = {1.0L, E, E * E};
    long double sum = 0;
    for (const NewFullTerm& t : NewFullMoonTerms)
        sum += (full ? t.fullMoon : t.newMoon) * ePowers[t.ePower] *
               SinDeg(t.m * M + t.mp * Mp + t.f * F + t.o * Omega);
    return sum;
}

double OctantInstant(int kind, double date)
{
    const long double target = kind * SynodicMonthDays / 8;
    double x = date;
    // The age grows by about a day a day, so the fixed-point step converges within a few
    // rounds; the bound only guards against a pathological input.
    for (int round = 0; round < 100; ++round) {
        long double d = MoonAgeDays(x) - target;
        if (d > SynodicMonthDays / 2)
            d -= SynodicMonthDays;
        x = static_cast<double>(x - d);
        if (std::fabs(d) < 1e-7L)
            break;
    }
    return x;
}

void RequireInstant(double instant)
{
    if (instant == 0)
        throw E_OutOfAlgorithmRange(kNoDateTimePossible);
}

// The periodic corrections of a principal phase (new moon, quarters, full moon) move it less than
// a day from its mean instant, and the difference of UT from dynamical time is far below a day
// over the years the series serve; an instant farther than this from the mean is out of reach.
constexpr double PhaseReachDays = 2;

// The principal phase that DynamicalMoonPhaseInstant finds from a date: its lunation k, the time
// T0 (Julian centuries) of the date, and its mean instant (dynamical time), a lower-cost look at
// where that phase lies, to pass over a date whose phase is surely on the wrong side of the one
// sought. Octants are found by iteration and have none.
struct PhaseLook {
    long double k = 0, T0 = 0;
    double mean = 0;
};

bool LookAtPrincipalPhase(int kind, double date, PhaseLook& look)
{
    if (kind < 0 || kind > 7 || kind % 2 == 1)
        return false;
    long double JDE, E, M, Mp, F, Omega;
    PhaseArguments(kind, date, look.k, JDE, E, M, Mp, F, Omega);
    look.T0 = (static_cast<long double>(date) - J2000Date) / 36525.0L;
    look.mean = DateTimeOfJulian(JDE);
    return true;
}

// The principal phase the searches worked out last, with the look it was found from. The
// same lunation found from another date differs from it only through the eccentricity factor
// E, which the date's time sets: by at most SameLunationSpread. A search that steps from just
// past a phase to the next one (as a month's list does) meets that lunation again first.
struct WorkedPhase {
    int kind = -1;
    PhaseLook look;
    double instant = 0;
};
thread_local WorkedPhase lastWorkedPhase;

// The corrections' E terms add up to less than 0.25 day per unit of E (the terms in E squared
// counted twice) while |T0| stays below MaxSpreadCenturies; rounding adds far less than the
// nanoday allowed.
constexpr long double MaxSpreadCenturies = 20;

long double SameLunationSpread(long double T0a, long double T0b)
{
    const long double dT = std::fabs(T0a - T0b);
    const long double dE = 0.002516L * dT + 0.0000074L * dT * (std::fabs(T0a) + std::fabs(T0b));
    return 0.25L * dE + 1e-9L;
}

// True when the phase found from a look lies surely before (Sign -1) or after (Sign +1) a date.
bool PhaseSurelyBeyond(int kind, const PhaseLook& look, double date, int Sign)
{
    if (Sign * (look.mean - date) > PhaseReachDays)
        return true;
    const WorkedPhase& last = lastWorkedPhase;
    if (last.kind != kind || last.look.k != look.k || std::fabs(look.T0) > MaxSpreadCenturies ||
        std::fabs(last.look.T0) > MaxSpreadCenturies)
        return false;
    return Sign * (last.instant - date) > SameLunationSpread(look.T0, last.look.T0);
}

double WorkOutPhase(int kind, double date, bool principal, const PhaseLook& look)
{
    const double instant = MoonPhaseInstant(kind, date);
    RequireInstant(instant);
    if (principal)
        lastWorkedPhase = WorkedPhase{kind, look, instant};
    return instant;
}

} // namespace

void PhaseArguments(int kind, double date, long double& k, long double& JDE, long double& E,
                    long double& M, long double& Mp, long double& F, long double& Omega)
{
    const long double T0 = (static_cast<long double>(date) - J2000Date) / 36525.0L;
    k = std::rint(1236.85L * T0) + kind / 8.0L;
    const long double T = k / 1236.85L;
    const long double T2 = T * T;
    const long double T3 = T2 * T;
    const long double T4 = T3 * T;
    JDE = 2451550.09765L + 29.530588853L * k + 0.0001337L * T2 - 0.00000015L * T3 + 0.00000000073L * T4;
    M = 2.5534L + 29.10535669L * k - 0.0000218L * T2 - 0.00000011L * T3;
    Mp = 201.5643L + 385.81693528L * k + 0.0107438L * T2 + 0.00001239L * T3 - 0.000000058L * T4;
    F = 160.7108L + 390.67050274L * k - 0.0016341L * T2 - 0.00000227L * T3 + 0.000000011L * T4;
    Omega = 124.7746L - 1.5637558L * k + 0.0020691L * T2 + 0.00000215L * T3;
    E = 1.0L - 0.002516L * T0 - 0.0000074L * T0 * T0;
}

double DynamicalMoonPhaseInstant(int kind, double date)
{
    if (kind < 0 || kind > 7)
        return 0;
    if (kind % 2 == 1)
        return OctantInstant(kind, date);

    long double k, JDE, E, M, Mp, F, Omega;
    PhaseArguments(kind, date, k, JDE, E, M, Mp, F, Omega);
    if (kind == NewMoon || kind == FullMoon) {
        JDE += NewOrFullCorrection(kind == FullMoon, E, M, Mp, F, Omega);
    } else {
        JDE += QuarterCorrection(E, M, Mp, F, Omega);
        const long double W = 0.00306L - 0.00038L * E * CosDeg(M) + 0.00026L * CosDeg(Mp) -
                              0.00002L * CosDeg(Mp - M) + 0.00002L * CosDeg(Mp + M) +
                              0.00002L * CosDeg(2 * F);
        JDE += kind == FirstQuarter ? W : -W;
    }
    const long double T = k / 1236.85L;
    for (std::size_t i = 0; i < std::size(PlanetaryTerms); ++i) {
        const PlanetaryTerm& p = PlanetaryTerms[i];
        long double argument = p.a + p.b * k;
        if (i == 0)
            argument -= 0.009173L * T * T;
        JDE += p.coefficient * SinDeg(argument);
    }
    return DateTimeOfJulian(JDE);
}

double MoonPhaseInstant(int kind, double date)
{
    const double instant = DynamicalMoonPhaseInstant(kind, date);
    return instant == 0 ? 0 : UniversalFromDynamical(instant);
}

// Both step through the lunations 28 days at a time from 28 days beyond the date and stop at the
// first phase on the date's far side. A step whose phase surely lies on the near side is passed
// over without working the phase out: the phase returned is the same, computed from the same
// step, at a fraction of the cost.
double PhaseBefore(int kind, double date)
{
    double b = date + 28;
    double result = b;
    PhaseLook look;
    while (result > date) {
        const bool principal = LookAtPrincipalPhase(kind, b, look);
        if (!principal || !PhaseSurelyBeyond(kind, look, date, +1))
            result = WorkOutPhase(kind, b, principal, look);
        b -= 28;
    }
    return result;
}

double PhaseAfter(int kind, double date)
{
    double b = date - 28;
    double result = b;
    PhaseLook look;
    while (result < date) {
        const bool principal = LookAtPrincipalPhase(kind, b, look);
        if (!principal || !PhaseSurelyBeyond(kind, look, date, -1))
            result = WorkOutPhase(kind, b, principal, look);
        b += 28;
    }
    return result;
}

double BlueMoonAfter(double date)
{
    for (;;) {
        const double full = PhaseAfter(FullMoon, date);
        int year, month, day;
        DecodeCalendarDate(full, year, month, day);
        if (day >= 28) {
            int previousYear, previousMonth, previousDay;
            DecodeCalendarDate(PhaseBefore(FullMoon, full - 5), previousYear, previousMonth, previousDay);
            if (previousYear == year && previousMonth == month)
                return full;
        }
        date = full + 1;
    }
}

long double MoonAgeDays(double date)
{
    CelestialPosition moon, sun;
    MoonPosition(date, moon);
    SunPosition(date, sun);
    return NormalizeDeg360(moon.Longitude - sun.Longitude) / 360.0L * SynodicMonthDays;
}

long double SunDistanceAU(double date)
{
    CelestialPosition sun;
    SunPosition(date, sun);
    return sun.Distance / AstronomicalUnitKm;
}

long double MoonDistanceKm(double date)
{
    CelestialPosition moon;
    MoonPosition(date, moon);
    return moon.Distance;
}

} // namespace qv
