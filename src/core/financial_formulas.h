#pragma once

#include <cstdint>
#include <optional>

// The values of the financial calculator: investments with compound
// interest, loans repaid in equal payments, annuities built by deposits and
// annuities drawn down by withdrawals. Rates r are annual percentages
// (6 = 6 % a year), m is the number of periods per year, t a term in months
// and n a number of payments, deposits or withdrawals; i = r / 100 / m is the
// rate per period. Payments fall at the end of each period.
//
// Inputs for which a formula has no value (a rate of 0, m of 0, amounts of
// different signs under a logarithm, ...) give a non-finite money result or
// an empty count; callers show that as an error, nothing here throws.
namespace qv {

// trunc(x) when x is whole, else trunc(x) + 1; empty when x is not finite or
// outside the 32-bit range.
std::optional<int32_t> CeilingCount(double x);

// (1 + i) to the n-th power by repeated multiplication; 1 for n <= 0.
double GrowthFactor(double i, int32_t n);

double InvestmentFinalValue(double P, double r, int32_t m, int32_t t);
double InvestmentPrincipal(double F, double r, int32_t m, int32_t t);
double InvestmentInterestRate(double P, double F, int32_t m, int32_t t);
std::optional<int32_t> InvestmentTermMonths(double P, double F, double r, int32_t m);

double LoanPayment(double P, double r, int32_t n, int32_t m);
double LoanPrincipal(double A, double r, int32_t n, int32_t m);
// 0 when the payments never repay the loan (the first period's interest
// takes the whole payment).
std::optional<int32_t> LoanTerm(double P, double A, double r, int32_t m);

double AnnuityFinalValue(double A, double r, int32_t n, int32_t m);
double AnnuityDeposit(double F, double r, int32_t n, int32_t m);
std::optional<int32_t> AnnuityTerm(double A, double F, double r, int32_t m);

double AnnuityPrincipal(double W, double r, int32_t n, int32_t m);
double AnnuityWithdrawal(double P, double r, int32_t n, int32_t m);
// 0 when the withdrawals never use the principal up.
std::optional<int32_t> AnnuityWithdrawalCount(double P, double W, double r, int32_t m);

} // namespace qv
