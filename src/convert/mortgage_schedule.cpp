#include "convert/mortgage_schedule.h"

#include <cmath>

#include "core/financial_formulas.h"

namespace qv {
namespace {

// To whole cents, an exact half to the even cent.
double Cents(double Value) { return std::nearbyint(Value * 100.0) / 100.0; }

// A blank then 63 '=', matching the 64-character schedule line.
const QString kRule = QStringLiteral(" ") + QString(63, QLatin1Char('='));

} // namespace

MortgageSchedule BuildMortgageSchedule(double Principal, double RatePercent, int Months)
{
    MortgageSchedule s;
    const double P = Principal, r = RatePercent;
    const int n = Months;
    // The regular payment is the loan payment at twelve a year rounded to cents. Each month's
    // interest is rounded too, so the last payment absorbs the leftover rounding.
    const double R = Cents(LoanPayment(P, r, n, 12));
    s.payment = R;
    QStringList& out = s.lines;
    out << QStringLiteral("             MORTGAGE - Analysis of Loan Repayments") << kRule
        << QStringLiteral(" Amount Borrowed               = ") + QString::asprintf("%-10.2f", P)
        << QStringLiteral(" Annual Interest Rate (%)      = ") + QString::asprintf("%-2.6f", r)
        << QStringLiteral(" Term of Loan (Months)         = ") + QString::asprintf("%-5d", n)
        << QStringLiteral(" Number of Payments Per Month  = ") + QString::asprintf("%-1d", 1)
        << QStringLiteral(" Regular Payment Per Period    = ") + QString::asprintf("%-10.2f", R) << kRule
        << QStringLiteral("                       Repayment Schedule                       ")
        << QStringLiteral(" ") + QString(63, QLatin1Char('-'));

    double B = P, X = R, paid = 0, interestSum = 0, capitalSum = 0, last = 0;
    for (int k = 1; k <= n; ++k) {
        // Monthly interest is the balance times rate/12 percent, so 120000 at 6% gives 600.00.
        const double I = Cents(B * (r / 12.0) / 100.0);
        // The final month pays the whole remaining balance plus its interest.
        if (k == n)
            X = B + I;
        double C = X - I;
        B -= C;
        // The payment overshot the balance: this payment and its capital shrink by the overshoot
        // and the balance becomes zero.
        if (B < 0) {
            X += B;
            C += B;
            B = 0;
        }
        last = X;
        paid += X;
        interestSum += I;
        capitalSum += C;
        out << QString::asprintf("%5d %13.2f %10.2f %10.2f %10.2f %11.2f", k, B, I, interestSum, C, capitalSum);
        // The loop stops once the loan is paid off, which can be before month n when payments
        // overshoot.
        if (B == 0)
            break;
    }
    out << kRule << QString() << QStringLiteral(" Last payment      = ") + QString::asprintf("%11.2f", last)
        << QStringLiteral(" Total payments    = ") + QString::asprintf("%11.2f", paid)
        << QStringLiteral(" Cost of borrowing = ") + QString::asprintf("%11.2f", paid - P);
    s.lastPayment = last;
    s.totalPayments = paid;
    return s;
}

QString MortgagePrintText(const QStringList& MemoLines)
{
    const QString margin(10, QLatin1Char(' '));
    // Four blank lines of top margin ending in a carriage return, repeated at the top of each
    // page.
    const QString top = QStringLiteral("\n\n\n\n\r");
    QString text = top;
    for (qsizetype j = 0; j < MemoLines.size() && j < 8; ++j)
        text += margin + MemoLines[j] + QLatin1Char('\n');
    text += QStringLiteral("           Payment  Remaining   ---Interest Paid---   -- Capital Paid--\n");
    text += QStringLiteral("           Number   Balance     This Time   To Date   This Time    To Date\n");
    // Starting at 9 skips the schedule title, which the headings replace. A form feed and a new
    // top margin follow memo indices 55, 111 and so on, so the first page's count includes the
    // header lines.
    for (qsizetype j = 9; j < MemoLines.size(); ++j) {
        text += margin + MemoLines[j] + QLatin1Char('\n');
        if ((j + 1) % 56 == 0)
            text += QLatin1Char('\f') + top;
    }
    return text;
}

} // namespace qv
