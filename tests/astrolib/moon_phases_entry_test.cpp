// The month's moon phases of the library's CalcNextMoonPhases, in the zones asked for.
#include <cstdint>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "core/astro_library.h"
#include "core/astro_library_abi.h"

using namespace qv;

namespace {

struct Phase {
    int kind, year, month, day, hour, minute, second;
};

// Local standard times of the principal phases by PyEphem 4.1.4 (next_new_moon and its
// siblings), the last of each list being the first phase after the month.
struct MonthCase {
    int year, month;
    double zone;
    std::vector<Phase> phases;
};

const MonthCase Months[] = {
    {2015, 7, 0, // two full moons in one month
     {{2, 2015, 7, 2, 2, 19, 34}, {3, 2015, 7, 8, 20, 23, 56}, {0, 2015, 7, 16, 1, 24, 19},
      {1, 2015, 7, 24, 4, 3, 59}, {2, 2015, 7, 31, 10, 42, 53}, {3, 2015, 8, 7, 2, 2, 41}}},
    {2015, 2, 8,
     {{2, 2015, 2, 4, 7, 8, 55}, {3, 2015, 2, 12, 11, 49, 51}, {0, 2015, 2, 19, 7, 47, 15},
      {1, 2015, 2, 26, 1, 14, 0}, {2, 2015, 3, 6, 2, 5, 23}}},
    {1753, 1, 0,
     {{0, 1753, 1, 4, 14, 33, 52}, {1, 1753, 1, 12, 16, 57, 1}, {2, 1753, 1, 19, 10, 50, 37},
      {3, 1753, 1, 26, 5, 54, 59}, {0, 1753, 2, 3, 9, 53, 14}}},
    {2150, 12, -5,
     {{2, 2150, 12, 4, 7, 57, 20}, {3, 2150, 12, 10, 23, 20, 7}, {0, 2150, 12, 18, 19, 13, 23},
      {1, 2150, 12, 26, 23, 14, 3}, {2, 2151, 1, 2, 19, 0, 25}}},
    {2024, 12, 5.5,
     {{0, 2024, 12, 1, 11, 51, 22}, {1, 2024, 12, 8, 20, 56, 33}, {2, 2024, 12, 15, 14, 31, 38},
      {3, 2024, 12, 23, 3, 48, 8}, {0, 2024, 12, 31, 3, 56, 44}, {1, 2025, 1, 7, 5, 26, 14}}},
};

} // namespace

TEST(CalcNextMoonPhases, PhasesOfTheMonthInItsZone)
{
    AstroLibrary library;
    ASSERT_EQ(library.Load(AstroLibraryPath(QV_WORK_DIR)), AstroLoadStatus::Loaded) << library.LoadError();
    auto* phases = library.Find<CalcNextMoonPhasesFn>("CalcNextMoonPhases");
    ASSERT_NE(phases, nullptr);
    for (const MonthCase& c : Months) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
        std::int32_t days[6] = {}, kinds[6] = {}, hours[6] = {}, minutes[6] = {}, count = -1, next[3] = {};
        AstroText texts[6] = {};
        phases(0, c.month, c.year, 0, c.zone, 0, 0, 1, days, kinds, hours, minutes, &count, &next[0], &next[1],
               &next[2], texts);
        const int inMonth = static_cast<int>(c.phases.size()) - 1;
        ASSERT_EQ(count, inMonth);
        for (int i = 0; i <= inMonth; ++i) {
            const Phase& p = c.phases[i];
            const int slot = i < inMonth ? i : 5;
            EXPECT_EQ(kinds[slot], p.kind) << i;
            const double expected = p.hour * 60 + p.minute + p.second / 60.0;
            EXPECT_NEAR(hours[slot] * 60 + minutes[slot], expected, 1.5) << i;
            char text[40];
            std::snprintf(text, sizeof text, "%02d:%02d", hours[slot], minutes[slot]);
            EXPECT_STREQ(texts[slot], text);
            if (i < inMonth)
                EXPECT_EQ(days[slot], p.day) << i;
            else
                EXPECT_EQ((std::vector<int>{next[0], next[1], next[2]}), (std::vector<int>{p.day, p.month, p.year}));
        }
        for (int i = count; i < 5; ++i)
            EXPECT_EQ(days[i], 0); // no day of the month beyond the count
    }

    // The 12-hour texts: two-digit hour, "p" at the seventh character in the afternoon.
    std::int32_t days[6], kinds[6], hours[6], minutes[6], count, next[3];
    AstroText texts[6];
    phases(0, 7, 2015, 0, 0, 0, 0, 0, days, kinds, hours, minutes, &count, &next[0], &next[1], &next[2], texts);
    char text[40];
    std::snprintf(text, sizeof text, "%02d:%02d am", hours[0], minutes[0]); // full moon about 02:20
    EXPECT_STREQ(texts[0], text);
    std::snprintf(text, sizeof text, "%02d:%02d pm", hours[1] - 12, minutes[1]); // last quarter about 20:24
    EXPECT_STREQ(texts[1], text);
    EXPECT_EQ(texts[1][6], 'p');
}

// Every phase time text of two years on both clocks: the hour and minute given out, two digits
// each, with "am" or "pm" on the 12-hour clock (12 for the hour after noon and after midnight).
TEST(CalcNextMoonPhases, TimeTextsOfEveryPhaseOnBothClocks)
{
    AstroLibrary library;
    ASSERT_EQ(library.Load(AstroLibraryPath(QV_WORK_DIR)), AstroLoadStatus::Loaded) << library.LoadError();
    auto* phases = library.Find<CalcNextMoonPhasesFn>("CalcNextMoonPhases");
    ASSERT_NE(phases, nullptr);
    int twelves = 0;
    for (int year = 2015; year <= 2016; ++year)
        for (int month = 1; month <= 12; ++month)
            for (std::uint8_t use24Hour : {0, 1}) {
                std::int32_t days[6] = {}, kinds[6] = {}, hours[6] = {}, minutes[6] = {}, count = -1, next[3] = {};
                AstroText texts[6] = {};
                phases(0, std::uint16_t(month), std::uint16_t(year), 0, 5.5, 0, 0, use24Hour, days, kinds, hours,
                       minutes, &count, &next[0], &next[1], &next[2], texts);
                for (int slot = 0; slot < 6; ++slot) {
                    if (slot >= count && slot < 5)
                        continue;
                    char expected[40];
                    const int hour = hours[slot];
                    if (use24Hour) {
                        std::snprintf(expected, sizeof expected, "%02d:%02d", hour, minutes[slot]);
                    } else {
                        const int shown = hour % 12 == 0 ? 12 : hour % 12;
                        twelves += shown == 12 ? 1 : 0;
                        std::snprintf(expected, sizeof expected, "%02d:%02d %s", shown, minutes[slot],
                                      hour < 12 ? "am" : "pm");
                    }
                    EXPECT_STREQ(texts[slot], expected) << year << "-" << month << " slot " << slot;
                }
            }
    EXPECT_GT(twelves, 0);
}

TEST(CalcNextMoonPhases, NewMoonsOnlyFilterGivesTheSameNewMoons)
{
    AstroLibrary library;
    ASSERT_EQ(library.Load(AstroLibraryPath(QV_WORK_DIR)), AstroLoadStatus::Loaded) << library.LoadError();
    auto* phases = library.Find<CalcNextMoonPhasesFn>("CalcNextMoonPhases");
    ASSERT_NE(phases, nullptr);
    struct Call {
        std::int32_t days[6] = {}, kinds[6] = {}, hours[6] = {}, minutes[6] = {}, count = -1, next[3] = {};
        AstroText texts[6] = {};
    };
    const auto call = [&](int month, int year, double zone, std::uint8_t filter, Call& c) {
        phases(0, std::uint16_t(month), std::uint16_t(year), 0, zone, filter, 0, 1, c.days, c.kinds, c.hours,
               c.minutes, &c.count, &c.next[0], &c.next[1], &c.next[2], c.texts);
    };
    for (const MonthCase& m : Months) {
        SCOPED_TRACE(std::to_string(m.year) + "-" + std::to_string(m.month));
        Call all, newOnly, following;
        call(m.month, m.year, m.zone, 0, all);
        call(m.month, m.year, m.zone, NewMoonsOnlyFilter, newOnly);
        int n = 0;
        for (int i = 0; i < all.count; ++i) {
            if (all.kinds[i] != 0)
                continue;
            ASSERT_LT(n, newOnly.count);
            EXPECT_EQ(newOnly.kinds[n], 0);
            EXPECT_EQ(newOnly.days[n], all.days[i]);
            EXPECT_EQ(newOnly.hours[n], all.hours[i]);
            EXPECT_EQ(newOnly.minutes[n], all.minutes[i]);
            EXPECT_STREQ(newOnly.texts[n], all.texts[i]);
            ++n;
        }
        EXPECT_EQ(newOnly.count, n);
        EXPECT_GE(n, 1);
        // After the month: the next new moon, the first of the following month in these cases.
        const int nextMonth = m.month % 12 + 1, nextYear = m.month == 12 ? m.year + 1 : m.year;
        call(nextMonth, nextYear, m.zone, NewMoonsOnlyFilter, following);
        ASSERT_GE(following.count, 1);
        EXPECT_EQ(newOnly.kinds[5], 0);
        EXPECT_EQ(newOnly.hours[5], following.hours[0]);
        EXPECT_EQ(newOnly.minutes[5], following.minutes[0]);
        EXPECT_EQ((std::vector<int>{newOnly.next[0], newOnly.next[1], newOnly.next[2]}),
                  (std::vector<int>{following.days[0], nextMonth, nextYear}));
    }
}
