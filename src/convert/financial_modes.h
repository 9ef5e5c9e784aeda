#pragma once

#include <array>
#include <optional>

#include <QString>

#include "shell/typed_numbers.h"

// The thirteen calculations of the financial calculator: their texts, which
// inputs are whole numbers, and the computation with its result text.
namespace qv {

// What an input holds: an amount of money, an annual rate in percent, a
// number of periods or payments, or a number of periods per year.
enum class FinancialInput { Amount, Rate, Count, PerYear };

struct FinancialMode {
    const char* caption;       // window caption
    const char* description;   // Label1
    std::array<const char*, 4> inputs;  // Label2 .. Label5
    const char* result;        // Label6
    std::array<FinancialInput, 4> kinds;  // the counts are whole numbers
};

// Modes 1 .. 13 (index 0 is mode 1).
const std::array<FinancialMode, 13>& FinancialModes();

struct FinancialResult {
    QString text;        // for ResultEdit: the figure, or "Error!"
    QString error;       // the error box to show, empty for none
    QString totals;      // mode 5: the totals line of Label1
};

// The range of input 0..3 of a mode, named by its caption: amounts from 0 to
// a million millions, rates from 0 to 1000 %, whole counts from 1 to 100000,
// whole periods per year from 1 to 365.
NumberBox FinancialInputBox(const FinancialMode& Mode, int Input);

// The computation of mode 1..13 with its four inputs (the whole-number
// inputs already whole). A result without a value gives "Error!" and
// a message instead of a figure.
FinancialResult ComputeFinancialMode(int Mode, const std::array<double, 4>& In);

} // namespace qv
