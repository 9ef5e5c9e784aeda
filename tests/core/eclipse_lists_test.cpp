// The year's eclipse lists against Fred Espenak's NASA catalogues for 1900-2100
// (tests/core/data/eclipses_1900_2100.txt, made by tools/gen_eclipse_catalogue.py).
#include "core/eclipse_lists.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/delta_t.h"
#include "core/eclipse_geometry.h"
#include "core/eclipses.h"
#include "core/julian_dates.h"

namespace qv {
namespace {

struct CatalogueEclipse {
    bool Solar;
    int Year, Month, Day;
    double Instant; // moon-unit day value of greatest eclipse, UT
    std::string Type;
    // Solar: the eclipse magnitude. Lunar: the penumbral magnitude of a penumbral eclipse,
    // the umbral one of a partial or total eclipse.
    double Magnitude;
    double Gamma; // the shadow axis' least distance from the Earth's (Moon's) centre
};

std::vector<CatalogueEclipse> ReadCatalogue()
{
    std::vector<CatalogueEclipse> rows;
    std::ifstream in(QV_SOURCE_DIR "/tests/core/data/eclipses_1900_2100.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string tag, time;
        double penumbral = 0, umbral = 0;
        CatalogueEclipse row{};
        fields >> tag >> row.Year >> row.Month >> row.Day >> time >> row.Type >> row.Gamma >> penumbral >> umbral;
        if (tag != "SOLAR" && tag != "LUNAR")
            continue;
        row.Solar = tag == "SOLAR";
        const double hours = std::stoi(time.substr(0, 2)) + std::stoi(time.substr(3, 2)) / 60.0 +
                             (time.size() > 5 ? std::stoi(time.substr(6, 2)) / 3600.0 : 0);
        row.Instant = EncodeCalendarDate(row.Year, row.Month, row.Day) + hours / 24.0;
        // The solar catalogue counts in dynamical time, the lunar one in UT.
        if (row.Solar)
            row.Instant = UniversalFromDynamical(row.Instant);
        row.Magnitude = row.Solar || row.Type[0] == 'N' ? penumbral : umbral;
        rows.push_back(row);
    }
    return rows;
}

HomeState Greenwich()
{
    HomeState home;
    home.HomeUtcOffset = 0;
    home.HomeDaylightType = 2; // never
    return home;
}

int CatalogueKind(const CatalogueEclipse& e)
{
    if (e.Solar) {
        const bool noCentralLine = e.Type.find_first_of("+-") != std::string::npos;
        switch (e.Type[0]) {
        case 'P': return PartialEclipse;
        case 'H': return AnnularTotalEclipse;
        case 'A': return noCentralLine ? NonCentralEclipse : AnnularEclipse;
        default: return noCentralLine ? NonCentralEclipse : TotalEclipse;
        }
    }
    switch (e.Type[0]) {
    case 'N': return PenumbralEclipse;
    case 'P': return PartialEclipse;
    default: return TotalEclipse;
    }
}

std::string Name(const CatalogueEclipse& e)
{
    return (e.Solar ? "solar " : "lunar ") + std::to_string(e.Year) + "-" + std::to_string(e.Month) + "-" +
           std::to_string(e.Day) + " " + e.Type;
}

// Every eclipse of the catalogue, with the catalogue's kind, and no other: the eclipses
// whose magnitude lies within a few thousandths of a boundary of the kinds included (the
// total lunar eclipse of 4 April 2015 by an umbral magnitude of 1.005, the partial ones of
// 13 June 1900, 3 March 1988 and 29 September 2042 by 0.001 to 0.003, the partial solar
// eclipse of 5 January 1935 by 0.0013, the penumbral ones of 1951, 2016, 2027, 2042 and 2096
// by 0.007 to 0.030), and the non-central ones whose shadow axis passes the Earth within
// the flattening of its poles (30 April 1957, gamma 0.9992).
TEST(EclipsesOfYear, ListEveryCatalogueEclipseOf1900To2100WithItsKind)
{
    const std::vector<CatalogueEclipse> catalogue = ReadCatalogue();
    ASSERT_EQ(catalogue.size(), 916u); // 454 solar, 462 lunar
    const HomeState home = Greenwich();
    for (int year = 1900; year <= 2100; ++year)
        for (int lunar = 0; lunar <= 1; ++lunar) {
            YearEclipses found;
            const int count = EclipsesOfYear(year, lunar, home, found);
            int expected = 0;
            for (const CatalogueEclipse& e : catalogue) {
                if (e.Year != year || e.Solar != (lunar == 0))
                    continue;
                ++expected;
                int match = -1;
                for (int i = 0; i < count; ++i)
                    if (std::fabs(found[static_cast<std::size_t>(i)].Local - e.Instant) < 0.25)
                        match = i;
                EXPECT_GE(match, 0) << Name(e);
                if (match < 0)
                    continue;
                const YearEclipse& listed = found[static_cast<std::size_t>(match)];
                EXPECT_EQ(listed.Kind, CatalogueKind(e)) << Name(e);
                // Greatest eclipse in UT within a minute of the catalogue's (which gives the
                // lunar ones to the minute).
                EXPECT_NEAR(listed.Local, e.Instant, (e.Solar ? 1.0 : 1.5) / 1440) << Name(e);
            }
            EXPECT_EQ(count, expected) << year << (lunar ? " lunar" : " solar");
        }
}

// Gamma and the magnitudes of every catalogue eclipse from the full positions.
TEST(EclipseGeometry, GammaAndMagnitudesOfTheCatalogue)
{
    double worstGamma = 0, worstMagnitude = 0;
    for (const CatalogueEclipse& e : ReadCatalogue()) {
        EclipseGeometry g;
        const double dynamical = e.Instant + DeltaTSeconds(e.Year + (e.Month - 0.5) / 12) / 86400;
        if (e.Solar)
            SolarEclipseGeometry(dynamical, g);
        else
            LunarEclipseGeometry(dynamical, g);
        const double magnitude = e.Solar || e.Type[0] != 'N' ? g.Magnitude : g.PenumbralMagnitude;
        worstGamma = std::max(worstGamma, std::fabs(std::fabs(g.Gamma) - std::fabs(e.Gamma)));
        worstMagnitude = std::max(worstMagnitude, std::fabs(magnitude - e.Magnitude));
        EXPECT_NEAR(std::fabs(g.Gamma), std::fabs(e.Gamma), 0.002) << Name(e);
        EXPECT_NEAR(magnitude, e.Magnitude, 0.003) << Name(e);
    }
    std::printf("worst gamma %.4f, worst magnitude %.4f\n", worstGamma, worstMagnitude);
}

} // namespace
} // namespace qv

namespace qv {
namespace {

TEST(EclipsesOfYear, LunarListsHoldOnlyPartialTotalAndPenumbral)
{
    const HomeState home = Greenwich();
    for (int year = 2000; year <= 2030; ++year) {
        YearEclipses found;
        const int count = EclipsesOfYear(year, 1, home, found);
        for (int i = 0; i < count; ++i) {
            const int kind = found[static_cast<std::size_t>(i)].Kind;
            EXPECT_TRUE(kind == PartialEclipse || kind == TotalEclipse || kind == PenumbralEclipse) << year << " " << kind;
        }
    }
}

// The partial lunar eclipse of 31 December 2009 (19:23 UT) falls at about 23:15 standard
// time in zone +4; with a southern-hemisphere daylight-saving window it is 00:15 on
// 1 January 2010, so it leaves the 2009 list, and the search ends there.
TEST(EclipsesOfYear, DaylightSavingCanMoveTheLastEclipseIntoTheNextYear)
{
    HomeState home;
    home.HomeUtcOffset = 4;
    home.HomeDaylightType = 2;
    YearEclipses found;
    int count = EclipsesOfYear(2009, 1, home, found);
    ASSERT_GE(count, 1);
    const YearEclipse last = found[static_cast<std::size_t>(count - 1)];
    int year = 0, month = 0, day = 0;
    DecodeCalendarDate(last.Local, year, month, day);
    EXPECT_EQ(month * 100 + day, 1231);
    EXPECT_GT((last.Local - std::floor(last.Local)) * 24, 23.0);

    home.HomeDaylightType = 0;
    home.HomeDstStartDay = 277; // early October .. early April
    home.HomeDstEndDay = 95;
    home.HomeDstStartHour = 2;
    home.HomeDstEndHour = 3;
    YearEclipses withSummerTime;
    EXPECT_EQ(EclipsesOfYear(2009, 1, home, withSummerTime), count - 1);
    for (int i = 0; i < count - 1; ++i)
        EXPECT_EQ(withSummerTime[static_cast<std::size_t>(i)].Kind, found[static_cast<std::size_t>(i)].Kind);
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string::size_type start = 0, end;
    while ((end = text.find('\r', start)) != std::string::npos) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    EXPECT_EQ(start, text.size()) << "every line ends with \\r";
    return lines;
}

// 2015: total solar eclipse on 20 March, partial on 13 September (catalogue dates).
TEST(EclipseListText, LabelAndLongDateOfEachEclipse)
{
    HomeState home = Greenwich();
    home.Use24HourClock = true;
    std::string text;
    EclipseListText(2015, 0, home, EnglishLocaleNames(), text);
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("Total Solar Eclipse: Friday, 20 March 2015 at 09:", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("Partial Solar Eclipse: Sunday, 13 September 2015 at 06:", 0), 0u) << lines[1];

    EclipseListText(2015, 1, home, EnglishLocaleNames(), text);
    const std::vector<std::string> lunar = Lines(text);
    ASSERT_EQ(lunar.size(), 2u);
    EXPECT_EQ(lunar[0].rfind("Total Lunar Eclipse: Saturday, 4 April 2015 at ", 0), 0u) << lunar[0];
    EXPECT_EQ(lunar[1].rfind("Total Lunar Eclipse: Monday, 28 September 2015 at ", 0), 0u) << lunar[1];
}

// Full moons 2 July 2015 02:20 UT and 31 July 10:43 UT (the blue moon), new moon 16 July
// 01:24 UT (published phase tables).
TEST(MoonEventsText, NextNewFullAndBlueMoon)
{
    std::string text;
    MoonEventsText(EncodeCalendarDate(2015, 7, 1), EnglishLocaleNames(), text);
    EXPECT_EQ(text, "Next New Moon: Thu, 16 July, 2015\r"
                    "Next Full Moon: Thu, 2 July, 2015\r"
                    "Next Blue Moon: Fri, 31 July, 2015\r");
}

TEST(FridayThe13thText, NextMonthWithAFridayThe13th)
{
    std::string text;
    FridayThe13thText(12, 2015, EnglishLocaleNames(), text);
    EXPECT_EQ(text, "Next Friday 13th: May 2016");
    FridayThe13thText(11, 2015, EnglishLocaleNames(), text);
    EXPECT_EQ(text, "Next Friday 13th: November 2015");
}

} // namespace
} // namespace qv
