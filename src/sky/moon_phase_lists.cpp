/*
 * Builds the moon phase lists' texts from the astronomy library's month-by-month phase call.
 * FetchMonthPhases fills one month's slots, and slotInLocalTime moves each slot to the home's
 * clock time through PhaseInLocalTime. The row makers then turn each phase into a MoonListRow
 * (name, weekday, date, time and picture index) and, for the Moon Phases tab, the date the row
 * jumps to. CalendarMonthPhaseRows, ThreeMonthPhaseRows, YearPhaseRows and HarvestHunterTexts each
 * reset their output first. Each returns the status of the first failing fetch, and none of them
 * keeps state between calls.
 */
#include "sky/moon_phase_lists.h"

#include <cstdlib>

#include "core/calendar.h"
#include "core/daylight_saving.h"
#include "core/program_years.h"
#include "core/season_texts.h"

namespace qv {

namespace {

// Kind codes as the library reports them: PhaseListName maps 0 to "New Moon: " and 2 to "Full
// Moon: ".
constexpr int kNewMoonKind = 0;
constexpr int kFullMoonKind = 2;

// Weekday name of a day of a month (the library's day with the month's first weekday).
std::string phaseWeekday(const LocaleNames& Locale, int Day, int Month, int Year)
{
    // The weekday index is the month's first weekday plus the day, wrapped to 0..6. For example,
    // first 3 and day 5 give (3 + 5) % 7 = 1, the index ShortDayNameSunFirst names.
    const int first = WeekdayOfFirstOfMonth(Month, Year, WeekdayOfFirstJan(Year));
    std::string text;
    ShortDayNameSunFirst(Locale, (first + Day) % 7, text);
    return text;
}

std::string monthAbbrev(const LocaleNames& Locale, int Month)
{
    std::string text;
    ShortMonthName(Locale, Month, text);
    return text;
}

std::string twoDigits(int Value)
{
    std::string text;
    TwoDigitText(Value, text);
    return text;
}

int tabPicture(int Kind)
{
    // Kinds 0-2 get their own pictures; every other kind, not only 3, falls to the last-quarter
    // picture.
    switch (Kind) {
    case 0: return MoonPictureNew;
    case 1: return MoonPictureFirstQuarter;
    case 2: return MoonPictureFull;
    default: return MoonPictureLastQuarter;
    }
}

int boxPicture(int Kind)
{
    // The box uses its own new and quarter pictures but shares the full-moon picture; a kind
    // outside 0..3 gets the blank picture.
    switch (Kind) {
    case 0: return MoonPictureNewBox;
    case 1: return MoonPictureFirstQuarterBox;
    case 2: return MoonPictureFull;
    case 3: return MoonPictureLastQuarterBox;
    default: return MoonPictureBlank;
    }
}

LocalPhaseTime slotInLocalTime(const HomeState& Home, const MonthPhaseSlots& MonthSlots, int Slot, int Month, int Year)
{
    // Month and Year are those of the fetched month, because slots 0..Count-1 lie inside it.
    // Daylight saving may still carry the result into the next day or month.
    return PhaseInLocalTime(Home, MonthSlots.Kinds[Slot], MonthSlots.Days[Slot], Month, Year, MonthSlots.Hours[Slot],
                            MonthSlots.Minutes[Slot]);
}

// A row of the Moon Phases tab: "dd  mon" (Separator between) and "yyyy  at  time".
MoonListRow tabRow(const HomeState& Home, const LocaleNames& Locale, const LocalPhaseTime& Phase,
                   const char* Separator)
{
    // With "  " as Separator the row reads, for example, Date "05  Oct" and YearTime "2015  at
    // 09:05".
    MoonListRow row;
    row.Filled = true;
    row.Name = PhaseListName(Phase.Kind);
    row.Weekday = phaseWeekday(Locale, Phase.Day, Phase.Month, Phase.Year);
    row.Date = twoDigits(Phase.Day) + Separator + monthAbbrev(Locale, Phase.Month);
    std::string time;
    PhaseListTime(Home.Use24HourClock, Phase.Hour, Phase.Minute, time);
    row.YearTime = std::to_string(Phase.Year) + "  at  " + time;
    row.Picture = tabPicture(Phase.Kind);
    return row;
}

// Minutes since the start of the Julian day count: the order of two local instants.
long long minutesOf(int Day, int Month, int Year, int Hour, int Minute)
{
    // Computed in long long because a Julian day number near 2.4 million times 1440 minutes passes
    // the range of int. Two instants compare correctly even across a month or year end.
    return (static_cast<long long>(JulianDayNumber(Month, Day, Year)) * 24 + Hour) * 60 + Minute;
}

std::string harvestLine(const HomeState& Home, const LocaleNames& Locale, const char* Name,
                        const LocalPhaseTime& Phase)
{
    // AmPmSuffix works on this copy, and hourText is built from the copy after the call, so Phase
    // itself is left as it was.
    int hour = Phase.Hour;
    std::string suffix;
    AmPmSuffix(Home.Use24HourClock, hour, suffix);
    // A 12-hour time has no leading zero (9:05 pm); a 24-hour time keeps it (09:05).
    const std::string hourText = Home.Use24HourClock ? twoDigits(hour) : std::to_string(hour);
    std::string text = std::string(Name) + phaseWeekday(Locale, Phase.Day, Phase.Month, Phase.Year) + " " +
                       twoDigits(Phase.Day) + " " + monthAbbrev(Locale, Phase.Month) + " " +
                       std::to_string(Phase.Year) + " at " + hourText + ":" + twoDigits(Phase.Minute) + suffix;
    // The joined line passes through AssignShortString with ShortStringCapacity as its limit
    // before it is returned.
    std::string result;
    AssignShortString(result, text, ShortStringCapacity);
    return result;
}

} // namespace

AstroCallStatus FetchMonthPhases(const HomeState& Home, const AstroLibrary& Library, int Month, int Year,
                                 MonthPhaseSlots& MonthSlots)
{
    // Reset first, so a missing library function leaves Count 0 and every slot zero.
    MonthSlots = MonthPhaseSlots{};
    auto* phases = Library.Find<CalcNextMoonPhasesFn>("CalcNextMoonPhases");
    if (phases == nullptr)
        return {"CalcNextMoonPhases"};
    // The library fills the four slot arrays, Count, the Next* fields and the texts; the home's
    // settings pass as 16-bit values and the clock choice as 1 or 0.
    phases(Home.BritishDstStartDay, static_cast<std::uint16_t>(Month), static_cast<std::uint16_t>(Year),
           static_cast<std::uint16_t>(WeekdayOfFirstJan(Year)), Home.HomeUtcOffset, 0,
           static_cast<std::uint16_t>(Home.HomeDaylightType), Home.Use24HourClock ? 1 : 0, MonthSlots.Days, MonthSlots.Kinds,
           MonthSlots.Hours, MonthSlots.Minutes, &MonthSlots.Count, &MonthSlots.NextDay, &MonthSlots.NextMonth, &MonthSlots.NextYear, MonthSlots.Texts);
    // Count is kept within 0..5 because every consumer indexes five rows per month (the box's
    // five, a three-month block's five). Slot 5 holds the phase after the month.
    if (MonthSlots.Count < 0)
        MonthSlots.Count = 0;
    if (MonthSlots.Count > 5)
        MonthSlots.Count = 5;
    return {};
}

const char* PhaseListName(int Kind)
{
    switch (Kind) {
    case 0: return "New Moon: ";
    case 1: return "First Quarter: ";
    case 2: return "Full Moon: ";
    case 3: return "Last Quarter: ";
    default: return "";
    }
}

void PhaseListTime(bool Use24Hour, int Hour, int Minute, std::string& Text)
{
    std::string suffix;
    AmPmSuffix(Use24Hour, Hour, suffix);
    // Both parts are zero-padded: hour 9 and minute 5 give "09:05", plus any suffix AmPmSuffix
    // produced.
    Text = twoDigits(Hour) + ":" + twoDigits(Minute) + suffix;
}

LocalPhaseTime PhaseInLocalTime(const HomeState& Home, int Kind, int Day, int Month, int Year, int Hour, int Minute)
{
    LocalPhaseTime phase{Kind, Day, Month, Year, Hour, Minute};
    bool dayChanged = false;
    // ApplyDaylightSaving updates the hour and the day, month and year of phase in place, inside
    // the home's window and with its start and end hours.
    ApplyDaylightSaving(Home.HomeDstStartDay, Home.HomeDstEndDay, Home.HomeDaylightType, Home.HomeDstStartHour,
                        Home.HomeDstEndHour, phase.Hour, Minute, phase.Day, phase.Month, phase.Year, dayChanged);
    return phase;
}

AstroCallStatus CalendarMonthPhaseRows(const HomeState& Home, const AstroLibrary& Library, const LocaleNames& Locale,
                                       int Month, int Year, MonthPhaseRows& Result)
{
    Result = MonthPhaseRows{};
    MonthPhaseSlots monthSlots;
    const AstroCallStatus status = FetchMonthPhases(Home, Library, Month, Year, monthSlots);
    if (!status.Ok())
        return status;
    // Count includes rows whose kind is out of range; those rows stay unfilled with the blank
    // picture.
    Result.Count = monthSlots.Count;
    for (int i = 0; i < monthSlots.Count; ++i) {
        MoonListRow& row = Result.Rows[std::size_t(i)];
        const LocalPhaseTime phase = slotInLocalTime(Home, monthSlots, i, Month, Year);
        if (phase.Kind < 0 || phase.Kind > 3)
            continue; // three empty texts and the blank picture
        std::string time;
        PhaseListTime(Home.Use24HourClock, phase.Hour, phase.Minute, time);
        row.Filled = true;
        row.Name = PhaseListName(phase.Kind);
        row.Weekday = phaseWeekday(Locale, phase.Day, phase.Month, phase.Year);
        // The box's Date holds date and time together, for example "28  Sep at  03:50".
        row.Date = twoDigits(phase.Day) + "  " + monthAbbrev(Locale, phase.Month) + " at  " + time;
        row.Picture = boxPicture(phase.Kind);
    }
    return {};
}

YearAndMonth ThreeMonthListStart(int Month, int Year)
{
    return FirstMonthOfRun(Year, Month, 0, 3);
}

AstroCallStatus ThreeMonthPhaseRows(const HomeState& Home, const AstroLibrary& Library, const LocaleNames& Locale,
                                    int Month, int Year, MoonPhaseTable& Result)
{
    Result = MoonPhaseTable{};
    Result.Mode = MoonListMode::ThreeMonths;
    const YearAndMonth first = ThreeMonthListStart(Month, Year);
    int month = first.Month, year = first.Year;
    for (int block = 0; block < 3; ++block) {
        MonthPhaseSlots monthSlots;
        const AstroCallStatus status = FetchMonthPhases(Home, Library, month, year, monthSlots);
        if (!status.Ok())
            return status;
        for (int i = 0; i < monthSlots.Count; ++i) {
            // Each month's block starts at a multiple of five: block 1, slot 2 is row index 7.
            // Slots a month lacks leave their rows empty, with entry Day 0.
            const std::size_t row = std::size_t(block * 5 + i);
            const LocalPhaseTime phase = slotInLocalTime(Home, monthSlots, i, month, year);
            if (!MonthInProgramYears(phase.Year, phase.Month))
                continue;  // carried past the last day of 2150 by summer time
            Result.Rows[row] = tabRow(Home, Locale, phase, "  ");
            // The row jumps to the day it shows.
            Result.Entries[row] = {phase.Day, phase.Month, phase.Year};
        }
        // December wraps to January of the next year, so a November start lists November, December
        // and January.
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    return {};
}

AstroCallStatus YearPhaseRows(const HomeState& Home, const AstroLibrary& Library, const LocaleNames& Locale, int Kind,
                              int Year, MoonPhaseTable& Result)
{
    Result = MoonPhaseTable{};
    // Any Kind other than 0 is labelled as the full-moon list.
    Result.Mode = Kind == kNewMoonKind ? MoonListMode::NewMoons : MoonListMode::FullMoons;
    int listed = 0;
    for (int month = 1; month <= 12; ++month) {
        MonthPhaseSlots monthSlots;
        const AstroCallStatus status = FetchMonthPhases(Home, Library, month, Year, monthSlots);
        if (!status.Ok())
            return status;
        // The cap of 13 fills rows 1-4, 6-9 and 11-15, the most a year can hold. The kind is
        // tested on the library's slot before it is moved to local time.
        for (int i = 0; i < monthSlots.Count && listed < 13; ++i) {
            if (monthSlots.Kinds[i] != Kind)
                continue;
            const LocalPhaseTime phase = slotInLocalTime(Home, monthSlots, i, month, Year);
            if (!MonthInProgramYears(phase.Year, phase.Month))
                continue;  // carried past the last day of 2150 by summer time
            ++listed;
            // Rows 1-4, 6-9 and 11-15: rows 5 and 10 separate the thirds of the year.
            const int rowNumber = listed <= 4 ? listed : listed <= 8 ? listed + 1 : listed + 2;
            const std::size_t row = std::size_t(rowNumber - 1);
            Result.Rows[row] = tabRow(Home, Locale, phase, " ");
            Result.Entries[row] = {phase.Day, phase.Month, phase.Year};
        }
    }
    return {};
}

AstroCallStatus HarvestHunterTexts(const HomeState& Home, const AstroLibrary& Library, const LocaleNames& Locale,
                                   int Year, std::string& HarvestText, std::string& HunterText)
{
    HarvestText.clear();
    HunterText.clear();
    int day = 0, month = 0, hour = 0, minute = 0;
    std::string equinoxText;
    // The equinox's day, month, hour and minute come back through the references and are turned
    // into minutes for the distance test.
    AutumnEquinoxText(Home, Locale, Year, day, month, Home.HomeUtcOffset, hour, minute, equinoxText);
    const long long equinox = minutesOf(day, month, Year, hour, minute);

    // The full moons from August to November hold the one nearest the equinox and the next.
    std::array<LocalPhaseTime, 8> fullMoons{};
    std::size_t count = 0;
    // August to November, at most two full moons a month, fills at most the eight slots. They are
    // stored in date order, so the entry after the nearest one is the next full moon.
    for (int m = 8; m <= 11; ++m) {
        MonthPhaseSlots monthSlots;
        const AstroCallStatus status = FetchMonthPhases(Home, Library, m, Year, monthSlots);
        if (!status.Ok())
            return status;
        for (int i = 0; i < monthSlots.Count && count < fullMoons.size(); ++i)
            if (monthSlots.Kinds[i] == kFullMoonKind)
                fullMoons[count++] = slotInLocalTime(Home, monthSlots, i, m, Year);
    }
    std::size_t nearest = count;
    long long best = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const LocalPhaseTime& p = fullMoons[i];
        const long long distance = std::llabs(minutesOf(p.Day, p.Month, p.Year, p.Hour, p.Minute) - equinox);
        // A strict comparison keeps the earlier full moon on a tie. For example, with an equinox
        // on 23 September and full moons on 29 August, 28 September and 27 October, the nearest is
        // 28 September and the Hunter's Moon is 27 October.
        if (nearest == count || distance < best) {
            nearest = i;
            best = distance;
        }
    }
    // No full moon found: the call still reports success, and both texts stay empty.
    if (nearest == count)
        return {};
    HarvestText = harvestLine(Home, Locale, "Harvest Moon: ", fullMoons[nearest]);
    if (nearest + 1 < count)
        HunterText = harvestLine(Home, Locale, "Hunter's Moon: ", fullMoons[nearest + 1]);
    return {};
}

} // namespace qv
