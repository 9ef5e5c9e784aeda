#include "core/date_errors.h"
#include "core/month_moon_phases.h"
#include "core/moon_phases.h"
#include "core/julian_dates.h"
#include "core/sun_moon_position.h"

#include "astro_test_support.h"
#include "reference_tables.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace qv {
namespace {

using test::Minute;
using test::UtInstant;

struct Published {
    int year, month, day, hour, minute, second;
};

// New and full moons of 2015 in UT, computed with PyEphem 4.1.4 (python3-ephem).
constexpr Published NewMoons2015[] = {
    {2015, 1, 20, 13, 13, 42}, {2015, 2, 18, 23, 47, 15}, {2015, 3, 20, 9, 36, 11},
    {2015, 4, 18, 18, 56, 51}, {2015, 5, 18, 4, 13, 14},  {2015, 6, 16, 14, 5, 20},
    {2015, 7, 16, 1, 24, 20},  {2015, 8, 14, 14, 53, 23}, {2015, 9, 13, 6, 41, 16},
    {2015, 10, 13, 0, 5, 43},  {2015, 11, 11, 17, 47, 10}, {2015, 12, 11, 10, 29, 25},
};
constexpr Published FullMoons2015[] = {
    {2015, 1, 5, 4, 53, 16},   {2015, 2, 3, 23, 8, 55},   {2015, 3, 5, 18, 5, 23},
    {2015, 4, 4, 12, 5, 34},   {2015, 5, 4, 3, 42, 5},    {2015, 6, 2, 16, 19, 1},
    {2015, 7, 2, 2, 19, 34},   {2015, 7, 31, 10, 42, 53}, {2015, 8, 29, 18, 35, 11},
    {2015, 9, 28, 2, 50, 30},  {2015, 10, 27, 12, 5, 8},  {2015, 11, 25, 22, 44, 16},
    {2015, 12, 25, 11, 11, 29},
};

template <std::size_t N>
void ExpectPhasesOfTheYear(int kind, const Published (&published)[N])
{
    double date = UtInstant(2015, 1, 1);
    for (const Published& p : published) {
        const double instant = PhaseAfter(kind, date);
        const double expected = UtInstant(p.year, p.month, p.day, p.hour, p.minute, p.second);
        EXPECT_NEAR(instant, expected, 2 * Minute) << "kind " << kind << " " << p.month << "/" << p.day;
        date = instant + 1;
    }
    EXPECT_GE(PhaseAfter(kind, date), UtInstant(2016, 1, 1));
}

TEST(MoonPhases, NewMoonsOf2015AgreeWithThePublishedTable)
{
    ExpectPhasesOfTheYear(NewMoon, NewMoons2015);
}

TEST(MoonPhases, FullMoonsOf2015AgreeWithThePublishedTable)
{
    ExpectPhasesOfTheYear(FullMoon, FullMoons2015);
}

// Every new moon, quarter and full moon of every fifth year 1900-2100 in UT, computed with
// PyEphem (tools/gen_phase_season_reference.py). Taken as UT without the dynamical-time
// correction the series' instants were up to four minutes late by 2100.
TEST(MoonPhases, PrincipalPhasesOf1900To2100WithinAMinuteOfTheReference)
{
    const auto rows = test::referenceRows("moon_phases_1900_2100.txt");
    ASSERT_EQ(rows.size(), 2028u);
    constexpr int Kinds[4] = {NewMoon, FirstQuarter, FullMoon, LastQuarter};
    double worst = 0;
    std::size_t worstRow = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        const double expected = UtInstant(int(r[1]), int(r[2]), int(r[3]), int(r[4]), int(r[5]), int(r[6]));
        const double error = std::fabs(PhaseAfter(Kinds[r[0]], expected - 2) - expected);
        if (error > worst) {
            worst = error;
            worstRow = i;
        }
    }
    EXPECT_LT(worst, Minute) << "kind " << rows[worstRow][0] << " of " << rows[worstRow][1] << "-"
                             << rows[worstRow][2] << "-" << rows[worstRow][3];
}

TEST(MoonPhases, PhaseAfterFirstOfMarch2015)
{
    int year, month, day;
    DecodeCalendarDate(PhaseAfter(FullMoon, UtInstant(2015, 3, 1)), year, month, day);
    EXPECT_EQ(day, 5);
    EXPECT_EQ(month, 3);
    DecodeCalendarDate(PhaseAfter(NewMoon, UtInstant(2015, 3, 1)), year, month, day);
    EXPECT_EQ(day, 20);
    EXPECT_EQ(month, 3);
}

TEST(MoonPhases, BeforeAndAfterBracketTheDateForEveryKind)
{
    for (int kind = 0; kind < 8; ++kind) {
        for (double date = UtInstant(2015, 1, 1); date < UtInstant(2016, 1, 1); date += 11.7) {
            const double before = PhaseBefore(kind, date);
            const double after = PhaseAfter(kind, date);
            EXPECT_LE(before, date) << kind;
            EXPECT_GE(after, date) << kind;
            // Consecutive instants of one phase: nothing lies between them.
            EXPECT_GT(after - before, 29.0) << kind << " " << date;
            EXPECT_LT(after - before, 30.0) << kind << " " << date;
        }
    }
}

// The plain step search, every step's phase worked out: the searches must give
// exactly its instant (the same bits), whichever steps they pass over.
double EveryStepPhaseAfter(int kind, double date)
{
    double b = date - 28, result = b;
    while (result < date) {
        result = MoonPhaseInstant(kind, b);
        b += 28;
    }
    return result;
}

double EveryStepPhaseBefore(int kind, double date)
{
    double b = date + 28, result = b;
    while (result > date) {
        result = MoonPhaseInstant(kind, b);
        b -= 28;
    }
    return result;
}

TEST(MoonPhases, BeforeAndAfterAreThePlainStepSearchesOnes)
{
    int compared = 0;
    const auto expectSame = [&](int kind, double date) {
        ASSERT_EQ(PhaseAfter(kind, date), EveryStepPhaseAfter(kind, date)) << kind << " " << date;
        ASSERT_EQ(PhaseBefore(kind, date), EveryStepPhaseBefore(kind, date)) << kind << " " << date;
        ++compared;
    };
    for (int kind : {NewMoon, FirstQuarter, FullMoon, LastQuarter}) {
        // Across the program's years, and densely over a few decades.
        for (double date = UtInstant(1753, 1, 1); date < UtInstant(2151, 1, 1); date += 17.3)
            expectSame(kind, date);
        for (double date = UtInstant(2000, 1, 1); date < UtInstant(2015, 1, 1); date += 1.37)
            expectSame(kind, date);
        // Just past and just before each phase, as a month's list asks (the same lunation found
        // from another date lies within a fraction of a microday of it), and within the reach of
        // the corrections on either side of it.
        for (double instant = PhaseAfter(kind, UtInstant(1900, 1, 1)); instant < UtInstant(1930, 1, 1);
             instant = PhaseAfter(kind, instant + 1e-6))
            for (double offset : {-2.5, -1.9, -0.7, -1e-6, -1e-7, -1e-8, 0.0, 1e-8, 1e-7, 1e-6, 0.7, 1.9, 2.5}) {
                // Asked right after the phase itself was worked out, and after others.
                PhaseAfter(kind, instant - 1e-6);
                expectSame(kind, instant + offset);
                PhaseBefore(kind, instant + 1e-6);
                expectSame(kind, instant + offset);
            }
    }
    EXPECT_GT(compared, 50000);
}

TEST(MoonPhases, PhasesFollowEachOtherInOrder)
{
    double instant = PhaseAfter(NewMoon, UtInstant(2015, 6, 1));
    for (int kind = 1; kind <= 8; ++kind) {
        const double next = PhaseAfter(kind % 8, instant);
        EXPECT_GT(next - instant, 2.5) << kind;
        EXPECT_LT(next - instant, 5.0) << kind;
        instant = next;
    }
}

TEST(MoonPhases, OctantsSitAtTheirMoonAge)
{
    for (int kind : {1, 3, 5, 7}) {
        const double instant = DynamicalMoonPhaseInstant(kind, UtInstant(2015, 7, 10));
        EXPECT_NEAR(static_cast<double>(MoonAgeDays(instant)), kind * 29.530589 / 8, 1e-6) << kind;
    }
}

// The instants given out are the dynamical ones less delta T: 69 seconds in mid-2015.
TEST(MoonPhases, UniversalInstantsAreTheDynamicalOnesLessDeltaT)
{
    for (int kind = 0; kind < 8; ++kind) {
        const double dynamical = DynamicalMoonPhaseInstant(kind, UtInstant(2015, 7, 10));
        EXPECT_NEAR((dynamical - MoonPhaseInstant(kind, UtInstant(2015, 7, 10))) * 86400, 69, 1) << kind;
    }
}

TEST(MoonPhases, MoonAgeIsNearZeroAtNewAndHalfAtFullMoon)
{
    const double newMoon = UtInstant(2015, 3, 20, 9, 36);
    EXPECT_LT(std::fabs(std::remainder(static_cast<double>(MoonAgeDays(newMoon)), 29.530589)), 0.01);
    EXPECT_NEAR(static_cast<double>(MoonAgeDays(UtInstant(2015, 3, 5, 18, 5))), 29.530589 / 2, 0.01);
}

TEST(MoonPhases, KindAboveSevenHasNoInstant)
{
    EXPECT_EQ(MoonPhaseInstant(8, UtInstant(2015, 1, 1)), 0.0);
    try {
        PhaseAfter(8, UtInstant(2015, 1, 1));
        FAIL() << "no error raised";
    } catch (const E_OutOfAlgorithmRange& error) {
        EXPECT_STREQ(error.what(), "No TDateTime possible");
    }
    EXPECT_THROW(PhaseBefore(9, UtInstant(2015, 1, 1)), E_OutOfAlgorithmRange);
}

TEST(MoonPhases, BlueMoonOfJuly2015)
{
    const double blue = BlueMoonAfter(UtInstant(2015, 7, 1));
    EXPECT_NEAR(blue, UtInstant(2015, 7, 31, 10, 43), 2 * Minute);
    // The next one is the full moon of 31 January 2018.
    int year, month, day;
    DecodeCalendarDate(BlueMoonAfter(blue + 1), year, month, day);
    EXPECT_EQ(year, 2018);
    EXPECT_EQ(month, 1);
    EXPECT_EQ(day, 31);
}

TEST(MoonPhases, DistancesAreThoseOfThePositions)
{
    const double date = 2448908.5 - 2415018.5; // 13 October 1992
    EXPECT_NEAR(static_cast<double>(SunDistanceAU(date)), 0.99761, 0.000005);
    CelestialPosition moon;
    MoonPosition(UtInstant(1992, 4, 12), moon);
    EXPECT_EQ(MoonDistanceKm(UtInstant(1992, 4, 12)), moon.Distance);
    EXPECT_NEAR(static_cast<double>(MoonDistanceKm(UtInstant(1992, 4, 12))), 368409.7, 0.05);
}

} // namespace
} // namespace qv

// Each month's list against the phases of each kind collected one kind at a time and sorted.
TEST(MonthMoonPhases, EveryMonthHoldsItsPhasesInTimeOrderAndTheNextOne)
{
    constexpr int kinds[4] = {NewMoon, FirstQuarter, FullMoon, LastQuarter};
    for (int year = 1753; year <= 2150; year += 3) {
        for (int month = 1; month <= 12; ++month) {
            const double zone = (year % 5 - 2) * 2.75; // -5.5 .. +5.5 hours
            const double start = EncodeCalendarDate(year, month, 1) - zone / 24.0;
            const double end = EncodeCalendarDate(month == 12 ? year + 1 : year, month % 12 + 1, 1) - zone / 24.0;
            std::vector<std::pair<double, int>> expected;
            for (int kind = 0; kind < 4; ++kind) {
                double instant = PhaseAfter(kinds[kind], start - 1e-5);
                for (;; instant = PhaseAfter(kinds[kind], instant + 1e-6)) {
                    expected.emplace_back(instant, kind);
                    if (instant >= end)
                        break;
                }
            }
            std::sort(expected.begin(), expected.end());
            MonthMoonPhaseList list;
            MonthMoonPhases(year, month, zone, list);
            SCOPED_TRACE(std::to_string(year) + "-" + std::to_string(month));
            ASSERT_GE(list.Count, 3);
            for (int i = 0; i <= list.Count; ++i) {
                const LocalMoonPhase& got = i < list.Count ? list.Phases[std::size_t(i)] : list.Next;
                const auto& [instant, kind] = expected[std::size_t(i)];
                const long long minutes = std::llround((instant + zone / 24.0) * 1440.0);
                // Day values before 1900 are negative: floor, not truncation.
                const long long day = minutes >= 0 ? minutes / 1440 : -((-minutes + 1439) / 1440);
                int y = 0, m = 0, d = 0;
                DecodeCalendarDate(double(day), y, m, d);
                EXPECT_EQ(got.Kind, kind) << i;
                EXPECT_EQ(got.Year * 10000 + got.Month * 100 + got.Day, y * 10000 + m * 100 + d) << i;
                EXPECT_EQ(got.Hour * 60 + got.Minute, int(minutes - day * 1440)) << i;
            }
        }
    }
}
