#include "core/vsop.h"

#include "core/zq_math.h"

#include <cmath>
#include <gtest/gtest.h>

namespace qv {
namespace {

int CountTerms(const TVSOP& theory, TVSOP::TermOperation operation, int series)
{
    VSOPTerm term;
    int count = 0;
    for (;; ++count) {
        (theory.*operation)(count, series, term);
        if (term.A == 0 && term.B == 0 && term.C == 0)
            return count;
    }
}

TEST(Vsop, EarthSeriesHaveThePublishedTermCounts)
{
    TVSOPEarth earth;
    const int longitude[] = {559, 341, 142, 22, 11, 5, 0};
    const int latitude[] = {184, 99, 49, 11, 5, 0, 0};
    const int radius[] = {526, 292, 139, 27, 10, 3, 0};
    for (int n = 0; n < 7; ++n) {
        EXPECT_EQ(CountTerms(earth, &TVSOP::LongitudeTerm, n), longitude[n]) << "L" << n;
        EXPECT_EQ(CountTerms(earth, &TVSOP::LatitudeTerm, n), latitude[n]) << "B" << n;
        EXPECT_EQ(CountTerms(earth, &TVSOP::RadiusTerm, n), radius[n]) << "R" << n;
    }
}

TEST(Vsop, EarthLongitudeBeginsWithThePublishedTerms)
{
    TVSOPEarth earth;
    VSOPTerm term;
    earth.LongitudeTerm(0, 0, term);
    EXPECT_EQ(term.A, 175347045.673L);
    EXPECT_EQ(term.B, 0.0L);
    EXPECT_EQ(term.C, 0.0L);
    earth.LongitudeTerm(1, 0, term);
    EXPECT_EQ(term.A, 3341656.456L);
    EXPECT_EQ(term.B, 4.66925680417L);
    EXPECT_EQ(term.C, 6283.0758499914L);
    earth.RadiusTerm(-1, 0, term);
    EXPECT_EQ(term.A, 0.0L);
}

// Check values published with VSOP87 (file vsop87.chk, VSOP87D Earth), by Julian date (TDB).
TEST(Vsop, EarthMatchesThePublishedCheckValues)
{
    struct Check { double jd; long double l, b, r; };
    const Check checks[] = {
        {2451545.0, 1.7519238681L, -0.0000039656L, 0.9833276819L},
        {2415020.0, 1.7391225563L, -0.0000005679L, 0.9832689778L},
        {2378495.0, 1.7262638916L, 0.0000002083L, 0.9832274321L},
        {2305445.0, 1.7006065938L, -0.0000016359L, 0.9831254376L},
        {2122820.0, 1.6367193623L, -0.0000031292L, 0.9830331815L},
    };
    TVSOPEarth earth;
    for (const Check& c : checks) {
        earth.SetDate(c.jd - 2415018.5);
        const long double l = std::remainder(earth.Longitude(), 2 * 3.14159265358979323846L);
        const long double expectedL = std::remainder(c.l, 2 * 3.14159265358979323846L);
        EXPECT_NEAR(static_cast<double>(l), static_cast<double>(expectedL), 2e-10) << c.jd;
        EXPECT_NEAR(static_cast<double>(earth.Latitude()), static_cast<double>(c.b), 2e-10) << c.jd;
        EXPECT_NEAR(static_cast<double>(earth.Radius()), static_cast<double>(c.r), 2e-10) << c.jd;
    }
}

TEST(Vsop, EarthHeliocentricAppliesTheFk5CorrectionInDegrees)
{
    // 1992 October 13.0, the date of Meeus' example 25.b; with the complete series the
    // radius vector is 0.99760853 AU.
    const double date = 2448908.5 - 2415018.5;
    long double l = 0, b = 0, r = 0;
    EarthHeliocentric(date, l, b, r);
    TVSOPEarth earth;
    earth.SetDate(date);
    const long double degrees = 180 / 3.14159265358979323846L;
    long double rawL = std::fmod(earth.Longitude() * degrees, 360.0L);
    if (rawL < 0)
        rawL += 360;
    EXPECT_NEAR(static_cast<double>(rawL), 19.907372, 0.0002); // abbreviated series: within 1"
    // The latitude is tiny, so the longitude moves by the constant -0.09033 arc second and
    // the latitude by at most 0.03916 x sqrt(2) arc second.
    EXPECT_NEAR(static_cast<double>(l - rawL), -0.09033 / 3600, 1e-9);
    const long double rawB = earth.Latitude() * degrees;
    EXPECT_NE(b, rawB);
    EXPECT_LE(std::fabs(static_cast<double>(b - rawB)), 0.03916 * 1.4143 / 3600);
    EXPECT_NEAR(static_cast<double>(r), 0.99760853, 2e-8);
    EXPECT_EQ(r, earth.Radius());
}

TEST(Vsop, EarthHeliocentricSumsTheSeriesToTheLastBit)
{
    // Dates across the calendar's range: 1753, 1900, 2000, 2026 and 2150.
    for (const double date : {-53690.0, 0.5, 36524.25, 46022.75, 91675.0}) {
        long double l = 0, b = 0, r = 0;
        EarthHeliocentric(date, l, b, r);
        TVSOPEarth earth;
        earth.SetDate(date);
        long double seriesL = earth.Longitude();
        long double seriesB = earth.Latitude();
        earth.FK5Correction(seriesL, seriesB);
        EXPECT_EQ(l, NormalizeDeg360(RadToDeg(seriesL))) << date;
        EXPECT_EQ(b, RadToDeg(seriesB)) << date;
        EXPECT_EQ(r, earth.Radius()) << date;
    }
}

} // namespace
} // namespace qv
