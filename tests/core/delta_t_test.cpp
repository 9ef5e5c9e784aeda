#include "core/delta_t.h"

#include "astro_test_support.h"

#include <cmath>
#include <gtest/gtest.h>

namespace qv {
namespace {

// Delta T derived from observation (Espenak and Meeus, Five Millennium Canon, table 2, and the
// IERS values since 1980): the polynomials follow them within two seconds.
TEST(DeltaT, FollowsTheObservedValues)
{
    struct Observed {
        double year, seconds;
    };
    for (const Observed& o : {Observed{1700, 9}, Observed{1800, 13.7}, Observed{1850, 7.1}, Observed{1900, -2.7},
                              Observed{1920, 21.2}, Observed{1950, 29.1}, Observed{1980, 50.5}, Observed{2000, 63.8},
                              Observed{2010, 66.1}, Observed{2015, 67.6}})
        EXPECT_NEAR(DeltaTSeconds(o.year), o.seconds, 2.0) << o.year;
}

// The pieces meet: no jump of a second or more where one polynomial hands over to the next.
TEST(DeltaT, PiecesJoinAtTheirBoundaries)
{
    for (double year : {-500.0, 500.0, 1600.0, 1700.0, 1800.0, 1860.0, 1900.0, 1920.0, 1941.0, 1961.0, 1986.0,
                        2005.0, 2050.0, 2150.0})
        EXPECT_NEAR(DeltaTSeconds(year - 1e-6), DeltaTSeconds(year), 1.0) << year;
}

TEST(DeltaT, UniversalTimeRunsBehindDynamicalTime)
{
    // J2000.0, 1 January 2000 12:00 TD, is 11:58:56 UT.
    const double j2000 = test::UtInstant(2000, 1, 1, 12);
    EXPECT_NEAR((j2000 - UniversalFromDynamical(j2000)) * 86400, 63.9, 0.1);
    EXPECT_NEAR(DeltaTDays(2451545.0) * 86400, 63.9, 0.1);
    // The long-term parabola beyond 2150: -20 + 32 u^2 with u the centuries from 1820.
    EXPECT_NEAR(DeltaTSeconds(2220), -20 + 32 * 16.0, 1e-9);
    // Before 1900 universal time ran ahead for a while: delta T below zero.
    const double y1880 = test::UtInstant(1880, 1, 1);
    EXPECT_GT(UniversalFromDynamical(y1880), y1880);
}

} // namespace
} // namespace qv
