// Dates of scheme events in a year. Weekdays of the dates below are those of
// the published Gregorian calendar; the equinox time is the US Naval
// Observatory's (2015 March equinox 20 March 22:45 UT).
#include <gtest/gtest.h>

#include "organiser/event_dates.h"
#include "organiser/event_scheme_state.h"

namespace qv {
namespace {

// Builds an eleven-line record: name, day, weekday, month, move code, exclusion code, active,
// calculated, category, one-year-only and year. The month line is zero-based, so callers pass 1 to
// 12 and the line holds 0 to 11. Weekday "7" marks a fixed date with no weekday.
EventRecord fixedEvent(int day, int month, int move, int exclusion)
{
    return {"Fixed", QString::number(day), "7", QString::number(month - 1), QString::number(move),
            QString::number(exclusion), "True", "False", "14", "False", "2015"};
}

// Here the day line holds the occurrence: 1 to 5, or 0 for the last. The weekday runs from 0
// (Monday) to 6 (Sunday). The month is again stored zero-based.
EventRecord weekdayEvent(int occurrence, int weekday, int month)
{
    return {"Weekday", QString::number(occurrence), QString::number(weekday), QString::number(month - 1), "0", "0",
            "True", "False", "14", "False", "2015"};
}

// A calculated event: the day line holds the rule code and the calculated line is "True". The name
// is a parameter because some rules rewrite the record's name when it is dated.
EventRecord ruleEvent(int code, const char* name = "Rule")
{
    return {name, QString::number(code), "7", "0", "0", "0", "True", "True", "15", "False", "2015"};
}

// The record is taken by value, so any name a rule writes into it is lost. Tests that check a
// rewritten name call eventDateInYear on their own record instead. No library is passed, so the
// year values come without it. Any fault text fails the test.
EventDate dateIn(EventRecord record, int year, const HomeState& home = {})
{
    QString fault;
    const EventDate d = eventDateInYear(record, eventYearValues(year, home, nullptr), &fault);
    EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
    return d;
}

// One fixed-date case: the input date with its move and exclusion codes, then the expected day,
// month and weekday (0 Monday to 6 Sunday).
struct MoveCase {
    int day, month, year, move, exclusion;
    int wantDay, wantMonth, wantWeekday;
    const char* what;
};

TEST(EventDates, WeekendMoves)
{
    // From the cases, the move codes read as follows. Code 1 takes a weekend day to the Friday
    // before. Code 2 takes it to the next Monday. Code 3 takes a Sunday to the next Tuesday. Code
    // 4 takes it to the closest work day. Code 5 takes it to the next Wednesday. Exclusion 1
    // leaves Saturdays and exclusion 2 leaves Sundays unmoved. No move crosses the year's end. For
    // example, Saturday 1 January 2022 under code 4 would reach Friday 31 December 2021, so it
    // stays on the 1st.
    const MoveCase cases[] = {
        {1, 1, 2017, 1, 0, 1, 1, 6, "Sunday 1 January never goes back to the old year"},
        {31, 12, 2016, 2, 0, 31, 12, 5, "Saturday 31 December never goes on to the new year"},
        {1, 1, 2022, 4, 0, 1, 1, 5, "Saturday 1 January: the closest work day is in the old year"},
        {31, 12, 2017, 4, 0, 31, 12, 6, "Sunday 31 December: the closest work day is in the new year"},
        {1, 1, 2022, 2, 0, 3, 1, 0, "Saturday 1 January to the next Monday"},
        {1, 1, 2023, 2, 0, 2, 1, 0, "Sunday 1 January to the next Monday"},
        {25, 12, 2021, 4, 0, 24, 12, 4, "Saturday to the Friday before"},
        {25, 12, 2022, 4, 0, 26, 12, 0, "Sunday to the Monday after"},
        {25, 12, 2021, 4, 1, 25, 12, 5, "a Saturday is not moved"},
        {25, 12, 2022, 4, 1, 26, 12, 0, "the Sunday still moves"},
        {25, 12, 2022, 3, 2, 25, 12, 6, "a Sunday is not moved"},
        {25, 12, 2016, 3, 0, 27, 12, 1, "Sunday to the next Tuesday"},
        {4, 7, 2015, 1, 0, 3, 7, 4, "Saturday to the previous Friday"},
        {5, 7, 2015, 1, 0, 3, 7, 4, "Sunday to the previous Friday"},
        {4, 7, 2015, 5, 0, 8, 7, 2, "Saturday to the next Wednesday"},
        {5, 7, 2015, 5, 0, 8, 7, 2, "Sunday to the next Wednesday"},
        {1, 3, 2015, 2, 0, 2, 3, 0, "Sunday 1 March after February"},
        {28, 2, 2016, 2, 0, 29, 2, 0, "Sunday 28 February to the leap day"},
        {3, 7, 2015, 4, 0, 3, 7, 4, "a weekday stays"},
    };
    // Each case is dated in its own year, so the weekday of the input date comes from that year.
    for (const MoveCase& c : cases) {
        const EventDate d = dateIn(fixedEvent(c.day, c.month, c.move, c.exclusion), c.year);
        EXPECT_EQ(d.Kind, EventDateKind::Dated) << c.what;
        EXPECT_EQ(d.Day, c.wantDay) << c.what;
        EXPECT_EQ(d.Month, c.wantMonth) << c.what;
        EXPECT_EQ(d.Weekday, c.wantWeekday) << c.what;
    }
}

TEST(EventDates, OccurrencesZeroAndFiveAreTheLast)
{
    struct Case {
        int occurrence, weekday, month, year, wantDay;
    } const cases[] = {
        {5, 0, 2, 2015, 23}, {0, 0, 2, 2015, 23}, {4, 0, 2, 2015, 23},  // four Mondays: 2 .. 23
        {5, 0, 8, 2015, 31}, {0, 0, 8, 2015, 31}, {4, 0, 8, 2015, 24},  // five Mondays: 3 .. 31
        {1, 6, 3, 2015, 1},  {2, 6, 3, 2007, 11},                       // first Sunday on the 1st; US DST 2007
    };
    // Occurrence 5 falls back to the last when the month has only four of that weekday. February
    // 2015 has Mondays on 2, 9, 16 and 23, so 5, 0 and 4 all give the 23rd. August 2015 has five,
    // so 4 gives the 24th and 5 gives the 31st.
    for (const Case& c : cases) {
        const EventDate d = dateIn(weekdayEvent(c.occurrence, c.weekday, c.month), c.year);
        EXPECT_EQ(d.Kind, EventDateKind::Dated);
        EXPECT_EQ(d.Day, c.wantDay) << c.occurrence << " " << c.month << "/" << c.year;
        EXPECT_EQ(d.Month, c.month);
        EXPECT_EQ(d.Weekday, c.weekday);
    }
}

TEST(EventDates, OneYearEventsShowTheirYearElsewhere)
{
    EventRecord fixed = fixedEvent(10, 6, 0, 0);
    fixed.OneYearOnly = "True";
    fixed.Year = "2014";
    EventRecord weekday = weekdayEvent(1, 0, 6);
    weekday.OneYearOnly = "True";
    weekday.Year = "2016";
    // A one-year event outside its year is not dated. ShowYear carries the record's year line,
    // whether that year is past (2014) or to come (2016).
    EXPECT_EQ(dateIn(fixed, 2015).Kind, EventDateKind::NotThisYear);
    EXPECT_EQ(dateIn(fixed, 2015).ShowYear, 2014);
    EXPECT_EQ(dateIn(fixed, 2014).Kind, EventDateKind::Dated);
    EXPECT_EQ(dateIn(weekday, 2015).ShowYear, 2016);
    // The first Monday of June 2016 is the 6th.
    EXPECT_EQ(dateIn(weekday, 2016).Day, 6);

    // A perpetual event is dated whatever line 11 holds.
    EventRecord perpetual = fixedEvent(10, 6, 0, 0);
    perpetual.Year = "1999";
    EXPECT_EQ(dateIn(perpetual, 2030).Kind, EventDateKind::Dated);
}

TEST(EventDates, ElectionCodesHaveNoDateInOddYears)
{
    struct Case {
        int code, year;
        EventDateKind kind;
        int day, showYear;
    } const cases[] = {
        {68, 2015, EventDateKind::NotThisYear, 0, 2016}, {73, 2015, EventDateKind::NotThisYear, 0, 2016},
        {68, 2029, EventDateKind::NotThisYear, 0, 2030}, {68, 2016, EventDateKind::Dated, 8, 0},
        {73, 2016, EventDateKind::Dated, 10, 0},         {68, 2020, EventDateKind::Dated, 3, 0},
    };
    // Codes 68 and 73 are dated in November only in even years. In an odd year the date shows the
    // following year: 2015 shows 2016 and 2029 shows 2030. Code 68 in 2016 is the day after Monday
    // 7 November, the 8th. In 2020 it is the day after Monday 2 November, the 3rd.
    for (const Case& c : cases) {
        const EventDate d = dateIn(ruleEvent(c.code), c.year);
        EXPECT_EQ(d.Kind, c.kind) << c.code << " " << c.year;
        if (c.kind == EventDateKind::Dated) {
            EXPECT_EQ(d.Day, c.day);
            // EventDate's month is 1-based, unlike the record's zero-based month line.
            EXPECT_EQ(d.Month, 11);
        } else {
            EXPECT_EQ(d.ShowYear, c.showYear);
        }
    }
}

TEST(EventDates, Code66MovesOffWhitSunday)
{
    // Whit Sunday 2020 is 31 May, the last Sunday of May: a week later.
    const EventDate moved = dateIn(ruleEvent(66), 2020);
    // 7 June 2020 is a Sunday, weekday 6, one week after the last Sunday of May.
    EXPECT_EQ(moved.Day, 7);
    EXPECT_EQ(moved.Month, 6);
    EXPECT_EQ(moved.Weekday, 6);
    // Whit Sunday 2015 is 24 May: the last Sunday, 31 May, stays.
    const EventDate kept = dateIn(ruleEvent(66), 2015);
    EXPECT_EQ(kept.Day, 31);
    EXPECT_EQ(kept.Month, 5);
}

TEST(EventDates, PassoverIsNamedWithItsJewishYear)
{
    EventRecord passover = ruleEvent(53, "Passover");
    QString fault;
    const EventYearValues y2015 = eventYearValues(2015, {}, nullptr);
    // The call is made directly on the local record because the rule writes the Jewish year into
    // the record's name.
    const EventDate d = eventDateInYear(passover, y2015, &fault);
    EXPECT_EQ(passover.Name, "Passover (Pesach Date 5775)");
    EXPECT_EQ(d.Day, 4);  // 15 Nisan 5775 = Saturday 4 April 2015
    EXPECT_EQ(d.Month, 4);
    EXPECT_EQ(d.Weekday, 5);
}

// The name's season text is exact; its clock time within a minute of the
// published one (the season series is good to about a minute).
void expectSeasonName(const QString& name, const char* season, int hour, int minute)
{
    // The name must read "<season> (H:MM)". The hour may have one digit (as in "8:45"), so only
    // the minutes are checked for two digits. The clock becomes minutes past midnight, for example
    // 8:45 gives 525, and it may differ from the expected time by one minute.
    const QString prefix = QString::fromUtf8(season) + " (";
    ASSERT_TRUE(name.startsWith(prefix) && name.endsWith(u')')) << name.toStdString();
    const QStringList clock = name.mid(prefix.size()).chopped(1).split(u':');
    ASSERT_EQ(clock.size(), 2) << name.toStdString();
    EXPECT_EQ(clock[1].size(), 2) << name.toStdString();
    const int minutes = clock[0].toInt() * 60 + clock[1].toInt();
    EXPECT_NEAR(minutes, hour * 60 + minute, 1) << name.toStdString();
}

TEST(EventDates, ChineseNewYearIsNamedWithTheYearsAnimal)
{
    // 19 February 2015 began the year of the Goat; 8 February 2016 the Monkey.
    struct Case {
        int year, day, month;
        const char* name;
    } const cases[] = {{2015, 19, 2, "Chinese New Year (Goat)"}, {2016, 8, 2, "Chinese New Year (Monkey)"}};
    for (const Case& c : cases) {
        // A fresh record on each pass, since dating it appends the year's animal to the name.
        EventRecord record = ruleEvent(52, "Chinese New Year");
        QString fault;
        const EventDate d = eventDateInYear(record, eventYearValues(c.year, {}, nullptr), &fault);
        EXPECT_EQ(record.Name, c.name);
        EXPECT_EQ(d.Day, c.day);
        EXPECT_EQ(d.Month, c.month);
    }
}

TEST(EventDates, SeasonNamesFollowTheHemisphere)
{
    // Sydney's latitude and UTC+10. Code 47 is the March equinox. 22:45 UT plus ten hours is 08:45
    // on the next day, so the date moves from the 20th to the 21st. The southern latitude turns
    // the name into "Autumn Begins".
    HomeState south;
    south.HomeLatitude = -33.87;
    south.HomeUtcOffset = 10;
    EventRecord march = ruleEvent(47, "Spring Begins");
    QString fault;
    EventDate d = eventDateInYear(march, eventYearValues(2015, south, nullptr), &fault);
    expectSeasonName(march.Name, "Autumn Begins", 8, 45);
    EXPECT_EQ(d.Day, 21);
    EXPECT_EQ(d.Month, 3);

    // Only the latitude is set, and the expected 22:45 shows that a default home adds no hours to
    // UT.
    HomeState north;
    north.HomeLatitude = 51.5;
    EventRecord again = ruleEvent(47, "Spring Begins");
    d = eventDateInYear(again, eventYearValues(2015, north, nullptr), &fault);
    expectSeasonName(again.Name, "Spring Begins", 22, 45);
    EXPECT_EQ(d.Day, 20);

    // Inside the home daylight-saving window the clock is an hour on; the
    // December solstice of 2015 (22 December 04:48 UT) in a southern summer.
    south.HomeUtcOffset = 0;
    // The window's start day (270) lies after its end day (90), and the expected 05:48 shows that
    // 22 December counts as inside it. So 04:48 UT with offset 0 becomes 05:48, and the southern
    // hemisphere names code 50 "Summer Begins".
    south.HomeDaylightType = 0;  // by the window
    south.HomeDstStartDay = 270;
    south.HomeDstEndDay = 90;
    south.HomeDstStartHour = 2;
    south.HomeDstEndHour = 2;
    EventRecord december = ruleEvent(50, "Winter Begins");
    eventDateInYear(december, eventYearValues(2015, south, nullptr), &fault);
    expectSeasonName(december.Name, "Summer Begins", 5, 48);
}

TEST(EventDates, FaultyEventsAreToldAndNotDated)
{
    struct Case {
        EventRecord record;
        EventDateKind kind;
        int day, month;
    } const cases[] = {
        {fixedEvent(31, 4, 0, 0), EventDateKind::Dated, 30, 4},
        {{"N/A month", "5", "7", "N/A", "0", "0", "True", "False", "1", "False", "2015"}, EventDateKind::Undated, 0, 0},
        {{"Month 12", "5", "7", "12", "0", "0", "True", "False", "1", "False", "2015"}, EventDateKind::Undated, 0, 0},
        {{"Day 0", "0", "7", "3", "0", "0", "True", "False", "1", "False", "2015"}, EventDateKind::Undated, 0, 0},
        {ruleEvent(94), EventDateKind::Undated, 0, 0},
        {ruleEvent(32), EventDateKind::Undated, 0, 0},
        {weekdayEvent(6, 0, 5), EventDateKind::Undated, 0, 0},
        {{"Line 8", "5", "7", "3", "0", "0", "True", "Maybe", "1", "False", "2015"}, EventDateKind::Undated, 0, 0},
    };
    // One set of year values serves every case, since all are dated in 2015.
    const EventYearValues y = eventYearValues(2015, {}, nullptr);
    // Each case is copied because the cases are const and eventDateInYear takes a record it may
    // rewrite.
    for (Case c : cases) {
        QString fault;
        const EventDate d = eventDateInYear(c.record, y, &fault);
        EXPECT_FALSE(fault.isEmpty()) << c.record.Name.toStdString();
        EXPECT_EQ(d.Kind, c.kind) << c.record.Name.toStdString();
        EXPECT_EQ(d.Day, c.day);
        EXPECT_EQ(d.Month, c.month);
    }
    // 29 February in a common year falls on the 28th without a word.
    QString fault;
    EventRecord leapDay = fixedEvent(29, 2, 0, 0);
    const EventDate d = eventDateInYear(leapDay, y, &fault);
    EXPECT_TRUE(fault.isEmpty());
    EXPECT_EQ(d.Day, 28);
}

} // namespace
} // namespace qv

namespace qv {
namespace {

// The year values are kept for a year and a home and computed anew when
// either changes: the season events carry the home's hemisphere and clock.
TEST(EventYearValues, ComputedAnewForAnotherYearOrHome)
{
    // Without a library, currentYearValues must return values matching the year and home it is
    // asked for, even when only the home's latitude or offset changed. The east home is north plus
    // ten hours. 22:45 UT gives 8:45, and the 2016 equinox at 4:30 UT gives 14:30. The last case
    // returns to the first pair to show old values are not reused after a change.
    EventSchemeState state;
    HomeState north;
    north.HomeLatitude = 51.5;
    HomeState south = north;
    south.HomeLatitude = -33.9;
    HomeState east = north;
    east.HomeUtcOffset = 10;
    struct Case {
        int year;
        const HomeState* home;
        const char* march;
    } const cases[] = {
        {2015, &north, "Spring Begins (22:45)"}, {2015, &south, "Autumn Begins (22:45)"},
        {2015, &east, "Spring Begins (8:45)"},   {2016, &east, "Spring Begins (14:30)"},
        {2016, &north, "Spring Begins (4:30)"},  {2015, &north, "Spring Begins (22:45)"},
    };
    for (const Case& c : cases) {
        const EventYearValues& values = currentYearValues(state, c.year, *c.home, nullptr);
        EXPECT_EQ(values.Year, c.year);
        EXPECT_EQ(values.SeasonNames[0], c.march) << c.year;
    }

    // With the library the values of the last few years are kept, each for
    // the home it was read for, and given back when both come again.
    AstroLibrary library;
    // The test stops here if the library is not found in the work directory.
    ASSERT_EQ(library.Load(AstroLibraryPath(QV_WORK_DIR)), AstroLoadStatus::Loaded);
    EventSchemeState kept;
    // The six cases hold five distinct year-home pairs, more than the four that RecentYears may
    // keep. The second round therefore asks again for pairs that can no longer all be kept, and
    // each must still be right.
    for (int round = 0; round < 2; ++round)
        for (const Case& c : cases) {
            const EventYearValues& values = currentYearValues(kept, c.year, *c.home, &library);
            EXPECT_TRUE(values.LibraryStatus.Ok());
            EXPECT_EQ(values.SeasonNames[0], c.march) << c.year << " round " << round;
            EXPECT_EQ(values.ChineseNewYearName, c.year == 2015 ? "Chinese New Year (Goat)" : "Chinese New Year (Monkey)");
            EXPECT_LE(kept.RecentYears.size(), 4u);
        }
}

} // namespace
} // namespace qv
