// The New Event dialog's checks, the stored record, the name order, the
// removal of an event and the Event Editor's texts.
#include <gtest/gtest.h>

#include "organiser/event_edits.h"
#include "organiser/event_editor_texts.h"

namespace {

// Dialog indexes as the checks read them. Day -1, weekday -1 and month -1 mean nothing is
// selected. Day 0 means the last. Weekday 7 and month 12 mean N/A.
qv::EventChoice choiceOf(const char* name, int day, int weekday, int month)
{
    qv::EventChoice c;
    c.Name = QString::fromUtf8(name);
    c.DayIndex = day;
    c.WeekdayIndex = weekday;
    c.MonthIndex = month;
    return c;
}

// Records are 1-based: the count is raised before its slot is written. The year line holds the
// original position, so the tests can trace where each record goes after sorting or removal.
qv::EventTable tableOfNames(std::initializer_list<const char*> names)
{
    qv::EventTable t;
    for (const char* n : names) {
        ++t.EventCount;
        t[t.EventCount].Name = QString::fromUtf8(n);
        t[t.EventCount].Year = QString::number(t.EventCount);  // marks the record
    }
    return t;
}

struct ChoiceCase {
    qv::EventChoice choice;
    const char* message;  // empty: accepted
};

TEST(EventChoiceChecks, SaveRefusesWithItsMessages)
{
    // One stored name for the duplicate check. The check is case-sensitive, so "birthday" passes.
    const qv::EventTable stored = tableOfNames({"Birthday"});
    const ChoiceCase cases[] = {
        {choiceOf("", 1, 7, 0), "You must give your event a name!"},
        {choiceOf("Two\nlines", 1, 7, 0), "The event name cannot hold a line break or another control character!"},
        {choiceOf("Last Friday", 0, 7, 4), "You must select a week day and month for your event!"},
        {choiceOf("Last Friday", 0, -1, 4), "You must select a week day and month for your event!"},
        {choiceOf("Last Friday", 0, 4, -1), "You must select a week day and month for your event!"},
        {choiceOf("No day", -1, 7, 4), "You must select a day number!"},
        {choiceOf("No month", 3, 7, -1), "You must select a calendar month!"},
        {choiceOf("Month N/A", 3, 7, 12), "You must select a calendar month!"},
        {choiceOf("Sixth Monday", 6, 0, 4), "Not a valid calendar date!\r\rSelect Weekday as N/A or select Date less than 6th!"},
        {choiceOf("No weekday", 6, -1, 4), "Not a valid calendar date!\r\rSelect Weekday as N/A or select Date less than 6th!"},
        {choiceOf("31 April", 31, 7, 3), "Not a valid calendar date!\r\rThe month has no day 31."},
        {choiceOf("Birthday", 1, 7, 0), "Duplicate event name!"},
        // Accepted.
        {choiceOf("birthday", 1, 7, 0), ""},
        {choiceOf("Last Monday of May", 0, 0, 4), ""},
        {choiceOf("Fifth Sunday", 5, 6, 2), ""},
        {choiceOf("Sixth of May", 6, 7, 4), ""},
        {choiceOf("Leap Day", 29, 7, 1), ""},
        {choiceOf("First", 1, -1, 0), ""},
    };
    // The third argument is true for a new event, which must not share a stored name. An edit,
    // passing false, may keep its own name.
    for (const ChoiceCase& c : cases)
        EXPECT_EQ(qv::eventChoiceProblem(c.choice, stored, true), QString::fromUtf8(c.message)) << c.choice.Name.toStdString();
    // An edit may keep its own name.
    EXPECT_EQ(qv::eventChoiceProblem(choiceOf("Birthday", 1, 7, 0), stored, false), QString());
}

TEST(EventChoiceStore, TheRecordLinesOfTheDialog)
{
    qv::EventChoice c = choiceOf("Holiday", 1, -1, 0);
    c.WeekendMove = 2;
    c.ExcludeSunday = true;
    c.Category = 14;
    qv::EventRecord r;
    // A new record stores weekday index -1 as "7" and Exclude Sunday as exclusion "2". The active
    // line is "False", the calculated line "False" and the year line "2015".
    qv::storeEventChoice(c, r, true);
    EXPECT_EQ(r, (qv::EventRecord{"Holiday", "1", "7", "0", "2", "2", "False", "False", "14", "False", "2015"}));

    // An edit keeps the active state; "Don't Adjust" clears the exclusion;
    // a one-off event stores its year; a long name is cut.
    c = choiceOf("", 0, 0, 4);
    // A 300-character name is stored as its first 255 characters.
    c.Name = QString(300, u'x');
    c.ExcludeSaturday = true;
    c.OneOff = true;
    c.YearText = "2150";
    r.Active = "True";
    r.Calculated = "True";
    // With WeekendMove left at 0, the Saturday exclusion is stored as "0". The edit keeps active
    // "True" but writes calculated "False" and category "0". The one-off line becomes "True" with
    // the year "2150".
    qv::storeEventChoice(c, r, false);
    EXPECT_EQ(r, (qv::EventRecord{QString(255, u'x'), "0", "0", "4", "0", "0", "True", "False", "0", "True", "2150"}));

    // The dialog shows a stored record as it was stored.
    const qv::EventChoice back = qv::eventChoiceOf(r);
    EXPECT_EQ(back.DayIndex, 0);
    EXPECT_EQ(back.WeekdayIndex, 0);
    EXPECT_EQ(back.MonthIndex, 4);
    EXPECT_TRUE(back.OneOff);
    EXPECT_EQ(back.YearText, "2150");
}

TEST(EventNameOrder, ByteOrderAndEqualNamesKeepTheirOrder)
{
    qv::EventTable t = tableOfNames({"beta", "Zulu", "alpha", "Alpha", "Al", "Zulu", "\xc3\x89t\xc3\xa9"});
    // Names sort by code order, not by letters. Upper case comes before lower case ("Zulu" before
    // "alpha"). A prefix comes before its longer name ("Al" before "Alpha"). The accented É comes
    // after every ASCII name. The year marks 2 and 6 show the two "Zulu" records kept in their
    // first order.
    qv::sortEventsByName(t);
    const char* names[] = {"Al", "Alpha", "Zulu", "Zulu", "alpha", "beta", "\xc3\x89t\xc3\xa9"};
    const char* years[] = {"5", "4", "2", "6", "3", "1", "7"};
    ASSERT_EQ(t.EventCount, 7);
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(t[k].Name, QString::fromUtf8(names[k - 1])) << k;
        EXPECT_EQ(t[k].Year, years[k - 1]) << k;
    }
}

TEST(EventRemoval, TheLastRecordTakesThePlace)
{
    qv::EventTable t = tableOfNames({"A", "B", "C", "D"});
    // Removing record 2 from A B C D moves the last record, D, into its slot, giving A D C.
    // Nothing is shifted.
    qv::removeEvent(t, 2);
    ASSERT_EQ(t.EventCount, 3);
    EXPECT_EQ(t[2].Name, "D");
    EXPECT_EQ(t[3].Name, "C");
    // Removing the last record just shortens the table. A position past the count leaves it
    // unchanged.
    qv::removeEvent(t, 3);
    ASSERT_EQ(t.EventCount, 2);
    EXPECT_EQ(t[1].Name, "A");
    EXPECT_EQ(t[2].Name, "D");
    qv::removeEvent(t, 5);  // no such record
    EXPECT_EQ(t.EventCount, 2);
}

TEST(EventEditorTexts, CountsDetailsAndRules)
{
    qv::EventTable t = tableOfNames({"Mother's Day", "Christmas Day", "Easter Sunday", "Spring"});
    t[1] = {"Mother's Day", "2", "6", "4", "0", "0", "True", "False", "0", "False", "2015"};
    t[2] = {"Christmas Day", "25", "7", "11", "0", "0", "False", "False", "14", "False", "2015"};
    t[3] = {"Easter Sunday", "40", "7", "0", "0", "0", "True", "True", "15", "False", "2015"};
    t[4] = {"Spring Begins (22:45)", "47", "7", "0", "0", "0", "True", "True", "1", "False", "2015"};
    t.ActiveEventCount = 3;
    t.InactiveEventCount = 1;
    // The second argument shows after "No:". Value 1 reads "(On)" and 2 reads "(Off)".
    EXPECT_EQ(qv::eventCountsText(t, 1), "Events: Total of 4, Active: 3, No: 1 (On)");
    EXPECT_EQ(qv::eventCountsText(t, 2), "Events: Total of 4, Active: 3, No: 2 (Off)");
    // The details read the record's lines. Day "2", weekday "6" and zero-based month "4" give "2nd
    // Sunday in May". Weekday "7" leaves an empty weekday, hence the double space before
    // "December". A calculated record gives "QV Calculated, " followed by the text of its rule
    // code.
    EXPECT_EQ(qv::eventDetailsText(t[1]), "Mother's Day: 2nd Sunday in May");
    EXPECT_EQ(qv::eventDetailsText(t[2]), "Christmas Day: 25th  December");
    EXPECT_EQ(qv::eventDetailsText(t[3]),
              "Easter Sunday: QV Calculated, First Sunday after the the first full moon on or after the March equinox ");

    EXPECT_EQ(qv::eventRuleText(33), "47 days before Easter Sunday");
    EXPECT_EQ(qv::eventRuleText(68), "Day following the first Monday of November on even years");
    EXPECT_EQ(qv::eventRuleText(93), "5th April except on Sundays when Saturday before");
    // Codes 32 and 94 have no rule text, like the codes left undated in the dates test.
    EXPECT_EQ(qv::eventRuleText(32), QString());
    EXPECT_EQ(qv::eventRuleText(94), QString());
    const char* ordinals[][2] = {{"0", "Last"}, {"1", "1st"}, {"2", "2nd"}, {"3", "3rd"}, {"4", "4th"},
                                 {"11", "11th"}, {"12", "12th"}, {"13", "13th"}, {"21", "21st"}, {"22", "22nd"},
                                 {"23", "23rd"}, {"31", "31st"}};
    // 11, 12 and 13 take "th" while 21, 22 and 23 take "st", "nd" and "rd". Day 0 reads "Last".
    for (const auto& o : ordinals)
        EXPECT_EQ(qv::dayOrdinalText(QString(o[0]).toInt()), o[1]);

    // The season events get their plain names before a write.
    qv::nameSeasonEvents(t);
    EXPECT_EQ(t[4].Name, "Spring Begins");
    EXPECT_EQ(t[3].Name, "Easter Sunday");
}

} // namespace
