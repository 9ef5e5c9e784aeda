#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The units the program converts, each by its exact value in SI units (the
// definitions of NIST SP 811 and the SI Brochure: the inch is 25.4 mm, the
// pound 0.45359237 kg, the imperial gallon 4.54609 L, ...). One table serves
// the Convert tab's six groups and the conversion calculator's families.
struct UnitDefinition {
    std::string_view family;       // "Distance", "Area", "Volume", "Mass", "Velocity", "Time"
    std::string_view description;  // "Miles": the calculator's name of the unit
    double si;                     // SI units (m, m², m³, kg, m/s, s) per unit
};

const std::vector<UnitDefinition>& UnitDefinitions();

// The SI value of a unit of the table; 0 when the table has no such unit.
double UnitSiValue(std::string_view Family, std::string_view Description);

// The six unit groups of the Convert tab: one typed value converted from the
// chosen unit into every unit of its group, by the units' SI values.
enum class UnitGroup { Temperature, Volume, Distance, Weight, Velocity, Area };

// In the order the precision control recomputes them.
inline constexpr std::array<UnitGroup, 6> kUnitGroups{UnitGroup::Temperature, UnitGroup::Volume, UnitGroup::Distance,
                                                      UnitGroup::Weight, UnitGroup::Velocity, UnitGroup::Area};

struct UnitGroupInfo {
    std::string_view caption;                 // "Temperature"
    std::vector<std::string_view> units;      // radio button captions, in order
    std::vector<std::string_view> labels;     // unit abbreviations (UTF-8)
    std::string_view family;                  // the units' family in UnitDefinitions (none for Temperature)
    std::vector<std::string_view> sources;    // each unit's description in UnitDefinitions
};

const UnitGroupInfo& GroupInfo(UnitGroup Group);

// Every unit's value for Value in SourceUnit, in the group's unit order.
std::vector<double> ConvertInGroup(UnitGroup Group, int SourceUnit, double Value);

// A decimal number as typed: optional leading blanks, optional sign, digits
// with "." as the decimal point, optional exponent; nothing may follow. The
// locale plays no part. Empty when the text is not such a number.
std::optional<double> ParseDecimalText(std::string_view Text);
// The same, where "," may part the whole digits in threes ("10,000,000,000",
// "-1,234.5"); a comma anywhere else ("1,5", "12,34", "1.000,5") makes the
// text no number.
std::optional<double> ParseGroupedDecimalText(std::string_view Text);

// Fixed-point text with Decimals decimals (0..17), "." as the point, no
// thousands separators, right-aligned in at least MinWidth characters.
std::string FixedText(double Value, int Decimals, int MinWidth = 0);

} // namespace qv
