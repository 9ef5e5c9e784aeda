/*
 * Holds the table of the thirteen calculator modes and turns a mode's four inputs into result
 * texts. FinancialModes gives each mode's captions, description, result caption and input kinds.
 * FinancialInputBox reads a kind to give the range an input box accepts. ComputeFinancialMode
 * truncates the whole-number inputs, calls the matching formula and passes its value to Money or
 * Count, which turn a non-finite or missing value into "Error!" with a message. Mode numbers start
 * at 1 while the table's index starts at 0.
 */
#include "convert/financial_modes.h"

#include <cmath>

#include "convert/number_texts.h"
#include "core/financial_formulas.h"
#include "core/unit_converters.h"

namespace qv {

namespace {

// Short names for the input kinds, so each row of the mode table stays compact.
constexpr FinancialInput kFinAmount = FinancialInput::Amount;
constexpr FinancialInput kFinRate = FinancialInput::Rate;
constexpr FinancialInput kFinCount = FinancialInput::Count;
constexpr FinancialInput kFinPerYear = FinancialInput::PerYear;

} // namespace

// Built once on the first call and returned by reference, so the reference stays valid for the
// program's life; entry k-1 is mode k.
const std::array<FinancialMode, 13>& FinancialModes()
{
    // Each row gives caption, description, four input captions, result caption and the four input
    // kinds in input order. The inputs marked Count or PerYear are exactly the ones
    // ComputeFinancialMode passes through its whole-number cast i(k), so the kinds here and the
    // casts in the switch must change together.
    static const std::array<FinancialMode, 13> modes{{
        {"Financial Calculator (INVESTMENT - Final Value)",
         "Calculate the final value of an investment, with given investment specifications",
         {"Principal (Initial amount invested)", "Annual Interest Rate (in percent)",
          "Number of compounding periods per year", "Term - Length of investment (in months)"},
         "Final Value at maturity", {kFinAmount, kFinRate, kFinPerYear, kFinCount}},
        {"Financial Calculator (INVESTMENT - Principal)",
         "Calculate the initial investment required to reach a certain final value",
         {"Final Value of the investment", "Annual Interest Rate (in percent)",
          "Number of compounding periods per year", "Term - Length of investment (in months)"},
         "Principal (initial investment)", {kFinAmount, kFinRate, kFinPerYear, kFinCount}},
        {"Financial Calculator (INVESTMENT - Interest Rate)",
         "Calculate the interest rate required to produce a specified return",
         {"Principal (initial amount invested)", "Final Value of the investment",
          "Number of compounding periods per year", "Term - Length of investment (in months)"},
         "Annual Interest Rate (in percent)", {kFinAmount, kFinAmount, kFinPerYear, kFinCount}},
        {"Financial Calculator (INVESTMENT - Term)", "Calculate the Term required for an investment to mature",
         {"Principal (initial amount invested)", "Final Value of the investment", "Annual interest rate (in percent)",
          "Number of compounding periods per year"},
         "Term - Length of investment (in months)", {kFinAmount, kFinAmount, kFinRate, kFinPerYear}},
        {"Loan Payment Calculator", "Calculate the amount of each payment required to payback a loan",
         {"Amount Borrowed", "Annual Interest Rate (%)", "Term (Total Number of Payments)",
          "Number of Payments Per Year"},
         "Amount of Each Payment", {kFinAmount, kFinRate, kFinCount, kFinPerYear}},
        {"Financial Calculator (LOAN - Principal)", "Calculate the principal (initial amount borrowed) for a loan",
         {"Amount of each payment", "Annual interest rate (in percent)", "Term (Total number of payments)",
          "Number of payments per year"},
         "Principal (initial amount borrowed)", {kFinAmount, kFinRate, kFinCount, kFinPerYear}},
        {"Financial Calculator (LOAN - Term)",
         "Calculate the term (total number of payments) required to pay back a loan",
         {"Principal (the amount borrowed)", "Amount of each payment", "Annual interest rate (in percent)",
          "Number of payments per year"},
         "Total number of payments", {kFinAmount, kFinAmount, kFinRate, kFinPerYear}},
        {"Financial Calculator (ANNUITY - Final Value)",
         "Calculate the final value of an annuity with deposits made in regular intervals",
         {"Amount of each deposit", "Annual interest rate (in percent)", "Term (Total number of deposits)",
          "Number of deposits per year"},
         "Final value of the annuity", {kFinAmount, kFinRate, kFinCount, kFinPerYear}},
        {"Financial Calculator (ANNUITY - Amount of Deposit)",
         "Calculate the amount of each deposit required to reach a specified final value",
         {"Final value of the annuity", "Annual interest rate (in percent)", "Term (Total number of deposits)",
          "Number of deposits per year"},
         "Amount of each deposit", {kFinAmount, kFinRate, kFinCount, kFinPerYear}},
        {"Financial Calculator (ANNUITY - Term)",
         "Calculate the total number of deposits required for an annuity to mature",
         {"Amount of each deposit", "Final value of the annuity", "Annual interest rate (in percent)",
          "Number of deposits made each year"},
         "Term (total number of deposits)", {kFinAmount, kFinAmount, kFinRate, kFinPerYear}},
        {"Financial Calculator (ANNUITY - Principal)",
         "Principal required to sustain an investment with regular withdrawals",
         {"Amount of each withdrawal", "Annual interest rate (in percent)", "Term (total number of withdrawals)",
          "Number of withdrawals made each year"},
         "Principal (initial investment) required", {kFinAmount, kFinRate, kFinCount, kFinPerYear}},
        {"Financial Calculator (ANNUITY - Withdrawal Amount)",
         "Calculate the withdrawal amount, enabling an investment to sustain itself",
         {"Principal (initial investment)", "Annual interest rate (in percent)", "Term (total number of withdrawals)",
          "Number of withdrawals made each year"},
         "Maximum amount of each withdrawal", {kFinAmount, kFinRate, kFinCount, kFinPerYear}},
        {"Financial Calculator (ANNUITY - Number of Withdrawals)",
         "Calculate the number of withdrawals until an investment is depleted to zero",
         {"Principal (initial investment)", "Amount of each withdrawal", "Annual interest rate (in percent)",
          "Number of withdrawals made each year"},
         "Total number of withdrawals", {kFinAmount, kFinAmount, kFinRate, kFinPerYear}},
    }};
    return modes;
}

// Input must be 0..3: it indexes both the captions and the kinds without a range check.
NumberBox FinancialInputBox(const FinancialMode& Mode, int Input)
{
    const char* caption = Mode.inputs[std::size_t(Input)];
    switch (Mode.kinds[std::size_t(Input)]) {
    // Rates may be fractional, from 0 to 1000 percent; the trailing true appears only for the two
    // whole-number kinds below.
    case FinancialInput::Rate: return {caption, 0, 1000};
    case FinancialInput::Count: return {caption, 1, 100000, true};
    case FinancialInput::PerYear: return {caption, 1, 365, true};
    // Amount leaves the switch so the range after it covers amounts; naming it keeps every
    // enumerator handled.
    case FinancialInput::Amount: break;
    }
    // Amounts run from 0 to 1e12, a million millions.
    return {caption, 0, 1e12};
}

namespace {

// The one message shared by every result that comes back with no value.
const QString kNoValue = QStringLiteral("These entries have no result: please check them.");

// A NaN or infinite value gives "Error!" with kNoValue; otherwise two decimals with thousands
// commas, so 1234.5 gives "1,234.50".
FinancialResult Money(double Value)
{
    if (!std::isfinite(Value))
        return {QStringLiteral("Error!"), kNoValue, {}};
    return {GroupedNumberText(Value, 2), {}, {}};
}

// An empty optional means the formula had no answer. A zero gives its own message only when
// ZeroError is set, which modes 7 and 13 do. Plain prints the bare number; otherwise it is
// right-aligned in ten characters, so 42 becomes eight spaces then "42".
FinancialResult Count(std::optional<int32_t> Value, const char* ZeroError, bool Plain)
{
    if (!Value)
        return {QStringLiteral("Error!"), kNoValue, {}};
    if (*Value == 0 && ZeroError)
        return {QStringLiteral("Error!"), QString::fromLatin1(ZeroError), {}};
    return {Plain ? QString::number(*Value) : QString::asprintf("%10d", *Value), {}, {}};
}

} // namespace

// A mode outside 1..13 gives a result whose three texts are all empty. The lambda i truncates
// toward zero, so 12.9 would become 12; the whole-number inputs are expected to be whole already.
FinancialResult ComputeFinancialMode(int Mode, const std::array<double, 4>& In)
{
    const auto i = [&](int k) { return static_cast<int32_t>(In[std::size_t(k)]); };
    switch (Mode) {
    // Arguments follow the table's input order: in the investment modes index 2 is periods per
    // year and index 3 months, while in the loan and annuity modes index 2 is the count and index
    // 3 the number per year.
    case 1: return Money(InvestmentFinalValue(In[0], In[1], i(2), i(3)));
    case 2: return Money(InvestmentPrincipal(In[0], In[1], i(2), i(3)));
    case 3: {
        // The rate is a percentage shown through FixedText with six decimals, without the comma
        // grouping used for money.
        const double rate = InvestmentInterestRate(In[0], In[1], i(2), i(3));
        if (!std::isfinite(rate))
            return {QStringLiteral("Error!"), kNoValue, {}};
        return {QString::fromStdString(FixedText(rate, 6)), {}, {}};
    }
    // A zero term is printed like any other count here, unlike modes 7 and 13.
    case 4: return Count(InvestmentTermMonths(In[0], In[1], In[2], i(3)), nullptr, false);
    case 5: {
        const double payment = LoanPayment(In[0], In[1], i(2), i(3));
        FinancialResult r = Money(payment);
        // Totals appear only when the payment is a figure: payment times the number of payments,
        // and that total less the amount borrowed as interest. For example, 100 borrowed over 12
        // payments of 10 gives a total of 120.00 and interest of 20.00. The unrounded payment is
        // used, so the total can differ by cents from the shown payment times the count.
        if (r.error.isEmpty()) {
            const double total = payment * i(2);
            r.totals = QStringLiteral("Total Amount Payable: ") + GroupedNumberText(total, 2)
                       + QStringLiteral(", Interest Charged: ") + GroupedNumberText(total - In[0], 2);
        }
        return r;
    }
    case 6: return Money(LoanPrincipal(In[0], In[1], i(2), i(3)));
    // A zero term means the payment never amortizes the loan, so it gets its own message rather
    // than kNoValue.
    case 7:
        return Count(LoanTerm(In[0], In[1], In[2], i(3)), "Your loan payments are too small to achieve amortization",
                     false);
    case 8: return Money(AnnuityFinalValue(In[0], In[1], i(2), i(3)));
    case 9: return Money(AnnuityDeposit(In[0], In[1], i(2), i(3)));
    case 10: return Count(AnnuityTerm(In[0], In[1], In[2], i(3)), nullptr, false);
    case 11: return Money(AnnuityPrincipal(In[0], In[1], i(2), i(3)));
    case 12: return Money(AnnuityWithdrawal(In[0], In[1], i(2), i(3)));
    case 13:
        // The only mode whose count is printed plain, without the ten-character padding.
        return Count(AnnuityWithdrawalCount(In[0], In[1], In[2], i(3)),
                     "Your withdrawals are not large enough to deplete the annuity", true);
    // An unknown mode has no figure and no error message.
    default: break;
    }
    return {};
}

} // namespace qv
