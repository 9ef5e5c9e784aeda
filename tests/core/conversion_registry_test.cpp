// The conversion families: the standard ones against the SI values of NIST SP
// 811 (tests/core/data/si_unit_factors.txt) both ways, and the euro family with
// its rates and rounding.
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "core/conversion_registry.h"
#include "core/currency_family.h"
#include "si_unit_table.h"

namespace {

using qv::ConversionRegistry;

int TypeOf(const ConversionRegistry& r, const char* family, const char* type)
{
    const int f = r.familyByDescription(family);
    EXPECT_GE(f, 0) << family;
    const int t = r.typeByDescription(f, type);
    EXPECT_GE(t, 0) << type;
    return t;
}

TEST(ConversionRegistry, StandardFamiliesAgreeWithTheSiTableBothWays)
{
    ConversionRegistry r;
    qv::RegisterStandardFamilies(r);
    const auto si = ReadSiUnitTable();
    const std::map<std::string, std::pair<const char*, const char*>> types{
        {"mile", {"Distance", "Miles"}}, {"kilometre", {"Distance", "Kilometres"}}, {"inch", {"Distance", "Inches"}},
        {"foot", {"Distance", "Feet"}}, {"yard", {"Distance", "Yards"}}, {"millimetre", {"Distance", "Millimetres"}},
        {"metre", {"Distance", "Metres"}}, {"centimetre", {"Distance", "Centimetres"}},
        {"nautical_mile", {"Distance", "Nautical Miles"}}, {"fathom", {"Distance", "Fathoms"}},
        {"chain", {"Distance", "Chains"}}, {"furlong", {"Distance", "Furlongs"}},
        {"astronomical_unit", {"Distance", "Astronomical Units"}}, {"light_year", {"Distance", "Light Years"}},
        {"square_mile", {"Area", "Square Miles"}}, {"square_kilometre", {"Area", "Square Kilometres"}},
        {"square_foot", {"Area", "Square Feet"}}, {"square_metre", {"Area", "Square Metres"}},
        {"square_inch", {"Area", "Square Inches"}}, {"square_yard", {"Area", "Square Yards"}},
        {"acre", {"Area", "Acres"}}, {"hectare", {"Area", "Hectares"}}, {"are", {"Area", "Ares"}},
        {"imperial_pint", {"Volume", "Imperial Pints"}}, {"imperial_gallon", {"Volume", "Imperial Gallons"}},
        {"litre", {"Volume", "Litres"}}, {"cubic_inch", {"Volume", "Cubic Inches"}},
        {"cubic_foot", {"Volume", "Cubic Feet"}}, {"cubic_yard", {"Volume", "Cubic Yards"}},
        {"us_gallon", {"Volume", "US Gallons"}}, {"us_quart", {"Volume", "US Quarts"}},
        {"us_pint", {"Volume", "US Pints"}}, {"us_fluid_ounce", {"Volume", "US Fluid Ounces"}},
        {"imperial_fluid_ounce", {"Volume", "Imperial Fluid Ounces"}}, {"ounce", {"Mass", "Ounces"}},
        {"gram", {"Mass", "Grams"}}, {"pound", {"Mass", "Pounds"}}, {"kilogram", {"Mass", "Kilograms"}},
        {"tonne", {"Mass", "Metric Tonnes"}}, {"stone", {"Mass", "Stones"}}, {"troy_ounce", {"Mass", "Troy Ounces"}},
        {"short_ton", {"Mass", "Short Tons"}}, {"long_ton", {"Mass", "Long Tons"}}, {"carat", {"Mass", "Carats"}},
        {"second", {"Time", "Seconds"}}, {"minute", {"Time", "Minutes"}}, {"hour", {"Time", "Hours"}},
        {"day", {"Time", "Days"}}, {"week", {"Time", "Weeks"}}, {"julian_year", {"Time", "Julian Years"}},
    };
    int checked = 0;
    for (const auto& [unitA, a] : types)
        for (const auto& [unitB, b] : types) {
            if (std::string(a.first) != b.first)
                continue;
            const double expected = si.at(unitA) / si.at(unitB);
            const double got = r.convert(1.0, TypeOf(r, a.first, a.second), TypeOf(r, b.first, b.second));
            // The table gives the light year to six figures only.
            const double tolerance = unitA == "light_year" || unitB == "light_year" ? 1e-6 : 1e-12;
            EXPECT_NEAR(got / expected, 1.0, tolerance) << unitA << " in " << unitB;
            ++checked;
        }
    EXPECT_GT(checked, 400);
}

TEST(ConversionRegistry, TemperatureScalesHaveTheirOffsets)
{
    ConversionRegistry r;
    qv::RegisterStandardFamilies(r);
    const int c = TypeOf(r, "Temperature", "Celsius"), f = TypeOf(r, "Temperature", "Fahrenheit"),
              k = TypeOf(r, "Temperature", "Kelvin"), ra = TypeOf(r, "Temperature", "Rankine");
    EXPECT_NEAR(r.convert(100, c, f), 212, 1e-9);
    EXPECT_NEAR(r.convert(-40, f, c), -40, 1e-9);
    EXPECT_NEAR(r.convert(0, k, f), -459.67, 1e-9);
    EXPECT_NEAR(r.convert(0, k, ra), 0, 1e-9);
    EXPECT_NEAR(r.convert(491.67, ra, c), 0, 1e-9);
}

TEST(ConversionRegistry, FamiliesSortWithEuroThird)
{
    ConversionRegistry r;
    qv::RegisterStandardFamilies(r);
    qv::CurrencyRateTable rates;
    qv::RegisterEuroFamily(r, rates);
    std::vector<std::string> names;
    for (int f : r.families())
        names.push_back(r.familyDescription(f));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Area", "Distance", "Euro", "Mass", "Temperature", "Time", "Volume"}));
    EXPECT_THROW(r.registerFamily("Euro"), qv::ConversionError);
    EXPECT_THROW(r.registerFactorType(r.familyByDescription("Mass"), "Grams", 1), qv::ConversionError);
}

class EuroFamilyTest : public ::testing::Test {
protected:
    EuroFamilyTest()
    {
        family = qv::RegisterEuroFamily(registry, rates);
        for (const auto& [code, perEuro] : std::vector<std::pair<const char*, double>>{
                 {"USD", 1.0850}, {"GBP", 0.8255}, {"JPY", 161.15}, {"CZK", 25.04}})
            rates.setFromUnitsPerEuro(code, perEuro);
    }
    double convert(double amount, const char* from, const char* to)
    {
        return registry.convert(amount, registry.typeByDescription(family, from), registry.typeByDescription(family, to));
    }
    ConversionRegistry registry;
    qv::CurrencyRateTable rates;
    int family = -1;
};

TEST_F(EuroFamilyTest, ConversionsPassThroughTheEuroAndRoundToTheTarget)
{
    EXPECT_DOUBLE_EQ(convert(1, "EU Euro", "US Dollars"), 1.085);
    EXPECT_NEAR(convert(1, "US Dollars", "EU Euro"), 0.9217, 1e-12);
    EXPECT_NEAR(convert(1, "Cyprus Pound", "EU Euro"), 1.7086, 1e-12);
    EXPECT_NEAR(convert(1, "EU Euro", "Cyprus Pound"), 0.5853, 1e-12);
    EXPECT_NEAR(convert(1, "Maltese Lira", "EU Euro"), 2.3294, 1e-12);
    // Yen into koruna keeps six decimals, into pounds four.
    const double czk = convert(100, "Japanese Yen", "Czech Koruna");
    EXPECT_NEAR(czk, 15.538318, 1e-9);
    EXPECT_NEAR(convert(100, "Japanese Yen", "British Pounds"), 0.5123, 1e-12);
    EXPECT_EQ(convert(0, "US Dollars", "Japanese Yen"), 0.0);
}

TEST_F(EuroFamilyTest, ARateNotYetKnownIsAnErrorNotAZero)
{
    EXPECT_THROW(convert(1, "EU Euro", "Thai Baht"), qv::ConversionError);
    EXPECT_THROW(convert(1, "Thai Baht", "EU Euro"), qv::ConversionError);
    // A rate that is not a positive number leaves the rate held.
    EXPECT_FALSE(rates.setFromUnitsPerEuro("USD", 0));
    EXPECT_FALSE(rates.setFromUnitsPerEuro("USD", -3));
    EXPECT_FALSE(rates.setFromUnitsPerEuro("USD", NAN));
    EXPECT_DOUBLE_EQ(convert(1, "EU Euro", "US Dollars"), 1.085);
}

TEST(CurrencyFamily, RoundToPowerRoundsHalvesAwayFromZero)
{
    EXPECT_NEAR(qv::RoundToPower(0.92165898, -4), 0.9217, 1e-15);
    EXPECT_NEAR(qv::RoundToPower(1.23455, -4), 1.2346, 1e-15);
    EXPECT_NEAR(qv::RoundToPower(-1.23454, -4), -1.2345, 1e-15);  // the nearest value, not one nearer zero
    EXPECT_NEAR(qv::RoundToPower(15.5383183, -6), 15.538318, 1e-12);
    EXPECT_EQ(qv::RoundToPower(0, -5), 0.0);
}

TEST(CurrencyFamily, TwentyThreeCurrenciesInRegistrationOrder)
{
    const auto& all = qv::Currencies();
    EXPECT_EQ(all.front().description, "EU Euro");
    EXPECT_EQ(all.back().description, "Malaysian Ringitt");
    int fromFile = 0;
    for (const auto& c : all)
        fromFile += c.code.empty() ? 0 : 1;
    EXPECT_EQ(fromFile, 20);
    EXPECT_EQ(qv::CurrencyIndexByCode("RUB"), 16);
    EXPECT_EQ(all[std::size_t(qv::CurrencyIndexByCode("CZK"))].roundPower, -6);
}

} // namespace
