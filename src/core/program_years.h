#pragma once

// The years the program shows and prints, 1 January 1753 to 31 December
// 2150: every view keeps to them, so no page names a month outside them.
namespace qv {

inline constexpr int FirstProgramYear = 1753;
inline constexpr int LastProgramYear = 2150;

struct YearAndMonth {
    int Year = FirstProgramYear;
    int Month = 1;
    friend bool operator==(const YearAndMonth&, const YearAndMonth&) = default;
};

// Whether a month lies in the program's years.
bool MonthInProgramYears(int Year, int Month);

// The month Steps months after (before, for a negative count) a month.
YearAndMonth MonthsAfter(int Year, int Month, int Steps);

// The first of Count consecutive months (at most the program's years hold)
// that begin Offset months after a month, the run moved as a whole just
// far enough inwards that every one of its months lies in the program's
// years: three months from December 2150 are October to December 2150.
YearAndMonth FirstMonthOfRun(int Year, int Month, int Offset, int Count);

// The two small months shown beside a month: the months before and after
// it (AroundMonth), else the two after it. At the ends of the program's
// years the month and its two small months move inwards as one run of
// three, so that both lie in them: beside December 2150 stand October and
// November 2150, beside January 1753 February and March 1753.
struct SideMonthPair {
    YearAndMonth First, Second;
    friend bool operator==(const SideMonthPair&, const SideMonthPair&) = default;
};
SideMonthPair SideMonthsOf(int Year, int Month, bool AroundMonth);

} // namespace qv
