#include "core/seasons.h"
#include "core/sun_moon_position.h"

#include "astro_test_support.h"
#include "reference_tables.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <gtest/gtest.h>

namespace qv {
namespace {

using test::Minute;
using test::UtInstant;

struct SeasonTime {
    int month, day, hour, minute, second;
};

struct SeasonYear {
    int year;
    SeasonTime march, june, september, december;
};

// Equinoxes and solstices in UT, computed with PyEphem 4.1.4 (python3-ephem).
constexpr SeasonYear PublishedSeasons[] = {
    {2000, {3, 20, 7, 35, 17}, {6, 21, 1, 47, 51}, {9, 22, 17, 27, 35}, {12, 21, 13, 37, 18}},
    {2001, {3, 20, 13, 30, 38}, {6, 21, 7, 37, 54}, {9, 22, 23, 4, 27}, {12, 21, 19, 21, 21}},
    {2002, {3, 20, 19, 16, 6}, {6, 21, 13, 24, 34}, {9, 23, 4, 55, 31}, {12, 22, 1, 14, 14}},
    {2003, {3, 21, 0, 59, 49}, {6, 21, 19, 10, 37}, {9, 23, 10, 46, 48}, {12, 22, 7, 3, 38}},
    {2004, {3, 20, 6, 48, 33}, {6, 21, 0, 57, 2}, {9, 22, 16, 29, 59}, {12, 21, 12, 41, 29}},
    {2005, {3, 20, 12, 33, 31}, {6, 21, 6, 46, 17}, {9, 22, 22, 23, 8}, {12, 21, 18, 34, 48}},
    {2006, {3, 20, 18, 25, 26}, {6, 21, 12, 26, 1}, {9, 23, 4, 3, 26}, {12, 22, 0, 21, 57}},
    {2007, {3, 21, 0, 7, 28}, {6, 21, 18, 6, 34}, {9, 23, 9, 51, 18}, {12, 22, 6, 7, 40}},
    {2008, {3, 20, 5, 48, 13}, {6, 20, 23, 59, 31}, {9, 22, 15, 44, 24}, {12, 21, 12, 3, 37}},
    {2009, {3, 20, 11, 43, 30}, {6, 21, 5, 45, 41}, {9, 22, 21, 18, 39}, {12, 21, 17, 46, 39}},
    {2010, {3, 20, 17, 32, 11}, {6, 21, 11, 28, 34}, {9, 23, 3, 8, 54}, {12, 21, 23, 38, 19}},
    {2011, {3, 20, 23, 20, 34}, {6, 21, 17, 16, 40}, {9, 23, 9, 4, 43}, {12, 22, 5, 29, 54}},
    {2012, {3, 20, 5, 14, 30}, {6, 20, 23, 8, 57}, {9, 22, 14, 49, 0}, {12, 21, 11, 11, 29}},
    {2013, {3, 20, 11, 1, 52}, {6, 21, 5, 4, 8}, {9, 22, 20, 44, 13}, {12, 21, 17, 10, 53}},
    {2014, {3, 20, 16, 57, 6}, {6, 21, 10, 51, 24}, {9, 23, 2, 29, 11}, {12, 21, 23, 2, 52}},
    {2015, {3, 20, 22, 45, 8}, {6, 21, 16, 38, 4}, {9, 23, 8, 20, 27}, {12, 22, 4, 47, 49}},
    {2016, {3, 20, 4, 30, 3}, {6, 20, 22, 34, 21}, {9, 22, 14, 21, 13}, {12, 21, 10, 44, 3}},
    {2017, {3, 20, 10, 28, 38}, {6, 21, 4, 24, 18}, {9, 22, 20, 1, 42}, {12, 21, 16, 27, 49}},
    {2018, {3, 20, 16, 15, 18}, {6, 21, 10, 7, 24}, {9, 23, 1, 54, 10}, {12, 21, 22, 22, 35}},
    {2019, {3, 20, 21, 58, 32}, {6, 21, 15, 54, 22}, {9, 23, 7, 50, 15}, {12, 22, 4, 19, 16}},
    {2020, {3, 20, 3, 49, 34}, {6, 20, 21, 43, 48}, {9, 22, 13, 30, 39}, {12, 21, 10, 2, 10}},
    {2021, {3, 20, 9, 37, 27}, {6, 21, 3, 32, 16}, {9, 22, 19, 21, 10}, {12, 21, 15, 59, 7}},
    {2022, {3, 20, 15, 33, 21}, {6, 21, 9, 13, 57}, {9, 23, 1, 3, 33}, {12, 21, 21, 48, 0}},
    {2023, {3, 20, 21, 24, 15}, {6, 21, 14, 57, 56}, {9, 23, 6, 50, 0}, {12, 22, 3, 27, 9}},
    {2024, {3, 20, 3, 6, 22}, {6, 20, 20, 51, 3}, {9, 22, 12, 43, 32}, {12, 21, 9, 20, 21}},
    {2025, {3, 20, 9, 1, 15}, {6, 21, 2, 42, 19}, {9, 22, 18, 19, 17}, {12, 21, 15, 2, 51}},
    {2026, {3, 20, 14, 45, 53}, {6, 21, 8, 24, 31}, {9, 23, 0, 5, 9}, {12, 21, 20, 49, 59}},
    {2027, {3, 20, 20, 24, 32}, {6, 21, 14, 10, 50}, {9, 23, 6, 1, 33}, {12, 22, 2, 41, 53}},
    {2028, {3, 20, 2, 16, 58}, {6, 20, 20, 2, 0}, {9, 22, 11, 45, 17}, {12, 21, 8, 19, 24}},
    {2029, {3, 20, 8, 1, 52}, {6, 21, 1, 48, 17}, {9, 22, 17, 38, 18}, {12, 21, 14, 13, 49}},
    {2030, {3, 20, 13, 51, 47}, {6, 21, 7, 31, 18}, {9, 22, 23, 26, 50}, {12, 21, 20, 9, 18}},
};

double InstantOf(int year, const SeasonTime& t)
{
    return UtInstant(year, t.month, t.day, t.hour, t.minute, t.second);
}

TEST(Seasons, EquinoxesAndSolsticesOf2000To2030AgreeWithThePublishedTable)
{
    for (const SeasonYear& y : PublishedSeasons) {
        EXPECT_NEAR(SeasonStart(y.year, MarchEquinox), InstantOf(y.year, y.march), 2 * Minute) << y.year;
        EXPECT_NEAR(SeasonStart(y.year, JuneSolstice), InstantOf(y.year, y.june), 2 * Minute) << y.year;
        EXPECT_NEAR(SeasonStart(y.year, SeptemberEquinox), InstantOf(y.year, y.september), 2 * Minute) << y.year;
        EXPECT_NEAR(SeasonStart(y.year, DecemberSolstice), InstantOf(y.year, y.december), 2 * Minute) << y.year;
    }
}

// Every equinox and solstice 1900-2100 in UT, computed with PyEphem
// (tools/gen_phase_season_reference.py). Taken as UT without the dynamical-time correction
// the Sun's instants were up to four minutes late by 2100.
TEST(Seasons, EquinoxesAndSolsticesOf1900To2100WithinAMinuteOfTheReference)
{
    const auto rows = test::referenceRows("seasons_1900_2100.txt");
    ASSERT_EQ(rows.size(), 804u);
    double worst = 0;
    std::size_t worstRow = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        const double expected = UtInstant(int(r[1]), int(r[2]), int(r[3]), int(r[4]), int(r[5]), int(r[6]));
        const double error = std::fabs(SeasonStart(int(r[1]), int(r[0])) - expected);
        if (error > worst) {
            worst = error;
            worstRow = i;
        }
    }
    EXPECT_LT(worst, Minute) << "season " << rows[worstRow][0] << " of " << rows[worstRow][1];
}

// 20 March 2015 22:45:08 UT by the table above; the dynamical instant is 22:46:17.
TEST(Seasons, MarchEquinoxOf2015)
{
    EXPECT_NEAR(SeasonStart(2015, MarchEquinox), UtInstant(2015, 3, 20, 22, 45, 8), Minute / 2);
    int day, month, hour, minute, second;
    double yearDay;
    SeasonStartLocal(2015, MarchEquinox, 0, day, month, hour, minute, second, yearDay);
    EXPECT_EQ(day, 20);
    EXPECT_EQ(month, 3);
    EXPECT_EQ(hour, 22);
    EXPECT_EQ(minute, 45);
    EXPECT_NEAR(yearDay, 79.948, 0.0005);
    // Nine and a half hours east moves it to the next local day.
    SeasonStartLocal(2015, MarchEquinox, 9.5, day, month, hour, minute, second, yearDay);
    EXPECT_EQ(day, 21);
    EXPECT_EQ(hour, 8);
    EXPECT_EQ(minute, 15);
    EXPECT_NEAR(yearDay, 80.344, 0.0005);
}

TEST(Seasons, IndexOutsideTheFourSeasonsGivesZero)
{
    EXPECT_EQ(SeasonStart(2015, 4), 0.0);
    EXPECT_EQ(SeasonStart(2015, -1), 0.0);
}

TEST(Seasons, SolarTermsReachTheirLongitude)
{
    CelestialPosition sun;
    for (int k = 0; k < 24; ++k) {
        const double instant = DynamicalSolarLongitudeInstant(2015, k);
        int year, month, day;
        DecodeCalendarDate(instant, year, month, day);
        EXPECT_EQ(year, 2015) << k;
        SunPosition(instant, sun);
        const double difference = std::remainder(static_cast<double>(sun.Longitude) - 15.0 * k, 360.0);
        EXPECT_NEAR(difference, 0.0, 1e-8) << k;
    }
}

TEST(Seasons, NextSeasonStartAfterALocalMoment)
{
    int season, day, month, year, hour, minute, second;
    NextSeasonStart(31, 12, 2015, 23, 59, 59, 0, season, day, month, year, hour, minute, second);
    EXPECT_EQ(season, MarchEquinox);
    EXPECT_EQ(year, 2016);
    EXPECT_EQ(month, 3);
    EXPECT_EQ(day, 20);
    EXPECT_NEAR(hour * 60 + minute, 4 * 60 + 30, 2); // 04:30 UT by the table above

    // A minute before and a minute after the March equinox of 2015 (22:46 UT).
    NextSeasonStart(20, 3, 2015, 22, 44, 0, 0, season, day, month, year, hour, minute, second);
    EXPECT_EQ(season, MarchEquinox);
    EXPECT_EQ(year, 2015);
    NextSeasonStart(20, 3, 2015, 22, 48, 0, 0, season, day, month, year, hour, minute, second);
    EXPECT_EQ(season, JuneSolstice);
    EXPECT_EQ(year, 2015);
    EXPECT_EQ(month, 6);
    EXPECT_EQ(day, 21);

    NextSeasonStart(1, 10, 2015, 0, 0, 0, 0, season, day, month, year, hour, minute, second);
    EXPECT_EQ(season, DecemberSolstice);
    EXPECT_EQ(month, 12);
    EXPECT_EQ(day, 22);
}

} // namespace
} // namespace qv

namespace qv {
namespace {

// Every instant is where the Sun's apparent longitude is the term's, and
// asking again, in another order and past the years kept, gives each year's
// own instant back.
TEST(SolarLongitudeInstants, EachYearsTermsAreItsOwnInAnyOrder)
{
    const int years[] = {1753, 1900, 2015, 2016, 2017, 2033, 2100, 2150, 1999, 2000, 2001, 2002};
    std::map<std::pair<int, int>, double> first;
    for (int year : years)
        for (int k = 0; k < 24; k += 5) {
            const double instant = DynamicalSolarLongitudeInstant(year, k);
            first[{year, k}] = instant;
            CelestialPosition sun;
            SunPosition(instant, sun);
            long double off = std::fmod(sun.Longitude - 15.0L * k + 540.0L, 360.0L) - 180.0L;
            EXPECT_LT(std::fabs(double(off)), 1e-9) << year << " term " << k;
        }
    for (auto it = std::rbegin(years); it != std::rend(years); ++it)
        for (int k = 20; k >= 0; k -= 5)
            EXPECT_EQ(DynamicalSolarLongitudeInstant(*it, k), (first[{*it, k}])) << *it << " term " << k;
    // A year on, the same term comes a tropical year later.
    EXPECT_NEAR((first[{2016, 5}] - first[{2015, 5}]), 365.2422, 0.02);
    EXPECT_NEAR((first[{2001, 10}] - first[{2000, 10}]), 365.2422, 0.02);
}

// The abridged series stays within a third of a second of arc of the full
// one over the program's years, and the search that starts from it still
// ends where the full series gives the term's longitude, for every term.
TEST(SolarLongitudeInstants, TheAbridgedSearchEndsOnTheFullSeriesRoot)
{
    long double worstAbridged = 0, worstRoot = 0;
    for (int year = 1753; year <= 2150; year += 7)
        for (int k = 0; k < 24; ++k) {
            const double instant = DynamicalSolarLongitudeInstant(year, k);
            CelestialPosition full, abridged;
            SunPosition(instant, full);
            SunPositionAbridged(instant, abridged);
            const long double root = std::fmod(full.Longitude - 15.0L * k + 540.0L, 360.0L) - 180.0L;
            const long double gap = std::fmod(full.Longitude - abridged.Longitude + 540.0L, 360.0L) - 180.0L;
            worstRoot = std::max(worstRoot, std::fabs(root));
            worstAbridged = std::max(worstAbridged, std::fabs(gap));
        }
    EXPECT_LT(double(worstAbridged) * 3600, 0.3);
    EXPECT_GT(double(worstAbridged) * 3600, 0.01);  // the series is the abridged one
    EXPECT_LT(double(worstRoot), 1e-9);
}

// The abridged series' instant of every major term (the seasons among them)
// of the program's years lies well inside the bound the season minutes and
// the Chinese calendar's term days rely on.
TEST(SolarLongitudeInstants, TheAbridgedInstantIsWithinItsBoundOfTheFullOne)
{
    double worst = 0;
    for (int year = 1753; year <= 2150; ++year)
        for (int k = 0; k < 24; k += 2)
            worst = std::max(worst, std::fabs(AbridgedSolarLongitudeInstant(year, k) - SolarLongitudeInstant(year, k)));
    const double seconds = worst * 86400;
    EXPECT_LT(seconds, 0.8 * AbridgedInstantBound);
    EXPECT_GT(seconds, 0.5);  // the instant is the abridged series' own
}

// The same for the short series' instant, which settles the term's day
// wherever it lies farther than its bound from a midnight.
TEST(SolarLongitudeInstants, TheRoughInstantIsWithinItsBoundOfTheFullOne)
{
    double worst = 0;
    int settled = 0, terms = 0;
    for (int year = 1753; year <= 2150; ++year)
        for (int k = 0; k < 24; k += 2) {
            const double rough = RoughSolarLongitudeInstant(year, k);
            worst = std::max(worst, std::fabs(rough - SolarLongitudeInstant(year, k)));
            ++terms;
            settled += SettledByRoughInstant(year, rough, 86400) ? 1 : 0;
        }
    const double seconds = worst * 86400;
    EXPECT_LT(seconds, 0.8 * RoughInstantBound);
    EXPECT_GT(seconds, 60);  // the instant is the short series' own
    EXPECT_GT(settled, terms * 9 / 10);
    EXPECT_FALSE(SettledByRoughInstant(1752, RoughSolarLongitudeInstant(1752, 0), 86400));
    // Asked again, and for a term of another year in between, the same.
    const double first = RoughSolarLongitudeInstant(2016, 6);
    EXPECT_NE(RoughSolarLongitudeInstant(2017, 6), first);
    EXPECT_EQ(RoughSolarLongitudeInstant(2016, 6), first);
}

// The same for the fine instant, the abridged one refined by a step of the
// fine series: within its much smaller bound, yet not the full series' own.
TEST(SolarLongitudeInstants, TheFineInstantIsWithinItsBoundOfTheFullOne)
{
    double worst = 0, worstAbridged = 0;
    for (int year = 1753; year <= 2150; ++year)
        for (int k = 0; k < 24; k += 2) {
            const double full = SolarLongitudeInstant(year, k);
            worst = std::max(worst, std::fabs(FineSolarLongitudeInstant(year, k) - full));
            worstAbridged = std::max(worstAbridged, std::fabs(AbridgedSolarLongitudeInstant(year, k) - full));
        }
    const double seconds = worst * 86400;
    EXPECT_LT(seconds, 0.8 * FineInstantBound);
    EXPECT_GT(seconds, 0.1);  // the instant is the fine series' own
    EXPECT_LT(seconds, worstAbridged * 86400 / 4);
    // Asked again, and for a term of another year in between, the same.
    const double first = FineSolarLongitudeInstant(2016, 6);
    EXPECT_NE(FineSolarLongitudeInstant(2017, 6), first);
    EXPECT_EQ(FineSolarLongitudeInstant(2016, 6), first);
}

// The season starts to the minute are the full series' ones in every year
// and in zones of whole, half and quarter hours: where the abridged instant
// lies near the turn of a minute the full series decides.
TEST(Seasons, TheLocalStartToTheMinuteIsTheFullSeriesOne)
{
    int mismatches = 0, settledByFine = 0, settledByFull = 0, seasons = 0;
    for (int year = 1753; year <= 2150; ++year)
        for (int index = 0; index < 4; ++index)
            for (double zone : {0.0, 5.75, -3.5, 8.0}) {
                ++seasons;
                int day = 0, month = 0, hour = 0, minute = 0, second = 0;
                double yearDay = 0;
                SeasonStartLocal(year, index, zone, day, month, hour, minute, second, yearDay);
                int d = 0, m = 0, h = 0, mi = 0;
                SeasonStartLocalMinute(year, index, zone, d, m, h, mi);
                if (d != day || m != month || h != hour || mi != minute)
                    ++mismatches;
                constexpr int seasonTerms[4] = {18, 0, 6, 12};
                const double abridged = AbridgedSolarLongitudeInstant(year, seasonTerms[index]) + zone / 24;
                const double fine = FineSolarLongitudeInstant(year, seasonTerms[index]) + zone / 24;
                if (!SettledByAbridgedInstant(year, abridged, 60)) {
                    if (SettledByFineInstant(year, fine, 60))
                        ++settledByFine;
                    else
                        ++settledByFull;
                }
            }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(settledByFine, 0);
    EXPECT_GT(settledByFull, 0);
    // The full series decides about one minute in twenty.
    EXPECT_LT(settledByFull, seasons / 10);
}

} // namespace
} // namespace qv
