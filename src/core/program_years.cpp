#include "core/program_years.h"

#include <algorithm>

namespace qv {

namespace {

// Months counted from January of year 0.
int monthIndex(int Year, int Month)
{
    return Year * 12 + (Month - 1);
}

YearAndMonth monthOfIndex(int Index)
{
    return {Index / 12, Index % 12 + 1};
}

constexpr int kFirstProgramMonth = FirstProgramYear * 12;
constexpr int kLastProgramMonth = LastProgramYear * 12 + 11;

} // namespace

bool MonthInProgramYears(int Year, int Month)
{
    const int index = monthIndex(Year, Month);
    return Month >= 1 && Month <= 12 && index >= kFirstProgramMonth && index <= kLastProgramMonth;
}

YearAndMonth MonthsAfter(int Year, int Month, int Steps)
{
    return monthOfIndex(monthIndex(Year, Month) + Steps);
}

YearAndMonth FirstMonthOfRun(int Year, int Month, int Offset, int Count)
{
    const int count = std::clamp(Count, 1, kLastProgramMonth - kFirstProgramMonth + 1);
    return monthOfIndex(std::clamp(monthIndex(Year, Month) + Offset, kFirstProgramMonth, kLastProgramMonth - count + 1));
}

SideMonthPair SideMonthsOf(int Year, int Month, bool AroundMonth)
{
    // The run of three: the month before, the month and the month after,
    // or the month and the two after it; the two that are not the month.
    const int month = monthIndex(Year, Month);
    const YearAndMonth run = FirstMonthOfRun(Year, Month, AroundMonth ? -1 : 0, 3);
    const int first = monthIndex(run.Year, run.Month);
    int side[2] = {first, first + 1};
    int found = 0;
    for (int index = first; index <= first + 2 && found < 2; ++index)
        if (index != month)
            side[found++] = index;
    return {monthOfIndex(side[0]), monthOfIndex(side[1])};
}

} // namespace qv
