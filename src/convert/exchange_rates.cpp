#include "convert/exchange_rates.h"

#include <vector>

#include "core/unit_converters.h"
#include "platform/ini_file.h"
#include "platform/text_file.h"

namespace qv {
namespace {

const QString kRatesSection = QStringLiteral("EURORATES");

std::vector<EuroRate> FileRates(const IniFile& File)
{
    std::vector<EuroRate> rates;
    for (std::string_view code : kEuroRateCodes) {
        const QString key = QString::fromLatin1(code.data(), qsizetype(code.size())) + QStringLiteral(": ");
        const std::string text = File.readString(kRatesSection, key, QString()).trimmed().toStdString();
        const double value = RateFileValue(text);
        if (value > 0.0)
            rates.push_back({std::string(code), text, value});
    }
    return rates;
}

QString FourDecimals(double Value) { return QString::fromStdString(FixedText(Value, 4)); }

} // namespace

void ExchangeRates::readFile(const QString& Path)
{
    const IniFile file(Path);
    for (const EuroRate& rate : FileRates(file)) {
        if (Rates.setFromUnitsPerEuro(rate.code, rate.unitsPerEuro))
            fileValues_[std::size_t(CurrencyIndexByCode(rate.code))] = rate.unitsPerEuro;
    }
    RatesDate = file.readString(QStringLiteral("DATES"), QStringLiteral("Date:"), RatesDate);
}

ExchangeRates::Outcome ExchangeRates::storeDocument(const QByteArray& Document, const QString& Path,
                                                    const QString& DateText, QString* Why)
{
    const RatesDocument document =
        ReadRatesDocument(std::string_view(Document.constData(), std::size_t(Document.size())));
    std::string lacks;
    const std::vector<EuroRate> previous = FileRates(IniFile(Path));
    if (!RatesDocumentUsable(document, &lacks) || !RatesCoverKept(document.rates, previous, &lacks)) {
        if (Why)
            *Why = QStringLiteral("the download holds no day's euro reference rates: ") + QString::fromStdString(lacks);
        return Outcome::NotARatesDocument;
    }
    std::string implausible;
    if (!RatesPlausible(document.rates, previous, &implausible)) {
        if (Why)
            *Why = QStringLiteral("implausible rate: ") + QString::fromStdString(implausible);
        return Outcome::ImplausibleRates;
    }
    QStringList lines;
    for (const std::string& line : RatesFileLines(document.rates, previous, DateText.toStdString()))
        lines << QString::fromStdString(line);
    if (!writeTextLines(Path, lines, Why))
        return Outcome::WriteFailed;
    readFile(Path);
    return Outcome::Stored;
}

QString ExchangeRates::bannerText(int Home, const QString& Stamp) const
{
    const auto rate = [this](std::string_view code) { return Rates.rate(CurrencyIndexByCode(code)); };
    const double gbp = rate("GBP"), usd = rate("USD"), jpy = rate("JPY");
    if (!(gbp > 0.0) || !(usd > 0.0) || !(jpy > 0.0))
        return QString();
    const auto file = [this](std::string_view code) { return fileValues_[std::size_t(CurrencyIndexByCode(code))]; };
    QString text;
    switch (Home) {
    case HomeEUR:
        text = QStringLiteral("1 EUR = %1 GBP, %2 USD, %3 JPY")
                   .arg(FourDecimals(file("GBP")), FourDecimals(file("USD")), FourDecimals(file("JPY")));
        break;
    case HomeUSD:
        text = QStringLiteral("1 USD = %1 GBP, %2 EUR, %3 JPY")
                   .arg(FourDecimals(usd / gbp), FourDecimals(usd), FourDecimals(usd / jpy));
        break;
    case HomeJPY:
        text = QStringLiteral("1 JPY = %1 GBP, %2 EUR, %3 USD")
                   .arg(FourDecimals(jpy / gbp), FourDecimals(jpy), FourDecimals(jpy / usd));
        break;
    default:
        text = QStringLiteral("1 GBP = %1 EUR, %2 USD, %3 JPY")
                   .arg(FourDecimals(gbp), FourDecimals(gbp / usd), FourDecimals(gbp / jpy));
        break;
    }
    return text + QStringLiteral(" - ") + Stamp;
}

} // namespace qv
