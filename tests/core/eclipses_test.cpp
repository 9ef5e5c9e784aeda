#include "core/eclipses.h"

#include "astro_test_support.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace qv {
namespace {

using test::Minute;
using test::UtInstant;

struct FoundEclipse {
    int year, month, day, kind;
    bool operator==(const FoundEclipse&) const = default;
};

// Steps from the date to the end date the way the eclipse lists do: from each instant
// found, on by 28 days.
std::vector<FoundEclipse> EclipsesBetween(double date, double end, int flag)
{
    std::vector<FoundEclipse> found;
    while (true) {
        const int kind = EclipseAfter(date, flag);
        if (date >= end)
            return found;
        if (kind != NoEclipse) {
            int year, month, day;
            DecodeCalendarDate(date, year, month, day);
            found.push_back({year, month, day, kind});
        }
        date += 28;
    }
}

TEST(Eclipses, TotalSolarEclipseOfMarch2015)
{
    double date = UtInstant(2015, 3, 1);
    EXPECT_EQ(EclipseAfter(date, SolarEclipse), TotalEclipse);
    EXPECT_NEAR(date, UtInstant(2015, 3, 20, 9, 47), 3 * Minute);
}

TEST(Eclipses, LunarEclipsesFrom2015)
{
    const std::vector<FoundEclipse> expected = {
        {2015, 4, 4, TotalEclipse}, {2015, 9, 28, TotalEclipse}, {2016, 3, 23, PenumbralEclipse}};
    EXPECT_EQ(EclipsesBetween(UtInstant(2015, 1, 1), UtInstant(2016, 4, 1), LunarEclipse), expected);
}

TEST(Eclipses, SolarEclipsesFrom2015)
{
    const std::vector<FoundEclipse> expected = {{2015, 3, 20, TotalEclipse},
                                                {2015, 9, 13, PartialEclipse},
                                                {2016, 3, 9, TotalEclipse},
                                                {2016, 9, 1, AnnularEclipse}};
    EXPECT_EQ(EclipsesBetween(UtInstant(2015, 1, 1), UtInstant(2016, 10, 1), SolarEclipse), expected);
}

// The full moon that a date rounds to can lie three weeks later, so a search that steps
// by 28 days from 29 August lands on 27 October; the eclipse of 28 September must still
// be found.
TEST(Eclipses, SearchFromFirstOfSeptember2015FindsTheTotalLunarEclipse)
{
    double date = UtInstant(2015, 9, 1);
    EXPECT_EQ(EclipseAfter(date, LunarEclipse), TotalEclipse);
    EXPECT_NEAR(date, UtInstant(2015, 9, 28, 2, 48), 5 * Minute);
}

TEST(Eclipses, EveryLunationIsExaminedInTurn)
{
    for (int flag : {LunarEclipse, SolarEclipse}) {
        double date = UtInstant(2015, 1, 1);
        EclipseAfter(date, flag);
        for (int i = 0; i < 30; ++i) {
            const double previous = date;
            date += 1;
            EclipseAfter(date, flag);
            // One lunation on, whether the instant is the true or the mean one.
            EXPECT_GT(date - previous, 28.5) << flag << " " << i;
            EXPECT_LT(date - previous, 30.6) << flag << " " << i;
        }
    }
}

// Every eclipse of 2015 to 2020 in NASA's eclipse lists (F. Espenak, NASA Eclipse Web
// Site, Five Millennium Canon), with its type, must be in the year lists.
TEST(Eclipses, NoPublishedEclipseOf2015To2020IsMissing)
{
    const FoundEclipse lunar[] = {
        {2015, 4, 4, TotalEclipse}, // total by an umbral magnitude of 1.005
        {2015, 9, 28, TotalEclipse},      {2016, 3, 23, PenumbralEclipse},
        {2016, 9, 16, PenumbralEclipse},  {2017, 2, 11, PenumbralEclipse},
        {2017, 8, 7, PartialEclipse},     {2018, 1, 31, TotalEclipse},
        {2018, 7, 27, TotalEclipse},      {2019, 1, 21, TotalEclipse},
        {2019, 7, 16, PartialEclipse},    {2020, 1, 10, PenumbralEclipse},
        {2020, 6, 5, PenumbralEclipse},   {2020, 7, 5, PenumbralEclipse},
        {2020, 11, 30, PenumbralEclipse},
    };
    const FoundEclipse solar[] = {
        {2015, 3, 20, TotalEclipse},   {2015, 9, 13, PartialEclipse}, {2016, 3, 9, TotalEclipse},
        {2016, 9, 1, AnnularEclipse},  {2017, 2, 26, AnnularEclipse}, {2017, 8, 21, TotalEclipse},
        {2018, 2, 15, PartialEclipse}, {2018, 7, 13, PartialEclipse}, {2018, 8, 11, PartialEclipse},
        {2019, 1, 6, PartialEclipse},  {2019, 7, 2, TotalEclipse},    {2019, 12, 26, AnnularEclipse},
        {2020, 6, 21, AnnularEclipse}, {2020, 12, 14, TotalEclipse},
    };
    const auto lunarFound = EclipsesBetween(UtInstant(2015, 1, 1), UtInstant(2021, 1, 1), LunarEclipse);
    const auto solarFound = EclipsesBetween(UtInstant(2015, 1, 1), UtInstant(2021, 1, 1), SolarEclipse);
    for (const FoundEclipse& e : lunar)
        EXPECT_NE(std::find(lunarFound.begin(), lunarFound.end(), e), lunarFound.end())
            << e.year << "-" << e.month << "-" << e.day;
    for (const FoundEclipse& e : solar)
        EXPECT_NE(std::find(solarFound.begin(), solarFound.end(), e), solarFound.end())
            << e.year << "-" << e.month << "-" << e.day;
    EXPECT_EQ(solarFound.size(), std::size(solar));
}

} // namespace
} // namespace qv
