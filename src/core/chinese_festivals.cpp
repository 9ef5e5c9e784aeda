#include "core/chinese_festivals.h"

#include <cmath>

#include "core/astro_library_abi.h"
#include "core/calendar.h"
#include "core/chinese_calendar.h"
#include "core/julian_dates.h"

namespace qv {

namespace {

int weekdayOf(int Day, int Month, int Year)
{
    return (WeekdayOfFirstOfMonth(Month, Year, WeekdayOfFirstJan(Year)) + Day - 1) % 7;
}

struct SlotRule {
    int Slot;
    int Moon;      // 0 = the first moon (the lunar new year), 1 = the second, ...
    int Offset;    // days after that new moon
    int SundayMove; // days a Sunday moves on; 0 = it stays
};

constexpr SlotRule kSlotRules[] = {
    {0, 0, 0, 3},   {1, 0, 1, 2},   {2, 0, 2, 1},   {3, 0, 14, 0},  {4, 1, 12, 0},  {6, 2, 22, 0},
    {7, 3, 4, 0},   {8, 3, 7, 1},   {10, 4, 4, 1},  {11, 5, 23, 0}, {12, 6, 6, 0},  {13, 6, 14, 0},
    {14, 7, 14, 0}, {15, 7, 15, 1}, {16, 7, 26, 0}, {17, 8, 8, 1},
};

constexpr int kSpringFestivalSlot = 5;

// The list entry nearest a Beijing day, if one lies within a day of it (the list counts in
// zone +8 hours, the calendar before 1929 in Beijing's local mean time); else -1.
int entryOn(MoonDayValue Target, int Year, const FestivalNewMoons& NewMoons)
{
    int best = -1;
    double bestDistance = 1.5;
    for (int i = 0; i < NewMoons.Count; ++i) {
        const std::size_t k = std::size_t(i);
        const double distance =
            std::fabs(EncodeCalendarDate(Year, NewMoons.Months[k], NewMoons.Days[k]) - Target);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

void FestivalNewMoons::Add(int Day, int Month)
{
    if (Count >= Capacity)
        return;
    Days[std::size_t(Count)] = Day;
    Months[std::size_t(Count)] = Month;
    ++Count;
}

AstroCallStatus ChineseFestivalNewMoons(const HomeState& Home, const AstroLibrary& Library, int Year,
                                        FestivalNewMoons& Result)
{
    Result = FestivalNewMoons{};
    auto* monthPhases = Library.Find<CalcNextMoonPhasesFn>("CalcNextMoonPhases");
    if (monthPhases == nullptr)
        return {"CalcNextMoonPhases"};
    constexpr double beijingZone = 8.0;
    constexpr std::int32_t newMoonKind = 0;
    const auto jan1 = static_cast<std::uint16_t>(WeekdayOfFirstJan(Year));
    for (int month = 1; month <= 12; ++month) {
        std::int32_t days[6] = {}, kinds[6] = {}, hours[6] = {}, minutes[6] = {}, count = 0, next[3] = {};
        AstroText texts[6] = {};
        monthPhases(Home.BritishDstStartDay, static_cast<std::uint16_t>(month), static_cast<std::uint16_t>(Year), jan1,
                    beijingZone, NewMoonsOnlyFilter, static_cast<std::uint16_t>(Home.HomeDaylightType), Home.Use24HourClock ? 1 : 0,
                    days, kinds, hours, minutes, &count, &next[0], &next[1], &next[2], texts);
        for (int i = 0; i < count && i < 6; ++i)
            if (kinds[i] == newMoonKind)
                Result.Add(days[i], month);
    }
    return {};
}

void ShiftOffSunday(int Days, int& Day, int& Month, int& Year)
{
    if (weekdayOf(Day, Month, Year) != 6)
        return;
    Day += Days;
    const int length = MonthLength(Month, Year);
    if (Day > length) {
        Day -= length;
        if (++Month > 12) {
            Month = 1;
            ++Year;
        }
    }
}

void ChineseFestivalDates(int Year, const FestivalNewMoons& NewMoons, ChineseFestivalSlots& Days,
                          ChineseFestivalSlots& Months)
{
    // The list entry that begins each of the lunar months 1..9: from the new moon of the New
    // Year on, passing over the leap month.
    std::array<int, 9> monthStart;
    monthStart.fill(-1);
    int entry = entryOn(ChineseNewYear(Year), Year, NewMoons);
    MoonDayValue leapDay = 0;
    const int leapEntry = LeapMonthOfSolarYear(Year, leapDay) ? entryOn(leapDay, Year, NewMoons) : -1;
    for (std::size_t month = 0; entry >= 0 && entry < NewMoons.Count && month < monthStart.size(); ++entry) {
        if (month > 0 && entry == leapEntry)
            continue;
        monthStart[month++] = entry;
    }

    for (const SlotRule& rule : kSlotRules) {
        const int moon = monthStart[std::size_t(rule.Moon)];
        if (moon < 0)
            continue;
        const std::size_t m = std::size_t(moon);
        const int dayOfYear = DayOfYearFromDate(NewMoons.Days[m], NewMoons.Months[m], Year) + rule.Offset;
        bool valid = false;
        int day = 0, month = 0;
        YearDayToMonthDayChecked(dayOfYear, Year, valid, day, month);
        if (!valid)
            continue;
        if (rule.SundayMove > 0) {
            int year = Year;
            ShiftOffSunday(rule.SundayMove, day, month, year);
            if (year != Year)
                continue;
        }
        Days[std::size_t(rule.Slot)] = day;
        Months[std::size_t(rule.Slot)] = month;
    }

    int day = weekdayOf(5, 4, Year) == 6 ? 4 : 5;
    // The holiday of 2015 was kept two days later, on Monday 6 April.
    if (Year == 2015)
        day += 2;
    Days[kSpringFestivalSlot] = day;
    Months[kSpringFestivalSlot] = 4;
}

} // namespace qv
