#pragma once

#include <array>
#include <string_view>

// The euro currency family: the euro and 22 currencies, every conversion
// passing through the euro. Twenty rates come from the rates file and two are
// fixed; each currency has the power of ten its amounts are rounded to.
namespace qv {

inline constexpr int kCurrencyCount = 23;  // the euro first, then the 22 currencies

struct CurrencyInfo {
    std::string_view description;  // the text shown, "US Dollars"
    std::string_view code;         // the rates file key, empty for none
    int roundPower;                // -4 = four decimals
    double fixedRate;              // euro per unit for the fixed ones, else 0
};

// In the order of registration: index 0 is "EU Euro".
const std::array<CurrencyInfo, kCurrencyCount>& Currencies();
// The index of a currency by its code ("USD") or description; -1 for none.
int CurrencyIndexByCode(std::string_view Code);
int CurrencyIndexByDescription(std::string_view Description);

// Euro per unit of each currency; 0 where no rate is known yet.
struct CurrencyRateTable {
    std::array<double, kCurrencyCount> euroPerUnit{};
    CurrencyRateTable();
    // Stores 1 / UnitsPerEuro for the currency of Code; a rate that is not a
    // positive finite number leaves the held one. False when not stored.
    bool setFromUnitsPerEuro(std::string_view Code, double UnitsPerEuro);
    double rate(int Currency) const { return euroPerUnit[std::size_t(Currency)]; }
};

// trunc(Value / 10^Power + 0.5) * 10^Power: halves upward for amounts of 0
// or more; a negative amount is rounded as the negation of its magnitude, so
// it rounds to the nearest value too.
double RoundToPower(double Value, int Power);

} // namespace qv
