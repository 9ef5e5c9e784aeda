#pragma once

#include <QString>

// Number texts of the calculators, the same in every locale: "." as the
// decimal point and "," between thousands.
namespace qv {

// "#,##0.00" with Decimals 2: 1234567.891 gives "1,234,567.89". With
// TrimZeros the trailing zeros of the decimals (and a bare point) go.
QString GroupedNumberText(double Value, int Decimals, bool TrimZeros = false);

} // namespace qv
