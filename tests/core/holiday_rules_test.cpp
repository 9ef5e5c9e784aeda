// Advent and the weekday rules of civil holidays, against their definitions counted with
// the standard library's calendar.
#include <chrono>

#include <gtest/gtest.h>

#include "core/calendar.h"
#include "core/holiday_rules.h"
#include "support/date_values.h"

using namespace qv;
namespace chr = std::chrono;

namespace {

using qv::test::mondayFirst;

chr::sys_days nth(int year, unsigned month, chr::weekday weekday, unsigned n)
{
    return chr::sys_days{chr::year{year} / month / weekday[n]};
}

chr::sys_days lastOf(int year, unsigned month, chr::weekday weekday)
{
    return chr::sys_days{chr::year{year} / month / weekday[chr::last]};
}

// The first day of a weekday on or after a date.
chr::sys_days onOrAfter(chr::sys_days day, chr::weekday weekday)
{
    return day + (weekday - chr::weekday{day});
}

chr::sys_days date(int year, unsigned month, unsigned day)
{
    return chr::sys_days{chr::year{year} / month / day};
}

// The Monday nearest a date (the distance is never a tie).
chr::sys_days mondayNearest(chr::sys_days day)
{
    const chr::sys_days after = onOrAfter(day, chr::Monday);
    const chr::sys_days before = after - chr::days{7};
    return day - before < after - day ? before : after;
}

struct Result {
    int day = 0, month = 0, weekday = -1; // weekday -1: the rule gives none
};

Result rule(int code, int year)
{
    const int jan1 = WeekdayOfFirstJan(year);
    Result r;
    switch (code) {
    case 0: AdventSunday(jan1, year, r.weekday, r.day, r.month); break;
    case 1: AdventSundayMinus11(jan1, year, r.weekday, r.day, r.month); break;
    case 2: AdventSundayMinus14(jan1, year, r.weekday, r.day, r.month); break;
    case 3: AdventSundayMinus7(jan1, year, r.weekday, r.day, r.month); break;
    case 4: FirstThursdayFrom19April(jan1, year, r.day); r.month = 4; break;
    case 5: FirstFridayFrom30October(jan1, year, r.day, r.month); break;
    case 6: April27ExceptSunday(jan1, year, r.day, r.weekday); r.month = 4; break;
    case 7: LastSundayOfMay(jan1, year, r.day); r.month = 5; break;
    case 8: DayAfterThanksgiving(jan1, year, r.day); r.month = 11; break;
    case 9: MondayAfterThanksgiving(jan1, year, r.day, r.month); break;
    case 10: ElectionDayUS(jan1, year, r.day); r.month = 11; break;
    case 11: ThursdayAfterElectionDay(jan1, year, r.day); r.month = 11; break;
    case 12: ThreeDaysBeforeMLKDay(jan1, year, r.day); r.month = 1; break;
    case 13: MondayBefore25May(jan1, year, r.day); r.month = 5; break;
    case 14: MondayClosestTo24June(jan1, year, r.day); r.month = 6; break;
    case 15: MondayClosestTo12July(jan1, year, r.day); r.month = 7; break;
    case 16: March31ExceptSunday(jan1, year, r.day, r.month, r.weekday); break;
    case 17: SecondOrThirdWednesdayOfAugust(jan1, year, r.day); r.month = 8; break;
    }
    return r;
}

// What each rule means, in words turned into date arithmetic.
chr::sys_days expected(int code, int year)
{
    using namespace chr;
    const sys_days christmas = date(year, 12, 25);
    const sys_days advent = onOrAfter(christmas - days{28}, Sunday);
    const sys_days thanksgiving = nth(year, 11, Thursday, 4);
    const sys_days election = nth(year, 11, Monday, 1) + days{1};
    switch (code) {
    case 0: return advent;
    case 1: return advent - days{11};
    case 2: return advent - days{14};
    case 3: return advent - days{7};
    case 4: return onOrAfter(date(year, 4, 19), Thursday);
    case 5: return onOrAfter(date(year, 10, 30), Friday);
    case 6: return weekday{date(year, 4, 27)} == Sunday ? date(year, 4, 26) : date(year, 4, 27);
    case 7: return lastOf(year, 5, Sunday);
    case 8: return thanksgiving + days{1};
    case 9: return thanksgiving + days{4};
    case 10: return election;
    case 11: return election + days{2};
    case 12: return nth(year, 1, Monday, 3) - days{3};
    case 13: return onOrAfter(date(year, 5, 18), Monday);
    case 14: return mondayNearest(date(year, 6, 24));
    case 15: return mondayNearest(date(year, 7, 12));
    case 16: return weekday{date(year, 3, 31)} == Sunday ? date(year, 4, 1) : date(year, 3, 31);
    case 17: {
        const sys_days first = nth(year, 8, Wednesday, 1);
        const bool fiveWednesdays = year_month_day{first + days{28}}.month() == month{8};
        return first + days{fiveWednesdays ? 14 : 7};
    }
    }
    return {};
}

constexpr int kRuleCount = 18;

} // namespace

TEST(HolidayRules, DatesOf2015)
{
    struct Case {
        int rule, day, month;
    };
    for (const Case& c : {Case{0, 29, 11}, Case{1, 18, 11}, Case{4, 23, 4}, Case{5, 30, 10}, Case{7, 31, 5},
                          Case{8, 27, 11}, Case{10, 3, 11}, Case{12, 16, 1}, Case{13, 18, 5}, Case{14, 22, 6},
                          Case{15, 13, 7}, Case{17, 12, 8}}) {
        const Result r = rule(c.rule, 2015);
        EXPECT_EQ(r.day, c.day) << "rule " << c.rule;
        EXPECT_EQ(r.month, c.month) << "rule " << c.rule;
    }
}

TEST(HolidayRules, SundayExceptionsAndMonthChanges)
{
    struct Case {
        int rule, year, day, month, weekday;
    };
    for (const Case& c : {Case{6, 2014, 26, 4, 5},  // 27 April 2014 a Sunday
                          Case{6, 2015, 27, 4, 0},  // a Monday: stays
                          Case{16, 2013, 1, 4, 0},  // 31 March 2013 a Sunday
                          Case{16, 2015, 31, 3, 1}, // a Tuesday: stays
                          Case{9, 2012, 26, 11, -1}, Case{9, 2013, 2, 12, -1}, // Thanksgiving 22 / 28 November
                          Case{5, 2015, 30, 10, -1}, Case{5, 2016, 4, 11, -1}}) {
        const Result r = rule(c.rule, c.year);
        EXPECT_EQ(r.day, c.day) << c.rule << " " << c.year;
        EXPECT_EQ(r.month, c.month) << c.rule << " " << c.year;
        if (c.weekday >= 0) {
            EXPECT_EQ(r.weekday, c.weekday) << c.rule << " " << c.year;
        }
    }
}

TEST(HolidayRules, EveryRuleMeetsItsDefinitionFrom1753To2150)
{
    JulianMode = false;
    for (int year = 1753; year <= 2150; ++year)
        for (int code = 0; code < kRuleCount; ++code) {
            const Result r = rule(code, year);
            const chr::year_month_day want{expected(code, year)};
            ASSERT_EQ(r.day, int(unsigned(want.day()))) << "rule " << code << " year " << year;
            ASSERT_EQ(r.month, int(unsigned(want.month()))) << "rule " << code << " year " << year;
            if (r.weekday >= 0) {
                ASSERT_EQ(r.weekday, mondayFirst(chr::sys_days{want})) << "rule " << code << " year " << year;
            }
        }
}
