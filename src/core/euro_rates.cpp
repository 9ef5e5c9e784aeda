#include "core/euro_rates.h"

#include <algorithm>
#include <cmath>

#include "core/unit_converters.h"

namespace qv {
namespace {

constexpr std::string_view kRateAttribute = "' rate='";

bool RateChar(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// The first occurrence of Code followed by the rate attribute, with its rate
// text when it is closed by an apostrophe; false when there is none.
bool FindRate(std::string_view Document, std::string_view Code, std::string& Text)
{
    std::size_t from = 0;
    while (true) {
        const std::size_t at = Document.find(Code, from);
        if (at == std::string_view::npos)
            return false;
        from = at + 1;
        const std::size_t start = at + Code.size() + kRateAttribute.size();
        if (Document.substr(at + Code.size(), kRateAttribute.size()) != kRateAttribute)
            continue;
        std::size_t end = start;
        while (end < Document.size() && RateChar(Document[end]))
            ++end;
        if (end == start || end >= Document.size() || Document[end] != '\'')
            return false;  // a cut rate: the code is taken as missing
        Text.assign(Document.substr(start, end - start));
        return true;
    }
}

} // namespace

RatesDocument ReadRatesDocument(std::string_view Document)
{
    RatesDocument doc;
    std::vector<EuroRate>& rates = doc.rates;
    for (std::string_view code : kEuroRateCodes) {
        std::string text;
        if (!FindRate(Document, code, text))
            continue;
        const double value = RateFileValue(text);
        if (value > 0.0)
            rates.push_back({std::string(code), std::move(text), value});
    }
    std::string_view end = Document;
    while (!end.empty() && (end.back() == ' ' || end.back() == '\t' || end.back() == '\r' || end.back() == '\n'))
        end.remove_suffix(1);
    constexpr std::string_view kEnvelopeEnd = "Envelope>";
    doc.complete = end.size() >= kEnvelopeEnd.size() && end.substr(end.size() - kEnvelopeEnd.size()) == kEnvelopeEnd;
    return doc;
}

bool RatesDocumentUsable(const RatesDocument& Document)
{
    const auto has = [&](std::string_view code) {
        return std::any_of(Document.rates.begin(), Document.rates.end(),
                           [&](const EuroRate& r) { return r.code == code; });
    };
    return Document.complete && has("USD") && has("GBP") && has("JPY");
}

bool RatesPlausible(const std::vector<EuroRate>& Rates, const std::vector<EuroRate>& Previous, std::string* Why)
{
    constexpr double kFactor = 10.0;
    constexpr double kLowest = 1e-4;
    constexpr double kHighest = 1e6;
    for (const EuroRate& r : Rates) {
        const double value = r.unitsPerEuro;
        const auto before = std::find_if(Previous.begin(), Previous.end(),
                                         [&](const EuroRate& p) { return p.code == r.code && p.unitsPerEuro > 0.0; });
        bool plausible = std::isfinite(value) && value > 0.0;
        if (plausible && before != Previous.end())
            plausible = value <= before->unitsPerEuro * kFactor && value >= before->unitsPerEuro / kFactor;
        else if (plausible)
            plausible = value >= kLowest && value <= kHighest;
        if (!plausible) {
            if (Why)
                *Why = r.code + " " + r.text + (before != Previous.end() ? " (was " + before->text + ")" : std::string());
            return false;
        }
    }
    return true;
}

std::vector<std::string> RatesFileLines(const std::vector<EuroRate>& Rates, const std::vector<EuroRate>& Previous,
                                        std::string_view DateText)
{
    const auto find = [](const std::vector<EuroRate>& list, std::string_view code) -> const EuroRate* {
        for (const EuroRate& r : list)
            if (r.code == code)
                return &r;
        return nullptr;
    };
    std::vector<std::string> lines{"[EURORATES]"};
    for (std::string_view code : kEuroRateCodes) {
        const EuroRate* rate = find(Rates, code);
        if (!rate && std::find(kFamilyRateCodes.begin(), kFamilyRateCodes.end(), code) != kFamilyRateCodes.end())
            rate = find(Previous, code);
        if (rate)
            lines.push_back(std::string(code) + ":=" + rate->text);
    }
    lines.emplace_back();
    lines.emplace_back("[DATES]");
    lines.push_back("Date:=" + std::string(DateText));
    return lines;
}

double RateFileValue(std::string_view Text)
{
    while (!Text.empty() && (Text.back() == ' ' || Text.back() == '\t'))
        Text.remove_suffix(1);
    const std::optional<double> value = ParseDecimalText(Text);
    if (!value || !(*value > 0.0) || !std::isfinite(1.0 / *value))
        return 0.0;
    return *value;
}

} // namespace qv
