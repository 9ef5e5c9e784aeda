// The table of calculated-event dates by rule code.
#include <chrono>
#include <type_traits>
#include <utility>

#include <gtest/gtest.h>

#include "core/astro_library.h"
#include "core/calendar.h"
#include "core/rule_codes.h"
#include "fake_astro_library.h"
#include "new_moon_list.h"

using namespace qv;
namespace chr = std::chrono;

namespace {

// Builds a year's table from the test list of new moons, with a home that sets only the UTC
// offset; the default of 0 puts every season time in the zone of Greenwich.
RuleCodeYear evaluate(int year, double zoneHours = 0)
{
    const FestivalNewMoons moons = test::newMoonsOfYear(year);
    HomeState home;
    home.HomeUtcOffset = zoneHours;
    RuleCodeYear result;
    RuleCodeDatesFromNewMoons(year, home, &moons, result);
    return result;
}

// A date taken from a table that is about to end is a copy, so it can be held in a reference
// (evaluate(year)[code]); from a table that lives on it is the table's own entry.
static_assert(std::is_same_v<decltype(evaluate(2015)[40]), RuleCodeDate>);
// So a loop over a named const table can bind const RuleCodeDate& to an entry without copying it.
static_assert(std::is_same_v<decltype(std::declval<const RuleCodeYear&>()[40]), const RuleCodeDate&>);

} // namespace

TEST(RuleCodeDates, DatesOf2015)
{
    const RuleCodeYear year = evaluate(2015);
    EXPECT_EQ(year.Year, 2015);
    struct Case {
        int code, day, month, weekday;
    };
    // Weekday runs from 0 for Monday to 6 for Sunday, as the check against std::chrono further
    // down requires: code 33 on 17 February 2015 is a Tuesday, so 1. Codes 33 and 54 share a date,
    // as do 41 and 93.
    for (const Case& c : {Case{33, 17, 2, 1},  Case{34, 18, 2, 2},  Case{38, 3, 4, 4},   Case{40, 5, 4, 6},
                          Case{41, 6, 4, 0},   Case{43, 24, 5, 6},  Case{47, 20, 3, 4},  Case{48, 21, 6, 6},
                          Case{49, 23, 9, 2},  Case{50, 22, 12, 1}, Case{51, 29, 11, 6}, Case{52, 19, 2, 3},
                          Case{53, 4, 4, 5},   Case{54, 17, 2, 1},  Case{55, 18, 11, 2}, Case{56, 15, 11, 6},
                          Case{57, 22, 11, 6}, Case{63, 23, 4, 3},  Case{64, 30, 10, 4}, Case{65, 27, 4, 0},
                          Case{66, 31, 5, 6},  Case{67, 27, 11, 4}, Case{69, 16, 1, 4},  Case{70, 18, 5, 0},
                          Case{71, 13, 7, 0},  Case{72, 22, 6, 0},  Case{74, 31, 3, 1},  Case{75, 30, 11, 0},
                          Case{76, 12, 8, 2},  Case{77, 19, 2, 3},  Case{80, 5, 3, 3},   Case{89, 27, 9, 6},
                          Case{93, 6, 4, 0}}) {
        // year is a named table, so this is a reference to its own entry, not a copy.
        const RuleCodeDate& date = year[c.code];
        EXPECT_TRUE(date.InYear) << c.code;
        EXPECT_EQ(date.Day, c.day) << c.code;
        EXPECT_EQ(date.Month, c.month) << c.code;
        EXPECT_EQ(date.Weekday, c.weekday) << c.code;
    }
    // The March equinox at 22:45 in the zone of Greenwich; the year of the Goat.
    EXPECT_EQ(year.SeasonHour[0], 22);
    EXPECT_EQ(year.SeasonMinute[0], 45);
    EXPECT_EQ(year.ChineseYearBranch, 7);
}

TEST(RuleCodeDates, SeasonDatesFollowTheHomeZone)
{
    // The 2015 March equinox, 20 March 22:45 UT, is on 21 March from 1 h 15 min east on.
    EXPECT_EQ(evaluate(2015, 8)[47].Day, 21);
    // 22:45 UT plus 8 hours is 06:45 on the 21st, so the hour shown is 6.
    EXPECT_EQ(evaluate(2015, 8).SeasonHour[0], 6);
    // 22:45 UT minus 5 hours is 17:45, still on the 20th.
    EXPECT_EQ(evaluate(2015, -5)[47].Day, 20);
}

TEST(RuleCodeDates, LastSundayOfMayPassesWhitSunday)
{
    struct Case {
        int year, day, month;
    };
    // 2020: Whit Sunday is 31 May, so the date moves to 7 June; 2015: Whit Sunday is 24 May.
    for (const Case& c : {Case{2020, 7, 6}, Case{2015, 31, 5}, Case{2009, 7, 6}, Case{2016, 29, 5}}) {
        // evaluate returns a temporary, so [] hands back a copy; binding it to a const reference
        // keeps that copy alive through the loop body after the table itself is gone.
        const RuleCodeDate& date = evaluate(c.year)[66];
        EXPECT_EQ(date.Day, c.day) << c.year;
        EXPECT_EQ(date.Month, c.month) << c.year;
        // Every case must land on a Sunday (6), whether or not the date was moved into June.
        EXPECT_EQ(date.Weekday, 6) << c.year;
    }
}

TEST(RuleCodeDates, ElectionDaysOnlyInEvenYears)
{
    for (int year : {2015, 2017, 2019}) {
        const RuleCodeYear odd = evaluate(year);
        EXPECT_FALSE(odd[68].InYear) << year;
        EXPECT_FALSE(odd[73].InYear) << year;
    }
    const RuleCodeYear even = evaluate(2016);
    EXPECT_TRUE(even[68].InYear);
    // 8 November 2016 is a Tuesday, so its weekday is 1.
    EXPECT_EQ(even[68].Day, 8);
    EXPECT_EQ(even[68].Month, 11);
    EXPECT_EQ(even[68].Weekday, 1);
    // Only day and weekday are checked for code 73; 3 is a Thursday.
    EXPECT_EQ(even[73].Day, 10);
    EXPECT_EQ(even[73].Weekday, 3);
}

TEST(RuleCodeDates, CodesOutsideTheTableHaveNoDate)
{
    const RuleCodeYear year = evaluate(2015);
    // 32 and 94 lie just outside the codes the 2015 table checks (33 to 93), and 0 is far below
    // them.
    EXPECT_FALSE(year[32].InYear);
    EXPECT_FALSE(year[94].InYear);
    EXPECT_FALSE(year[0].InYear);
}

TEST(RuleCodeDates, LunarFestivalsNeedTheNewMoons)
{
    RuleCodeYear year;
    // With no new-moon list, the lunar codes 77 to 92 get no date.
    RuleCodeDatesFromNewMoons(2015, HomeState{}, nullptr, year);
    for (int code = 77; code <= 92; ++code)
        EXPECT_FALSE(year[code].InYear) << code;
    // The fixed-date spring festival and everything else still have their dates.
    EXPECT_TRUE(year[93].InYear);
    EXPECT_TRUE(year[52].InYear);
    EXPECT_TRUE(year[40].InYear);
}

TEST(RuleCodeDates, EveryCodeHasAValidDateWithItsWeekdayFrom1753To2150)
{
    // The dates are checked against std::chrono, whose calendar is the proleptic Gregorian one, so
    // JulianMode is cleared before the loop.
    JulianMode = false;
    for (int y = 1753; y <= 2150; ++y) {
        RuleCodeYear year;
        ASSERT_NO_THROW(year = evaluate(y)) << y;
        for (int code = FirstRuleCode; code <= LastRuleCode; ++code) {
            const RuleCodeDate& date = year[code];
            // Codes 68 and 73 are dated only in even years, so an odd year must leave them
            // undated.
            if ((code == 68 || code == 73) && y % 2 != 0) {
                ASSERT_FALSE(date.InYear) << y << " code " << code;
                continue;
            }
            ASSERT_TRUE(date.InYear) << y << " code " << code;
            const chr::year_month_day ymd{chr::year{y}, chr::month{unsigned(date.Month)}, chr::day{unsigned(date.Day)}};
            // ok() rejects a day the month lacks, such as 30 February.
            ASSERT_TRUE(ymd.ok()) << y << " code " << code;
            // iso_encoding counts Monday as 1 and Sunday as 7; minus 1 gives this table's 0 to 6.
            ASSERT_EQ(date.Weekday, int(chr::weekday{chr::sys_days{ymd}}.iso_encoding()) - 1)
                << y << " code " << code;
        }
    }
}

TEST(RuleCodeDates, SeasonTimesWithTheHomeDaylightSavingHour)
{
    // A summer-time window from day 80 to day 300: the June solstice of 2015 (about 16:38 UT on
    // the 21st) is shown an hour later; the December solstice is not.
    HomeState standard;
    HomeState summer;
    summer.HomeDaylightType = 0;
    summer.HomeDstStartDay = 80;
    summer.HomeDstEndDay = 300;
    summer.HomeDstStartHour = 1;
    summer.HomeDstEndHour = 1;
    RuleCodeYear plain, shifted;
    // No new-moon list is passed, since the season times do not depend on it.
    RuleCodeDatesFromNewMoons(2015, standard, nullptr, plain);
    RuleCodeDatesFromNewMoons(2015, summer, nullptr, shifted);
    EXPECT_EQ(shifted[48].Day, 21);
    // In 2015 the June solstice is day 172, inside the window from day 80 to day 300, so only the
    // shifted table adds the hour.
    EXPECT_EQ(plain.SeasonHour[1], 16);
    EXPECT_EQ(shifted.SeasonHour[1], 17);
    EXPECT_EQ(shifted.SeasonMinute[1], plain.SeasonMinute[1]);
    // The December solstice is day 356, after the window closes, so both tables agree on its hour.
    EXPECT_EQ(shifted.SeasonHour[3], plain.SeasonHour[3]);
}

TEST(RuleCodeDates, FestivalsFromTheAstronomyLibrary)
{
    AstroLibrary library;
    // Loads the real astronomy library from the work directory; the dates it yields must match
    // those built from the test list of new moons.
    ASSERT_EQ(library.Load(AstroLibraryPath(QV_WORK_DIR)), AstroLoadStatus::Loaded) << library.LoadError();
    RuleCodeYear year;
    const AstroCallStatus status = RuleCodeDates(2015, HomeState{}, &library, year);
    EXPECT_TRUE(status.Ok());
    const RuleCodeYear expected = evaluate(2015);
    for (int code = FirstRuleCode; code <= LastRuleCode; ++code) {
        EXPECT_EQ(year[code].InYear, expected[code].InYear) << code;
        EXPECT_EQ(year[code].Day, expected[code].Day) << code;
        EXPECT_EQ(year[code].Month, expected[code].Month) << code;
    }
    // These match the 2015 cases above: code 77 on 19 February, code 89 on 27 September.
    EXPECT_EQ(year[77].Day, 19);
    EXPECT_EQ(year[89].Day, 27);
}

TEST(RuleCodeDates, MissingLibraryEntryPointLeavesTheFestivalsUndated)
{
    test::FakeAstroLibrary library; // has no CalcNextMoonPhases
    RuleCodeYear year;
    AstroCallStatus status = RuleCodeDates(2015, HomeState{}, &library, year);
    // The call reports failure and names the entry point it could not find; the festivals that
    // need moon phases stay undated while the rest are filled in.
    ASSERT_FALSE(status.Ok());
    EXPECT_STREQ(status.MissingEntryPoint, "CalcNextMoonPhases");
    EXPECT_FALSE(year[80].InYear);
    EXPECT_TRUE(year[40].InYear);

    // With no library at all, the status is again not Ok, and the same split between dated and
    // undated codes holds.
    status = RuleCodeDates(2015, HomeState{}, nullptr, year);
    EXPECT_FALSE(status.Ok());
    EXPECT_FALSE(year[77].InYear);
    EXPECT_TRUE(year[53].InYear);
}
