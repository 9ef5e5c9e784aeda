// Degree trigonometry in extended precision, shared by the sun, moon and planet series.
#pragma once

#include <cmath>
#include <initializer_list>
#include <iterator>

namespace qv {

inline constexpr long double Pi = 3.14159265358979323846L;

inline long double DegToRad(long double x) { return x / 180.0L * Pi; }
inline long double RadToDeg(long double x) { return x * 180.0L / Pi; }

namespace trig_detail {

// pi/2 in three parts: the first two have 32 significant bits, so n times either is exact
// for any quadrant count n below 2^32.
inline constexpr long double HalfPi1 = 0x1.921fb544p+0L;
inline constexpr long double HalfPi2 = 0x1.0b4611a6p-34L;
inline constexpr long double HalfPi3 = 0x1.3198a2e03707344ap-69L;
inline constexpr long double TwoOverPi = 0x1.45f306dc9c882a54p-1L;

// Taylor series on |r| <= pi/4, each cut where the next term is below 1e-21.
inline long double SinKernel(long double r)
{
    const long double r2 = r * r;
    long double p = 0x1.2f49b4681415724cp-57L;        // 1/19!
    p = p * -r2 + 0x1.952c77030ad4a6b2p-49L;           // 1/17!
    p = p * -r2 + 0x1.ae7f3e733b81f11ep-41L;           // 1/15!
    p = p * -r2 + 0x1.6124613a86d097cap-33L;           // 1/13!
    p = p * -r2 + 0x1.ae64567f544e38fep-26L;           // 1/11!
    p = p * -r2 + 0x1.71de3a556c7338fap-19L;           // 1/9!
    p = p * -r2 + 0x1.a01a01a01a01a01ap-13L;           // 1/7!
    p = p * -r2 + 0x1.1111111111111112p-7L;            // 1/5!
    p = p * -r2 + 0x1.5555555555555556p-3L;            // 1/3!
    return r - r * r2 * p;
}

inline long double CosKernel(long double r)
{
    const long double r2 = r * r;
    long double p = 0x1.e542ba402022507ap-62L;         // 1/20!
    p = p * -r2 + 0x1.6827863b97d977bcp-53L;           // 1/18!
    p = p * -r2 + 0x1.ae7f3e733b81f11ep-45L;           // 1/16!
    p = p * -r2 + 0x1.93974a8c07c9d20cp-37L;           // 1/14!
    p = p * -r2 + 0x1.1eed8eff8d897b54p-29L;           // 1/12!
    p = p * -r2 + 0x1.27e4fb7789f5c72ep-22L;           // 1/10!
    p = p * -r2 + 0x1.a01a01a01a01a01ap-16L;           // 1/8!
    p = p * -r2 + 0x1.6c16c16c16c16c16p-10L;           // 1/6!
    p = p * -r2 + 0x1.5555555555555556p-5L;            // 1/4!
    p = p * -r2 + 0.5L;                                // 1/2!
    return 1.0L - r2 * p;
}

// x = n pi/2 + r with |r| <= pi/4; returns n mod 4.
inline int ReduceQuarterTurns(long double x, long double& r)
{
    const long double n = std::rint(x * TwoOverPi);
    r = ((x - n * HalfPi1) - n * HalfPi2) - n * HalfPi3;
    return static_cast<int>(static_cast<long long>(n) & 3);
}

} // namespace trig_detail

// Sine and cosine in extended precision. The series sum thousands of them per position,
// and the library's long double versions cost several times more.
inline long double SinRad(long double x)
{
    long double r;
    switch (trig_detail::ReduceQuarterTurns(x, r)) {
    case 0: return trig_detail::SinKernel(r);
    case 1: return trig_detail::CosKernel(r);
    case 2: return -trig_detail::SinKernel(r);
    default: return -trig_detail::CosKernel(r);
    }
}

inline long double CosRad(long double x)
{
    long double r;
    switch (trig_detail::ReduceQuarterTurns(x, r)) {
    case 0: return trig_detail::CosKernel(r);
    case 1: return -trig_detail::SinKernel(r);
    case 2: return -trig_detail::CosKernel(r);
    default: return trig_detail::SinKernel(r);
    }
}

inline long double TanRad(long double x) { return SinRad(x) / CosRad(x); }

// arctan(b / a), shifted by pi when a < 0: the range is -pi/2 .. 3pi/2.
inline long double ArcTan2Rad(long double a, long double b)
{
    long double result = std::atan(b / a);
    if (a < 0)
        result += Pi;
    return result;
}

inline long double ArcSinRad(long double x) { return std::atan(x / std::sqrt(1.0L - x * x)); }

// 0 <= result < 360. The quotient is rounded half to even (rint in the default rounding
// mode; nearbyint does the same but costs thirty times more).
inline long double NormalizeDeg360(long double x)
{
    long double result = x - 360.0L * std::rint(x / 360.0L);
    while (result < 0)
        result += 360.0L;
    if (result >= 360.0L) // a tiny negative value rounds up to 360 when shifted
        result -= 360.0L;
    return result;
}

inline long double SinDeg(long double x) { return SinRad(DegToRad(NormalizeDeg360(x))); }
inline long double CosDeg(long double x) { return CosRad(DegToRad(NormalizeDeg360(x))); }
inline long double TanDeg(long double x) { return TanRad(DegToRad(NormalizeDeg360(x))); }

inline long double ArcTan2Deg(long double a, long double b) { return RadToDeg(ArcTan2Rad(a, b)); }
inline long double ArcSinDeg(long double x) { return RadToDeg(ArcSinRad(x)); }

// c0 + c1 t + c2 t^2 + ..., by Horner's scheme.
inline double Polynomial(double t, std::initializer_list<double> c)
{
    double result = 0;
    for (auto it = std::rbegin(c); it != std::rend(c); ++it)
        result = result * t + *it;
    return result;
}

// a mod b brought into 1..b, for the sexagenary and other one-based cycles.
inline int WrapOneBased(int a, int b)
{
    int result = a % b;
    while (result <= 0)
        result += b;
    return result;
}

} // namespace qv
