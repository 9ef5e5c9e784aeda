// The Sun tab's altitude curve and twilight against PyEphem (tools/gen_sun_graph_reference.py),
// and the graph's geometry.
#include "core/sun_graph.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/rise_set.h"
#include "reference_csv.h"

using namespace qv;

namespace {

double AngleDifference(double a, double b)
{
    double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180 ? 360 - d : d;
}

} // namespace

TEST(DayAltitudeSamples, SunAndMoonAgainstPyEphem)
{
    const auto rows = test::skyReferenceRows("day_altitudes.csv");
    ASSERT_GT(rows.size(), 400u);
    DaySamples sun{}, moon{};
    std::string lastDay;
    int compared = 0;
    for (const auto& r : rows) {
        ASSERT_EQ(r.size(), 11u);
        const double lat = std::stod(r[0]), lon = std::stod(r[1]), zone = std::stod(r[2]);
        const int year = std::stoi(r[3]), month = std::stoi(r[4]), day = std::stoi(r[5]);
        const std::string key = r[0] + r[1] + r[3] + r[4] + r[5];
        if (key != lastDay) {
            DayAltitudeSamples(day, month, year, lat, lon, zone, sun, moon);
            lastDay = key;
        }
        const int i = std::stoi(r[6]);
        SCOPED_TRACE(r[0] + " " + r[3] + "-" + r[4] + "-" + r[5] + " sample " + r[6]);
        const HorizonPosition& s = sun[size_t(i)];
        const HorizonPosition& m = moon[size_t(i)];
        EXPECT_NEAR(s.Altitude, std::stod(r[7]), 0.02);
        EXPECT_NEAR(m.Altitude, std::stod(r[9]), 0.03);
        // Azimuths near the zenith are ill-defined; everywhere else to a few hundredths.
        if (std::fabs(std::stod(r[7])) < 85) {
            EXPECT_LT(AngleDifference(s.Azimuth, std::stod(r[8])), 0.05);
        }
        if (std::fabs(std::stod(r[9])) < 85) {
            EXPECT_LT(AngleDifference(m.Azimuth, std::stod(r[10])), 0.1);
        }
        ++compared;
    }
    EXPECT_EQ(compared, int(rows.size()));
}

// The whole chain the Sun tab runs: rise and set and the twilight's begin and end rounded
// to the minute, then the twilight start and end.
TEST(SunGraphTwilight, StartAndEndFractionsAgainstPyEphem)
{
    const auto rows = test::skyReferenceRows("twilight_times.csv");
    ASSERT_GT(rows.size(), 100u);
    int compared = 0, missing = 0, polar = 0;
    const auto rounded = [](double hours) {
        int hour = 0, minute = 0;
        EventHourMinute(hours, hour, minute);
        return hour == NoEventHour ? -1.0 : hour + minute / 60.0;
    };
    for (const auto& r : rows) {
        ASSERT_EQ(r.size(), 9u);
        const double lat = std::stod(r[0]), lon = std::stod(r[1]), zone = std::stod(r[2]);
        const int year = std::stoi(r[3]), month = std::stoi(r[4]), day = std::stoi(r[5]);
        const int kind = std::stoi(r[6]);
        SCOPED_TRACE(r[0] + " " + r[3] + "-" + r[4] + "-" + r[5] + " kind " + r[6]);
        RiseSetDay sunDay;
        RiseSetOfDay(BodySun, day, month, year, lat, lon, zone, sunDay);
        TwilightDay twilight;
        TwilightOfDay(6.0 * (kind + 1), day, month, year, lat, lon, zone, twilight);
        SunGraphTwilight t;
        SunGraphTwilightOf(rounded(sunDay.Rise), rounded(sunDay.Set), rounded(twilight.Begin), rounded(twilight.End),
                           t);
        if (sunDay.Status == StatusNoRiseNoSet && t.HasTwilight)
            ++polar; // a polar day with twilight around noon
        if (r[7] == "-" && r[8] == "-") {
            EXPECT_FALSE(t.HasTwilight);
            ++missing;
            continue;
        }
        ASSERT_TRUE(t.HasTwilight);
        EXPECT_EQ(t.StartMissing, r[7] == "-");
        EXPECT_EQ(t.EndMissing, r[8] == "-");
        // The time shown, rounded to the minute, within a minute of the reference.
        if (r[7] != "-") {
            EXPECT_NEAR(t.StartFraction, std::stod(r[7]) / 24.0, 1.0 / 1440.0);
        }
        if (r[8] != "-") {
            EXPECT_NEAR(t.EndFraction, std::stod(r[8]) / 24.0, 1.0 / 1440.0);
        }
        ++compared;
    }
    EXPECT_GT(compared, 80);
    EXPECT_GT(missing, 3);
    EXPECT_GT(polar, 0);
}

TEST(SunGraphTwilight, SplitsCarriesAndMissingEnds)
{
    struct Case {
        double rise, set, begin, end;
        bool startMissing, endMissing;
        int startHour, startMinute, endHour, endMinute;
        double startFraction, endFraction;
        int x0, x1, x2, x3;
    };
    const Case cases[] = {
        // twilight 05:30 to 18:30 around a day from 06:00 to 18:00
        {6.0, 18.0, 5.5, 18.5, false, false, 5, 30, 18, 30, 5.5 / 24, 18.5 / 24, 110, 120, 360, 370},
        // a morning twilight that starts at 00:30 starts its band at x = 10
        {1.0, 23.0, 0.5, 23.5, false, false, 0, 30, 23, 30, 0.5 / 24, 23.5 / 24, 10, 20, 460, 470},
        // 05:59.7 rounds to 60 minutes, carried into the hour: 06:00
        {7.0, 17.0, 6 - 0.3 / 60, 18.0, false, false, 6, 0, 18, 0, 6.0 / 24, 18.0 / 24, 120, 140, 340, 360},
        // no begin that day (the Sun went below the depth the evening before): missing, 0
        {0.5, 23.75, -1, 23.9, true, false, 0, 0, 23, 54, 0.0, 23.9 / 24, 0, 10, 475, 478},
        // the polar night: twilight 09:27 to 14:09 without rise and set, no day band
        {-1, -1, 9.45, 14.15, false, false, 9, 27, 14, 9, (9 + 27 / 60.0) / 24, (14 + 9 / 60.0) / 24, 189, 236, 236,
         283},
        // a sunset after midnight (no set that day): the day band reaches the right edge
        {2.0, -1, 1.0, -1, false, true, 1, 0, 0, 0, 1.0 / 24, 1.0, 20, 40, 480, 480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rise);
        SunGraphTwilight t;
        SunGraphTwilightOf(c.rise, c.set, c.begin, c.end, t);
        ASSERT_TRUE(t.HasTwilight);
        EXPECT_EQ(t.StartMissing, c.startMissing);
        EXPECT_EQ(t.EndMissing, c.endMissing);
        if (!c.startMissing) {
            EXPECT_EQ(t.StartHour, c.startHour);
            EXPECT_EQ(t.StartMinute, c.startMinute);
        }
        if (!c.endMissing) {
            EXPECT_EQ(t.EndHour, c.endHour);
            EXPECT_EQ(t.EndMinute, c.endMinute);
        }
        EXPECT_NEAR(t.StartFraction, c.startFraction, 1e-12);
        EXPECT_NEAR(t.EndFraction, c.endFraction, 1e-12);
        EXPECT_EQ(t.TwilightStartX, c.x0);
        EXPECT_EQ(t.RiseX, c.x1);
        EXPECT_EQ(t.SetX, c.x2);
        EXPECT_EQ(t.TwilightEndX, c.x3);
    }
}

TEST(SunGraphTwilight, NoTwilightKeepsTheEarlierValues)
{
    SunGraphTwilight t;
    SunGraphTwilightOf(6, 18, 5.5, 18.5, t);
    SunGraphTwilightOf(6, 18, -1, -1, t);
    EXPECT_FALSE(t.HasTwilight);
    EXPECT_EQ(t.TwilightStartX, 110);
    EXPECT_NEAR(t.EndFraction, 18.5 / 24, 1e-12);
}

TEST(SunGraphGeometry, ColumnsRowsAndGradient)
{
    EXPECT_EQ(SunGraphX(0), 0);
    EXPECT_EQ(SunGraphX(12), 240);
    EXPECT_EQ(SunGraphX(0.125), 2);  // 2.5 columns round to the even 2
    EXPECT_EQ(SunGraphX(0.375), 8);  // 7.5 round to 8
    EXPECT_EQ(SunGraphY(0), 265);
    EXPECT_EQ(SunGraphY(62.35), 0);  // the top row
    EXPECT_LT(SunGraphY(70), 0);     // above the picture, cut
    EXPECT_EQ(SunGraphY(-10), 307);
    // rows of the night band (10, 30, 60) -> (60, 80, 120) over 350 rows
    EXPECT_EQ(GradientChannel(10, 60, 0, 350), 10);
    EXPECT_EQ(GradientChannel(10, 60, 1, 350), 11);  // ceil(50/350)
    EXPECT_EQ(GradientChannel(10, 60, 350, 350), 60);
    EXPECT_EQ(GradientChannel(170, 30, 7, 350), 170 + int(std::ceil(7 * -140 / 350.0)));
}

TEST(SunGraphGeometry, OnlyThePartAboveTheHorizonIsDrawn)
{
    // A day whose Sun rises between samples 100 and 101 and sets between 300 and 301.
    DaySamples samples{};
    for (int i = 0; i < DaySampleCount; ++i)
        samples[size_t(i)].Altitude = (i >= 100 && i <= 300) ? 10.0 : -10.0;
    struct Step {
        bool line;
        int x, y;
    };
    std::vector<Step> steps;
    TraceAltitudeCurve(
        samples, [&](int x, int y) { steps.push_back({false, x, y}); },
        [&](int x, int y) { steps.push_back({true, x, y}); });
    int lines = 0;
    int riseStart = -1, setEnd = -1;
    for (size_t k = 0; k < steps.size(); ++k) {
        if (!steps[k].line)
            continue;
        ++lines;
        EXPECT_GE(steps[k].x, 101);
        EXPECT_LE(steps[k].x, 302);
        if (riseStart < 0)
            riseStart = int(k);
        setEnd = int(k);
    }
    // sample index 100 is column 101: the rising starts on the horizon at column 100
    ASSERT_GT(riseStart, 0);
    EXPECT_FALSE(steps[size_t(riseStart) - 1].line);
    EXPECT_EQ(steps[size_t(riseStart) - 1].x, 100);
    EXPECT_EQ(steps[size_t(riseStart) - 1].y, SunGraphHorizonRow);
    EXPECT_EQ(steps[size_t(setEnd)].x, 302);
    EXPECT_EQ(steps[size_t(setEnd)].y, SunGraphHorizonRow);
    EXPECT_EQ(lines, 202);
}

TEST(SubsolarPoint, NoonAtGreenwichBeforeTheEquinox)
{
    // 2015 March 20 12:00 UT, before the equinox (22:45 UT): the Sun stands just south of the
    // equator, and east of the Greenwich meridian by the equation of time (-7.5 minutes).
    // PyEphem: declination -0.1771, right ascension less sidereal time 1.8875 degrees.
    double lat = 0, lon = 0;
    SubsolarPoint(2457102.0, lat, lon);
    EXPECT_NEAR(lat, -0.1771, 0.005);
    EXPECT_NEAR(lon, 1.8875, 0.01);
}
