// The equinox and solstice texts: zone, the home's daylight-saving hour and the weekday.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/season_texts.h"

using namespace qv;

namespace {

// The zone is not set here, because SeasonStartText takes it as an argument; both change hours are
// fixed at 1.
HomeState homeWithWindow(int mode, int startDay, int endDay, bool use24 = true)
{
    HomeState home;
    home.HomeDaylightType = mode;
    home.HomeDstStartDay = startDay;
    home.HomeDstEndDay = endDay;
    home.HomeDstStartHour = 1;
    home.HomeDstEndHour = 1;
    home.Use24HourClock = use24;
    return home;
}

// The clock shows whole minutes: an instant within seconds of the reference may fall on
// either side of a minute's turn.
constexpr int ToleranceMinutes = 1;

} // namespace

// Instants of 2015 by PyEphem 4.1.4: 20 March 22:45:08, 21 June 16:38:04, 23 September
// 08:20:27 and 22 December 04:47:49 UT.
TEST(SeasonStartText, ZoneDaylightSavingAndWeekday)
{
    struct Case {
        const char* what;
        int kind;
        double zone;
        int mode, startDay, endDay;
        bool use24;
        int day, month, clockMinutes; // the expected local clock time, minutes after midnight
        const char* prefix;
        int weekday;
    };
    // Kind 1 is spring, 2 summer, 3 autumn and 0 winter. The summer case moves 16:38 to 17:38
    // because day 172 falls in the window from day 88 to day 298, while 20 March is day 79 and is
    // left alone. Sydney: 04:47:49 UT plus 10 hours gives 14:48. The last case: 04:47 minus 5
    // hours is 23:47 on the 21st, and the window whose start day is after its end day still covers
    // that date, so the added hour carries it to 00:47 on the 22nd.
    const Case cases[] = {
        {"spring, outside the window", 1, 0, 0, 88, 298, true, 20, 3, 22 * 60 + 45, "Spring Equinox: 20 March 2015 at ", 4},
        {"summer, inside the window", 2, 0, 0, 88, 298, true, 21, 6, 17 * 60 + 38, "Summer Solstice: 21 June 2015 at ", 6},
        {"summer, mode always: not applied here", 2, 0, 1, 88, 298, true, 21, 6, 16 * 60 + 38,
         "Summer Solstice: 21 June 2015 at ", 6},
        {"autumn, 12-hour clock", 3, 0, 0, 88, 298, false, 23, 9, 9 * 60 + 20, "Autumn Equinox: 23 September 2015 at ", 2},
        {"winter in Sydney", 0, 10, 0, 0, 0, true, 22, 12, 14 * 60 + 48, "Winter Solstice: 22 December 2015 at ", 1},
        {"winter, the hour carries past midnight", 0, -5, 0, 280, 95, true, 22, 12, 0 * 60 + 48,
         "Winter Solstice: 22 December 2015 at ", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HomeState home = homeWithWindow(c.mode, c.startDay, c.endDay, c.use24);
        int day = 0, month = 0, hour = 0, minute = 0, weekday = -1;
        std::string text;
        // The zone comes between day and month in the argument list.
        SeasonStartText(home, EnglishLocaleNames(), c.kind, 2015, day, c.zone, month, hour, minute, text, weekday);
        EXPECT_EQ(day, c.day);
        EXPECT_EQ(month, c.month);
        EXPECT_LE(std::abs(hour * 60 + minute - c.clockMinutes), ToleranceMinutes);
        std::string time;
        TimeText(EnglishLocaleNames(), hour, minute, c.use24, time);
        // The expected text is built by TimeText from the hour and minute returned, so the check
        // holds wherever the instant falls within the tolerance.
        EXPECT_EQ(text, c.prefix + time);
        // 22 December 2015 is a Tuesday and gives 1; 20 March, a Friday, gives 4.
        EXPECT_EQ(weekday, c.weekday);
    }
}

TEST(SeasonStartText, AutumnEquinoxAlwaysThroughTheModeAndAnUnknownKind)
{
    int day = 0, month = 0, hour = 0, minute = 0;
    std::string text;
    // Mode 1 adds the hour even with an empty window, so 08:20 UT is shown as 09:20.
    AutumnEquinoxText(homeWithWindow(1, 0, 0), EnglishLocaleNames(), 2015, day, month, 0, hour, minute, text);
    EXPECT_EQ(day, 23);
    EXPECT_EQ(month, 9);
    EXPECT_LE(std::abs(hour * 60 + minute - (9 * 60 + 20)), ToleranceMinutes); // mode 1: always the hour
    // rfind with position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(text.rfind("Autumn Equinox: 23 September 2015 at 09:", 0), 0u) << text;

    // Mode 2 adds no hour even though 23 September lies inside the window, so the time stays at
    // 08.
    AutumnEquinoxText(homeWithWindow(2, 88, 298), EnglishLocaleNames(), 2015, day, month, 0, hour, minute, text);
    EXPECT_EQ(text.rfind("Autumn Equinox: 23 September 2015 at 08:", 0), 0u) << text; // mode 2: never

    // Sentinel values: kind 4 is not a season, and both outputs must come back untouched.
    int weekday = 9;
    text = "kept";
    SeasonStartText(homeWithWindow(0, 88, 298), EnglishLocaleNames(), 4, 2015, day, 0, month, hour, minute, text,
                    weekday);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(weekday, 9);
}
