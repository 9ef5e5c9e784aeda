// The financial formulas against the worked examples of the spreadsheet
// functions PMT, FV, PV, RATE/RRI and NPER as their documentation publishes them
// (payments at the end of each period), and against the calculator's own
// figures.
#include <cmath>

#include <gtest/gtest.h>

#include "core/financial_formulas.h"

namespace {

// Spreadsheet results are given to the cent (or to four places for rates).
constexpr double kCent = 0.005;

TEST(FinancialFormulas, PaymentsMatchThePmtExamples)
{
    // PMT(8%/12, 10, 10000) = -1,037.03: a loan of 10000 at 8 % over ten months.
    EXPECT_NEAR(qv::LoanPayment(10000, 8, 10, 12), 1037.03, kCent);
    // PMT(6%/12, 18*12, 0, 50000) = -129.08: monthly savings for 50000 in 18 years.
    EXPECT_NEAR(qv::AnnuityDeposit(50000, 6, 18 * 12, 12), 129.08, kCent);
    // The calculator's own figure: 10000 at 6 % over 12 months.
    EXPECT_NEAR(qv::LoanPayment(10000, 6, 12, 12), 860.6642970708, 1e-9);
}

TEST(FinancialFormulas, FinalValuesMatchTheFvExamples)
{
    // FV(12%/12, 12, -1000) = 12,682.50: twelve deposits of 1000 at 1 % a month.
    EXPECT_NEAR(qv::AnnuityFinalValue(1000, 12, 12, 12), 12682.50, kCent);
    // FV(5%/12, 12, 0, -1000) = 1,051.16: 1000 compounded monthly for a year.
    EXPECT_NEAR(qv::InvestmentFinalValue(1000, 5, 12, 12), 1051.1618978817, 1e-9);
    EXPECT_NEAR(qv::AnnuityFinalValue(100, 6, 12, 12), 1233.5562372, 1e-6);
}

TEST(FinancialFormulas, PrincipalsMatchThePvExamples)
{
    // PV(8%/12, 12*20, 500) = -59,777.15: an annuity paying 500 a month for 20 years.
    EXPECT_NEAR(qv::AnnuityPrincipal(500, 8, 240, 12), 59777.15, kCent);
    EXPECT_NEAR(qv::LoanPrincipal(500, 8, 240, 12), 59777.15, kCent);
    // PV(5%/12, 12, 0, 1051.16) is the principal of the FV example back again.
    EXPECT_NEAR(qv::InvestmentPrincipal(1051.1618978817, 5, 12, 12), 1000.0, 1e-9);
}

TEST(FinancialFormulas, InterestRatesMatchTheRateExamples)
{
    // RRI(3, 7500, 10000) = 10.06 %: 7500 growing to 10000 in three yearly periods
    // (the same as RATE(3, 0, -7500, 10000)).
    EXPECT_NEAR(qv::InvestmentInterestRate(7500, 10000, 1, 36), 10.06, 0.005);
    // Doubling in ten years at monthly compounding.
    EXPECT_NEAR(qv::InvestmentInterestRate(1000, 2000, 12, 120), 6.951529, 1e-6);
}

TEST(FinancialFormulas, CountsMatchTheNperExamplesRoundedUp)
{
    // NPER(12%/12, -100, -1000) = -9.5786: with the signs of a loan, 1000 borrowed
    // and repaid at 100 a month takes NPER(1%, -100, 1000) = 10.5886 payments.
    EXPECT_EQ(qv::LoanTerm(1000, 100, 12, 12), 11);
    EXPECT_EQ(qv::AnnuityWithdrawalCount(1000, 100, 12, 12), 11);
    // NPER(6%/12, -100, 0, 1233.56) = 12: the annuity of the FV example.
    EXPECT_EQ(qv::AnnuityTerm(100, 1233.5562372, 6, 12), 12);
    EXPECT_EQ(qv::InvestmentTermMonths(1000, 2000, 5, 12), 167);
    EXPECT_EQ(qv::LoanTerm(10000, 100, 6, 12), 139);
    EXPECT_EQ(qv::AnnuityWithdrawalCount(1000, 100, 6, 12), 11);
}

TEST(FinancialFormulas, CountsThatNeverEndGiveZero)
{
    EXPECT_EQ(qv::LoanTerm(10000, 50, 6, 12), 0);
    EXPECT_EQ(qv::AnnuityWithdrawalCount(1000, 5, 6, 12), 0);
}

TEST(FinancialFormulas, CeilingCountRoundsOnlyFractions)
{
    EXPECT_EQ(qv::CeilingCount(120.0), 120);
    EXPECT_EQ(qv::CeilingCount(166.7), 167);
    EXPECT_EQ(qv::CeilingCount(-2.5), -1);  // trunc toward zero, then one up
    EXPECT_FALSE(qv::CeilingCount(NAN).has_value());
    EXPECT_FALSE(qv::CeilingCount(INFINITY).has_value());
    EXPECT_FALSE(qv::CeilingCount(1e12).has_value());
    // Doubling at 100 % a year compounded yearly takes exactly twelve months.
    EXPECT_EQ(qv::InvestmentTermMonths(1000, 2000, 100, 1), 12);
}

TEST(FinancialFormulas, GrowthFactorMultipliesAndStartsAtOne)
{
    EXPECT_EQ(qv::GrowthFactor(0.5, 0), 1.0);
    EXPECT_EQ(qv::GrowthFactor(0.5, -3), 1.0);
    EXPECT_DOUBLE_EQ(qv::GrowthFactor(0.5, 3), 3.375);
    EXPECT_EQ(qv::AnnuityFinalValue(100, 6, 0, 12), 0.0);
    EXPECT_NEAR(qv::GrowthFactor(1e-9, 2000000000), std::exp(2.0), 1e-4);
}

TEST(FinancialFormulas, InputsWithoutAValueNeverThrow)
{
    // A rate of 0, no periods, amounts of different signs: no value, no crash.
    EXPECT_FALSE(std::isfinite(qv::LoanPayment(10000, 0, 12, 12)));
    EXPECT_FALSE(std::isfinite(qv::LoanPayment(10000, 6, 12, 0)));
    EXPECT_FALSE(std::isfinite(qv::InvestmentInterestRate(-1000, 2000, 12, 12)));
    EXPECT_FALSE(qv::InvestmentTermMonths(1000, 2000, 0, 12).has_value());
    EXPECT_FALSE(qv::AnnuityTerm(0, 1000, 6, 12).has_value());
    EXPECT_FALSE(qv::LoanTerm(1000, 100, 6, 0).has_value());
    EXPECT_FALSE(qv::AnnuityWithdrawalCount(1000, 100, 0, 12).has_value());
}

} // namespace
