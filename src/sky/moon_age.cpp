#include "sky/moon_age.h"

#include "core/astro_library_abi.h"
#include "core/calendar.h"
#include "core/program_years.h"
#include "sky/moon_phase_lists.h"

namespace qv {

namespace {

long long momentMinutes(int Day, int Month, int Year, int Hour, int Minute)
{
    return (static_cast<long long>(JulianDayNumber(Month, Day, Year)) * 24 + Hour) * 60 + Minute;
}

const char* unitText(int Value, const char* One, const char* Many)
{
    return Value == 1 ? One : Many;
}

long long phaseMinutes(const LocalPhaseTime& Phase)
{
    return momentMinutes(Phase.Day, Phase.Month, Phase.Year, Phase.Hour, Phase.Minute);
}

bool onDayOf(const LocalPhaseTime& Phase, const LocalMoment& Moment)
{
    return Phase.Day == Moment.Day && Phase.Month == Moment.Month && Phase.Year == Moment.Year;
}

// The phase the Moon is in, as almanacs name it: a principal phase names the whole local
// day of its moment, the days between two principal phases are the span between them.
const char* currentPhaseName(const LocalMoment& Moment, const LocalPhaseTime& Next, const LocalPhaseTime* Previous)
{
    static const char* const principal[] = {"New Moon", "First Quarter", "Full Moon", "Last Quarter"};
    static const char* const spanBefore[] = {"Waning Crescent", "Waxing Crescent", "Waxing Gibbous", "Waning Gibbous"};
    if (onDayOf(Next, Moment))
        return principal[Next.Kind];
    if (Previous != nullptr && Previous->Kind >= 0 && Previous->Kind <= 3 && onDayOf(*Previous, Moment))
        return principal[Previous->Kind];
    return spanBefore[Next.Kind];
}

} // namespace

AstroCallStatus CalcMoonAge(const HomeState& Home, const AstroLibrary& Library, const LocalMoment& Moment, int& Days,
                            int& Hours, int& Minutes)
{
    auto* gregToJul = Library.Find<GregToJulFn>("GregToJul");
    if (gregToJul == nullptr)
        return {"GregToJul"};
    const auto julian = [&](int Month, int Year, double Day) {
        double jd = 0;
        gregToJul(Month, Year, &jd, Day);
        return jd;
    };
    const double reference =
        julian(Moment.Month, Moment.Year,
               Moment.Day + (Moment.Hour + Moment.Minute / 60.0 + Moment.Second / 3600.0) / 24.0);

    // The month of the moment and the two before it hold the latest new moon.
    int month = Moment.Month - 2, year = Moment.Year;
    if (month < 1) {
        month += 12;
        --year;
    }
    double latest = 0;
    bool found = false;
    for (int i = 0; i < 3; ++i) {
        MonthPhaseSlots monthSlots;
        const AstroCallStatus status = FetchMonthPhases(Home, Library, month, year, monthSlots);
        if (!status.Ok())
            return status;
        for (int s = 0; s < monthSlots.Count; ++s) {
            if (monthSlots.Kinds[s] != 0)
                continue;
            // On the clock of the reference: the daylight-saving hour added as the lists show it.
            const LocalPhaseTime p =
                PhaseInLocalTime(Home, 0, monthSlots.Days[s], month, year, monthSlots.Hours[s], monthSlots.Minutes[s]);
            const double jd = julian(p.Month, p.Year, p.Day + (p.Hour + p.Minute / 60.0) / 24.0);
            if (jd <= reference && (!found || jd > latest)) {
                latest = jd;
                found = true;
            }
        }
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    Days = Hours = Minutes = 0;
    if (!found)
        return {};
    const double age = reference - latest;
    Days = static_cast<int>(age);
    const double hours = (age - Days) * 24;
    Hours = static_cast<int>(hours);
    Minutes = static_cast<int>((hours - Hours) * 60);
    return {};
}

std::string MoonAgeUnitsText(int Days, int Hours, int Minutes)
{
    return std::to_string(Days) + unitText(Days, " day ", " days ") + std::to_string(Hours) +
           unitText(Hours, " hour ", " hours ") + std::to_string(Minutes) + unitText(Minutes, " min ", " mins ");
}

AstroCallStatus MoonAgeText(const HomeState& Home, const AstroLibrary& Library, const LocalMoment& Moment,
                            std::string& Text)
{
    int days = 0, hours = 0, minutes = 0;
    const AstroCallStatus status = CalcMoonAge(Home, Library, Moment, days, hours, minutes);
    if (status.Ok())
        Text = "Age: " + MoonAgeUnitsText(days, hours, minutes);
    return status;
}

AstroCallStatus NextMoonPhaseText(const HomeState& Home, const AstroLibrary& Library, const LocaleNames& Locale,
                                  int Style, const LocalMoment& Moment, NextMoonPhase& Result)
{
    MonthPhaseSlots monthSlots;
    const AstroCallStatus status = FetchMonthPhases(Home, Library, Moment.Month, Moment.Year, monthSlots);
    if (!status.Ok())
        return status;
    const long long now = momentMinutes(Moment.Day, Moment.Month, Moment.Year, Moment.Hour, Moment.Minute);
    // The month's phases, then the first one after the month, each on the local clock; the
    // phase passed last, from the month before when none of this month has passed yet.
    LocalPhaseTime next{}, previous{};
    bool found = false, passed = false;
    for (int s = 0; s < monthSlots.Count && !found; ++s) {
        const LocalPhaseTime phase = PhaseInLocalTime(Home, monthSlots.Kinds[s], monthSlots.Days[s], Moment.Month,
                                                      Moment.Year, monthSlots.Hours[s], monthSlots.Minutes[s]);
        found = phaseMinutes(phase) > now;
        if (found) {
            next = phase;
        } else {
            previous = phase;
            passed = true;
        }
    }
    if (!found)
        next = PhaseInLocalTime(Home, monthSlots.Kinds[5], monthSlots.NextDay, monthSlots.NextMonth, monthSlots.NextYear, monthSlots.Hours[5],
                                monthSlots.Minutes[5]);
    if (next.Kind < 0 || next.Kind > 3 || next.Month < 1)
        return {};
    if (!passed) {
        const YearAndMonth before = MonthsAfter(Moment.Year, Moment.Month, -1);
        MonthPhaseSlots earlier;
        if (FetchMonthPhases(Home, Library, before.Month, before.Year, earlier).Ok() && earlier.Count > 0) {
            const int last = earlier.Count - 1;
            previous = PhaseInLocalTime(Home, earlier.Kinds[last], earlier.Days[last], before.Month, before.Year,
                                        earlier.Hours[last], earlier.Minutes[last]);
            passed = true;
        }
    }

    Result.PhaseName = currentPhaseName(Moment, next, passed ? &previous : nullptr);
    Result.Day = next.Day;
    Result.Month = next.Month;
    Result.Year = next.Year;

    const int first = WeekdayOfFirstOfMonth(next.Month, next.Year, WeekdayOfFirstJan(next.Year));
    std::string weekday, month, suffix;
    ShortDayNameSunFirst(Locale, (first + next.Day) % 7, weekday);
    ShortMonthName(Locale, next.Month, month);
    int hour = next.Hour;
    AmPmSuffix(Home.Use24HourClock, hour, suffix);
    std::string minute;
    TwoDigitText(next.Minute, minute);
    std::string hourText;
    if (Home.Use24HourClock)
        TwoDigitText(hour, hourText);
    else
        hourText = std::to_string(hour); // 9:05 am, never 09:05 am
    const std::string time = hourText + ":" + minute + suffix;

    std::string name = PhaseListName(next.Kind);
    std::string text;
    if (Style == 1) {
        text = "Next Phase-" + name + weekday + ", " + std::to_string(next.Day) + " " + month + " at " + time;
    } else {
        name.push_back(' ');
        text = "Next Phase-" + name + weekday + ",  " + std::to_string(next.Day) + "  " + month + "  at  " + time;
    }
    AssignShortString(Result.Text, text, ShortStringCapacity);
    return {};
}

} // namespace qv
