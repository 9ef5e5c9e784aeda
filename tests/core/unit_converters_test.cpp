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
};

// Every unit is its exact definition; Mach is a speed of sound, not a unit.
const std::vector<GroupReference> kGroups{
    {UnitGroup::Volume, {"imperial_pint", "imperial_gallon", "litre"}},
    {UnitGroup::Distance, {"mile", "kilometre", "inch", "foot", "yard", "millimetre", "metre", "centimetre"}},
    {UnitGroup::Weight, {"ounce", "gram", "pound", "kilogram", "tonne", "stone"}},
    {UnitGroup::Velocity,
     {"mile_per_hour", "kilometre_per_hour", "foot_per_second", "metre_per_second", "knot", "mach"}},
    {UnitGroup::Area,
     {"square_mile", "square_kilometre", "square_foot", "square_metre", "square_inch", "square_yard", "acre",
      "hectare"}},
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
                const double tolerance = mach ? 2e-3 : 1e-13;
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

TEST(UnitConverters, TheTabShowsTheExactDefinitionsToEveryDecimal)
{
    struct Case {
        UnitGroup group;
        int source, target;
        double value;
        const char* text;  // with the tab's default eight decimals
    };
    const Case cases[] = {
        {UnitGroup::Distance, 1, 2, 100, "3937007.87401575"},   // 100 km in inches, not 3937010
        {UnitGroup::Distance, 0, 7, 1, "160934.40000000"},      // a mile in centimetres
        {UnitGroup::Distance, 6, 0, 1, "0.00062137"},
        {UnitGroup::Area, 0, 4, 1, "4014489600.00000000"},      // a square mile in square inches, no binary noise
        {UnitGroup::Area, 6, 2, 1, "43560.00000000"},           // an acre in square feet
        {UnitGroup::Volume, 1, 0, 1, "8.00000000"},             // an imperial gallon in pints
        {UnitGroup::Volume, 2, 1, 1, "0.21996925"},
        {UnitGroup::Weight, 2, 0, 1, "16.00000000"},            // a pound in ounces
        {UnitGroup::Weight, 5, 3, 1, "6.35029318"},             // a stone in kilograms
        {UnitGroup::Velocity, 4, 1, 1, "1.85200000"},           // a knot in km/h
        {UnitGroup::Velocity, 0, 3, 1, "0.44704000"},
    };
    for (const Case& c : cases) {
        const auto results = qv::ConvertInGroup(c.group, c.source, c.value);
        EXPECT_EQ(qv::FixedText(results[std::size_t(c.target)], 8), c.text)
            << qv::GroupInfo(c.group).caption << " " << c.source << " -> " << c.target;
        EXPECT_EQ(results[std::size_t(c.source)], c.value) << "the source unit keeps the value as typed";
    }
}

TEST(UnitConverters, TheTabAndTheCalculatorReadOneTable)
{
    for (UnitGroup group : qv::kUnitGroups) {
        const auto& info = qv::GroupInfo(group);
        ASSERT_EQ(info.sources.size(), group == UnitGroup::Temperature ? 0u : info.units.size()) << info.caption;
        for (std::size_t k = 0; k < info.sources.size(); ++k)
            EXPECT_GT(qv::UnitSiValue(info.family, info.sources[k]), 0.0) << info.caption << " " << info.sources[k];
    }
    EXPECT_EQ(qv::UnitSiValue("Distance", "Inches"), 0.0254);
    EXPECT_EQ(qv::UnitSiValue("Mass", "Pounds"), 0.45359237);
    EXPECT_EQ(qv::UnitSiValue("Mass", "Parsecs"), 0.0);
}

TEST(UnitConverters, TemperatureLabelsUseTheDegreeSignAndKelvinNone)
{
    const auto& labels = qv::GroupInfo(UnitGroup::Temperature).labels;
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0], "\u00b0C");
    EXPECT_EQ(labels[1], "\u00b0F");
    EXPECT_EQ(labels[2], "K");
    for (UnitGroup group : qv::kUnitGroups)
        for (std::string_view label : qv::GroupInfo(group).labels)
            EXPECT_EQ(label.find("\u00ba"), std::string_view::npos) << label << ": the ordinal sign is no degree sign";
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

// Whole digits may be grouped in threes by ","; any other comma is no number.
TEST(UnitConverters, GroupedNumbersPartTheWholeDigitsInThrees)
{
    struct Case { const char* text; bool ok; double value; };
    const Case cases[] = {
        {"10,000,000,000", true, 1e10}, {"-10,000,000,000", true, -1e10}, {" +1,234.5", true, 1234.5},
        {"999", true, 999},             {"12,345e2", true, 1234500},      {"1,000.000", true, 1000},
        {"1,5", false, 0},              {"12,34", false, 0},              {"1234,567", false, 0},
        {",123", false, 0},             {"1,,234", false, 0},             {"1,234,", false, 0},
        {"1.000,5", false, 0},          {"1e3,000", false, 0},            {"-,123", false, 0},
        {"1,23a", false, 0},            {"", false, 0},
    };
    for (const Case& c : cases) {
        const auto v = qv::ParseGroupedDecimalText(c.text);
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
