// The Chinese calendar: Beijing time, major solar terms, the New Year and the date of a day,
// against the published tables of tests/core/data.
#include <cmath>

#include <gtest/gtest.h>

#include "core/chinese_calendar.h"
#include "core/date_time.h"
#include "core/julian_dates.h"
#include "core/moon_phases.h"
#include "core/seasons.h"
#include "reference_tables.h"

using namespace qv;

namespace {

MoonDayValue day(long year, long month, long dayOfMonth)
{
    return double(DaysFromCivil(year, int(month), int(dayOfMonth)));
}

// Before 1929 the calendar counts in the local mean time of Beijing (7 h 45 min 40 s east).
// The new moon of 3 February 1916, 16:05 UT, is 23:51 on the 3rd there but 00:05 on the 4th
// in the zone +8 hours that the published table used for that year.
constexpr long kMeridianYear = 1916;
constexpr int kMeridianYearNewYearDay = 3;

} // namespace

TEST(ChineseNewYear, KnownYears)
{
    struct Case {
        int year, month, day;
    };
    for (const Case& c : {Case{2015, 2, 19}, Case{2016, 2, 8}, Case{2017, 1, 28}, Case{2018, 2, 16},
                          Case{2019, 2, 5}, Case{2020, 1, 25}, Case{2021, 2, 12}, Case{2022, 2, 1},
                          Case{2023, 1, 22}})
        EXPECT_EQ(ChineseNewYear(c.year), day(c.year, c.month, c.day)) << c.year;
}

TEST(ChineseNewYear, AgreesWithThePublishedTable1900To2100)
{
    const auto rows = test::referenceRows("chinese_new_year_1900_2100.txt");
    ASSERT_EQ(rows.size(), 201u);
    for (const auto& row : rows) {
        const long dayOfMonth = row[0] == kMeridianYear ? kMeridianYearNewYearDay : row[2];
        ASSERT_EQ(ChineseNewYear(int(row[0])), day(row[0], row[1], dayOfMonth)) << row[0];
    }
}

TEST(ChineseNewYear, IsTheBeijingDayOfANewMoonLateInWinterBefore1900)
{
    // No published table reaches back to 1753; the New Year must still start on the Beijing
    // day of a new moon between 21 January and 20 February.
    for (int year = 1753; year < 1900; ++year) {
        const MoonDayValue newYear = ChineseNewYear(year);
        const MoonDayValue newMoon = UtcToBeijing(PhaseAfter(NewMoon, BeijingToUtc(newYear)));
        ASSERT_GE(newMoon, newYear) << year;
        ASSERT_LT(newMoon, newYear + 1) << year;
        ASSERT_GE(newYear, day(year, 1, 21)) << year;
        ASSERT_LE(newYear, day(year, 2, 20)) << year;
    }
}

TEST(ChineseDateOf, NewYear2015)
{
    ChineseDate date;
    ChineseDateOf(date, day(2015, 2, 19));
    EXPECT_EQ(date.Month, 1);
    EXPECT_EQ(date.Day, 1);
    EXPECT_FALSE(date.LeapMonth);
    EXPECT_EQ(date.YearNumber, 4652);
    EXPECT_EQ(date.YearOfCycle, 32);
    EXPECT_EQ(date.Cycle, 78);
    EXPECT_EQ(date.YearBranch, 7);
    EXPECT_EQ(ChineseAnimalNames[std::size_t(date.YearBranch)], "Goat");
    EXPECT_EQ(date.YearStem, 1);

    ChineseDateOf(date, day(2015, 2, 18) + 0.9);
    EXPECT_EQ(date.Month, 12);
    EXPECT_EQ(date.Day, 30);
    EXPECT_EQ(date.YearNumber, 4651);
    EXPECT_EQ(ChineseAnimalNames[std::size_t(date.YearBranch)], "Horse");
}

TEST(ChineseDateOf, LeapMonths)
{
    // The first days of the intercalary months of 2017 (6th), 2020 (4th), 2023 (2nd) and the
    // 11th month of 2033, and the first regular days after them.
    struct Case {
        int year, month, dayOfMonth, chineseMonth, chineseDay;
        bool leapMonth;
    };
    for (const Case& c : {Case{2017, 7, 23, 6, 1, true}, Case{2017, 8, 22, 7, 1, false},
                          Case{2020, 5, 23, 4, 1, true}, Case{2020, 6, 21, 5, 1, false},
                          Case{2023, 3, 22, 2, 1, true}, Case{2023, 4, 20, 3, 1, false},
                          Case{2033, 12, 22, 11, 1, true}, Case{2034, 1, 20, 12, 1, false}}) {
        ChineseDate date;
        ChineseDateOf(date, day(c.year, c.month, c.dayOfMonth));
        EXPECT_EQ(date.Month, c.chineseMonth) << c.year << "-" << c.month << "-" << c.dayOfMonth;
        EXPECT_EQ(date.Day, c.chineseDay) << c.year << "-" << c.month << "-" << c.dayOfMonth;
        EXPECT_EQ(date.LeapMonth, c.leapMonth) << c.year << "-" << c.month << "-" << c.dayOfMonth;
        EXPECT_TRUE(date.LeapYear) << c.year;
    }
}

TEST(ChineseDateOf, NewYearsEveNewYearAndMidAutumnFrom1901To2100)
{
    const auto newYears = test::referenceRows("chinese_new_year_1900_2100.txt");
    const auto midAutumn = test::referenceRows("mid_autumn_1901_2100.txt");
    ASSERT_EQ(midAutumn.size(), 200u);
    for (std::size_t i = 0; i < midAutumn.size(); ++i) {
        const auto& ny = newYears[i + 1];
        const auto& ma = midAutumn[i];
        const long year = ny[0];
        ASSERT_EQ(ma[0], year);
        const MoonDayValue newYear = day(year, ny[1], year == kMeridianYear ? kMeridianYearNewYearDay : ny[2]);
        ChineseDate date;
        ChineseDateOf(date, newYear);
        ASSERT_EQ(date.Month, 1) << year;
        ASSERT_EQ(date.Day, 1) << year;
        ASSERT_FALSE(date.LeapMonth) << year;
        ASSERT_EQ(date.YearNumber, year + 2637) << year;

        ChineseDateOf(date, newYear - 1);
        ASSERT_EQ(date.Month, 12) << year;
        ASSERT_TRUE(date.Day == 29 || date.Day == 30) << year;
        ASSERT_FALSE(date.LeapMonth) << year;
        ASSERT_EQ(date.YearNumber, year + 2636) << year;

        ChineseDateOf(date, day(year, ma[1], ma[2]));
        ASSERT_EQ(date.Month, 8) << year;
        ASSERT_EQ(date.Day, 15) << year;
        ASSERT_FALSE(date.LeapMonth) << year;
    }
}

TEST(BeijingTime, EightHoursFrom1929AndLocalMeanTimeBefore)
{
    EXPECT_NEAR(UtcToBeijing(day(2015, 6, 1)) - day(2015, 6, 1), 8.0 / 24, 1e-9);
    EXPECT_NEAR(BeijingToUtc(day(2015, 6, 1)) - day(2015, 6, 1), -8.0 / 24, 1e-9);
    const double meanTime = (7 * 3600 + 45 * 60 + 40) / 86400.0;
    EXPECT_NEAR(UtcToBeijing(day(1928, 6, 1)) - day(1928, 6, 1), meanTime, 1e-9);
    EXPECT_NEAR(UtcToBeijing(day(1800, 6, 1)) - day(1800, 6, 1), meanTime, 1e-9);
}

TEST(MajorTerms, LongitudeOfEachMonth)
{
    // The winter solstice (270 degrees) in December, the spring equinox (0) in March.
    const int expected[13] = {0, 20, 22, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18};
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(MajorTermLongitude(month), expected[month]) << month;
}

TEST(MajorTerms, AfterAndBeforeAnInstant)
{
    const MoonDayValue equinox = SeasonStart(2015, MarchEquinox);
    EXPECT_EQ(MajorTermAfter(equinox), equinox);
    EXPECT_EQ(MajorTermAfter(equinox - 1), equinox);
    EXPECT_EQ(MajorTermBefore(equinox), SolarLongitudeInstant(2015, 22));
    EXPECT_EQ(MajorTermBefore(equinox + 1e-5), equinox);
    // Across the end of the year: from late December to the January term.
    const MoonDayValue solstice = SeasonStart(2015, DecemberSolstice);
    EXPECT_EQ(MajorTermAfter(solstice + 1), SolarLongitudeInstant(2016, 20));
    EXPECT_EQ(MajorTermBefore(SolarLongitudeInstant(2016, 20)), solstice);
}

// The new moon of 4 September 2089 falls at 15:57 UT, under three minutes before midnight
// in Beijing: in the phase series' dynamical time, uncorrected, it fell after midnight and
// the 8th month started a day late.
TEST(ChineseDateOf, EighthMonthOf2089StartsOnTheFourthOfSeptember)
{
    EXPECT_EQ(NewMoonDayOnOrAfter(day(2089, 9, 1)), day(2089, 9, 4));
    ChineseDate date;
    ChineseDateOf(date, day(2089, 9, 4));
    EXPECT_EQ(date.Month, 8);
    EXPECT_EQ(date.Day, 1);
}

TEST(MajorTerms, DayNumbersInBeijingTime)
{
    // The 2015 March equinox, 20 March 22:45 UT, is 21 March in Beijing.
    EXPECT_EQ(MajorTermDayOnOrAfter(day(2015, 3, 15)), day(2015, 3, 21));
    EXPECT_EQ(MajorTermDayOnOrBefore(day(2015, 3, 22)), day(2015, 3, 21));
    EXPECT_EQ(MajorTermDayOnOrBefore(day(2015, 3, 21)), day(2015, 2, 19));
    // The new moon of 20 March 2015, 09:36 UT, is 20 March in Beijing too.
    EXPECT_EQ(NewMoonDayOnOrAfter(day(2015, 3, 20)), day(2015, 3, 20));
    EXPECT_EQ(NewMoonDayOnOrBefore(day(2015, 3, 21)), day(2015, 3, 20));
    EXPECT_EQ(NewMoonDayOnOrBefore(day(2015, 3, 20)), day(2015, 2, 19));
}

TEST(MajorTerms, MonthsWithoutOne)
{
    // The intercalary 6th month of 2017 (23 July) holds no major term; the 6th month before it does.
    EXPECT_TRUE(IsMonthWithoutMajorTerm(day(2017, 7, 23)));
    EXPECT_FALSE(IsMonthWithoutMajorTerm(day(2017, 6, 24)));
    const MoonDayValue m12 = day(2016, 12, 29);
    EXPECT_TRUE(HasPriorLeapMonth(day(2017, 8, 22), m12));
    EXPECT_TRUE(HasPriorLeapMonth(day(2017, 7, 23), m12));
    EXPECT_FALSE(HasPriorLeapMonth(day(2017, 6, 24), m12));
}

TEST(MajorTerms, LeapMonthOfTheSolarYear)
{
    struct Case {
        int year;
        bool leap;
        long month, dayOfMonth;
    };
    // 2014 intercalated a 9th month (24 October), 2017 a 6th (23 July); the solar year ending
    // in December 2033 has 12 months, and the leap 11th month of 22 December 2033 belongs to
    // the next one.
    for (const Case& c : {Case{2014, true, 10, 24}, Case{2015, false, 0, 0}, Case{2017, true, 7, 23},
                          Case{2033, false, 0, 0}, Case{2034, true, 12, 22}}) {
        MoonDayValue leapDay = 0;
        ASSERT_EQ(LeapMonthOfSolarYear(c.year, leapDay), c.leap) << c.year;
        if (c.leap) {
            const long year = c.month == 12 ? c.year - 1 : c.year;
            EXPECT_EQ(leapDay, day(year, c.month, c.dayOfMonth)) << c.year;
        }
    }
}

// The major terms' Beijing days are the full series' ones for every term of
// the program's years, also where a term falls within seconds of a Beijing
// midnight (as in January 1979 and December 1951).
TEST(MajorTerms, BeijingDaysAreTheFullSeriesOnesInEveryYear)
{
    int mismatches = 0;
    for (int year = 1753; year <= 2150; ++year)
        for (int month = 1; month <= 12; ++month) {
            const MoonDayValue full =
                std::floor(UtcToBeijing(SolarLongitudeInstant(year, MajorTermLongitude(month))));
            if (MajorTermDayOnOrAfter(full) != full || MajorTermDayOnOrBefore(full + 1) != full ||
                MajorTermDayOnOrBefore(full) >= full || MajorTermDayOnOrAfter(full + 1) <= full)
                ++mismatches;
        }
    EXPECT_EQ(mismatches, 0);
    const MoonDayValue term1979 = std::floor(UtcToBeijing(SolarLongitudeInstant(1979, 20)));
    EXPECT_EQ(MajorTermDayOnOrAfter(day(1979, 1, 10)), term1979);
}

// The new-moon days of recent questions are kept: every answer, asked in any
// order and again, before and after the same day, is the one worked out anew.
TEST(ChineseCalendarNewMoonDays, KeptAnswersAreThoseOfTheirOwnDayAndDirection)
{
    const auto fresh = [](MoonDayValue beijingDay, bool after) {
        const MoonDayValue utc = BeijingToUtc(beijingDay);
        return std::floor(UtcToBeijing(after ? PhaseAfter(NewMoon, utc) : PhaseBefore(NewMoon, utc)));
    };
    int differing = 0;
    for (int round = 0; round < 3; ++round)
        for (MoonDayValue d = day(2015, 1, 1); d < day(2015, 1, 1) + 400; d += 7) {
            // The same day in both directions first, then a few days on either side.
            for (MoonDayValue asked : {d, d + (round == 1 ? 1.0 : 0.0), d - 3, d + 13}) {
                const MoonDayValue after = NewMoonDayOnOrAfter(asked);
                const MoonDayValue before = NewMoonDayOnOrBefore(asked);
                ASSERT_EQ(after, fresh(asked, true)) << asked;
                ASSERT_EQ(before, fresh(asked, false)) << asked;
                differing += after != before;
            }
        }
    EXPECT_GT(differing, 100);
}
