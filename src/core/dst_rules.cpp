#include "core/dst_rules.h"

#include "core/calendar.h"
#include "core/home_state.h"

namespace qv {

bool IsValidDstRule(const DstRule& Rule)
{
    if (Rule.Month < 1 || Rule.Month > 12 || Rule.Weekday < 0 || Rule.Weekday > DstFixedDay)
        return false;
    return Rule.Weekday != DstFixedDay || (Rule.Occurrence >= 1 && Rule.Occurrence <= 31);
}

int DstRuleDay(const DstRule& Rule, int Year)
{
    if (!IsValidDstRule(Rule))
        return 0;
    if (Rule.Weekday == DstFixedDay)
        return DayOfYearFromDate(Rule.Occurrence, Rule.Month, Year);
    int d1 = 0, d2 = 0, d3 = 0, d4 = 0, dLast = 0;
    int y1 = 0, y2 = 0, y3 = 0, y4 = 0, yLast = 0;
    NthWeekdayDates(Rule.Weekday, Rule.Month, Year, d1, d2, d3, d4, dLast, y1, y2, y3, y4, yLast);
    switch (Rule.Occurrence) {
    case 0: return yLast;
    case 1: return y1;
    case 2: return y2;
    case 3: return y3;
    default: return y4;
    }
}

void DstDaysOfYear(int DaylightType, const DstRule& Start, const DstRule& End, int Year, int& StartDay,
                   int& EndDay)
{
    if (DaylightType >= 2) {
        StartDay = 0;
        EndDay = 0;
        return;
    }
    StartDay = DstRuleDay(Start, Year);
    EndDay = DstRuleDay(End, Year);
}

DstRule HomeDstStartRule(const HomeState& Home)
{
    return {Home.HomeDstStartWeekday, Home.HomeDstStartMonth, Home.HomeDstStartOccurrence};
}

DstRule HomeDstEndRule(const HomeState& Home)
{
    return {Home.HomeDstEndWeekday, Home.HomeDstEndMonth, Home.HomeDstEndOccurrence};
}

void SetHomeDstDays(HomeState& Home, int Year)
{
    DstDaysOfYear(Home.HomeDaylightType, HomeDstStartRule(Home), HomeDstEndRule(Home), Year, Home.HomeDstStartDay,
                  Home.HomeDstEndDay);
}

} // namespace qv
