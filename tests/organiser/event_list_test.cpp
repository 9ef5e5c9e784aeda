// The year's event list and the texts of the selected day.
#include <gtest/gtest.h>

#include "organiser/event_list.h"
#include "organiser/saints.h"

namespace qv {
namespace {

// Builds an already-computed date, so the list tests need no calculation.
EventDate dated(int day, int month, int weekday)
{
    EventDate d;
    d.Kind = EventDateKind::Dated;
    d.Day = day;
    d.Month = month;
    d.Weekday = weekday;
    return d;
}

EventDate elsewhere(int year)
{
    EventDate d;
    d.Kind = EventDateKind::NotThisYear;
    d.ShowYear = year;
    return d;
}

// Rows in the given order, the rest empty, then sorted.
EventList sortedList(std::initializer_list<EventListEntry> rows)
{
    EventList list;
    // Clears the rows from row 1 on. Rows are 1-based, and sortEventList sorts only the first r of
    // them.
    clearEventListRows(list, 1);
    int r = 0;
    for (const EventListEntry& row : rows)
        list[std::size_t(++r)] = row;
    sortEventList(list, r);
    return list;
}

// English weekday and month abbreviations for the row and day texts.
const LocaleNames& en = EnglishLocaleNames();

TEST(EventList, RowsOfDatedAndOtherYearsEvents)
{
    // Weekday 4 is Friday. The day text is padded to two digits.
    const EventListEntry row = eventListRow("Christmas Day", dated(5, 12, 4), 14, en);
    EXPECT_EQ(row.WeekdayText, "Fri");
    EXPECT_EQ(row.DayText, "05");
    EXPECT_EQ(row.MonthText, "Dec");
    EXPECT_EQ(row.Day, 5);
    EXPECT_EQ(row.Month, 12);
    EXPECT_EQ(row.Category, 14);

    // A row for another year keeps that year in the month column. Its sort key is day 32 of month
    // 12, past any real date.
    const EventListEntry other = eventListRow("Wedding", elsewhere(2014), 3, en);
    EXPECT_EQ(other.WeekdayText, "N/A");
    EXPECT_EQ(other.DayText, ">>");
    EXPECT_EQ(other.MonthText, "2014");
    EXPECT_EQ(other.Day, 32);
    EXPECT_EQ(other.Month, 12);
    EXPECT_EQ(other.Category, 3);
}

TEST(EventList, SortKeepsEventsOfOneDayInFileOrderAndOtherYearsLast)
{
    // Sorting is by month and day. Christmas Day stays ahead of Nativity play because it came
    // first. The Wedding row, with day 32, goes last.
    const EventList list = sortedList({
        eventListRow("Wedding", elsewhere(2014), 3, en),
        eventListRow("Christmas Day", dated(25, 12, 4), 14, en),
        eventListRow("Boxing Day", dated(26, 12, 5), 14, en),
        eventListRow("Nativity play", dated(25, 12, 4), 11, en),
        eventListRow("New Year's Day", dated(1, 1, 3), 14, en),
    });
    const char* order[] = {"New Year's Day", "Christmas Day", "Nativity play", "Boxing Day", "Wedding"};
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(list[std::size_t(r)].Name, order[r - 1]) << r;
    // Cleared rows equal a default entry, whose key is day 31 of month 12.
    EXPECT_EQ(list[6], EventListEntry{});
    EXPECT_EQ(list[6].Day, 31);
    EXPECT_EQ(list[50].Month, 12);
}

TEST(EventList, TwoEventsOnOneDayAreBothListed)
{
    const EventList list = sortedList({
        eventListRow("Christmas Day", dated(25, 12, 4), 14, en),
        eventListRow("Nativity play", dated(25, 12, 4), 11, en),
        eventListRow("Boxing Day", dated(26, 12, 5), 14, en),
    });
    // The second argument is the number of rows in use. The first event of the day becomes the
    // day's event, and a second event on the same day becomes the next event, in 0 days.
    const DayEventTexts t = dayEventTexts(list, 3, 2015, 12, 25, false, en);
    EXPECT_EQ(t.DayEvent, "Event - Christmas Day: Fri, 25 Dec, 2015");
    EXPECT_EQ(t.NextEvent, "Next event in 0 days >> Nativity play: Fri, 25 Dec, 2015");
}

TEST(EventList, DayCountsBeforeAnEvent)
{
    const EventList list = sortedList({eventListRow("Christmas Day", dated(25, 12, 4), 14, en)});
    struct Case {
        int day;
        const char* text;
    } const cases[] = {
        {24, "Next event in 1 day >> Christmas Day: Fri, 25 Dec, 2015"},
        {23, "Next event in 2 days >> Christmas Day: Fri, 25 Dec, 2015"},
    };
    for (const Case& c : cases) {
        // With the saint switch on (true), the day text gains "; Saint:". Here no event falls on
        // the day, so it reads "Event - N/A; Saint: N/A".
        const DayEventTexts t = dayEventTexts(list, 1, 2015, 12, c.day, true, en);
        EXPECT_EQ(t.NextEvent, c.text);
        EXPECT_EQ(t.DayEvent, "Event - N/A; Saint: N/A");
    }
    // The next event's day has no leading zero.
    const EventList early = sortedList({eventListRow("Epiphany", dated(6, 1, 1), 15, en)});
    // 1 January to 6 January is five days.
    EXPECT_EQ(dayEventTexts(early, 1, 2015, 1, 1, false, en).NextEvent,
              "Next event in 5 days >> Epiphany: Tue, 6 Jan, 2015");
}

TEST(EventList, NextEventAfterTheLastDayOfTheYear)
{
    const EventList list = sortedList({
        eventListRow("Christmas Day", dated(25, 12, 6), 14, en),
        eventListRow("New Year's Eve", dated(31, 12, 5), 11, en),
        eventListRow("Wedding", elsewhere(2014), 3, en),
    });
    // Nothing in the list follows 31 December, so the next event is New Year's Day of 2017, one
    // day on. Its weekday comes from that date.
    const DayEventTexts t = dayEventTexts(list, 3, 2016, 12, 31, false, en);
    EXPECT_EQ(t.DayEvent, "Event - New Year's Eve: Sat, 31 Dec, 2016");
    EXPECT_EQ(t.NextEvent, "Next event in 1 day >> New Year's Day: Sun, 1 Jan, 2017");
    // With no event left in the year the next one is New Year's Day too;
    // the other year's row and the empty rows never count.
    EXPECT_EQ(dayEventTexts(list, 3, 2016, 12, 28, false, en).NextEvent,
              "Next event in 3 days >> New Year's Eve: Sat, 31 Dec, 2016");
    const EventList onlyChristmas = sortedList({eventListRow("Christmas Day", dated(25, 12, 6), 14, en)});
    // 26 December 2016 to 1 January 2017 is six days.
    EXPECT_EQ(dayEventTexts(onlyChristmas, 1, 2016, 12, 26, false, en).NextEvent,
              "Next event in 6 days >> New Year's Day: Sun, 1 Jan, 2017");
}

TEST(EventList, SaintOfTheDay)
{
    // 29 February shows 28 February's text. From 1 March on, a leap year gives the same text as a
    // common year for the same calendar day, as the two St David cases show.
    struct Case {
        int year, month, day;
        const char* saint;
    } const cases[] = {
        {2016, 2, 29, "N/A"},          // 29 February takes 28 February's text
        {2016, 2, 28, "N/A"},
        {2016, 3, 1, "St David"},      // from 1 March on, the same calendar day
        {2015, 3, 1, "St David"},
        {2016, 12, 31, "N/A"},
        {2016, 12, 26, "St Stephen"},
        {2015, 4, 23, "St George"},
        {2015, 1, 1, "N/A"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(saintOfDay(c.year, c.month, c.day), c.saint) << c.year << "-" << c.month << "-" << c.day;

    const EventList none = sortedList({});
    // With no rows the day text is just "Event - N/A". The Saint field is filled even when the
    // switch is off.
    DayEventTexts t = dayEventTexts(none, 0, 2015, 4, 23, false, en);
    EXPECT_EQ(t.DayEvent, "Event - N/A");
    EXPECT_EQ(t.Saint, "Saint: St George");  // shown on the Options tab whatever the switch
    t = dayEventTexts(none, 0, 2015, 4, 23, true, en);
    EXPECT_EQ(t.DayEvent, "Event - N/A; Saint: St George");
}

TEST(EventList, YearLinesOfTheEventEditor)
{
    EventYearLine line;
    const EventDate christmas = dated(25, 12, 4);
    // The function fills the line and returns whether one is shown. A dated event reads "Name: Fri
    // 25 Dec, 2015", with no comma after the weekday, unlike the day texts.
    ASSERT_TRUE(eventYearLine(eventListRow("Christmas Day", christmas, 14, en), christmas, 2015, line));
    EXPECT_EQ(line.Text, "Christmas Day: Fri 25 Dec, 2015");
    EXPECT_EQ(line.Category, 14);

    EventDate election = elsewhere(2016);
    election.RuleCode = 68;
    // The election rule's date for another year reads ">> N/A" with the year it shows.
    ASSERT_TRUE(eventYearLine(eventListRow("Election Day", election, 11, en), election, 2015, line));
    EXPECT_EQ(line.Text, "Election Day: >> N/A, 2016");

    // Another year's event without a rule code gives no line. So does category 20, while
    // categories 11 and 14 do give lines.
    EXPECT_FALSE(eventYearLine(eventListRow("Wedding", elsewhere(2014), 3, en), elsewhere(2014), 2015, line));
    EXPECT_FALSE(eventYearLine(eventListRow("Odd", christmas, 20, en), christmas, 2015, line));
}

TEST(EventList, EventsTabCaption)
{
    EXPECT_EQ(eventsTabCaption(2015, 1, 5), "Selected Date: 5 Jan 2015");
}

} // namespace

// The year after the program's last is no date it shows: in 2150 the line
// names no New Year's Day of 2151, while an event left in the year is named.
TEST(EventList, NoNextEventBeyondTheProgramsLastYear)
{
    const EventList list = sortedList({eventListRow("Christmas Day", dated(25, 12, 4), 14, en)});
    // In 2150, after Christmas, the next-event text is "Next event - N/A". Even on 31 December it
    // names no New Year's Day of 2151.
    EXPECT_EQ(dayEventTexts(list, 1, 2150, 12, 26, false, en).NextEvent, "Next event - N/A");
    EXPECT_EQ(dayEventTexts(list, 1, 2150, 12, 31, false, en).NextEvent, "Next event - N/A");
    EXPECT_EQ(dayEventTexts(list, 1, 2150, 12, 24, false, en).NextEvent,
              "Next event in 1 day >> Christmas Day: Fri, 25 Dec, 2150");
    // Only the count is checked: 26 December 2149 to 1 January 2150 is six days.
    EXPECT_EQ(dayEventTexts(list, 1, 2149, 12, 26, false, en).NextEvent.left(24), "Next event in 6 days >> ");
}

} // namespace qv
