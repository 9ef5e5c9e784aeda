#include "core/euro_rates.h"

#include <algorithm>
#include <cmath>

#include "core/calendar.h"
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

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

void SkipBlanks(std::string_view& Text)
{
    while (!Text.empty() && IsBlank(Text.front()))
        Text.remove_prefix(1);
}

// The name of the document's root element when it is the envelope
// ("gesmes:Envelope", or "Envelope" without a prefix); empty otherwise.
std::string EnvelopeName(std::string_view Document)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (Document.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        Document.remove_prefix(kByteOrderMark.size());
    SkipBlanks(Document);
    if (Document.substr(0, 5) == "<?xml") {
        const std::size_t end = Document.find("?>");
        if (end == std::string_view::npos)
            return {};
        Document.remove_prefix(end + 2);
        SkipBlanks(Document);
    }
    if (Document.empty() || Document.front() != '<')
        return {};
    Document.remove_prefix(1);
    std::size_t length = 0;
    while (length < Document.size() && !IsBlank(Document[length]) && Document[length] != '>' && Document[length] != '/')
        ++length;
    const std::string_view name = Document.substr(0, length);
    constexpr std::string_view kEnvelope = "Envelope";
    const bool envelope = name == kEnvelope
                          || (name.size() > kEnvelope.size() + 1 && name.substr(name.size() - kEnvelope.size()) == kEnvelope
                              && name[name.size() - kEnvelope.size() - 1] == ':');
    if (!envelope || length == Document.size() || Document[length] == '/')
        return {};
    return std::string(name);
}

bool Digits(std::string_view Text)
{
    return !Text.empty() && std::all_of(Text.begin(), Text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The day of the first dated cube, "YYYY-MM-DD", when it names a real day.
std::string CubeDay(std::string_view Document)
{
    constexpr std::string_view kCube = "<Cube time='";
    const std::size_t at = Document.find(kCube);
    if (at == std::string_view::npos)
        return {};
    const std::string_view day = Document.substr(at + kCube.size(), 11);
    if (day.size() != 11 || day[4] != '-' || day[7] != '-' || day[10] != '\'' || !Digits(day.substr(0, 4))
        || !Digits(day.substr(5, 2)) || !Digits(day.substr(8, 2)))
        return {};
    const int year = std::stoi(std::string(day.substr(0, 4)));
    const int month = std::stoi(std::string(day.substr(5, 2)));
    const int date = std::stoi(std::string(day.substr(8, 2)));
    if (month < 1 || month > 12 || date < 1 || date > MonthLength(month, year))
        return {};
    return std::string(day.substr(0, 10));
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
    const std::string envelope = EnvelopeName(Document);
    doc.envelope = !envelope.empty();
    std::string_view end = Document;
    while (!end.empty() && IsBlank(end.back()))
        end.remove_suffix(1);
    const std::string close = "</" + envelope + ">";
    doc.complete = doc.envelope && end.size() >= close.size() && end.substr(end.size() - close.size()) == close;
    doc.day = CubeDay(Document);
    return doc;
}

bool RatesDocumentUsable(const RatesDocument& Document, std::string* Why)
{
    const auto has = [&](std::string_view code) {
        return std::any_of(Document.rates.begin(), Document.rates.end(),
                           [&](const EuroRate& r) { return r.code == code; });
    };
    const char* lacks = nullptr;
    if (!Document.envelope)
        lacks = "no reference-rates envelope";
    else if (!Document.complete)
        lacks = "cut off before the envelope's end";
    else if (Document.day.empty())
        lacks = "no dated cube";
    else if (!has("USD") || !has("GBP") || !has("JPY"))
        lacks = "no USD, GBP or JPY rate";
    if (lacks && Why)
        *Why = lacks;
    return lacks == nullptr;
}

bool RatesCoverKept(const std::vector<EuroRate>& Rates, const std::vector<EuroRate>& Kept, std::string* Why)
{
    std::size_t held = 0;
    for (const EuroRate& kept : Kept)
        if (std::any_of(Rates.begin(), Rates.end(), [&](const EuroRate& r) { return r.code == kept.code; }))
            ++held;
    if (held * 4 >= Kept.size() * 3)
        return true;
    if (Why)
        *Why = "only " + std::to_string(held) + " of the " + std::to_string(Kept.size()) + " currencies held";
    return false;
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
