// The Chinese lunar festival slots of a year and the Sunday move.
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "core/astro_library.h"
#include "core/astro_library_abi.h"
#include "core/chinese_festivals.h"
#include "core/date_time.h"
#include "core/moon_phases.h"
#include "new_moon_list.h"
#include "reference_tables.h"

using namespace qv;

namespace {

struct Slots {
    ChineseFestivalSlots days{}, months{};
};

Slots festivals(int year)
{
    Slots s;
    ChineseFestivalDates(year, test::newMoonsOfYear(year), s.days, s.months);
    return s;
}

} // namespace

TEST(ShiftOffSunday, OnlySundaysMove)
{
    struct Case {
        int days, day, month, year, wantDay, wantMonth, wantYear;
    };
    for (const Case& c : {Case{3, 31, 1, 2016, 3, 2, 2016},   // Sunday 31 January 2016
                          Case{1, 31, 12, 2017, 1, 1, 2018},  // Sunday 31 December 2017
                          Case{2, 14, 2, 2016, 16, 2, 2016},  // Sunday
                          Case{3, 30, 1, 2016, 30, 1, 2016},  // Saturday: stays
                          Case{1, 1, 2, 2016, 1, 2, 2016}}) { // Monday: stays
        int day = c.day, month = c.month, year = c.year;
        ShiftOffSunday(c.days, day, month, year);
        EXPECT_EQ(day, c.wantDay) << c.day << "/" << c.month << "/" << c.year;
        EXPECT_EQ(month, c.wantMonth) << c.day << "/" << c.month << "/" << c.year;
        EXPECT_EQ(year, c.wantYear) << c.day << "/" << c.month << "/" << c.year;
    }
}

TEST(ChineseFestivalDates, Slots2015And2020)
{
    const Slots s2015 = festivals(2015);
    // The first moon, Thursday 19 February, is not moved; the next two days are Friday and Saturday.
    EXPECT_EQ(s2015.days[0], 19);
    EXPECT_EQ(s2015.months[0], 2);
    EXPECT_EQ(s2015.days[1], 20);
    EXPECT_EQ(s2015.days[2], 21);
    EXPECT_EQ(s2015.days[3], 5); // Lantern Festival, 5 March
    EXPECT_EQ(s2015.months[3], 3);
    EXPECT_EQ(s2015.days[5], 6);
    EXPECT_EQ(s2015.months[5], 4);
    // Mid-Autumn Festival on Sunday 27 September 2015; the day after it is a Monday anyway.
    EXPECT_EQ(s2015.days[14], 27);
    EXPECT_EQ(s2015.months[14], 9);
    EXPECT_EQ(s2015.days[15], 28);

    const Slots s2020 = festivals(2020);
    // 25 January 2020 is a Saturday; 26th a Sunday moves 2 days on to the 28th.
    EXPECT_EQ(s2020.days[0], 25);
    EXPECT_EQ(s2020.months[0], 1);
    EXPECT_EQ(s2020.days[1], 28);
    EXPECT_EQ(s2020.days[5], 4);
    EXPECT_EQ(s2020.months[5], 4);
    // The fifth month of 2020 follows the leap fourth month: Tuen Ng, 5th day, on 25 June.
    EXPECT_EQ(s2020.days[10], 25);
    EXPECT_EQ(s2020.months[10], 6);
}

TEST(ChineseFestivalDates, NewYearAndMidAutumnAgreeWithThePublishedTables)
{
    // Counted from the New Year and passing over leap months: counting every new moon of the
    // calendar year instead put the Mid-Autumn Festival a month early in a third of the years.
    const auto newYears = test::referenceRows("chinese_new_year_1900_2100.txt");
    const auto midAutumn = test::referenceRows("mid_autumn_1901_2100.txt");
    int wrongNewYear = 0, wrongMidAutumn = 0;
    for (std::size_t i = 0; i < midAutumn.size(); ++i) {
        const int year = int(midAutumn[i][0]);
        const Slots s = festivals(year);
        const auto& ny = newYears[i + 1];
        // Slot 0 moves a Sunday 3 days on (day 0 of the count, 30 December 1899, is a Saturday).
        std::int64_t newYear = DaysFromCivil(year, int(ny[1]), int(ny[2]));
        if (newYear % 7 == 1)
            newYear += 3;
        std::int64_t y = 0;
        int month = 0, day = 0;
        CivilFromDays(newYear, y, month, day);
        if (s.months[0] != month || s.days[0] != day) {
            ++wrongNewYear;
            ADD_FAILURE() << "new year " << year << ": " << s.days[0] << "/" << s.months[0];
        }
        if (s.months[14] != midAutumn[i][1] || s.days[14] != midAutumn[i][2]) {
            ++wrongMidAutumn;
            ADD_FAILURE() << "mid-autumn " << year << ": " << s.days[14] << "/" << s.months[14];
        }
    }
    EXPECT_EQ(wrongNewYear, 0);
    EXPECT_EQ(wrongMidAutumn, 0);
}

TEST(ChineseFestivalNewMoons, NewMoonsOnlyGivesTheFestivalsOfTheFullPhaseLists1900To2100)
{
    // The festivals ask the library for new moons only; the reference is the library's full
    // phase list of each month, filtered to its new moons as before.
    AstroLibrary library;
    ASSERT_EQ(library.Load(AstroLibraryPath(QV_WORK_DIR)), AstroLoadStatus::Loaded) << library.LoadError();
    auto* monthPhases = library.Find<CalcNextMoonPhasesFn>("CalcNextMoonPhases");
    ASSERT_NE(monthPhases, nullptr);
    const auto midAutumn = test::referenceRows("mid_autumn_1901_2100.txt");
    ASSERT_EQ(midAutumn.size(), 200u);
    const HomeState home;
    for (int year = 1900; year <= 2100; ++year) {
        FestivalNewMoons full;
        for (int month = 1; month <= 12; ++month) {
            std::int32_t days[6] = {}, kinds[6] = {}, hours[6] = {}, minutes[6] = {}, count = 0, next[3] = {};
            AstroText texts[6] = {};
            monthPhases(0, std::uint16_t(month), std::uint16_t(year), 0, 8.0, 0, 0, 1, days, kinds, hours, minutes,
                        &count, &next[0], &next[1], &next[2], texts);
            ASSERT_GE(count, 3);
            for (int i = 0; i < count; ++i)
                if (kinds[i] == NewMoon)
                    full.Add(days[i], month);
        }
        FestivalNewMoons newOnly;
        ASSERT_TRUE(ChineseFestivalNewMoons(home, library, year, newOnly).Ok());
        ASSERT_EQ(newOnly.Count, full.Count) << year;
        EXPECT_EQ(newOnly.Days, full.Days) << year;
        EXPECT_EQ(newOnly.Months, full.Months) << year;

        Slots fromFull, fromNewOnly;
        ChineseFestivalDates(year, full, fromFull.days, fromFull.months);
        ChineseFestivalDates(year, newOnly, fromNewOnly.days, fromNewOnly.months);
        EXPECT_EQ(fromNewOnly.days, fromFull.days) << year;
        EXPECT_EQ(fromNewOnly.months, fromFull.months) << year;
        if (year > 1900) {
            const auto& row = midAutumn[std::size_t(year - 1901)];
            ASSERT_EQ(int(row[0]), year);
            EXPECT_EQ(fromNewOnly.months[14], int(row[1])) << year;
            EXPECT_EQ(fromNewOnly.days[14], int(row[2])) << year;
        }
    }
}
