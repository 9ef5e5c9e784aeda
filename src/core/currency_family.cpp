#include "core/currency_family.h"

#include <cmath>

namespace qv {

const std::array<CurrencyInfo, kCurrencyCount>& Currencies()
{
    static const std::array<CurrencyInfo, kCurrencyCount> table{{
        {"EU Euro", "", -4, 1.0},
        {"US Dollars", "USD", -4, 0},
        {"British Pounds", "GBP", -4, 0},
        {"Japanese Yen", "JPY", -4, 0},
        {"Danish Krone", "DKK", -5, 0},
        {"Canadian Dollars", "CAD", -4, 0},
        {"Swiss Francs", "CHF", -4, 0},
        {"Australian Dollars", "AUD", -4, 0},
        {"Polish Zloty", "PLN", -5, 0},
        {"Norwegian Krone", "NOK", -5, 0},
        {"Czech Koruna", "CZK", -6, 0},
        {"Swedish Krona", "SEK", -5, 0},
        {"South African Rand", "ZAR", -5, 0},
        {"Hong Kong Dollars", "HKD", -5, 0},
        {"Cyprus Pound", "", -4, 1.0 / 0.585274},
        {"New Zealand Dollars", "NZD", -4, 0},
        {"Russian Roubles", "RUB", -6, 0},
        {"Maltese Lira", "", -4, 1.0 / 0.4293},
        {"Singapore Dollars", "SGD", -4, 0},
        {"Thai Baht", "THB", -6, 0},
        {"Hungarian Forint", "HUF", -4, 0},
        {"Bulgarian Lev", "BGN", -4, 0},
        {"Malaysian Ringitt", "MYR", -5, 0},
    }};
    return table;
}

int CurrencyIndexByCode(std::string_view Code)
{
    const auto& all = Currencies();
    for (int k = 0; k < kCurrencyCount; ++k)
        if (!all[std::size_t(k)].code.empty() && all[std::size_t(k)].code == Code)
            return k;
    return -1;
}

int CurrencyIndexByDescription(std::string_view Description)
{
    const auto& all = Currencies();
    for (int k = 0; k < kCurrencyCount; ++k)
        if (all[std::size_t(k)].description == Description)
            return k;
    return -1;
}

CurrencyRateTable::CurrencyRateTable()
{
    const auto& all = Currencies();
    for (int k = 0; k < kCurrencyCount; ++k)
        euroPerUnit[std::size_t(k)] = all[std::size_t(k)].fixedRate;
}

bool CurrencyRateTable::setFromUnitsPerEuro(std::string_view Code, double UnitsPerEuro)
{
    const int k = CurrencyIndexByCode(Code);
    if (k < 0 || !std::isfinite(UnitsPerEuro) || !(UnitsPerEuro > 0.0))
        return false;
    const double rate = 1.0 / UnitsPerEuro;
    if (!std::isfinite(rate) || !(rate > 0.0))
        return false;
    euroPerUnit[std::size_t(k)] = rate;
    return true;
}

double RoundToPower(double Value, int Power)
{
    const double f = std::pow(10.0, Power);
    if (Value < 0)
        return -(std::trunc(-Value / f + 0.5) * f);
    return std::trunc(Value / f + 0.5) * f;
}

} // namespace qv
