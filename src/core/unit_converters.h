#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The six unit groups of the Convert tab: one typed value converted from the
// chosen unit into every unit of its group with the group's own literal
// factors (rounded figures, so a conversion and its reverse need not give
// back the start value).
namespace qv {

enum class UnitGroup { Temperature, Volume, Distance, Weight, Velocity, Area };

// In the order the precision control recomputes them.
inline constexpr std::array<UnitGroup, 6> kUnitGroups{UnitGroup::Temperature, UnitGroup::Volume, UnitGroup::Distance,
                                                      UnitGroup::Weight, UnitGroup::Velocity, UnitGroup::Area};

// One cell of a group's factor table: the source row's unit into the column's.
struct UnitFactor {
    enum Op { Same, Multiply, Divide } op = Same;
    double factor = 1.0;
};

struct UnitGroupInfo {
    std::string_view caption;                 // "Temperature"
    std::vector<std::string_view> units;      // radio button captions, in order
    std::vector<std::string_view> labels;     // unit abbreviations (UTF-8)
};

const UnitGroupInfo& GroupInfo(UnitGroup Group);

// The factor that turns the source unit into the target unit (not for
// Temperature, whose scales have offsets).
UnitFactor GroupFactor(UnitGroup Group, int SourceUnit, int TargetUnit);

// Every unit's value for Value in SourceUnit, in the group's unit order.
std::vector<double> ConvertInGroup(UnitGroup Group, int SourceUnit, double Value);

// A decimal number as typed: optional leading blanks, optional sign, digits
// with "." as the decimal point, optional exponent; nothing may follow. The
// locale plays no part. Empty when the text is not such a number.
std::optional<double> ParseDecimalText(std::string_view Text);

// Fixed-point text with Decimals decimals (0..17), "." as the point, no
// thousands separators, right-aligned in at least MinWidth characters.
std::string FixedText(double Value, int Decimals, int MinWidth = 0);

} // namespace qv
