#include "core/rule_codes.h"

#include "core/calendar.h"
#include "core/date_texts.h"
#include "core/chinese_calendar.h"
#include "core/easter.h"
#include "core/holiday_rules.h"
#include "core/jewish_calendar.h"
#include "core/julian_dates.h"
#include "core/season_texts.h"
#include "core/seasons.h"

namespace qv {

namespace {

// Code -> index into the Easter feasts of EasterOffsets.
struct EasterCode {
    int Code;
    int Feast;
};
constexpr EasterCode kEasterCodes[] = {
    {33, 0},  {34, 1},  {35, 2},  {36, 3},  {37, 11}, {38, 4},  {39, 13}, {40, 5},  {41, 6},  {42, 7},
    {43, 8},  {44, 12}, {45, 9},  {46, 10}, {54, 0},  {58, 14}, {59, 15}, {60, 16}, {61, 17}, {62, 18},
};

// Codes 47..50 in order -> season index of SeasonStart.
constexpr int kSeasonOfCode[4] = {MarchEquinox, JuneSolstice, SeptemberEquinox, DecemberSolstice};

// Codes 77..93 in order -> festival slot.
constexpr int kFestivalSlotOfCode[] = {0, 1, 2, 3, 4, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 5};

class Table {
public:
    Table(int Year, RuleCodeYear& Result) : year_(Year), jan1_(WeekdayOfFirstJan(Year)), result_(Result) {}

    int Jan1() const { return jan1_; }

    // A date whose weekday the rule gives.
    void Set(int Code, int Day, int Month, int Weekday)
    {
        RuleCodeDate& date = result_.Dates[std::size_t(Code - FirstRuleCode)];
        date.InYear = true;
        date.Day = Day;
        date.Month = Month;
        date.Weekday = Weekday;
    }

    // A date whose weekday follows from it.
    void Set(int Code, int Day, int Month)
    {
        Set(Code, Day, Month, (WeekdayOfFirstOfMonth(Month, year_, jan1_) + Day - 1) % 7);
    }

    // The calendar date of a day value.
    void SetDayValue(int Code, MoonDayValue Value)
    {
        int year = 0, month = 0, day = 0;
        DecodeCalendarDate(Value, year, month, day);
        Set(Code, day, month);
    }

private:
    int year_;
    int jan1_;
    RuleCodeYear& result_;
};

void easterCodes(int Year, Table& table)
{
    int day = 0, month = 0;
    EasterSunday(Year, day, month);
    EasterFeastArray weekdays{}, days{}, months{};
    EasterRelativeFeasts(DayOfYearFromDate(day, month, Year), Year, table.Jan1(), weekdays, days, months);
    for (const EasterCode& code : kEasterCodes) {
        const auto i = std::size_t(code.Feast);
        table.Set(code.Code, days[i], months[i], weekdays[i]);
    }

    // The last Sunday of May, a week later when it is Whit Sunday.
    int lastSunday = 0;
    LastSundayOfMay(table.Jan1(), Year, lastSunday);
    constexpr std::size_t whitSunday = 8;
    if (lastSunday == days[whitSunday])
        table.Set(66, lastSunday - 24, 6, 6);
    else
        table.Set(66, lastSunday, 5, 6);
}

void seasonCodes(int Year, const HomeState& Home, Table& table, RuleCodeYear& Result)
{
    std::string text; // the view's sentence, not used here
    for (int i = 0; i < 4; ++i) {
        int day = 0, month = 0, hour = 0, minute = 0, weekday = 0;
        SeasonStartText(Home, EnglishLocaleNames(), kSeasonOfCode[i], Year, day, Home.HomeUtcOffset, month, hour,
                        minute, text, weekday);
        table.Set(47 + i, day, month, weekday);
        Result.SeasonHour[std::size_t(i)] = hour;
        Result.SeasonMinute[std::size_t(i)] = minute;
    }
}

void adventCodes(int Year, Table& table)
{
    int weekday = 0, day = 0, month = 0;
    AdventSunday(table.Jan1(), Year, weekday, day, month);
    table.Set(51, day, month, weekday);
    AdventSundayMinus11(table.Jan1(), Year, weekday, day, month);
    table.Set(55, day, month, weekday);
    AdventSundayMinus14(table.Jan1(), Year, weekday, day, month);
    table.Set(56, day, month, weekday);
    AdventSundayMinus7(table.Jan1(), Year, weekday, day, month);
    table.Set(57, day, month, weekday);
}

void civilCodes(int Year, Table& table)
{
    const int jan1 = table.Jan1();
    int day = 0, month = 0, weekday = 0;
    FirstThursdayFrom19April(jan1, Year, day);
    table.Set(63, day, 4, 3);
    FirstFridayFrom30October(jan1, Year, day, month);
    table.Set(64, day, month, 4);
    April27ExceptSunday(jan1, Year, day, weekday);
    table.Set(65, day, 4, weekday);
    DayAfterThanksgiving(jan1, Year, day);
    table.Set(67, day, 11, 4);
    // Election day and the Thursday after it fall in even years only.
    if (Year % 2 == 0) {
        ElectionDayUS(jan1, Year, day);
        table.Set(68, day, 11, 1);
        ThursdayAfterElectionDay(jan1, Year, day);
        table.Set(73, day, 11, 3);
    }
    ThreeDaysBeforeMLKDay(jan1, Year, day);
    table.Set(69, day, 1, 4);
    MondayBefore25May(jan1, Year, day);
    table.Set(70, day, 5, 0);
    MondayClosestTo12July(jan1, Year, day);
    table.Set(71, day, 7, 0);
    MondayClosestTo24June(jan1, Year, day);
    table.Set(72, day, 6, 0);
    March31ExceptSunday(jan1, Year, day, month, weekday);
    table.Set(74, day, month, weekday);
    MondayAfterThanksgiving(jan1, Year, day, month);
    table.Set(75, day, month, 0);
    SecondOrThirdWednesdayOfAugust(jan1, Year, day);
    table.Set(76, day, 8, 2);
}

void lunarCodes(int Year, const FestivalNewMoons* NewMoons, Table& table, RuleCodeYear& Result)
{
    const MoonDayValue newYear = ChineseNewYear(Year);
    table.SetDayValue(52, newYear);
    ChineseDate chinese;
    ChineseDateOf(chinese, newYear);
    Result.ChineseYearBranch = chinese.YearBranch;

    table.SetDayValue(53, PesachDate(Year));

    // Zero marks a slot that no rule filled.
    ChineseFestivalSlots days{}, months{};
    if (NewMoons)
        ChineseFestivalDates(Year, *NewMoons, days, months);
    else
        ChineseFestivalDates(Year, FestivalNewMoons{}, days, months);
    for (int code = 77; code <= 93; ++code) {
        const auto slot = std::size_t(kFestivalSlotOfCode[code - 77]);
        if (days[slot] != 0)
            table.Set(code, days[slot], months[slot]);
    }
}

} // namespace

const RuleCodeDate& RuleCodeYear::operator[](int Code) const&
{
    static const RuleCodeDate none;
    if (Code < FirstRuleCode || Code > LastRuleCode)
        return none;
    return Dates[std::size_t(Code - FirstRuleCode)];
}

void RuleCodeDatesFromNewMoons(int Year, const HomeState& Home, const FestivalNewMoons* NewMoons,
                               RuleCodeYear& Result)
{
    Result = RuleCodeYear{};
    Result.Year = Year;
    Table table(Year, Result);
    easterCodes(Year, table);
    seasonCodes(Year, Home, table, Result);
    adventCodes(Year, table);
    civilCodes(Year, table);
    lunarCodes(Year, NewMoons, table, Result);
}

AstroCallStatus RuleCodeDates(int Year, const HomeState& Home, const AstroLibrary* Library, RuleCodeYear& Result)
{
    FestivalNewMoons newMoons;
    AstroCallStatus status{"CalcNextMoonPhases"};
    if (Library != nullptr)
        status = ChineseFestivalNewMoons(Home, *Library, Year, newMoons);
    RuleCodeDatesFromNewMoons(Year, Home, status.Ok() ? &newMoons : nullptr, Result);
    return status;
}

} // namespace qv
