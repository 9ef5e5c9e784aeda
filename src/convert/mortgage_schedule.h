#pragma once

#include <array>

#include <QString>
#include <QStringList>

// The month-by-month schedule of a capital-and-interest mortgage with one
// payment a month: the regular payment rounded to cents, each month's
// interest rounded to cents (half to even), the last payment clearing the
// loan.
namespace qv {

struct MortgageSchedule {
    double payment = 0;       // the regular payment, to the cent
    double lastPayment = 0;
    double totalPayments = 0;
    QStringList lines;        // the text of MORTGAGE.TXT
};

// The characters of a schedule line ("%5d %13.2f %10.2f %10.2f %10.2f %11.2f"),
// and the columns under each of the three headings: payment number and
// balance, interest this time and to date, capital this time and to date.
inline constexpr int MortgageLineWidth = 64;
struct MortgageColumnSpan {
    int first, last;  // characters first .. last - 1
};
inline constexpr std::array<MortgageColumnSpan, 3> MortgageHeadingColumns()
{
    return {{{0, 19}, {19, 41}, {41, 64}}};
}

// Principal P, annual rate in percent, term in months (above 0).
MortgageSchedule BuildMortgageSchedule(double Principal, double RatePercent, int Months);

// The printout of the schedule memo: the header lines behind ten blanks,
// the column headings in place of the schedule title, a form feed after
// every 56 memo lines.
QString MortgagePrintText(const QStringList& MemoLines);

} // namespace qv
