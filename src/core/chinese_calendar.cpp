#include "core/chinese_calendar.h"

#include <cmath>
#include <limits>

#include "core/moon_phases.h"
#include "core/seasons.h"
#include "core/zq_math.h"

namespace qv {

const std::array<std::string_view, 12> ChineseAnimalNames = {
    "Rat", "Ox", "Tiger", "Rabbit", "Dragon", "Snake", "Horse", "Goat", "Monkey", "Rooster", "Dog", "Pig"};

namespace {

constexpr double kBeijingStandardOffset = 1.0 / 3.0;
constexpr double kBeijingMeanTimeOffset = 0.32337962962963;
constexpr double kMeanLunation = 29.530589;

int calendarYearOf(MoonDayValue Value)
{
    int year = 0, month = 0, day = 0;
    DecodeCalendarDate(Value, year, month, day);
    return year;
}

double beijingOffset(MoonDayValue Value)
{
    return calendarYearOf(Value) > 1928 ? kBeijingStandardOffset : kBeijingMeanTimeOffset;
}

// The whole day of a value. Day values before 1900 are negative and continuous, so the day
// is the floor: truncation toward zero would give the next day.
MoonDayValue dayNumber(MoonDayValue Value)
{
    return std::floor(Value);
}

// A count of lunations between two new-moon days.
int lunationsBetween(MoonDayValue Later, MoonDayValue Earlier)
{
    return int(std::nearbyint((Later - Earlier) / kMeanLunation));
}

// The Beijing day of the major solar term of a Gregorian month: the short
// series' instant settles it unless it lies within its bound of a Beijing
// midnight, then the abridged series' instant does, or if that too lies within
// its bound, the full series' instant.
MoonDayValue majorTermBeijingDay(int Year, int Month)
{
    const int k = MajorTermLongitude(Month);
    const MoonDayValue rough = UtcToBeijing(RoughSolarLongitudeInstant(Year, k));
    if (SettledByRoughInstant(Year, rough, 86400))
        return dayNumber(rough);
    const MoonDayValue near = UtcToBeijing(AbridgedSolarLongitudeInstant(Year, k));
    if (SettledByAbridgedInstant(Year, near, 86400))
        return dayNumber(near);
    return dayNumber(UtcToBeijing(SolarLongitudeInstant(Year, k)));
}

MoonDayValue winterSolsticeDay(int Year)
{
    return MajorTermDayOnOrAfter(EncodeCalendarDate(Year, 12, 15));
}

} // namespace

MoonDayValue UtcToBeijing(MoonDayValue Value)
{
    return Value + beijingOffset(Value);
}

MoonDayValue BeijingToUtc(MoonDayValue Value)
{
    return Value - beijingOffset(Value);
}

int MajorTermLongitude(int Month)
{
    return (2 * Month + 18) % 24;
}

MoonDayValue MajorTermAfter(MoonDayValue Value)
{
    int year = 0, month = 0, day = 0;
    DecodeCalendarDate(Value, year, month, day);
    for (;;) {
        const MoonDayValue term = SolarLongitudeInstant(year, MajorTermLongitude(month));
        if (term >= Value)
            return term;
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
}

MoonDayValue MajorTermBefore(MoonDayValue Value)
{
    int year = 0, month = 0, day = 0;
    DecodeCalendarDate(Value, year, month, day);
    for (;;) {
        const MoonDayValue term = SolarLongitudeInstant(year, MajorTermLongitude(month));
        if (term < Value)
            return term;
        if (--month < 1) {
            month = 12;
            --year;
        }
    }
}

namespace {

// The new-moon days asked for lately: a year's New Year, leap month, festivals
// and dates ask for the same few days over and over, and the new-moon day
// before or after a day depends on that day alone.
struct NewMoonDayAnswer {
    MoonDayValue BeijingDay = std::numeric_limits<double>::quiet_NaN(); // equal to no day: an empty slot
    bool After = false;
    MoonDayValue NewMoonDay = 0;
};
constexpr std::size_t RecentNewMoonDayCount = 32;
thread_local std::array<NewMoonDayAnswer, RecentNewMoonDayCount> recentNewMoonDays;
thread_local std::size_t nextNewMoonDaySlot = 0;

MoonDayValue newMoonDay(MoonDayValue BeijingDay, bool After)
{
    for (const NewMoonDayAnswer& answer : recentNewMoonDays)
        if (answer.BeijingDay == BeijingDay && answer.After == After)
            return answer.NewMoonDay;
    const MoonDayValue utc = BeijingToUtc(BeijingDay);
    const MoonDayValue day = dayNumber(UtcToBeijing(After ? PhaseAfter(NewMoon, utc) : PhaseBefore(NewMoon, utc)));
    recentNewMoonDays[nextNewMoonDaySlot] = NewMoonDayAnswer{BeijingDay, After, day};
    nextNewMoonDaySlot = (nextNewMoonDaySlot + 1) % RecentNewMoonDayCount;
    return day;
}

} // namespace

MoonDayValue NewMoonDayOnOrBefore(MoonDayValue BeijingDay)
{
    return newMoonDay(BeijingDay, false);
}

MoonDayValue NewMoonDayOnOrAfter(MoonDayValue BeijingDay)
{
    return newMoonDay(BeijingDay, true);
}

// As MajorTermAfter and MajorTermBefore from the Beijing midnight, month by
// month from the month of that instant in UT: a term at or after the midnight
// is one on the day or later.
MoonDayValue MajorTermDayOnOrAfter(MoonDayValue BeijingDay)
{
    int year = 0, month = 0, day = 0;
    DecodeCalendarDate(BeijingToUtc(BeijingDay), year, month, day);
    for (;;) {
        const MoonDayValue termDay = majorTermBeijingDay(year, month);
        if (termDay >= BeijingDay)
            return termDay;
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
}

MoonDayValue MajorTermDayOnOrBefore(MoonDayValue BeijingDay)
{
    int year = 0, month = 0, day = 0;
    DecodeCalendarDate(BeijingToUtc(BeijingDay), year, month, day);
    for (;;) {
        const MoonDayValue termDay = majorTermBeijingDay(year, month);
        if (termDay < BeijingDay)
            return termDay;
        if (--month < 1) {
            month = 12;
            --year;
        }
    }
}

bool IsMonthWithoutMajorTerm(MoonDayValue NewMoonDay)
{
    return MajorTermDayOnOrBefore(NewMoonDay) == MajorTermDayOnOrBefore(NewMoonDayOnOrAfter(NewMoonDay + 2));
}

bool HasPriorLeapMonth(MoonDayValue LaterNewMoonDay, MoonDayValue EarlierNewMoonDay)
{
    if (LaterNewMoonDay < EarlierNewMoonDay)
        return false;
    if (LaterNewMoonDay > EarlierNewMoonDay
        && HasPriorLeapMonth(NewMoonDayOnOrBefore(LaterNewMoonDay - 1), EarlierNewMoonDay))
        return true;
    return IsMonthWithoutMajorTerm(LaterNewMoonDay);
}

bool LeapMonthOfSolarYear(int Year, MoonDayValue& LeapMonthDay)
{
    const MoonDayValue s1 = winterSolsticeDay(Year - 1);
    const MoonDayValue s2 = winterSolsticeDay(Year);
    const MoonDayValue m12 = NewMoonDayOnOrAfter(s1 + 1);
    if (lunationsBetween(NewMoonDayOnOrBefore(s2 + 1), m12) != 12)
        return false;
    // The leap month is the first month of the year without a major term.
    for (MoonDayValue month = m12; month <= s2; month = NewMoonDayOnOrAfter(month + 2))
        if (IsMonthWithoutMajorTerm(month)) {
            LeapMonthDay = month;
            return true;
        }
    return false;
}

MoonDayValue ChineseNewYear(int Year)
{
    const MoonDayValue s1 = winterSolsticeDay(Year - 1);
    const MoonDayValue s2 = winterSolsticeDay(Year);
    const MoonDayValue m12 = NewMoonDayOnOrAfter(s1 + 1);
    const MoonDayValue m13 = NewMoonDayOnOrAfter(m12 + 4);
    if (lunationsBetween(NewMoonDayOnOrBefore(s2 + 1), m12) == 12
        && (IsMonthWithoutMajorTerm(m12) || IsMonthWithoutMajorTerm(m13)))
        return NewMoonDayOnOrAfter(m13 + 1);
    return m13;
}

void ChineseDateOf(ChineseDate& Result, MoonDayValue Value)
{
    const MoonDayValue d = dayNumber(Value);
    const int year = calendarYearOf(Value);
    const MoonDayValue s1 = winterSolsticeDay(year - 1);
    const MoonDayValue s2 = winterSolsticeDay(year);
    MoonDayValue m12 = 0, end = 0;
    if (s1 <= d && d < s2) {
        m12 = NewMoonDayOnOrAfter(s1 + 1);
        end = NewMoonDayOnOrBefore(s2 + 1);
    } else {
        m12 = NewMoonDayOnOrAfter(s2 + 1);
        end = NewMoonDayOnOrBefore(winterSolsticeDay(year + 1) + 1);
    }
    Result.LeapYear = lunationsBetween(end, m12) == 12;
    const MoonDayValue n = NewMoonDayOnOrBefore(d + 1);
    int month = lunationsBetween(n, m12);
    Result.LeapMonth = Result.LeapYear && IsMonthWithoutMajorTerm(n)
                       && !HasPriorLeapMonth(NewMoonDayOnOrBefore(n), m12);
    if (Result.LeapYear && (Result.LeapMonth || HasPriorLeapMonth(n, m12)))
        --month;
    Result.Month = WrapOneBased(month, 12);
    Result.Day = int(std::llround(d - n)) + 1;
    Result.YearNumber = year + 2637;
    if ((Result.Month == 11 || Result.Month == 12) && d <= EncodeCalendarDate(year, 7, 1))
        Result.YearNumber = year + 2636;
    Result.Cycle = (Result.YearNumber - 1) / 60 + 1;
    Result.YearOfCycle = WrapOneBased(Result.YearNumber, 60);
    Result.YearBranch = (Result.YearOfCycle - 1) % 12;
    Result.YearStem = (Result.YearOfCycle - 1) % 10;
}

} // namespace qv
