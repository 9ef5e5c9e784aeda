// A home clock moment in universal time: the zone, and the summer hour by the rule of the
// moment's own year, for Sydney (summer across the new year), London and New York.
#include <gtest/gtest.h>

#include "core/date_time.h"
#include "core/dst_rules.h"
#include "core/home_clock.h"
#include "support/sample_homes.h"

using namespace qv;

namespace {

struct ClockCase {
    const char* What;
    HomeState Home;
    LocalMoment Local;
    LocalMoment Universal;  // the published offsets: AEDT +11, AEST +10, BST +1, EST -5, EDT -4
    bool Summer;
};

double valueOf(const LocalMoment& m)
{
    return EncodeDate(m.Year, m.Month, m.Day) + EncodeTime(m.Hour, m.Minute, m.Second, 0);
}

} // namespace

TEST(HomeClock, AMomentOfTheHomesClockInUniversalTime)
{
    const ClockCase cases[] = {
        {"Sydney in its summer", test::SydneyHome(), {2026, 12, 15, 12, 0, 0}, {2026, 12, 15, 1, 0, 0}, true},
        {"Sydney early in the year", test::SydneyHome(), {2027, 1, 10, 6, 30, 0}, {2027, 1, 9, 19, 30, 0}, true},
        {"Sydney in its winter", test::SydneyHome(), {2026, 7, 15, 12, 0, 0}, {2026, 7, 15, 2, 0, 0}, false},
        {"London in summer", test::LondonHome(), {2026, 7, 10, 21, 0, 0}, {2026, 7, 10, 20, 0, 0}, true},
        {"London in winter", test::LondonHome(), {2026, 12, 15, 12, 0, 0}, {2026, 12, 15, 12, 0, 0}, false},
        {"New York in winter", test::NewYorkHome(), {2026, 12, 15, 20, 0, 0}, {2026, 12, 16, 1, 0, 0}, false},
        {"New York in summer", test::NewYorkHome(), {2026, 7, 10, 8, 0, 0}, {2026, 7, 10, 12, 0, 0}, true},
    };
    for (const ClockCase& c : cases) {
        // The window Home holds is that of the selected year, which may be any other.
        for (int selectedYear : {c.Local.Year, 2015, 2031}) {
            HomeState home = c.Home;
            SetHomeDstDays(home, selectedYear);
            EXPECT_EQ(HomeSummerHourAt(home, c.Local), c.Summer) << c.What << ", selected year " << selectedYear;
            EXPECT_NEAR(HomeClockToUniversal(home, c.Local, valueOf(c.Local)), valueOf(c.Universal), 1e-9)
                << c.What << ", selected year " << selectedYear;
            EXPECT_EQ(HomeAtMoment(home, c.Local).HomeDstActive, c.Summer) << c.What;
        }
    }
}

TEST(HomeClock, NoSummerHourWithoutSummerTimeAndAlwaysWithItAllYear)
{
    HomeState home = test::SydneyHome();
    const LocalMoment summer{2026, 12, 15, 12, 0, 0}, winter{2026, 7, 15, 12, 0, 0};
    home.HomeDaylightType = 2;  // none
    EXPECT_FALSE(HomeSummerHourAt(home, summer));
    EXPECT_NEAR(HomeClockToUniversal(home, summer, valueOf(summer)), valueOf(summer) - 10 / 24.0, 1e-9);
    home.HomeDaylightType = 1;  // all year
    EXPECT_TRUE(HomeSummerHourAt(home, winter));
    EXPECT_NEAR(HomeClockToUniversal(home, winter, valueOf(winter)), valueOf(winter) - 11 / 24.0, 1e-9);
}
