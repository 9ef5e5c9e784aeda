#include "core/financial_formulas.h"

#include <cmath>
#include <limits>

namespace qv {
namespace {

double PeriodRate(double r, int32_t m) { return r / 100.0 / m; }

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

} // namespace

std::optional<int32_t> CeilingCount(double x)
{
    if (!std::isfinite(x))
        return std::nullopt;
    const double whole = std::trunc(x);
    const double count = whole == x ? whole : whole + 1.0;
    if (count < std::numeric_limits<int32_t>::min() || count > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(count);
}

double GrowthFactor(double i, int32_t n)
{
    // Repeated multiplication, as the counts of a calculator are small; a
    // count typed in the millions takes the power function instead of
    // looping for seconds.
    constexpr int32_t kLoopLimit = 1000000;
    if (n > kLoopLimit)
        return std::pow(i + 1.0, n);
    double g = 1.0;
    for (int32_t k = 0; k < n && std::isfinite(g) && g != 0.0; ++k)
        g *= i + 1.0;
    return g;
}

double InvestmentFinalValue(double P, double r, int32_t m, int32_t t)
{
    if (m == 0)
        return kNoValue;
    const double x = std::log(1.0 + PeriodRate(r, m)) * ((t / 12.0) * m);
    return P * std::exp(x);
}

double InvestmentPrincipal(double F, double r, int32_t m, int32_t t)
{
    if (m == 0)
        return kNoValue;
    const double x = std::log(1.0 + PeriodRate(r, m)) * ((t / 12.0) * m);
    return F / std::exp(x);
}

double InvestmentInterestRate(double P, double F, int32_t m, int32_t t)
{
    if (m == 0 || t == 0)
        return kNoValue;
    return (std::exp(std::log(F / P) / m / t * 12.0) - 1.0) * m * 100.0;
}

std::optional<int32_t> InvestmentTermMonths(double P, double F, double r, int32_t m)
{
    if (m == 0)
        return std::nullopt;
    return CeilingCount(std::log(F / P) / std::log(1.0 + PeriodRate(r, m)) / m * 12.0);
}

double LoanPayment(double P, double r, int32_t n, int32_t m)
{
    if (m == 0)
        return kNoValue;
    const double v = std::exp(std::log(1.0 + PeriodRate(r, m)) * -static_cast<double>(n));
    return (P * r / 100.0 / m) / (1.0 - v);
}

double LoanPrincipal(double A, double r, int32_t n, int32_t m)
{
    if (m == 0)
        return kNoValue;
    const double v = std::exp(std::log(1.0 + PeriodRate(r, m)) * -static_cast<double>(n));
    return m * A * 100.0 / r * (1.0 - v);
}

std::optional<int32_t> LoanTerm(double P, double A, double r, int32_t m)
{
    if (m == 0)
        return std::nullopt;
    const double e = P * r / 100.0 / A / m;
    if (std::isnan(e))
        return std::nullopt;
    if (e >= 1.0)
        return 0;
    return CeilingCount(-std::log(1.0 - e) / std::log(1.0 + PeriodRate(r, m)));
}

double AnnuityFinalValue(double A, double r, int32_t n, int32_t m)
{
    if (m == 0)
        return kNoValue;
    const double g = GrowthFactor(PeriodRate(r, m), n);
    return (g - 1.0) * A * m * 100.0 / r;
}

double AnnuityDeposit(double F, double r, int32_t n, int32_t m)
{
    if (m == 0)
        return kNoValue;
    const double g = GrowthFactor(PeriodRate(r, m), n);
    return F * r / 100.0 / m / (g - 1.0);
}

std::optional<int32_t> AnnuityTerm(double A, double F, double r, int32_t m)
{
    if (m == 0)
        return std::nullopt;
    const double i = PeriodRate(r, m);
    return CeilingCount(std::log(F * i / A + 1.0) / std::log(1.0 + i));
}

double AnnuityPrincipal(double W, double r, int32_t n, int32_t m)
{
    if (m == 0)
        return kNoValue;
    const double g = GrowthFactor(PeriodRate(r, m), n);
    return m * W * (1.0 - 1.0 / g) * 100.0 / r;
}

double AnnuityWithdrawal(double P, double r, int32_t n, int32_t m)
{
    if (m == 0)
        return kNoValue;
    const double g = GrowthFactor(PeriodRate(r, m), n);
    return P * r / 100.0 / m * (1.0 / (g - 1.0) + 1.0);
}

std::optional<int32_t> AnnuityWithdrawalCount(double P, double W, double r, int32_t m)
{
    if (m == 0)
        return std::nullopt;
    const double x = 1.0 - P * r / 100.0 / m / W;
    if (std::isnan(x))
        return std::nullopt;
    if (x <= 0.0)
        return 0;
    return CeilingCount(-std::log(x) / std::log(1.0 + PeriodRate(r, m)));
}

} // namespace qv
