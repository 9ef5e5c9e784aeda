// The calendar unit: leap years by mode, weekdays, days of the year, month
// grids with ISO week numbers, n-th weekdays, Julian day numbers.
#include <chrono>

#include <gtest/gtest.h>

#include "core/calendar.h"
#include "support/date_values.h"

using namespace qv;
namespace chr = std::chrono;

namespace {

// Sets the calendar-mode switches for one test and puts them back after it.
class ModeGuard {
public:
    ModeGuard(bool julian, bool british) : julian_(JulianMode), british_(BritishChangeover)
    {
        JulianMode = julian;
        BritishChangeover = british;
    }
    ~ModeGuard()
    {
        JulianMode = julian_;
        BritishChangeover = british_;
    }

private:
    bool julian_, british_;
};

chr::sys_days civil(int y, int m, int d)
{
    return chr::sys_days{chr::year{y} / m / d};
}

// 0 = Monday .. 6 = Sunday.
using qv::test::mondayFirst;

// ISO 8601 week of a day: the week of its Thursday, counted from the first
// Thursday of that Thursday's year.
int isoWeek(chr::sys_days day)
{
    const chr::sys_days thursday = day + chr::days{3 - mondayFirst(day)};
    const chr::year isoYear = chr::year_month_day{thursday}.year();
    return int((thursday - chr::sys_days{isoYear / 1 / 1}).count() / 7) + 1;
}

// Julian-calendar day number by the Fliegel-Van Flandern form.
long julianCalendarJdn(long y, long m, long d)
{
    return 367 * y - (7 * (y + 5001 + (m - 9) / 7)) / 4 + (275 * m) / 9 + d + 1729777;
}

// Julian day number of a Gregorian date: 1 January 1970 is day 2440588.
long gregorianJdn(int y, int m, int d)
{
    return long(civil(y, m, d).time_since_epoch().count()) + 2440588;
}

// The year-by-year count of the weekday of 1 January, as the unit defines it,
// to check the bulk count against.
int weekdayOfFirstJanByYears(int year)
{
    int anchor = 1, weekday = 5;
    if (year >= 1990) anchor = 1990, weekday = 0;
    else if (year >= 1753) anchor = 1753, weekday = 0;
    else if (!JulianMode) anchor = 1583;
    else if (!BritishChangeover && year >= 1583) anchor = 1583;
    for (int y = anchor; y < year; ++y)
        weekday = (weekday + (CalendarLeapYear(y) ? 2 : 1)) % 7;
    return weekday;
}

} // namespace

TEST(CalendarArithmetic, LeapYearRuleInAllThreeModes)
{
    struct Mode { bool julian, british; };
    const Mode modes[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const Mode& mode : modes) {
        ModeGuard guard(mode.julian, mode.british);
        for (int year = -400; year <= 3000; ++year) {
            const bool gregorian = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
            const bool julian = year % 4 == 0;
            bool expected = gregorian;
            if (mode.julian)
                expected = mode.british || year < 1583 ? julian : gregorian;
            ASSERT_EQ(CalendarLeapYear(year), expected) << year << " julian " << mode.julian << " british " << mode.british;
            ASSERT_EQ(MonthLength(2, year), expected ? 29 : 28);
            ASSERT_EQ(DaysLeftInYear(1, year), expected ? 365 : 364);
        }
    }
    struct Case { bool julian, british; int year; bool leap; };
    const Case cases[] = {
        {true, false, 1500, true}, {true, false, 1700, false}, {true, true, 1700, true},
        {false, true, 1700, false}, {false, false, 2000, true}, {false, false, 1900, false},
    };
    for (const Case& c : cases) {
        ModeGuard guard(c.julian, c.british);
        EXPECT_EQ(CalendarLeapYear(c.year), c.leap) << c.year;
    }
}

TEST(CalendarArithmetic, MonthLengths)
{
    const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(MonthLength(m, 2015), lengths[m - 1]);
        EXPECT_EQ(MonthLength(m, 2016), m == 2 ? 29 : lengths[m - 1]);
    }
}

TEST(CalendarArithmetic, WeekdayOfFirstJanuaryAgreesWithTheCalendars)
{
    {
        ModeGuard gregorian(false, false);
        for (int year = 1584; year <= 3000; ++year)
            ASSERT_EQ(WeekdayOfFirstJan(year), mondayFirst(civil(year, 1, 1))) << year;
        EXPECT_EQ(WeekdayOfFirstJan(1500), 5);
        EXPECT_EQ(WeekdayOfFirstJan(1), 5);
    }
    {
        ModeGuard julianTo1582(true, false);
        for (int year = 1; year <= 1582; ++year)
            ASSERT_EQ(WeekdayOfFirstJan(year), int(julianCalendarJdn(year, 1, 1) % 7)) << year;
        for (int year = 1583; year <= 2150; ++year)
            ASSERT_EQ(WeekdayOfFirstJan(year), mondayFirst(civil(year, 1, 1))) << year;
    }
    {
        ModeGuard julianTo1752(true, true);
        for (int year = 1; year <= 1752; ++year)
            ASSERT_EQ(WeekdayOfFirstJan(year), int(julianCalendarJdn(year, 1, 1) % 7)) << year;
    }
}

TEST(CalendarArithmetic, WeekdayOfFirstJanuaryMatchesTheYearByYearCountInEveryMode)
{
    for (bool julian : {false, true})
        for (bool british : {false, true}) {
            ModeGuard guard(julian, british);
            for (int year = -20; year <= 2300; ++year)
                ASSERT_EQ(WeekdayOfFirstJan(year), weekdayOfFirstJanByYears(year))
                    << year << " julian " << julian << " british " << british;
        }
}

TEST(CalendarArithmetic, DaysOfTheYearBothWays)
{
    ModeGuard gregorian(false, false);
    for (int year : {1753, 1800, 1900, 2000, 2015, 2016, 2100, 2150}) {
        const int length = CalendarLeapYear(year) ? 366 : 365;
        const int jan1 = WeekdayOfFirstJan(year);
        for (int doy = 1; doy <= length; ++doy) {
            const chr::sys_days day = civil(year, 1, 1) + chr::days{doy - 1};
            const chr::year_month_day ymd{day};
            const int m = int(unsigned(ymd.month())), d = int(unsigned(ymd.day()));
            ASSERT_EQ(DayOfYearFromDate(d, m, year), doy);
            ASSERT_EQ(WeekdayOfFirstOfMonth(m, year, jan1), mondayFirst(civil(year, m, 1)));
            int weekday = -1, day1 = 0, month1 = 0;
            YearDayToMonthDay(doy, jan1, year, weekday, day1, month1);
            ASSERT_EQ(month1 * 100 + day1, m * 100 + d) << year << " day " << doy;
            ASSERT_EQ(weekday, mondayFirst(day));
            int day2 = 0, month2 = 0;
            YearDayToMonthDayFormula(length == 366, doy, day2, month2);
            ASSERT_EQ(month2 * 100 + day2, m * 100 + d) << year << " day " << doy;
            bool valid = false;
            int day3 = 0, month3 = 0;
            YearDayToMonthDayChecked(doy, year, valid, day3, month3);
            ASSERT_TRUE(valid);
            ASSERT_EQ(month3 * 100 + day3, m * 100 + d);
            ASSERT_EQ(DaysLeftInYear(doy, year), length - doy);
        }
    }
}

TEST(CalendarArithmetic, YearDayEdgeCases)
{
    ModeGuard gregorian(false, false);
    int day = 0, month = 0;
    YearDayToMonthDayFormula(true, 60, day, month);
    EXPECT_EQ(month * 100 + day, 229);
    YearDayToMonthDayFormula(false, 60, day, month);
    EXPECT_EQ(month * 100 + day, 301);

    struct Case { int doy, year; bool valid; };
    const Case cases[] = {{366, 2015, false}, {366, 2016, true}, {0, 2015, false},
                          {-3, 2015, false},  {367, 2016, false}, {1, 2015, true}};
    for (const Case& c : cases) {
        bool valid = !c.valid;
        int d = 77, m = 88;
        YearDayToMonthDayChecked(c.doy, c.year, valid, d, m);
        EXPECT_EQ(valid, c.valid) << c.doy << "/" << c.year;
        if (!c.valid) {
            EXPECT_EQ(d * 100 + m, 7788) << "untouched when invalid";
        }
    }
    // Day 31 of a 30-day month counts on into the next month.
    EXPECT_EQ(DayOfYearFromDate(31, 4, 2015), DayOfYearFromDate(1, 5, 2015));
    // A day beyond the year stays in December instead of running off the months.
    int weekday = 0;
    YearDayToMonthDay(400, WeekdayOfFirstJan(2015), 2015, weekday, day, month);
    EXPECT_EQ(month, 12);
    EXPECT_GE(weekday, 0);
    EXPECT_LE(weekday, 6);
}

TEST(CalendarArithmetic, MonthGridEdgeCases)
{
    ModeGuard gregorian(false, false);
    struct Case { int year, month; WeekNumberRows weeks; };
    const Case cases[] = {
        {2012, 1, {52, 1, 2, 3, 4, 5}},  {2023, 1, {52, 1, 2, 3, 4, 5}},
        {2010, 1, {53, 1, 2, 3, 4, 5}},  {2020, 12, {49, 50, 51, 52, 53, 1}},
        {2014, 12, {49, 50, 51, 52, 1, 2}}, {2010, 2, {5, 6, 7, 8, 9, 10}},
        {2015, 6, {23, 24, 25, 26, 27, 28}}, {2021, 1, {53, 1, 2, 3, 4, 5}},
        {2016, 1, {53, 1, 2, 3, 4, 5}},  {2026, 12, {49, 50, 51, 52, 53, 1}},
    };
    for (const Case& c : cases) {
        int jan1 = 0, first = 0, days = 0, firstCell = 0, prevLength = 0;
        WeekNumberRows weeks{};
        MonthGridLayout(c.month, c.year, false, jan1, first, days, firstCell, prevLength, weeks);
        EXPECT_EQ(weeks, c.weeks) << c.month << "/" << c.year;
    }

    int jan1 = 0, first = 0, days = 0, firstCell = 0, prevLength = 0;
    WeekNumberRows weeks{};
    // Monday-first grid, 1 March 2010 a Monday: no leading day.
    MonthGridLayout(3, 2010, false, jan1, first, days, firstCell, prevLength, weeks);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(prevLength, 28);
    EXPECT_EQ(firstCell, 29);
    // Sunday-first grid, 1 August 2010 a Sunday: seven days of July lead.
    MonthGridLayout(8, 2010, true, jan1, first, days, firstCell, prevLength, weeks);
    EXPECT_EQ(first, 6);
    EXPECT_EQ(prevLength, 31);
    EXPECT_EQ(firstCell, 25);
    // January looks back at December of the year before.
    MonthGridLayout(1, 2015, false, jan1, first, days, firstCell, prevLength, weeks);
    EXPECT_EQ(prevLength, 31);
    EXPECT_EQ(firstCell, 31 - 3 + 1);
    // February after a leap February.
    MonthGridLayout(3, 2016, true, jan1, first, days, firstCell, prevLength, weeks);
    EXPECT_EQ(prevLength, 29);
}

TEST(CalendarArithmetic, MonthGridSweep1753To2150MatchesIsoWeeks)
{
    ModeGuard gregorian(false, false);
    int months = 0;
    for (int year = 1753; year <= 2150; ++year)
        for (int month = 1; month <= 12; ++month) {
            const chr::sys_days firstDay = civil(year, month, 1);
            for (bool sundayFirst : {false, true}) {
                int jan1 = 0, first = 0, days = 0, firstCell = 0, prevLength = 0;
                WeekNumberRows weeks{};
                MonthGridLayout(month, year, sundayFirst, jan1, first, days, firstCell, prevLength, weeks);
                ASSERT_EQ(jan1, mondayFirst(civil(year, 1, 1)));
                ASSERT_EQ(first, mondayFirst(firstDay));
                const chr::year_month_day_last last{chr::year{year} / month / chr::last};
                ASSERT_EQ(days, int(unsigned(last.day())));
                const chr::year_month_day prevLast{firstDay - chr::days{1}};
                ASSERT_EQ(prevLength, int(unsigned(prevLast.day())));
                // Cells before the 1st: Monday-first grids show weekday-of-the-1st
                // days, Sunday-first ones one more (seven when the 1st is a Sunday).
                const int lead = prevLength - firstCell + 1;
                ASSERT_EQ(lead, sundayFirst ? first + 1 : first) << month << "/" << year;
                for (int row = 0; row < 6; ++row) {
                    const chr::sys_days monday = firstDay - chr::days{first} + chr::days{7 * row};
                    ASSERT_EQ(weeks[row], isoWeek(monday))
                        << "row " << row + 1 << " of " << month << "/" << year;
                }
            }
            ++months;
        }
    EXPECT_EQ(months, 4776);
}

TEST(CalendarArithmetic, NthWeekdaysAgreeWithTheStandardLibrary)
{
    ModeGuard gregorian(false, false);
    for (int year = 1753; year <= 2150; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int weekday = 0; weekday < 7; ++weekday) {
                const chr::weekday wd{unsigned(weekday + 1) % 7};
                int d[5], yd[5];
                NthWeekdayDates(weekday, month, year, d[0], d[1], d[2], d[3], d[4], yd[0], yd[1], yd[2], yd[3], yd[4]);
                for (int n = 0; n < 4; ++n) {
                    const chr::year_month_day ymd{chr::sys_days{chr::year{year} / month / wd[unsigned(n + 1)]}};
                    ASSERT_EQ(d[n], int(unsigned(ymd.day()))) << n + 1 << ". weekday " << weekday << " " << month << "/" << year;
                    ASSERT_EQ(yd[n], DayOfYearFromDate(d[n], month, year));
                }
                const chr::year_month_day lastYmd{chr::sys_days{chr::year{year} / month / wd[chr::last]}};
                ASSERT_EQ(d[4], int(unsigned(lastYmd.day())));
                ASSERT_EQ(yd[4], DayOfYearFromDate(d[4], month, year));
                int e[5], ye[5];
                NthWeekdayDates2(WeekdayOfFirstJan(year), weekday, month, year, e[0], e[1], e[2], e[3], e[4], ye[0], ye[1], ye[2], ye[3], ye[4]);
                for (int n = 0; n < 5; ++n)
                    ASSERT_TRUE(e[n] == d[n] && ye[n] == yd[n]);
            }
}

TEST(CalendarArithmetic, JulianDayNumbers)
{
    EXPECT_EQ(JulianDayNumber(1, 1, 2000), 2451545);
    EXPECT_EQ(JulianDayNumber(10, 4, 1582), 2299160);
    EXPECT_EQ(JulianDayNumber(10, 15, 1582), 2299161);
    // Meeus, Astronomical Algorithms, ch. 7: 27 January 333 (Julian) is JD 1842712.5 at 00:00.
    EXPECT_EQ(JulianDayNumber(1, 27, 333), 1842713);
    for (int year = 1; year <= 1582; year += 7)
        for (int month = 1; month <= 12; ++month)
            if (year < 1582 || month < 10) {
                ASSERT_EQ(JulianDayNumber(month, 15, year), julianCalendarJdn(year, month, 15)) << month << "/" << year;
            }
}

TEST(CalendarArithmetic, JulianDayNumberOfEveryDayFrom1583To2150)
{
    for (chr::sys_days day = civil(1583, 1, 1); day <= civil(2150, 12, 31); day += chr::days{1}) {
        const chr::year_month_day ymd{day};
        const int y = int(ymd.year()), m = int(unsigned(ymd.month())), d = int(unsigned(ymd.day()));
        ASSERT_EQ(JulianDayNumber(m, d, y), gregorianJdn(y, m, d)) << y << "-" << m << "-" << d;
    }
}

TEST(CalendarArithmetic, NextFridayThe13th)
{
    std::uint16_t month = 0, year = 0;
    NextFridayThe13th(1, 12, 2019, month, year);
    EXPECT_EQ(month * 10000 + year, 122019);
    NextFridayThe13th(20, 1, 2015, month, year);
    EXPECT_EQ(month * 10000 + year, 22015);
    for (int y = 1753; y <= 2150; ++y)
        for (int m = 1; m <= 12; ++m) {
            chr::year_month ym{chr::year{y} / m};
            while (chr::weekday{chr::sys_days{ym / 13}} != chr::Friday)
                ym += chr::months{1};
            NextFridayThe13th(13, m, y, month, year);
            ASSERT_EQ(month, unsigned(ym.month()));
            ASSERT_EQ(year, int(ym.year()));
        }
}

TEST(CalendarArithmetic, DayOfYearOfDateTimeValues)
{
    struct Case { double value; int doy; };
    const Case cases[] = {
        {0.0, 364},     {0.75, 364},   {2.0, 1},      {2.999, 1},  {-1.25, 363},
        {-1.75, 363},   {-2.0, 362},   {-363.5, 1},   {-364.5, 365}, {42005.5, 1}, {42369.9, 365},
        {42735.25, 366},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DayOfYearOfDateTime(c.value), c.doy) << c.value;
}

TEST(CalendarArithmetic, OutOfRangeMonthsDoNotCrash)
{
    for (int month : {-5, 0, 13, 99}) {
        EXPECT_EQ(MonthLength(month, 2015), 31);
        const int doy = DayOfYearFromDate(1, month, 2015);
        EXPECT_GE(doy, 1);
        EXPECT_LE(doy, 366);
        const int weekday = WeekdayOfFirstOfMonth(month, 2015, WeekdayOfFirstJan(2015));
        EXPECT_GE(weekday, 0);
        EXPECT_LE(weekday, 6);
        std::uint16_t m = 0, y = 0;
        NextFridayThe13th(1, month, 2015, m, y);
        EXPECT_LE(y, 2017);
        int jan1 = 0, first = 0, days = 0, firstCell = 0, prevLength = 0;
        WeekNumberRows weeks{};
        MonthGridLayout(month, 2015, true, jan1, first, days, firstCell, prevLength, weeks);
        EXPECT_EQ(days, 31);
    }
    // Lengths no month has still fill the six rows and nothing beyond them.
    for (int days : {-40, -3, 0, 1, 60, 500}) {
        WeekNumberRows weeks{};
        MonthGridWeekNumbers(2015, 6, 3, 0, days, weeks);
        for (int week : weeks)
            EXPECT_GE(week, -100);
    }
}
