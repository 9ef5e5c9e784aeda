#pragma once

#include <QString>

#include "organiser/event_scheme.h"

// The texts of the Event Editor tab: the counts line, the details line of
// an event and the rules of the calculated events.
namespace qv {

// The rule a calculated event's code (33..93) stands for; empty for others.
QString eventRuleText(int Code);

// "Events: Total of 159, Active: 40, No: 3 (On)" for record K.
QString eventCountsText(const EventTable& Table, int K);

// The name, ": " and the rule of record K: day, weekday and month texts of
// a fixed or weekday event ("Mother's Day: 2nd Sunday in May"), or "QV
// Calculated," and the rule's text.
QString eventDetailsText(const EventRecord& Record);

// The day texts "Last", "1st" .. "31st" (index 0..31).
QString dayOrdinalText(int Index);

} // namespace qv
