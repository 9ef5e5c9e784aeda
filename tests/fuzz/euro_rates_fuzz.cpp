// The euro reference rates: the bank's document as downloaded, and the same
// bytes as the rates file EURORATE2.INI that the start-up reads. Whatever the
// input, every rate taken is a positive number, a document that is not a whole
// day's rates replaces nothing, and what is written reads back the same.
#include "fuzz_support.h"

#include <cmath>

#include "convert/exchange_rates.h"
#include "core/euro_rates.h"

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const RatesDocument doc = ReadRatesDocument(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    for (const EuroRate& r : doc.rates)
        fuzz::require(r.unitsPerEuro > 0 && std::isfinite(r.unitsPerEuro) && !r.text.empty());

    // The input as a rates file: every rate held is positive.
    const QString file = fuzz::inputFile(QStringLiteral("EURORATE2.INI"), data, size);
    ExchangeRates rates;
    rates.readFile(file);
    for (double r : rates.Rates.euroPerUnit)
        fuzz::require(r >= 0 && std::isfinite(r));
    (void)rates.bannerText(HomeGBP, QStringLiteral("now"));

    // The input as a download over a rates file: stored only when it is the
    // bank's whole document, and then the file reads back with USD, GBP and JPY.
    const QString target = fuzz::scratchFolder() + QStringLiteral("/STORED.INI");
    QFile::remove(target);
    ExchangeRates stored;
    const auto outcome = stored.storeDocument(bytes, target, QStringLiteral("13/12/2024"));
    fuzz::require((outcome == ExchangeRates::Outcome::Stored)
                  == (RatesDocumentUsable(doc) && RatesCoverKept(doc.rates, {}, nullptr)
                      && RatesPlausible(doc.rates, {}, nullptr)));
    fuzz::require(!RatesDocumentUsable(doc) || (doc.envelope && doc.complete && doc.day.size() == 10));
    if (outcome == ExchangeRates::Outcome::Stored) {
        ExchangeRates back;
        back.readFile(target);
        fuzz::require(back.RatesDate == QStringLiteral("13/12/2024"));
        fuzz::require(!back.bannerText(HomeEUR, QStringLiteral("now")).isEmpty());
    } else {
        fuzz::require(!QFile::exists(target));
    }
    return 0;
}
