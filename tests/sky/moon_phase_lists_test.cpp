// The moon phase lists against PyEphem's phase instants (tests/core/data), moved to London's
// clock with the summer hour of 2015; the Harvest and Hunter's Moons of 2010-2030 against
// PyEphem's full moons nearest the September equinox (tests/sky/data).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/astro_library.h"
#include "core/calendar.h"
#include "core/date_texts.h"
#include "core/daylight_saving.h"
#include "sky/moon_phase_lists.h"
#include "support/london_home.h"

using namespace qv;

namespace {

// One reference phase instant after conversion to the home's local clock. Kind is the phase code
// from the reference file and is passed unchanged to PhaseListName. In the year-list test, kind 0
// pairs with MoonPictureNew and kind 2 with MoonPictureFull.
struct ReferencePhase {
    int Kind, Year, Month, Day, Hour, Minute;
};

// Reference instants (UT, rounded to the minute) moved to the home's local clock.
ReferencePhase toLocal(const HomeState& home, int kind, int y, int mo, int d, int h, int mi, int s)
{
    // Counts minutes from the start of JulianDayNumber's day, and the split below decodes the
    // count the same way. A seconds value of 30 or more rounds up, so 21:06:30 becomes 21:07.
    long long minutes = (static_cast<long long>(JulianDayNumber(mo, d, y)) * 24 + h) * 60 + mi + (s >= 30 ? 1 : 0);
    // Adds the home's standard offset, in hours scaled to minutes, to give standard local time. A
    // fractional offset such as 5.5 adds 330 minutes. Daylight saving is decided afterwards.
    minutes += static_cast<long long>(home.HomeUtcOffset * 60);
    // Splits a minute count into a civil date and a time of day: m / 1440 is the day number and m
    // % 1440 the minute within it. For example, 1266 minutes into a day gives 21:06.
    const auto split = [](long long m, ReferencePhase& p) {
        const long long jdn = m / 1440;
        const int ofDay = static_cast<int>(m % 1440);
        // Civil date of a Julian day number (Fliegel and Van Flandern).
        long long l = jdn + 68569, n = 4 * l / 146097;
        l -= (146097 * n + 3) / 4;
        const long long i = 4000 * (l + 1) / 1461001;
        l = l - 1461 * i / 4 + 31;
        const long long j = 80 * l / 2447;
        p.Day = int(l - 2447 * j / 80);
        l = j / 11;
        p.Month = int(j + 2 - 12 * l);
        p.Year = int(100 * (n - 49) + i + l);
        p.Hour = ofDay / 60;
        p.Minute = ofDay % 60;
    };
    ReferencePhase p{kind, 0, 0, 0, 0, 0};
    split(minutes, p);
    // The summer-hour test is made on the standard-time fields. When it applies, the whole count
    // is split again one hour later, so a date rollover near midnight is done by the date decoding
    // rather than by bumping Hour. For example, 23:30 standard time in August becomes 00:30 on the
    // next day.
    if (DaylightSavingApplies(home.HomeDstStartDay, home.HomeDstEndDay, home.HomeDaylightType, home.HomeDstStartHour,
                              home.HomeDstEndHour, p.Hour, p.Minute, p.Day, p.Month, p.Year))
        split(minutes + 60, p);
    return p;
}

// Reads the whole reference file on every call, skipping blank lines and lines starting with '#'.
// If the file cannot be opened, the loop never runs and the result is empty, which the callers'
// ASSERT_GE then reports.
std::vector<ReferencePhase> referencePhasesOfMonth(const HomeState& home, int year, int month)
{
    std::vector<ReferencePhase> result;
    std::ifstream in(std::string(QV_SOURCE_DIR) + "/tests/core/data/moon_phases_1900_2100.txt");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream s(line);
        int kind, y, mo, d, h, mi, sec;
        s >> kind >> y >> mo >> d >> h >> mi >> sec;
        // Years next to the target are kept because the offset or the summer hour can move an
        // instant across a year boundary. The exact month test comes after conversion.
        if (y < year - 1 || y > year + 1)
            continue;
        const ReferencePhase p = toLocal(home, kind, y, mo, d, h, mi, sec);
        // The local date, not the UT date, decides which month a phase belongs to.
        if (p.Year == year && p.Month == month)
            result.push_back(p);
    }
    // Orders the phases by local day and time so they line up with the rows, whatever order the
    // file lists them in.
    std::sort(result.begin(), result.end(), [](const ReferencePhase& a, const ReferencePhase& b) {
        return std::tie(a.Day, a.Hour, a.Minute) < std::tie(b.Day, b.Hour, b.Minute);
    });
    return result;
}

int minuteOfDay(const std::string& time)  // "hh:mm" at the start
{
    // Expects two hour digits, a separator at index 2 and two minute digits, so "09:05" gives 545.
    // Any text after the fifth character, such as " pm", is ignored.
    return std::stoi(time.substr(0, 2)) * 60 + std::stoi(time.substr(3, 2));
}

std::string weekdayOf(int y, int m, int d)
{
    std::string text;
    // Adds the day of the month to the weekday of the month's first day and reduces the sum modulo
    // 7. The result is used as a Sunday-first index.
    ShortDayNameSunFirst(EnglishLocaleNames(), (WeekdayOfFirstOfMonth(m, y, WeekdayOfFirstJan(y)) + d) % 7, text);
    return text;
}

std::string monthOf(int m)
{
    std::string text;
    ShortMonthName(EnglishLocaleNames(), m, text);
    return text;
}

std::string twoDigits(int v)
{
    std::string text;
    // Used for zero-padded days, as in "04  Oct".
    TwoDigitText(v, text);
    return text;
}

class MoonPhaseLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed load aborts each test here and prints LoadError, so no test body runs against
        // an unloaded library.
        ASSERT_EQ(library.Load(AstroLibraryPath(QV_WORK_DIR)), AstroLoadStatus::Loaded) << library.LoadError();
    }
    AstroLibrary library;
    HomeState home = test::LondonWithSummerTime();
};

// A three-month block or the Calendar tab's box against the reference of its month.
void expectMonthRows(const HomeState& home, const qv::MoonListRow* rows, int firstRow, int year, int month,
                     bool calendarBox)
{
    // At least three phases are required in every month checked. The five rows starting at
    // firstRow are compared, and rows past the expected count must be blank with MoonPictureBlank.
    const std::vector<ReferencePhase> expected = referencePhasesOfMonth(home, year, month);
    ASSERT_GE(expected.size(), 3u);
    // Five rows per month, because a month can hold five phases, as July 2015 does.
    for (std::size_t i = 0; i < 5; ++i) {
        const MoonListRow& row = rows[std::size_t(firstRow) + i];
        SCOPED_TRACE(std::to_string(year) + "-" + std::to_string(month) + " row " + std::to_string(i + 1));
        if (i >= expected.size()) {
            EXPECT_FALSE(row.Filled);
            EXPECT_EQ(row.Name, "");
            EXPECT_EQ(row.Picture, MoonPictureBlank);
            continue;
        }
        const ReferencePhase& p = expected[i];
        EXPECT_EQ(row.Name, PhaseListName(p.Kind));
        EXPECT_EQ(row.Weekday, weekdayOf(p.Year, p.Month, p.Day));
        const std::string datePart = twoDigits(p.Day) + "  " + monthOf(p.Month);
        std::string time;
        if (calendarBox) {
            // The calendar box puts the time inside Date after " at  " (five characters). The
            // three-month form instead splits the text into Date and YearTime.
            ASSERT_EQ(row.Date.substr(0, datePart.size() + 5), datePart + " at  ");
            time = row.Date.substr(datePart.size() + 5);
        } else {
            EXPECT_EQ(row.Date, datePart);
            // Ten characters: four for the year plus "  at  ".
            ASSERT_EQ(row.YearTime.substr(0, 10), std::to_string(p.Year) + "  at  ");
            time = row.YearTime.substr(10);
        }
        ASSERT_EQ(time.size(), 5u) << time;
        // Allows one minute of difference between the reference, rounded to the minute, and the
        // shown time.
        EXPECT_LE(std::abs(minuteOfDay(time) - (p.Hour * 60 + p.Minute)), 1) << time;
    }
}

} // namespace

TEST_F(MoonPhaseLists, CalendarBoxOfAMonthWithFivePhasesAndOneAcrossTheSummerHourEnd)
{
    // July 2015 has five phases; October 2015 ends the summer hour on the 25th between them.
    for (int month : {7, 10, 11}) {
        MonthPhaseRows rows;
        ASSERT_TRUE(CalendarMonthPhaseRows(home, library, EnglishLocaleNames(), month, 2015, rows).Ok());
        expectMonthRows(home, rows.Rows.data(), 0, 2015, month, true);
    }
    MonthPhaseRows july;
    CalendarMonthPhaseRows(home, library, EnglishLocaleNames(), 7, 2015, july);
    // July 2015 opens and closes with a full moon, so rows 0 and 4 both show the full picture.
    EXPECT_EQ(july.Count, 5);
    EXPECT_EQ(july.Rows[4].Picture, MoonPictureFull);
    EXPECT_EQ(july.Rows[0].Picture, MoonPictureFull);
    EXPECT_EQ(july.Rows[1].Picture, MoonPictureLastQuarterBox);
    // 4 October 21:06 GMT shows 22:06; 27 October 12:05 GMT stays 12:05.
    MonthPhaseRows october;
    CalendarMonthPhaseRows(home, library, EnglishLocaleNames(), 10, 2015, october);
    // Only the hour is compared here. The minute is left to the one-minute check in
    // expectMonthRows.
    EXPECT_EQ(october.Rows[0].Date.substr(0, 15), "04  Oct at  22:");
    EXPECT_EQ(october.Rows[3].Date.substr(0, 15), "27  Oct at  12:");
}

TEST_F(MoonPhaseLists, ThreeMonthsAcrossTheSummerHourStartAndTheYearEnd)
{
    // March (GMT) to May 2015 (BST); October to December 2015, where the last quarter of
    // 3 November and of 3 December falls in the next month's first days.
    struct Case {
        int Month, Year;
    } cases[] = {{3, 2015}, {10, 2015}};
    for (const Case& c : cases) {
        MoonPhaseTable table;
        ASSERT_TRUE(ThreeMonthPhaseRows(home, library, EnglishLocaleNames(), c.Month, c.Year, table).Ok());
        int month = c.Month, year = c.Year;
        for (int block = 0; block < 3; ++block) {
            expectMonthRows(home, table.Rows.data(), block * 5, year, month, false);
            for (int i = 0; i < 5; ++i) {
                const MoonListRow& row = table.Rows[std::size_t(block * 5 + i)];
                // Entries run parallel to Rows with the same index. A filled row carries its
                // block's month and year, and its day equals the first two characters of Date.
                // Blank rows hold zeros.
                const MoonPhaseEntry& entry = table.Entries[std::size_t(block * 5 + i)];
                if (row.Filled) {
                    EXPECT_EQ(entry.Month, month);
                    EXPECT_EQ(entry.Year, year);
                    EXPECT_EQ(twoDigits(entry.Day), row.Date.substr(0, 2));
                } else {
                    EXPECT_EQ(entry.Day, 0);
                    EXPECT_EQ(entry.Month, 0);
                }
            }
            // Moves to the next block's month, rolling December over to January of the next year.
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
}

TEST_F(MoonPhaseLists, ThreeMonthsFromDecemberRunIntoTheNextYear)
{
    MoonPhaseTable table;
    ASSERT_TRUE(ThreeMonthPhaseRows(home, library, EnglishLocaleNames(), 12, 2015, table).Ok());
    // Row 5 is the first row of the second block, which is January 2016.
    const int months[3] = {12, 1, 2}, years[3] = {2015, 2016, 2016};
    for (int block = 0; block < 3; ++block) {
        // Row index 2 of each block must be filled, because every month has at least three phases.
        EXPECT_TRUE(table.Rows[std::size_t(block * 5 + 2)].Filled);
        EXPECT_EQ(table.Entries[std::size_t(block * 5)].Month, months[block]);
        EXPECT_EQ(table.Entries[std::size_t(block * 5)].Year, years[block]);
    }
    // 2 January 2016 (a Saturday, from 2016's first weekday) holds the last quarter.
    EXPECT_EQ(table.Rows[5].Name, "Last Quarter: ");
    EXPECT_EQ(table.Rows[5].Weekday, "Sat");
    EXPECT_EQ(table.Rows[5].Date, "02  Jan");
    EXPECT_EQ(table.Rows[5].YearTime.substr(0, 10), "2016  at  ");
}

TEST_F(MoonPhaseLists, YearListsKeepRowsFiveAndTenBlankAndRowFifteenForAThirteenthMoon)
{
    // The counts come from the reference: 2020 has 13 full moons (two in October), 2015 12.
    struct Case {
        int Kind, Year;
    } cases[] = {{2, 2015}, {0, 2015}, {2, 2020}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Kind) + " " + std::to_string(c.Year));
        HomeState plain = home;
        plain.HomeDaylightType = 2;  // reference instants without the summer hour
        std::vector<ReferencePhase> expected;
        for (int m = 1; m <= 12; ++m)
            for (const ReferencePhase& p : referencePhasesOfMonth(plain, c.Year, m))
                if (p.Kind == c.Kind)
                    expected.push_back(p);
        ASSERT_GE(expected.size(), 12u);
        MoonPhaseTable table;
        ASSERT_TRUE(YearPhaseRows(plain, library, EnglishLocaleNames(), c.Kind, c.Year, table).Ok());
        // Maps the j-th phase of the year to its row, skipping rows 4 and 9. The thirteenth phase
        // (j = 12) lands in row 14, and j = 4 goes to row 5.
        static const int rowsOfPhase[13] = {0, 1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13, 14};
        for (int r : {4, 9}) {
            EXPECT_FALSE(table.Rows[std::size_t(r)].Filled);
            EXPECT_EQ(table.Entries[std::size_t(r)].Day, 0);
        }
        // Row 14 is filled only in a year with 13 phases of the kind.
        EXPECT_EQ(table.Rows[14].Filled, expected.size() == 13);
        for (std::size_t j = 0; j < expected.size(); ++j) {
            const MoonListRow& row = table.Rows[std::size_t(rowsOfPhase[j])];
            EXPECT_EQ(row.Name, PhaseListName(c.Kind));
            // Year lists put a single space between day and month, unlike the two spaces of the
            // three-month form.
            EXPECT_EQ(row.Date, twoDigits(expected[j].Day) + " " + monthOf(expected[j].Month));
            EXPECT_EQ(row.Picture, c.Kind == 0 ? MoonPictureNew : MoonPictureFull);
        }
    }
}

TEST(PhaseListTime, TwelveAndTwentyFourHourForms)
{
    struct Case {
        bool Use24;
        int Hour, Minute;
        const char* Text;
    } cases[] = {{false, 21, 5, "09:05 pm"}, {false, 0, 30, "12:30 am"}, {true, 21, 5, "21:05"}, {true, 0, 30, "00:30"}};
    for (const Case& c : cases) {
        std::string text;
        PhaseListTime(c.Use24, c.Hour, c.Minute, text);
        EXPECT_EQ(text, c.Text);
    }
}

TEST_F(MoonPhaseLists, HarvestAndHuntersMoonsOf2010To2030AgainstTheFullMoonNearestTheEquinox)
{
    HomeState plain = home;
    // Each data line holds the year followed by two groups of six numbers (year, month, day, hour,
    // minute, second): first the Harvest Moon, then the Hunter's Moon.
    plain.HomeDaylightType = 2; // UT on the clock, as the reference
    std::ifstream in(std::string(QV_SOURCE_DIR) + "/tests/sky/data/harvest_hunter_moons_2010_2030.txt");
    int years = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream s(line);
        int year;
        int f[2][6];
        s >> year;
        for (auto& moon : f)
            for (int& v : moon)
                s >> v;
        std::string harvest, hunter;
        ASSERT_TRUE(HarvestHunterTexts(plain, library, EnglishLocaleNames(), year, harvest, hunter).Ok());
        const std::string* texts[2] = {&harvest, &hunter};
        const char* names[2] = {"Harvest Moon: ", "Hunter's Moon: "};
        for (int k = 0; k < 2; ++k) {
            const ReferencePhase p = toLocal(plain, 2, f[k][0], f[k][1], f[k][2], f[k][3], f[k][4], f[k][5]);
            const std::string head = std::string(names[k]) + weekdayOf(p.Year, p.Month, p.Day) + " " +
                                     twoDigits(p.Day) + " " + monthOf(p.Month) + " " + std::to_string(p.Year) + " at ";
            ASSERT_EQ(texts[k]->substr(0, head.size()), head) << *texts[k];
            EXPECT_LE(std::abs(minuteOfDay(texts[k]->substr(head.size())) - (p.Hour * 60 + p.Minute)), 1) << *texts[k];
        }
        ++years;
    }
    // A count of 21 years, 2010 to 2030 inclusive, also catches an unreadable file, for which the
    // loop would run zero times.
    EXPECT_EQ(years, 21);
}

TEST_F(MoonPhaseLists, HarvestMoonOf2015InLondonSummerTimeAndTwelveHourForm)
{
    std::string harvest, hunter;
    ASSERT_TRUE(HarvestHunterTexts(home, library, EnglishLocaleNames(), 2015, harvest, hunter).Ok());
    // 28 September 2015 is shown on summer time. The minute's last digit is left out of the
    // comparison.
    EXPECT_EQ(harvest.substr(0, 37), "Harvest Moon: Mon 28 Sep 2015 at 03:5");
    // home is a fixture member, so this change lasts only for this test.
    home.Use24HourClock = false;
    HarvestHunterTexts(home, library, EnglishLocaleNames(), 2015, harvest, hunter);
    // The twelve-hour form drops the hour's leading zero, so "03:5" becomes "3:5".
    EXPECT_EQ(harvest.substr(0, 36), "Harvest Moon: Mon 28 Sep 2015 at 3:5");
    EXPECT_EQ(harvest.substr(harvest.size() - 3), " am");
    // 27 October 12:05 GMT, after the summer hour: "12:05 pm".
    EXPECT_EQ(hunter.substr(0, 37), "Hunter's Moon: Tue 27 Oct 2015 at 12:");
    EXPECT_EQ(hunter.substr(hunter.size() - 3), " pm");
}
