#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The central bank's daily euro reference-rate document and the program's
// rates file built from it. The document is searched as raw text: a rate is
// the code, the eight characters "' rate='", digits with "." and a closing
// apostrophe. Only what passes that check counts, and only a document in the
// bank's frame (its envelope, its dated cube, most of the currencies held)
// is used, so a cut or foreign document can never put a broken rate into the
// rates file or take rates out of it.
namespace qv {

// The codes looked for, in the order of the rates file.
inline constexpr std::array<std::string_view, 34> kEuroRateCodes{
    "USD", "JPY", "BGN", "CZK", "DKK", "EEK", "GBP", "HUF", "LTL", "LVL", "PLN", "RON",
    "SEK", "SKK", "CHF", "ISK", "NOK", "HRK", "RUB", "TRY", "AUD", "BRL", "CAD", "CNY",
    "HKD", "IDR", "KRW", "MXN", "MYR", "NZD", "PHP", "SGD", "THB", "ZAR"};

// The twenty rates the currency family reads back, in reading order.
inline constexpr std::array<std::string_view, 20> kFamilyRateCodes{
    "USD", "GBP", "JPY", "CZK", "BGN", "DKK", "HUF", "PLN", "SEK", "CHF",
    "NOK", "CAD", "HKD", "AUD", "MYR", "RUB", "SGD", "ZAR", "THB", "NZD"};

struct EuroRate {
    std::string code;  // "USD"
    std::string text;  // the rate as the source gives it, "1.0850" (units per euro)
    double unitsPerEuro = 0.0;
};

struct RatesDocument {
    // In the order of kEuroRateCodes; a code whose first well-formed
    // occurrence is missing, or whose rate is not a positive number, is left out.
    std::vector<EuroRate> rates;
    // The document opens with the envelope as its root element (after an XML
    // declaration), "<gesmes:Envelope ...>".
    bool envelope = false;
    // It ends with the close of that envelope (nothing was cut off).
    bool complete = false;
    // The day of its dated cube, <Cube time='YYYY-MM-DD'>, when it has one
    // naming a real day; empty otherwise.
    std::string day;
};

RatesDocument ReadRatesDocument(std::string_view Document);

// Whether a document is a whole day's rates: its envelope whole, its dated
// cube, and the three that the banner divides by (USD, GBP, JPY). Anything
// less replaces nothing; Why (when given) says what it lacks.
bool RatesDocumentUsable(const RatesDocument& Document, std::string* Why = nullptr);

// Whether a day's rates hold most of the currencies the kept rates file
// holds (three quarters of them at least), so that a download never takes
// currencies out of the file wholesale. Why (when given) says how many.
bool RatesCoverKept(const std::vector<EuroRate>& Rates, const std::vector<EuroRate>& Kept, std::string* Why);

// Whether a document's rates are plausible: each finite and positive, within
// a factor of 10 of the same currency's rate in the previous file where it
// held one, else between 0.0001 and 1000000 units per euro. Why (when
// given) names the first rate that is not.
bool RatesPlausible(const std::vector<EuroRate>& Rates, const std::vector<EuroRate>& Previous, std::string* Why);

// The lines of the rates file: "[EURORATES]", "USD:=1.0850", ..., "",
// "[DATES]", "Date:=dd/mm/yyyy". Kept are the rates of the family that the
// document lacks but the previous file held (Previous), so a currency the
// bank no longer lists keeps its last rate instead of losing it.
std::vector<std::string> RatesFileLines(const std::vector<EuroRate>& Rates, const std::vector<EuroRate>& Previous,
                                        std::string_view DateText);

// A rate value read from the rates file ("1.0850", blanks around allowed);
// 0 when it is not a positive number.
double RateFileValue(std::string_view Text);

} // namespace qv
