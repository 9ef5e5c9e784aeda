// Easter Sunday and the feasts counted from it.
#include <chrono>

#include <gtest/gtest.h>

#include "core/calendar.h"
#include "core/easter.h"
#include "support/date_values.h"

using namespace qv;
namespace chr = std::chrono;

namespace {

// The anonymous Gregorian algorithm (New York correspondent to Nature, 1876), a computus
// independent of the one under test.
chr::year_month_day anonymousGregorianEaster(int year)
{
    const int a = year % 19, b = year / 100, c = year % 100;
    const int d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return chr::year{year} / month / day;
}

using qv::test::mondayFirst;

} // namespace

TEST(EasterSunday, KnownYears)
{
    struct Case {
        int year, day, month;
    };
    for (const Case& c : {Case{2015, 5, 4}, Case{2000, 23, 4}, Case{2008, 23, 3}, Case{2011, 24, 4},
                          Case{2285, 22, 3}, Case{2038, 25, 4}}) {
        int day = 0, month = 0;
        EasterSunday(c.year, day, month);
        EXPECT_EQ(day, c.day) << c.year;
        EXPECT_EQ(month, c.month) << c.year;
    }
}

TEST(EasterSunday, AgreesWithTheAnonymousAlgorithmOverTheGregorianRange)
{
    // The program's years 1753..2150 and far beyond, through both epact corrections.
    for (int year = 1583; year <= 9999; ++year) {
        int day = 0, month = 0;
        EasterSunday(year, day, month);
        const chr::year_month_day expected = anonymousGregorianEaster(year);
        ASSERT_EQ(day, int(unsigned(expected.day()))) << year;
        ASSERT_EQ(month, int(unsigned(expected.month()))) << year;
        ASSERT_EQ(mondayFirst(chr::sys_days{expected}), 6) << year;
    }
}

TEST(EasterRelativeFeasts, EveryOffsetIsThatManyDaysFromEasterWithItsWeekday)
{
    JulianMode = false;
    for (int year = 1753; year <= 2150; ++year) {
        int day = 0, month = 0;
        EasterSunday(year, day, month);
        EasterFeastArray weekdays{}, days{}, months{};
        EasterRelativeFeasts(DayOfYearFromDate(day, month, year), year, WeekdayOfFirstJan(year), weekdays, days,
                             months);
        const chr::sys_days easter{chr::year{year} / month / day};
        for (int i = 0; i < EasterFeastCount; ++i) {
            const chr::year_month_day feast{easter + chr::days{EasterOffsets[i]}};
            ASSERT_EQ(days[i], int(unsigned(feast.day()))) << year << " index " << i;
            ASSERT_EQ(months[i], int(unsigned(feast.month()))) << year << " index " << i;
            ASSERT_EQ(weekdays[i], mondayFirst(chr::sys_days{feast})) << year << " index " << i;
        }
    }
}

TEST(EasterRelativeFeasts, FeastsOf2015)
{
    // Ash Wednesday 18 February, Good Friday 3 April, Ascension 14 May, Whit Sunday 24 May.
    EasterFeastArray weekdays{}, days{}, months{};
    EasterRelativeFeasts(DayOfYearFromDate(5, 4, 2015), 2015, WeekdayOfFirstJan(2015), weekdays, days, months);
    struct Case {
        int index, day, month, weekday;
    };
    for (const Case& c : {Case{1, 18, 2, 2}, Case{4, 3, 4, 4}, Case{5, 5, 4, 6}, Case{7, 14, 5, 3}, Case{8, 24, 5, 6},
                          Case{15, 15, 2, 6}, Case{18, 7, 4, 1}}) {
        EXPECT_EQ(days[c.index], c.day) << c.index;
        EXPECT_EQ(months[c.index], c.month) << c.index;
        EXPECT_EQ(weekdays[c.index], c.weekday) << c.index;
    }
}
