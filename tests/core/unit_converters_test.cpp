// The Convert tab's factor tables against the SI values of NIST SP 811 and the SI
// Brochure (tests/core/data/si_unit_factors.txt), every cell in both directions,
// and its number texts.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "core/unit_converters.h"
#include "si_unit_table.h"

namespace {

using qv::UnitGroup;

struct GroupReference {
    UnitGroup group;
    std::vector<const char*> units;  // the group's units, in its order, as the table names them
    double tolerance;                // relative: the tab's factors are rounded figures
};

// The rounded factors stay within these of the exact ratios: the imperial pint
// taken as 0.568 L is the coarsest (4.6e-4), then the acre as 4046.9 m² and the
// stone as 6.3504 kg (1.7e-5); Mach is a speed of sound, not a unit.
const std::vector<GroupReference> kGroups{
    {UnitGroup::Volume, {"imperial_pint", "imperial_gallon", "litre"}, 5e-4},
    {UnitGroup::Distance,
     {"mile", "kilometre", "inch", "foot", "yard", "millimetre", "metre", "centimetre"}, 1e-5},
    {UnitGroup::Weight, {"ounce", "gram", "pound", "kilogram", "tonne", "stone"}, 2e-5},
    {UnitGroup::Velocity,
     {"mile_per_hour", "kilometre_per_hour", "foot_per_second", "metre_per_second", "knot", "mach"}, 1e-5},
    {UnitGroup::Area,
     {"square_mile", "square_kilometre", "square_foot", "square_metre", "square_inch", "square_yard", "acre",
      "hectare"},
     2e-5},
};

TEST(UnitConverters, EveryFactorAgreesWithTheSiTableBothWays)
{
    const auto si = ReadSiUnitTable();
    ASSERT_GT(si.size(), 40u);
    for (const GroupReference& g : kGroups) {
        const auto& info = qv::GroupInfo(g.group);
        ASSERT_EQ(info.units.size(), g.units.size()) << info.caption;
        for (std::size_t from = 0; from < g.units.size(); ++from) {
            const std::vector<double> row = qv::ConvertInGroup(g.group, int(from), 1.0);
            ASSERT_EQ(row.size(), g.units.size());
            for (std::size_t to = 0; to < g.units.size(); ++to) {
                const double expected = si.at(g.units[from]) / si.at(g.units[to]);
                const bool mach = std::string(g.units[from]) == "mach" || std::string(g.units[to]) == "mach";
                const double tolerance = mach ? 2e-3 : g.tolerance;
                EXPECT_NEAR(row[to] / expected, 1.0, tolerance)
                    << info.caption << ": 1 " << g.units[from] << " in " << g.units[to];
            }
        }
    }
}

TEST(UnitConverters, TemperatureScalesMeetAtTheirFixedPoints)
{
    struct Case { int source; double value; double c, f, k; };
    const Case cases[] = {
        {0, 0, 0, 32, 273.15},          {0, 100, 100, 212, 373.15},  {0, -40, -40, -40, 233.15},
        {1, 212, 100, 212, 373.15},     {1, -459.67, -273.15, -459.67, 0},
        {2, 0, -273.15, -459.67, 0},    {2, 273.15, 0, 32, 273.15},
    };
    for (const Case& c : cases) {
        const auto r = qv::ConvertInGroup(UnitGroup::Temperature, c.source, c.value);
        EXPECT_NEAR(r[0], c.c, 1e-9) << c.source << " " << c.value;
        EXPECT_NEAR(r[1], c.f, 1e-9) << c.source << " " << c.value;
        EXPECT_NEAR(r[2], c.k, 1e-9) << c.source << " " << c.value;
    }
}

TEST(UnitConverters, TheTablesKeepTheirOwnRoundedFigures)
{
    // Miles to centimetres is 160934, not 160934.4, and a square mile is
    // 4014490000 square inches.
    EXPECT_EQ(qv::ConvertInGroup(UnitGroup::Distance, 0, 1.0)[7], 160934.0);
    EXPECT_EQ(qv::FixedText(qv::ConvertInGroup(UnitGroup::Area, 0, 1.0)[4], 8), "4014490000.00000000");
    EXPECT_EQ(qv::FixedText(qv::ConvertInGroup(UnitGroup::Volume, 1, 1.0)[0], 9), "8.000008451");
}

TEST(UnitConverters, NumbersAreReadWithAPointWhateverTheLocale)
{
    struct Case { const char* text; bool ok; double value; };
    const Case cases[] = {
        {"0", true, 0},       {"  12.5", true, 12.5}, {"-40", true, -40},   {"+3", true, 3},
        {"1E3", true, 1000},  {"2.5e-2", true, 0.025}, {".5", true, 0.5},    {"7.", true, 7},
        {"", false, 0},       {"abc", false, 0},      {"1,5", false, 0},    {"12x", false, 0},
        {"1.2.3", false, 0},  {"+-1", false, 0},      {"E", false, 0},      {"1e", false, 0},
        {"inf", false, 0},    {"nan", false, 0},      {"1e999", false, 0},  {"-", false, 0},
    };
    for (const Case& c : cases) {
        const auto v = qv::ParseDecimalText(c.text);
        EXPECT_EQ(v.has_value(), c.ok) << '"' << c.text << '"';
        if (v && c.ok) {
            EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
        }
    }
}

TEST(UnitConverters, FixedTextPadsToThreeAndKeepsEveryDecimal)
{
    EXPECT_EQ(qv::FixedText(1.0, 0, 3), "  1");
    EXPECT_EQ(qv::FixedText(32.0, 8, 3), "32.00000000");
    EXPECT_EQ(qv::FixedText(273.15, 8, 3), "273.15000000");
    EXPECT_EQ(qv::FixedText(-40.0, 2, 3), "-40.00");
    EXPECT_EQ(qv::FixedText(1234567.891, 1), "1234567.9");
}

} // namespace
