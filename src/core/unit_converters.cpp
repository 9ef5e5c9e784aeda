/*
 * Converts units by one table of SI values per unit, found by family and description with a linear
 * search. The Convert tab's groups map their captions to table descriptions, index for index.
 * ConvertInGroup turns one value into every unit of a group through the SI ratio, rounds each
 * result to 15 significant figures, and handles temperature by formula. Text parsing and
 * formatting use "." only, whatever the locale. Grouped input is rebuilt without its commas and
 * then goes through the plain parser.
 */
#include "core/unit_converters.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qv {
namespace {

// The SI values. Exact by definition but for the Mach number, the speed of
// sound the tab has always taken (331.46 m/s, 1193.26 km/h).
const std::vector<UnitDefinition> kUnits{
    {"Distance", "Millimetres", 1e-3},
    {"Distance", "Centimetres", 1e-2},
    {"Distance", "Metres", 1.0},
    {"Distance", "Kilometres", 1e3},
    {"Distance", "Inches", 0.0254},
    {"Distance", "Feet", 0.3048},
    {"Distance", "Yards", 0.9144},
    {"Distance", "Fathoms", 1.8288},
    {"Distance", "Chains", 20.1168},
    {"Distance", "Furlongs", 201.168},
    {"Distance", "Miles", 1609.344},
    {"Distance", "Nautical Miles", 1852.0},
    {"Distance", "Astronomical Units", 149597870700.0},
    {"Distance", "Light Years", 9460730472580800.0},
    {"Area", "Square Millimetres", 1e-6},
    {"Area", "Square Centimetres", 1e-4},
    {"Area", "Square Metres", 1.0},
    {"Area", "Ares", 100.0},
    {"Area", "Hectares", 1e4},
    {"Area", "Square Kilometres", 1e6},
    {"Area", "Square Inches", 6.4516e-4},
    {"Area", "Square Feet", 0.09290304},
    {"Area", "Square Yards", 0.83612736},
    {"Area", "Acres", 4046.8564224},
    {"Area", "Square Miles", 2589988.110336},
    {"Volume", "Millilitres", 1e-6},
    {"Volume", "Litres", 1e-3},
    {"Volume", "Cubic Metres", 1.0},
    {"Volume", "Cubic Inches", 1.6387064e-5},
    {"Volume", "Cubic Feet", 0.028316846592},
    {"Volume", "Cubic Yards", 0.764554857984},
    {"Volume", "US Fluid Ounces", 2.95735295625e-5},
    {"Volume", "US Pints", 4.73176473e-4},
    {"Volume", "US Quarts", 9.46352946e-4},
    {"Volume", "US Gallons", 3.785411784e-3},
    {"Volume", "Imperial Fluid Ounces", 2.84130625e-5},
    {"Volume", "Imperial Pints", 5.6826125e-4},
    {"Volume", "Imperial Gallons", 4.54609e-3},
    {"Mass", "Milligrams", 1e-6},
    {"Mass", "Grams", 1e-3},
    {"Mass", "Kilograms", 1.0},
    {"Mass", "Metric Tonnes", 1e3},
    {"Mass", "Carats", 2e-4},
    {"Mass", "Ounces", 0.028349523125},
    {"Mass", "Troy Ounces", 0.0311034768},
    {"Mass", "Pounds", 0.45359237},
    {"Mass", "Stones", 6.35029318},
    {"Mass", "Short Tons", 907.18474},
    {"Mass", "Long Tons", 1016.0469088},
    {"Velocity", "Miles per Hour", 0.44704},
    {"Velocity", "Kilometres per Hour", 1000.0 / 3600.0},
    {"Velocity", "Feet per Second", 0.3048},
    {"Velocity", "Metres per Second", 1.0},
    {"Velocity", "Knots", 1852.0 / 3600.0},
    {"Velocity", "Mach", 331.46},
    {"Time", "Milliseconds", 1e-3},
    {"Time", "Seconds", 1.0},
    {"Time", "Minutes", 60.0},
    {"Time", "Hours", 3600.0},
    {"Time", "Days", 86400.0},
    {"Time", "Weeks", 604800.0},
    {"Time", "Fortnights", 1209600.0},
    {"Time", "Julian Years", 31557600.0},
};

// A result to the fifteen significant figures a double holds for sure, so an
// exact conversion shows no binary noise in the last of many decimals
// (a square mile is 4014489600 square inches, not 4014489600.00000048).
double SignificantFigures15(double Value)
{
    // The value is printed with 15 significant digits and read back; if printing fails, the
    // unrounded value is returned.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, Value, std::chars_format::general, 15);
    double rounded = Value;
    if (written.ec == std::errc())
        std::from_chars(buffer, written.ptr, rounded);
    return rounded;
}

// The SI values of a group's units, in its order.
std::vector<double> GroupSiValues(const UnitGroupInfo& Info)
{
    std::vector<double> values;
    values.reserve(Info.sources.size());
    // Every source must match a table description exactly, or UnitSiValue gives 0 for it.
    for (std::string_view source : Info.sources)
        values.push_back(UnitSiValue(Info.family, source));
    return values;
}

std::vector<double> ConvertTemperature(int Source, double v)
{
    switch (Source) {
    // Source 1 is Fahrenheit and 2 is Kelvin; any other index is taken as Centigrade. The output
    // is always in C, F, K order: 212 °F gives 100, 212, 373.15.
    case 1: return {(v - 32) * 0.5555555555555555556, v, (v + 459.67) / 1.8};
    case 2: return {v - 273.15, (v - 273.15) * 1.8 + 32, v};
    default: return {v, v * 1.8 + 32, v + 273.15};
    }
}

} // namespace

const std::vector<UnitDefinition>& UnitDefinitions() { return kUnits; }

double UnitSiValue(std::string_view Family, std::string_view Description)
{
    // The first row that matches both strings wins.
    for (const UnitDefinition& unit : kUnits)
        if (unit.family == Family && unit.description == Description)
            return unit.si;
    return 0.0;
}

const UnitGroupInfo& GroupInfo(UnitGroup Group)
{
    // Temperature has an empty family and no sources, so it never goes through the SI path.
    static const UnitGroupInfo temperature{
        "Temperature", {"Centigrade", "Fahrenheit", "Kelvin"}, {"\u00b0C", "\u00b0F", "K"}, {}, {}};
    static const UnitGroupInfo volume{"Volume", {"Pints", "Gallons", "Litres"}, {"pt", "gal", "L"}, "Volume",
                                      {"Imperial Pints", "Imperial Gallons", "Litres"}};
    static const UnitGroupInfo distance{
        "Distance",
        {"Miles", "Kilometres", "Inches", "Feet", "Yards", "Millimetres", "Metres", "Centimetres"},
        {"mi", "km", "in", "ft", "yd", "mm", "m", "cm"},
        "Distance",
        {"Miles", "Kilometres", "Inches", "Feet", "Yards", "Millimetres", "Metres", "Centimetres"}};
    // The captions and the table names can differ ("Tonnes (Metric)" versus "Metric Tonnes");
    // sources carries the table name for each unit.
    static const UnitGroupInfo weight{
        "Weight", {"Ounces", "Grams", "Pounds", "Kilograms", "Tonnes (Metric)", "Stones"},
        {"oz", "gr", "lb", "kg", "t", "st"}, "Mass",
        {"Ounces", "Grams", "Pounds", "Kilograms", "Metric Tonnes", "Stones"}};
    static const UnitGroupInfo velocity{
        "Velocity", {"Mile/Hour", "Km/Hour", "Feet/Second", "Metres/Second", "Knots", "Mach"},
        {"mph", "kph", "fps", "mps", "kn", "Ma"}, "Velocity",
        {"Miles per Hour", "Kilometres per Hour", "Feet per Second", "Metres per Second", "Knots", "Mach"}};
    static const UnitGroupInfo area{
        "Area",
        {"Sq. Miles", "Sq. Kilometres", "Sq. Feet", "Sq. Metres", "Sq. Inches", "Sq. Yards", "Acres", "Hectares"},
        {"mi\u00b2", "km\u00b2", "ft\u00b2", "m\u00b2", "in\u00b2", "yd\u00b2", "acr", "Ha"},
        "Area",
        {"Square Miles", "Square Kilometres", "Square Feet", "Square Metres", "Square Inches", "Square Yards",
         "Acres", "Hectares"}};
    switch (Group) {
    case UnitGroup::Temperature: return temperature;
    case UnitGroup::Volume: return volume;
    case UnitGroup::Distance: return distance;
    case UnitGroup::Weight: return weight;
    case UnitGroup::Velocity: return velocity;
    // Area breaks out of the switch to the final return, which also catches any value outside the
    // enum.
    case UnitGroup::Area: break;
    }
    return area;
}

std::vector<double> ConvertInGroup(UnitGroup Group, int SourceUnit, double Value)
{
    if (Group == UnitGroup::Temperature)
        return ConvertTemperature(SourceUnit, Value);
    // Each group's SI values, looked up once.
    static const std::array<std::vector<double>, 6> siValues = [] {
        std::array<std::vector<double>, 6> values;
        for (UnitGroup group : kUnitGroups)
            values[std::size_t(group)] = GroupSiValues(GroupInfo(group));
        return values;
    }();
    const std::vector<double>& si = siValues[std::size_t(Group)];
    // A unit index outside the group is clamped: 9 in Distance becomes 7, Centimetres.
    const int source = std::clamp(SourceUnit, 0, int(si.size()) - 1);
    std::vector<double> out;
    out.reserve(si.size());
    for (std::size_t target = 0; target < si.size(); ++target)
        out.push_back(int(target) == source ? Value
                                             : SignificantFigures15(Value * si[std::size_t(source)] / si[target]));
    return out;
}

std::optional<double> ParseDecimalText(std::string_view Text)
{
    // Only leading spaces and tabs are skipped; a trailing blank makes ptr stop short of end and
    // fails.
    while (!Text.empty() && (Text.front() == ' ' || Text.front() == '\t'))
        Text.remove_prefix(1);
    bool negative = false;
    if (!Text.empty() && (Text.front() == '+' || Text.front() == '-')) {
        negative = Text.front() == '-';
        Text.remove_prefix(1);
    }
    // from_chars takes no sign of its own here, so "+-1" and "--1" stay errors;
    // its own forms "inf" and "nan" are no numbers of ours.
    if (Text.empty() || !(std::isdigit(static_cast<unsigned char>(Text.front())) || Text.front() == '.'))
        return std::nullopt;
    double value = 0.0;
    const char* end = Text.data() + Text.size();
    const auto [ptr, ec] = std::from_chars(Text.data(), end, value, std::chars_format::general);
    // An out-of-range number such as "1e999" sets ec and is rejected.
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    // A typed "-0" returns +0 rather than -0.
    if (value == 0.0)
        return 0.0;
    return negative ? -value : value;
}

std::optional<double> ParseGroupedDecimalText(std::string_view Text)
{
    if (Text.find(',') == std::string_view::npos)
        return ParseDecimalText(Text);
    std::size_t begin = 0;
    while (begin < Text.size() && (Text[begin] == ' ' || Text[begin] == '\t'))
        ++begin;
    if (begin < Text.size() && (Text[begin] == '+' || Text[begin] == '-'))
        ++begin;
    // end is the first ".", "e" or "E" after the sign; a comma at or past it rejects "1.000,5".
    const std::size_t end = std::min(Text.find_first_of(".eE", begin), Text.size());
    if (Text.find(',', end) != std::string_view::npos)
        return std::nullopt;
    // The leading blanks and sign are copied as they are.
    std::string plain(Text.substr(0, begin));
    std::size_t groupStart = begin;
    // i == end acts as a final separator to close the last group. The first group may hold 1 to 3
    // characters and every later one exactly 3: "-1,234.5" becomes "-1234.5", while "12,34" and
    // ",123" fail.
    for (std::size_t i = begin; i <= end; ++i) {
        if (i < end && Text[i] != ',')
            continue;
        const std::size_t length = i - groupStart;
        const bool first = groupStart == begin;
        if (first ? length < 1 || length > 3 : length != 3)
            return std::nullopt;
        plain += Text.substr(groupStart, length);
        groupStart = i + 1;
    }
    // Any character in a group that is not a digit is left for ParseDecimalText to reject.
    plain += Text.substr(end);
    return ParseDecimalText(plain);
}

std::string FixedText(double Value, int Decimals, int MinWidth)
{
    Decimals = std::clamp(Decimals, 0, 17);
    char buffer[400];
    // 400 characters hold the widest fixed double: 309 integer digits, a sign, a point and 17
    // decimals.
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, Value, std::chars_format::fixed, Decimals);
    // If formatting fails, the text falls back to "0".
    std::string text = ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
    if (int(text.size()) < MinWidth)
        text.insert(0, std::size_t(MinWidth - int(text.size())), ' ');
    return text;
}

} // namespace qv
