#include "core/unit_converters.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qv {
namespace {

using F = UnitFactor;
constexpr F S{F::Same, 1.0};
constexpr F M(double f) { return {F::Multiply, f}; }
constexpr F D(double f) { return {F::Divide, f}; }

const std::vector<std::vector<F>> kVolume{
    {S, D(8.000008451), M(0.568)},
    {M(8.000008451), S, M(4.546)},
    {D(0.568), D(4.546), S},
};

const std::vector<std::vector<F>> kDistance{
    {S, M(1.609344), M(63360), M(5280), M(1760), M(1609344), M(1609.344), M(160934)},
    {D(1.609344), S, M(39370.1), M(3280.84), M(1093.61), M(1000000), M(1000), M(100000)},
    {D(63360), M(0.0000254), S, M(0.0833333), M(0.0277777), M(25.4), M(0.0254), M(2.54)},
    {M(0.0001893939), M(0.0003048), M(12), S, M(0.33333333), M(304.8), M(0.3048), M(30.48)},
    {M(0.0005681818), M(0.0009144), M(36), M(3), S, M(914.4), M(0.9144), M(91.44)},
    {M(0.00000062137003), M(0.000001), M(0.039370079), M(0.0032808399), M(0.0010936133), S, M(0.001), M(0.1)},
    {M(0.00062137003), M(0.001), M(39.3701), M(3.28084), M(1.09361), M(1000), S, M(100)},
    {M(0.0000062137), M(0.00001), M(0.393701), M(0.0328084), M(0.0109361), M(10), M(0.01), S},
};

const std::vector<std::vector<F>> kWeight{
    {S, M(28.349519998), M(0.0624999931), M(0.02834952), M(0.00002834952), D(224)},
    {M(0.0352739658), S, M(0.00220462262), M(0.001), M(0.000001), D(6350.4)},
    {M(16.0000018), M(453.59237), S, M(0.45359237), M(0.00045359237), D(14)},
    {M(35.2739658), M(1000), M(2.20462262), S, M(0.001), D(6.3504)},
    {M(35273.96584), M(1000000), M(2204.622622), M(1000), S, D(0.0063504)},
    {M(224), M(6350.4), M(14), M(6.3504), M(0.0063504), S},
};

const std::vector<std::vector<F>> kVelocity{
    {S, M(1.60934), M(1.46667), M(0.44704), M(0.868976), M(0.0013487)},
    {M(0.621371), S, M(0.911344), M(0.277778), M(0.539957), M(0.000838043)},
    {M(0.681818), M(1.09728), S, M(0.3048), M(0.592484), M(0.000919568)},
    {M(2.23694), M(3.6), M(3.28084), S, M(1.94384), M(0.00301696)},
    {M(1.15078), M(1.852), M(1.68781), M(0.514444), S, M(0.00155206)},
    {M(741.455), M(1193.26), M(1087.47), M(331.46), M(644.307), S},
};

const std::vector<std::vector<F>> kArea{
    {S, M(2.58999), M(27878400), M(2589990), M(4014490000), M(3097600), M(639.993), M(258.999)},
    {M(0.386102), S, M(10763900), M(1000000), M(1550000000), M(1195990), M(247.103), M(100)},
    {M(3.58701e-8), M(9.2903e-8), S, M(0.092903), M(144), M(0.111111), M(2.29566e-5), M(9.2903e-6)},
    {M(3.86102e-7), M(0.000001), M(10.7639), S, M(1550), M(1.19599), M(0.000247103), M(0.0001)},
    {M(2.49098e-10), M(6.4516e-10), M(0.00694444), M(0.00064516), S, M(0.000771605), M(1.59421e-7), M(6.4516e-8)},
    {M(3.22831e-7), M(8.36127e-7), M(9), M(0.836127), M(1296), S, M(0.000206609), M(0.0000836127)},
    {M(0.00156252), M(0.0040469), M(43560.5), M(4046.9), M(6272710), M(4840.05), S, M(0.40469)},
    {M(0.00386102), M(0.01), M(107639), M(10000), M(15500000), M(11959.9), M(2.47103), S},
};

const std::vector<std::vector<F>>* FactorTable(UnitGroup Group)
{
    switch (Group) {
    case UnitGroup::Volume: return &kVolume;
    case UnitGroup::Distance: return &kDistance;
    case UnitGroup::Weight: return &kWeight;
    case UnitGroup::Velocity: return &kVelocity;
    case UnitGroup::Area: return &kArea;
    case UnitGroup::Temperature: break;
    }
    return nullptr;
}

double ApplyFactor(const F& f, double v)
{
    switch (f.op) {
    case F::Multiply: return v * f.factor;
    case F::Divide: return v / f.factor;
    case F::Same: break;
    }
    return v;
}

std::vector<double> ConvertTemperature(int Source, double v)
{
    switch (Source) {
    case 1: return {(v - 32) * 0.5555555555555555556, v, (v + 459.67) / 1.8};
    case 2: return {v - 273.15, (v - 273.15) * 1.8 + 32, v};
    default: return {v, v * 1.8 + 32, v + 273.15};
    }
}

} // namespace

const UnitGroupInfo& GroupInfo(UnitGroup Group)
{
    static const UnitGroupInfo temperature{"Temperature", {"Centigrade", "Fahrenheit", "Kelvin"},
                                           {"\u00baC", "\u00baF", "\u00baK"}};
    static const UnitGroupInfo volume{"Volume", {"Pints", "Gallons", "Litres"}, {"pt", "gal", "L"}};
    static const UnitGroupInfo distance{
        "Distance",
        {"Miles", "Kilometres", "Inches", "Feet", "Yards", "Millimetres", "Metres", "Centimetres"},
        {"mi", "km", "in", "ft", "yd", "mm", "m", "cm"}};
    static const UnitGroupInfo weight{
        "Weight", {"Ounces", "Grams", "Pounds", "Kilograms", "Tonnes (Metric)", "Stones"},
        {"oz", "gr", "lb", "kg", "t", "st"}};
    static const UnitGroupInfo velocity{
        "Velocity", {"Mile/Hour", "Km/Hour", "Feet/Second", "Metres/Second", "Knots", "Mach"},
        {"mph", "kph", "fps", "mps", "kn", "Ma"}};
    static const UnitGroupInfo area{
        "Area",
        {"Sq. Miles", "Sq. Kilometres", "Sq. Feet", "Sq. Metres", "Sq. Inches", "Sq. Yards", "Acres", "Hectares"},
        {"mi\u00b2", "km\u00b2", "ft\u00b2", "m\u00b2", "in\u00b2", "yd\u00b2", "acr", "Ha"}};
    switch (Group) {
    case UnitGroup::Temperature: return temperature;
    case UnitGroup::Volume: return volume;
    case UnitGroup::Distance: return distance;
    case UnitGroup::Weight: return weight;
    case UnitGroup::Velocity: return velocity;
    case UnitGroup::Area: break;
    }
    return area;
}

UnitFactor GroupFactor(UnitGroup Group, int SourceUnit, int TargetUnit)
{
    const auto* table = FactorTable(Group);
    const int count = table ? int(table->size()) : 0;
    if (SourceUnit < 0 || SourceUnit >= count || TargetUnit < 0 || TargetUnit >= count)
        return S;
    return (*table)[SourceUnit][TargetUnit];
}

std::vector<double> ConvertInGroup(UnitGroup Group, int SourceUnit, double Value)
{
    if (Group == UnitGroup::Temperature)
        return ConvertTemperature(SourceUnit, Value);
    const auto& table = *FactorTable(Group);
    const int source = std::clamp(SourceUnit, 0, int(table.size()) - 1);
    std::vector<double> out;
    out.reserve(table.size());
    for (const F& f : table[source])
        out.push_back(ApplyFactor(f, Value));
    return out;
}

std::optional<double> ParseDecimalText(std::string_view Text)
{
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
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    if (value == 0.0)
        return 0.0;
    return negative ? -value : value;
}

std::string FixedText(double Value, int Decimals, int MinWidth)
{
    Decimals = std::clamp(Decimals, 0, 17);
    char buffer[400];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, Value, std::chars_format::fixed, Decimals);
    std::string text = ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
    if (int(text.size()) < MinWidth)
        text.insert(0, std::size_t(MinWidth - int(text.size())), ' ');
    return text;
}

} // namespace qv
