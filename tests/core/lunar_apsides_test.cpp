#include "core/lunar_apsides.h"

#include "core/delta_t.h"

#include "astro_test_support.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using test::Minute;
using test::UtInstant;

// Meeus, Astronomical Algorithms, example 50.a: the apogee of 1988 October 7 at 20:30 TD
// (JDE 2447442.3543).
TEST(LunarApsides, ApogeeOfThePublishedExample)
{
    EXPECT_NEAR(ApogeeAfter(UtInstant(1988, 10, 1)), UniversalFromDynamical(2447442.3543 - 2415018.5), 3 * Minute);
}

// The perigee of the total lunar eclipse of 28 September 2015, 01:46 UT (published
// perigee tables); the method is good to about half an hour for perigees.
TEST(LunarApsides, PerigeeOfSeptember2015)
{
    EXPECT_NEAR(PerigeeAfter(UtInstant(2015, 9, 20)), UtInstant(2015, 9, 28, 1, 46), 35 * Minute);
}

// A search stepping by 28 days with the cycle rounded from each step goes from 8 January
// 2015 straight to the perigee of 19 February; the first one is that of 21 January.
TEST(LunarApsides, PerigeeAfterEighthOfJanuary2015IsTheOneOfTheTwentyFirst)
{
    int year, month, day;
    DecodeCalendarDate(PerigeeAfter(UtInstant(2015, 1, 8)), year, month, day);
    EXPECT_EQ(year, 2015);
    EXPECT_EQ(month, 1);
    EXPECT_EQ(day, 21);
}

TEST(LunarApsides, SearchesFindEveryPerigeeAndApogeeInTurn)
{
    for (auto after : {PerigeeAfter, ApogeeAfter}) {
        double previous = after(UtInstant(2015, 1, 1));
        for (double date = UtInstant(2015, 1, 1); date < UtInstant(2018, 1, 1); date += 1) {
            const double found = after(date);
            EXPECT_GE(found, date);
            if (found != previous) {
                // Consecutive perigees (apogees) are 24.6 to 28.6 days apart.
                EXPECT_GT(found - previous, 24.0) << date;
                EXPECT_LT(found - previous, 29.0) << date;
                previous = found;
            }
        }
    }
}

TEST(LunarApsides, PerigeeAndApogeeAlternate)
{
    const double perigee = PerigeeAfter(UtInstant(2015, 1, 1));
    const double apogee = ApogeeAfter(perigee);
    EXPECT_GT(apogee - perigee, 10.0);
    EXPECT_LT(apogee - perigee, 18.0);
    EXPECT_EQ(PerigeeAfter(perigee), perigee); // at or after
}

// The mean orbit misses the Moon's pull on the Earth, which moves the true perihelion by
// up to a day and a half: 4 January 2015 06:36 UT and aphelion 6 July 2015 19:40 UT (USNO).
TEST(EarthApsides, PerihelionAndAphelionOf2015)
{
    EXPECT_NEAR(PerihelionAfter(UtInstant(2015, 1, 1)), UtInstant(2015, 1, 4, 6, 36), 1.5);
    EXPECT_NEAR(AphelionAfter(UtInstant(2015, 1, 1)), UtInstant(2015, 7, 6, 19, 40), 1.5);
    // The mean perihelion of the J2000 cycle, JDE 2451547.507, brought to UT.
    const double j2000Perihelion = UniversalFromDynamical(2451547.507 - 2415018.5);
    EXPECT_NEAR(j2000Perihelion, 2451547.507 - 2415018.5 - 63.9 / 86400, 0.2 / 86400);
    EXPECT_NEAR(PerihelionAphelionInstant(0), j2000Perihelion, 1e-9);
    EXPECT_NEAR(PerihelionAfter(UtInstant(2000, 1, 1)), j2000Perihelion, 1e-9);
}

TEST(EarthApsides, OneOfEachEveryYear)
{
    double date = UtInstant(2000, 1, 1);
    for (int i = 0; i < 30; ++i) {
        const double perihelion = PerihelionAfter(date);
        const double aphelion = AphelionAfter(perihelion);
        EXPECT_GT(aphelion - perihelion, 180.0);
        EXPECT_LT(aphelion - perihelion, 185.0);
        const double next = PerihelionAfter(aphelion);
        EXPECT_NEAR(next - perihelion, 365.26, 0.01);
        date = next;
    }
}

} // namespace
} // namespace qv
