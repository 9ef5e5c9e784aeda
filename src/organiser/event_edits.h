#pragma once

#include <QString>

#include "organiser/event_scheme.h"

// Changes to the event table made by the New Event dialog and the Event
// Editor: the dialog's choices and their checks, the name order, deletion.
namespace qv {

inline constexpr int EventCategoryCount = 20;

// What the New Event dialog holds; -1 where a list has nothing chosen.
struct EventChoice {
    QString Name;
    int DayIndex = -1;      // 0 "Last", n the n-th (1..31)
    int WeekdayIndex = -1;  // 0 Monday .. 6 Sunday, 7 "N/A"
    int MonthIndex = -1;    // 0 January .. 11 December, 12 "N/A"
    int WeekendMove = 0;    // 0 "Don't Adjust" .. 5 "Move To The Next Wednesday"
    bool ExcludeSaturday = false;
    bool ExcludeSunday = false;
    int Category = 0;       // 0..19
    bool OneOff = false;    // "One-Off Year"
    QString YearText;       // the year box
};

// The message that refuses Save, or empty when the choice may be stored.
// NewEvent: the duplicate-name check applies.
QString eventChoiceProblem(const EventChoice& Choice, const EventTable& Table, bool NewEvent);

// Writes the choice into the record (texts cut to the record limit). A new
// event is inactive; an edited one keeps its active state. Either becomes a
// fixed or weekday event ("Calculated" "False").
void storeEventChoice(const EventChoice& Choice, EventRecord& Record, bool NewEvent);

// The dialog's choices for an existing record.
EventChoice eventChoiceOf(const EventRecord& Record);

// Records 1..EventCount by name, compared as byte strings of their UTF-8
// form (upper-case initials before lower-case ones); equal names keep their
// order.
void sortEventsByName(EventTable& Table);

// Removes record K (1..EventCount): the last record takes its place.
void removeEvent(EventTable& Table, int K);

// The season events (rule codes 47..50) get their plain names before a
// write ("Spring Begins" .. "Winter Begins"); the reader names them for the
// home's hemisphere again.
void nameSeasonEvents(EventTable& Table);

} // namespace qv
