#pragma once

#include <array>

#include <QByteArray>
#include <QString>

#include "core/currency_family.h"
#include "core/euro_rates.h"

// The euro reference rates of the program: the rates file EURORATE2.INI, the
// rates of the currency family read from it, the date they are from and the
// banner that shows them in the home currency.
namespace qv {

enum HomeCurrencyValue : int { HomeGBP = 0, HomeEUR = 1, HomeUSD = 2, HomeJPY = 3 };

class ExchangeRates {
public:
    // Reads the twenty rates and "Date:". A rate that is missing or not a
    // positive number keeps the rate held (none at the first read).
    void readFile(const QString& Path);

    enum class Outcome { Stored, NotARatesDocument, ImplausibleRates, WriteFailed };
    // A downloaded document: its rates are checked and, only when they are a
    // day's rates in the bank's document, hold most of the file's currencies
    // and are plausible beside the file's rates, written as the rates file
    // through a temporary file and a rename, then read back. Any other outcome
    // leaves file and rates as they were.
    Outcome storeDocument(const QByteArray& Document, const QString& Path, const QString& DateText,
                          QString* Why = nullptr);

    // "1 GBP = 1.1599 EUR, 1.2154 USD, 186.1234 JPY - " + Stamp, in the home
    // currency; empty when a rate of the three is unknown.
    QString bannerText(int HomeCurrency, const QString& Stamp) const;

    CurrencyRateTable Rates;
    QString RatesDate;
    bool RatesDownloaded = false;
    int HomeCurrency = HomeGBP;

private:
    // Units per euro as the file gives them, for the banner in euro.
    std::array<double, kCurrencyCount> fileValues_{};
};

} // namespace qv
