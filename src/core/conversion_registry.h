#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/currency_family.h"

// Conversion families and their unit types. Every type converts to its
// family's common unit and back; a conversion from type A to type B is B's
// FromCommon of A's ToCommon. Families and types are small integers, looked
// up by description for display.
namespace qv {

// A conversion that has no value (a currency without a known rate).
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ConversionRegistry {
public:
    using Conversion = std::function<double(double)>;

    // Throws ConversionError when the family or the description (within
    // its family) is already registered.
    int registerFamily(const std::string& Description);
    int registerType(int Family, const std::string& Description, Conversion ToCommon, Conversion FromCommon);
    int registerFactorType(int Family, const std::string& Description, double Factor);
    void unregisterFamily(int Family);

    std::vector<int> families() const;
    std::vector<int> types(int Family) const;
    std::string familyDescription(int Family) const;
    std::string typeDescription(int Type) const;
    int familyOf(int Type) const;
    int familyByDescription(const std::string& Description) const;
    int typeByDescription(int Family, const std::string& Description) const;

    // Value in type From converted to type To of the same family; throws
    // ConversionError for types of different families or a result that is
    // not finite.
    double convert(double Value, int From, int To) const;

private:
    struct Family { std::string description; bool live = true; };
    struct Type { int family; std::string description; Conversion toCommon, fromCommon; bool live = true; };
    std::vector<Family> families_;
    std::vector<Type> types_;
};

// The standard families: "Distance", "Area", "Volume", "Mass",
// "Temperature" and "Time", with exact factors of the SI and of the
// international yard and pound.
void RegisterStandardFamilies(ConversionRegistry& Registry);

// The family "Euro": the euro and the 22 currencies in registration order,
// their conversions reading Rates at each call. Returns the family.
int RegisterEuroFamily(ConversionRegistry& Registry, const CurrencyRateTable& Rates);

} // namespace qv
