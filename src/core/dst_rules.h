#pragma once

// The daylight-saving rule of a place (which weekday of which month, or a
// fixed day) and the days of a given year on which its window starts and ends.

namespace qv {

struct HomeState;

inline constexpr int DstFixedDay = 7; // weekday value of a rule that names a day of the month

struct DstRule {
    int Weekday = 0;    // 0 = Monday .. 6 = Sunday; DstFixedDay = Occurrence is a day of the month
    int Month = 1;      // 1..12
    int Occurrence = 0; // 0 the last such weekday, 1..3 the first to third, any other the fourth
};

// Whether a rule names a date: a weekday 0..6 or DstFixedDay, a month 1..12
// and, for a fixed day, a day 1..31. Rules come from the location files.
bool IsValidDstRule(const DstRule& Rule);

// Day of the year (1..366) of the rule's date in Year, in the calendar in
// force; 0 (no switch that year) for a rule that names no date.
int DstRuleDay(const DstRule& Rule, int Year);

// The home window of a year: 0 and 0 when the daylight-saving mode is 2
// ("None") or above, else the days of the start and end rules.
void DstDaysOfYear(int DaylightType, const DstRule& Start, const DstRule& End, int Year, int& StartDay,
                   int& EndDay);

// The start and end rules of the home location.
DstRule HomeDstStartRule(const HomeState& Home);
DstRule HomeDstEndRule(const HomeState& Home);

// The home window's days of Year into HomeDstStartDay and HomeDstEndDay.
void SetHomeDstDays(HomeState& Home, int Year);

} // namespace qv
