#include "core/lunar_apsides.h"

#include "core/delta_t.h"
#include "core/julian_dates.h"
#include "core/zq_math.h"

#include <cmath>

namespace qv {

namespace {

// sin(d D + f F + m M) x (coefficient x 0.0001 day + T x rate x 0.00001 day).
struct ApsisTerm {
    int d, f, m;
    int coefficient;
    int rate;
};

// Meeus, Astronomical Algorithms, table 50.A.
constexpr ApsisTerm PerigeeTerms[60] = {
    {2, 0, 0, -16769, 0}, {4, 0, 0, 4589, 0},   {6, 0, 0, -1856, 0},  {8, 0, 0, 883, 0},
    {2, 0, -1, -773, 19}, {0, 0, 1, 502, -13},  {10, 0, 0, -460, 0},  {4, 0, -1, 422, -11},
    {6, 0, -1, -256, 0},  {12, 0, 0, 253, 0},   {1, 0, 0, 237, 0},    {8, 0, -1, 162, 0},
    {14, 0, 0, -145, 0},  {0, 2, 0, 129, 0},    {3, 0, 0, -112, 0},   {10, 0, -1, -104, 0},
    {16, 0, 0, 86, 0},    {12, 0, -1, 69, 0},   {5, 0, 0, 66, 0},     {2, 2, 0, -53, 0},
    {18, 0, 0, -52, 0},   {14, 0, -1, -46, 0},  {7, 0, 0, -41, 0},    {2, 0, 1, 40, 0},
    {20, 0, 0, 32, 0},    {1, 0, 1, -32, 0},    {16, 0, -1, 31, 0},   {4, 0, 1, -29, 0},
    {9, 0, 0, 27, 0},     {4, 2, 0, 27, 0},     {2, 0, -2, -27, 0},   {4, 0, -2, 24, 0},
    {6, 0, -2, -21, 0},   {22, 0, 0, -21, 0},   {18, 0, -1, -21, 0},  {6, 0, 1, 19, 0},
    {11, 0, 0, -18, 0},   {8, 0, 1, -14, 0},    {4, -2, 0, -14, 0},   {6, 2, 0, -14, 0},
    {3, 0, 1, 14, 0},     {5, 0, 1, -14, 0},    {13, 0, 0, 13, 0},    {20, 0, -1, 13, 0},
    {3, 0, 2, 11, 0},     {4, 2, -2, -11, 0},   {1, 0, 2, -10, 0},    {22, 0, -1, -9, 0},
    {0, 4, 0, -8, 0},     {6, -2, 0, 8, 0},     {2, -2, 1, 8, 0},     {0, 0, 2, 7, 0},
    {0, 2, -1, 7, 0},     {2, 4, 0, 7, 0},      {0, 2, -2, -6, 0},    {2, -2, 2, -6, 0},
    {24, 0, 0, 6, 0},     {4, -4, 0, 5, 0},     {2, 0, 2, 5, 0},      {1, 0, -1, -4, 0},
};

constexpr ApsisTerm ApogeeTerms[32] = {
    {2, 0, 0, 4392, 0},  {4, 0, 0, 684, 0},   {0, 0, 1, 456, -11}, {2, 0, -1, 426, -11},
    {0, 2, 0, 212, 0},   {1, 0, 0, -189, 0},  {6, 0, 0, 144, 0},   {4, 0, -1, 113, 0},
    {2, 2, 0, 47, 0},    {1, 0, 1, 36, 0},    {8, 0, 0, 35, 0},    {6, 0, -1, 34, 0},
    {2, -2, 0, -34, 0},  {2, 0, -2, 22, 0},   {3, 0, 0, -17, 0},   {4, 2, 0, 13, 0},
    {8, 0, -1, 11, 0},   {4, 0, -2, 10, 0},   {10, 0, 0, 9, 0},    {3, 0, 1, 7, 0},
    {0, 0, 2, 6, 0},     {2, 0, 1, 5, 0},     {2, 0, 2, 5, 0},     {6, 2, 0, 4, 0},
    {6, 0, -2, 4, 0},    {10, 0, -1, 4, 0},   {5, 0, 0, -4, 0},    {4, -2, 0, -4, 0},
    {0, 2, 1, 3, 0},     {12, 0, 0, 3, 0},    {2, 2, -1, 3, 0},    {1, 0, -1, -3, 0},
};

long double LunarApsisCycle(double date)
{
    return std::rint(((static_cast<long double>(date) - Jan1999Date) / 365.25L - 0.97L) * 13.2555L);
}

long double EarthApsisCycle(double date)
{
    return std::rint(((static_cast<long double>(date) - J2000Date) / 365.25L - 0.01L) * 0.99997L);
}

// The first instant at or after the date, going up one cycle at a time from two cycles
// before the one the date rounds to. Stepping the date by a fixed number of days instead
// can jump over a cycle, since the rounding to the nearest cycle moves with the date.
template <typename Instant>
double FirstCycleAtOrAfter(double date, long double k, Instant instant)
{
    k -= 2;
    double result = instant(k);
    while (result < date) {
        k += 1;
        result = instant(k);
    }
    return result;
}

} // namespace

double PerigeeApogeeInstant(long double k)
{
    const long double T = k / 1325.55L;
    const long double T2 = T * T;
    const long double T3 = T2 * T;
    const long double T4 = T3 * T;
    const long double D = 171.9179L + 335.9106046L * k - 0.0100250L * T2 - 0.00001156L * T3 + 0.000000055L * T4;
    const long double M = 347.3477L + 27.1577721L * k - 0.0008323L * T2 - 0.0000010L * T3;
    const long double F = 316.6109L + 364.5287911L * k - 0.0125131L * T2 - 0.0000148L * T3;
    long double JDE = 2451534.6698L + 27.55454988L * k - 0.0006886L * T2 - 0.000001098L * T3 + 0.0000000052L * T4;
    const bool perigee = std::floor(k) == k;
    const ApsisTerm* terms = perigee ? PerigeeTerms : ApogeeTerms;
    const int count = perigee ? 60 : 32;
    for (int i = 0; i < count; ++i) {
        const ApsisTerm& t = terms[i];
        JDE += (t.coefficient * 0.0001L + T * t.rate * 0.00001L) * SinDeg(t.d * D + t.f * F + t.m * M);
    }
    return UniversalFromDynamical(DateTimeOfJulian(JDE));
}

double PerihelionAphelionInstant(long double k)
{
    return UniversalFromDynamical(DateTimeOfJulian(2451547.507L + 365.2596358L * k + 0.0000000158L * k * k));
}

double PerigeeAfter(double date)
{
    return FirstCycleAtOrAfter(date, LunarApsisCycle(date), PerigeeApogeeInstant);
}

double ApogeeAfter(double date)
{
    return FirstCycleAtOrAfter(date, LunarApsisCycle(date) + 0.5L, PerigeeApogeeInstant);
}

double PerihelionAfter(double date)
{
    return FirstCycleAtOrAfter(date, EarthApsisCycle(date), PerihelionAphelionInstant);
}

double AphelionAfter(double date)
{
    return FirstCycleAtOrAfter(date, EarthApsisCycle(date) + 0.5L, PerihelionAphelionInstant);
}

} // namespace qv
