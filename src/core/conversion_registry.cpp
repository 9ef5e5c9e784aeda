#include "core/conversion_registry.h"

#include <cmath>
#include <utility>

#include "core/unit_converters.h"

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

// The families of the units' table, each with its units in the table's order.
void RegisterFactorFamily(ConversionRegistry& Registry, std::string_view Family)
{
    const int family = Registry.registerFamily(std::string(Family));
    for (const UnitDefinition& unit : UnitDefinitions())
        if (unit.family == Family)
            Registry.registerFactorType(family, std::string(unit.description), unit.si);
}

} // namespace

void RegisterStandardFamilies(ConversionRegistry& Registry)
{
    // Common units: metre, square metre, cubic metre, kilogram, degree
    // Celsius, second; the factors are the units' table (the Convert tab's too).
    for (const char* family : {"Distance", "Area", "Volume", "Mass"})
        RegisterFactorFamily(Registry, family);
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
    RegisterFactorFamily(Registry, "Time");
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
