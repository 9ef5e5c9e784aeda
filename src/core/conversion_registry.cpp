#include "core/conversion_registry.h"

#include <cmath>
#include <utility>

namespace qv {

int ConversionRegistry::registerFamily(const std::string& Description)
{
    if (familyByDescription(Description) >= 0)
        throw ConversionError("Conversion family already registered: " + Description);
    families_.push_back({Description});
    return int(families_.size()) - 1;
}

int ConversionRegistry::registerType(int Family, const std::string& Description, Conversion ToCommon,
                                     Conversion FromCommon)
{
    if (Family < 0 || Family >= int(families_.size()) || !families_[std::size_t(Family)].live)
        throw ConversionError("No such conversion family");
    if (typeByDescription(Family, Description) >= 0)
        throw ConversionError("Conversion type already registered: " + Description);
    types_.push_back({Family, Description, std::move(ToCommon), std::move(FromCommon)});
    return int(types_.size()) - 1;
}

int ConversionRegistry::registerFactorType(int Family, const std::string& Description, double Factor)
{
    return registerType(
        Family, Description, [Factor](double v) { return v * Factor; }, [Factor](double v) { return v / Factor; });
}

void ConversionRegistry::unregisterFamily(int Family)
{
    if (Family < 0 || Family >= int(families_.size()))
        return;
    families_[std::size_t(Family)].live = false;
    for (Type& t : types_)
        if (t.family == Family)
            t.live = false;
}

std::vector<int> ConversionRegistry::families() const
{
    std::vector<int> out;
    for (int k = 0; k < int(families_.size()); ++k)
        if (families_[std::size_t(k)].live)
            out.push_back(k);
    return out;
}

std::vector<int> ConversionRegistry::types(int Family) const
{
    std::vector<int> out;
    for (int k = 0; k < int(types_.size()); ++k)
        if (types_[std::size_t(k)].live && types_[std::size_t(k)].family == Family)
            out.push_back(k);
    return out;
}

std::string ConversionRegistry::familyDescription(int Family) const
{
    return Family >= 0 && Family < int(families_.size()) ? families_[std::size_t(Family)].description : std::string();
}

std::string ConversionRegistry::typeDescription(int Type) const
{
    return Type >= 0 && Type < int(types_.size()) ? types_[std::size_t(Type)].description : std::string();
}

int ConversionRegistry::familyOf(int Type) const
{
    return Type >= 0 && Type < int(types_.size()) ? types_[std::size_t(Type)].family : -1;
}

int ConversionRegistry::familyByDescription(const std::string& Description) const
{
    for (int k = 0; k < int(families_.size()); ++k)
        if (families_[std::size_t(k)].live && families_[std::size_t(k)].description == Description)
            return k;
    return -1;
}

int ConversionRegistry::typeByDescription(int Family, const std::string& Description) const
{
    for (int k = 0; k < int(types_.size()); ++k) {
        const Type& t = types_[std::size_t(k)];
        if (t.live && t.family == Family && t.description == Description)
            return k;
    }
    return -1;
}

double ConversionRegistry::convert(double Value, int From, int To) const
{
    if (From < 0 || From >= int(types_.size()) || To < 0 || To >= int(types_.size())
        || types_[std::size_t(From)].family != types_[std::size_t(To)].family)
        throw ConversionError("Incompatible conversion types");
    const double result = types_[std::size_t(To)].fromCommon(types_[std::size_t(From)].toCommon(Value));
    if (!std::isfinite(result))
        throw ConversionError("Conversion overflow");
    return result;
}

namespace {

struct FactorUnit {
    const char* description;
    double factor;  // common units per unit
};

void RegisterFactorFamily(ConversionRegistry& Registry, const char* Family, std::initializer_list<FactorUnit> Units)
{
    const int family = Registry.registerFamily(Family);
    for (const FactorUnit& u : Units)
        Registry.registerFactorType(family, u.description, u.factor);
}

} // namespace

void RegisterStandardFamilies(ConversionRegistry& Registry)
{
    // Common units: metre, square metre, cubic metre, kilogram, degree
    // Celsius, second.
    RegisterFactorFamily(Registry, "Distance",
                         {{"Millimetres", 1e-3}, {"Centimetres", 1e-2}, {"Metres", 1.0}, {"Kilometres", 1e3},
                          {"Inches", 0.0254}, {"Feet", 0.3048}, {"Yards", 0.9144}, {"Fathoms", 1.8288},
                          {"Chains", 20.1168}, {"Furlongs", 201.168}, {"Miles", 1609.344},
                          {"Nautical Miles", 1852.0}, {"Astronomical Units", 149597870700.0},
                          {"Light Years", 9460730472580800.0}});
    RegisterFactorFamily(Registry, "Area",
                         {{"Square Millimetres", 1e-6}, {"Square Centimetres", 1e-4}, {"Square Metres", 1.0},
                          {"Ares", 100.0}, {"Hectares", 1e4}, {"Square Kilometres", 1e6},
                          {"Square Inches", 6.4516e-4}, {"Square Feet", 0.09290304},
                          {"Square Yards", 0.83612736}, {"Acres", 4046.8564224},
                          {"Square Miles", 2589988.110336}});
    RegisterFactorFamily(Registry, "Volume",
                         {{"Millilitres", 1e-6}, {"Litres", 1e-3}, {"Cubic Metres", 1.0},
                          {"Cubic Inches", 1.6387064e-5}, {"Cubic Feet", 0.028316846592},
                          {"Cubic Yards", 0.764554857984}, {"US Fluid Ounces", 2.95735295625e-5},
                          {"US Pints", 4.73176473e-4}, {"US Quarts", 9.46352946e-4},
                          {"US Gallons", 3.785411784e-3}, {"Imperial Fluid Ounces", 2.84130625e-5},
                          {"Imperial Pints", 5.6826125e-4}, {"Imperial Gallons", 4.54609e-3}});
    RegisterFactorFamily(Registry, "Mass",
                         {{"Milligrams", 1e-6}, {"Grams", 1e-3}, {"Kilograms", 1.0}, {"Metric Tonnes", 1e3},
                          {"Carats", 2e-4}, {"Ounces", 0.028349523125}, {"Troy Ounces", 0.0311034768},
                          {"Pounds", 0.45359237}, {"Stones", 6.35029318}, {"Short Tons", 907.18474},
                          {"Long Tons", 1016.0469088}});
    const int temperature = Registry.registerFamily("Temperature");
    Registry.registerType(
        temperature, "Celsius", [](double v) { return v; }, [](double v) { return v; });
    Registry.registerType(
        temperature, "Fahrenheit", [](double v) { return (v - 32.0) / 1.8; }, [](double v) { return v * 1.8 + 32.0; });
    Registry.registerType(
        temperature, "Kelvin", [](double v) { return v - 273.15; }, [](double v) { return v + 273.15; });
    Registry.registerType(
        temperature, "Rankine", [](double v) { return v / 1.8 - 273.15; },
        [](double v) { return (v + 273.15) * 1.8; });
    RegisterFactorFamily(Registry, "Time",
                         {{"Milliseconds", 1e-3}, {"Seconds", 1.0}, {"Minutes", 60.0}, {"Hours", 3600.0},
                          {"Days", 86400.0}, {"Weeks", 604800.0}, {"Fortnights", 1209600.0},
                          {"Julian Years", 31557600.0}});
}

int RegisterEuroFamily(ConversionRegistry& Registry, const CurrencyRateTable& Rates)
{
    const int family = Registry.registerFamily("Euro");
    const auto& all = Currencies();
    for (int k = 0; k < kCurrencyCount; ++k) {
        const int power = all[std::size_t(k)].roundPower;
        const CurrencyRateTable* rates = &Rates;
        Registry.registerType(
            family, std::string(all[std::size_t(k)].description),
            [rates, k](double amount) {
                const double r = rates->rate(k);
                if (!(r > 0.0))
                    throw ConversionError("No rate for the currency");
                return amount * r;
            },
            [rates, k, power](double euro) {
                const double r = rates->rate(k);
                if (!(r > 0.0))
                    throw ConversionError("No rate for the currency");
                return RoundToPower(euro / r, power);
            });
    }
    return family;
}

} // namespace qv
