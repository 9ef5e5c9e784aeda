#include "core/eclipse_lists.h"

#include <cmath>

#include "core/calendar.h"
#include "core/daylight_saving.h"
#include "core/eclipses.h"
#include "core/julian_dates.h"
#include "core/long_date_time_text.h"
#include "core/moon_phases.h"

namespace qv {

namespace {

bool Accepted(int Kind, int Lunar)
{
    if (Lunar == 0)
        return Kind >= PartialEclipse && Kind <= PenumbralEclipse;
    return Kind == PartialEclipse || Kind == TotalEclipse || Kind == PenumbralEclipse;
}

} // namespace

const char* EclipseKindLabel(int Kind, int Lunar)
{
    if (Lunar == 0) {
        switch (Kind) {
        case PartialEclipse: return "Partial Solar Eclipse: ";
        case NonCentralEclipse: return "Non-Central Solar Eclipse: ";
        case AnnularEclipse: return "Annular Solar Eclipse: ";
        case AnnularTotalEclipse: return "Circular Total Solar Eclipse: ";
        case TotalEclipse: return "Total Solar Eclipse: ";
        default: return "Half Shadow Solar Eclipse: ";
        }
    }
    switch (Kind) {
    case PartialEclipse: return "Partial Lunar Eclipse: ";
    case TotalEclipse: return "Total Lunar Eclipse: ";
    default: return "Penumbral Lunar Eclipse: ";
    }
}

namespace {

// The date of a moon-unit day value and its weekday name, day, month name and year.
void DateLine(const char* Label, double Instant, const LocaleNames& Locale, std::string& Text)
{
    const TDateTime moment = CalendarDateToDateTime(Instant);
    int year = 0, month = 0, day = 0;
    DecodeDate(moment, year, month, day);
    std::string dayName, monthName;
    ShortDayNameSunFirst(Locale, DayOfWeek(moment) - 1, dayName);
    LongMonthName(Locale, month, monthName);
    Text += Label;
    Text += dayName + ", " + std::to_string(day) + " " + monthName + ", " + std::to_string(year) + "\r";
}

} // namespace

int EclipsesOfYear(int Year, int Lunar, const HomeState& Home, YearEclipses& Eclipses)
{
    const int flag = Lunar == 0 ? SolarEclipse : LunarEclipse;
    int count = 0;
    double t = EncodeCalendarDate(Year, 1, 1) - 28;
    for (;;) {
        int kind = NoEclipse;
        do {
            t += 28;
            kind = EclipseAfter(t, flag);
        } while (!Accepted(kind, Lunar));

        double local = t + Home.HomeUtcOffset / 24.0;
        int year = 0, month = 0, day = 0;
        DecodeCalendarDate(local, year, month, day);
        const double hours = (local - std::floor(local)) * 24.0;
        const int hour = static_cast<int>(hours);
        const int minute = static_cast<int>((hours - hour) * 60.0);
        if (DaylightSavingApplies(Home.HomeDstStartDay, Home.HomeDstEndDay, Home.HomeDaylightType,
                                  Home.HomeDstStartHour, Home.HomeDstEndHour, hour, minute, day, month, year)) {
            local += 1.0 / 24.0;
            DecodeCalendarDate(local, year, month, day);
        }
        if (year > Year)
            return count;
        if (year == Year && count < static_cast<int>(Eclipses.size()))
            Eclipses[static_cast<std::size_t>(count++)] = {kind, local};
    }
}

void EclipseListText(int Year, int Lunar, const HomeState& Home, const LocaleNames& Locale, std::string& Text)
{
    YearEclipses eclipses;
    const int count = EclipsesOfYear(Year, Lunar, Home, eclipses);
    Text.clear();
    std::string line;
    for (int i = 0; i < count; ++i) {
        const YearEclipse& e = eclipses[static_cast<std::size_t>(i)];
        LongDateTimeText(Locale, Home.Use24HourClock, e.Local, line);
        Text += EclipseKindLabel(e.Kind, Lunar);
        Text += line;
        Text += "\r";
    }
}

void MoonEventsText(double Now, const LocaleNames& Locale, std::string& Text)
{
    Text.clear();
    DateLine("Next New Moon: ", PhaseAfter(NewMoon, Now), Locale, Text);
    DateLine("Next Full Moon: ", PhaseAfter(FullMoon, Now), Locale, Text);
    DateLine("Next Blue Moon: ", BlueMoonAfter(Now), Locale, Text);
}

void FridayThe13thText(int Month, int Year, const LocaleNames& Locale, std::string& Text)
{
    std::uint16_t month = 0, year = 0;
    NextFridayThe13th(1, Month, Year, month, year);
    std::string monthName;
    LongMonthName(Locale, month, monthName);
    Text = "Next Friday 13th: " + monthName + " " + std::to_string(year);
}

} // namespace qv
