#pragma once

#include <array>
#include <optional>

#include <QString>

// The thirteen calculations of the financial calculator: their texts, which
// inputs are whole numbers, and the computation with its result text.
namespace qv {

struct FinancialMode {
    const char* caption;       // window caption
    const char* description;   // Label1
    std::array<const char*, 4> inputs;  // Label2 .. Label5
    const char* result;        // Label6
    std::array<bool, 4> wholeNumber;    // inputs read as integers
};

// Modes 1 .. 13 (index 0 is mode 1).
const std::array<FinancialMode, 13>& FinancialModes();

struct FinancialResult {
    QString text;        // for ResultEdit: the figure, or "Error!"
    QString error;       // the error box to show, empty for none
    QString totals;      // mode 5: the totals line of Label1
};

// The computation of mode 1..13 with its four inputs (the whole-number
// inputs already whole). A result without a value gives "Error!" and
// a message instead of a figure.
FinancialResult ComputeFinancialMode(int Mode, const std::array<double, 4>& In);

} // namespace qv
