#include "core/season_texts.h"

#include "core/calendar.h"
#include "core/daylight_saving.h"
#include "core/seasons.h"

namespace qv {

namespace {

constexpr const char* SeasonWords[4] = {"Winter Solstice: ", "Spring Equinox: ", "Summer Solstice: ",
                                        "Autumn Equinox: "};
constexpr const char* SeasonMonths[4] = {" December ", " March ", " June ", " September "};

void SeasonText(const HomeState& Home, const LocaleNames& Locale, int Kind, int Year, bool ApplyDst, int& Day,
                double ZoneHours, int& Month, int& Hour, int& Minute, std::string& Text)
{
    SeasonStartLocalMinute(Year, Kind, ZoneHours, Day, Month, Hour, Minute);
    if (ApplyDst) {
        int year = Year;
        bool dayChanged = false;
        ApplyDaylightSaving(Home.HomeDstStartDay, Home.HomeDstEndDay, Home.HomeDaylightType, Home.HomeDstStartHour,
                            Home.HomeDstEndHour, Hour, Minute, Day, Month, year, dayChanged);
    }
    std::string time;
    TimeText(Locale, Hour, Minute, Home.Use24HourClock, time);
    AssignShortString(Text,
                      SeasonWords[Kind] + std::to_string(Day) + SeasonMonths[Kind] + std::to_string(Year) + " at " + time,
                      ShortStringCapacity);
}

} // namespace

void SeasonStartText(const HomeState& Home, const LocaleNames& Locale, int Kind, int Year, int& Day,
                     double ZoneHours, int& Month, int& Hour, int& Minute, std::string& Text, int& Weekday)
{
    if (Kind < 0 || Kind > 3)
        return;
    SeasonText(Home, Locale, Kind, Year, Home.HomeDaylightType == 0, Day, ZoneHours, Month, Hour, Minute, Text);
    Weekday = (WeekdayOfFirstOfMonth(Month, Year, WeekdayOfFirstJan(Year)) + Day - 1) % 7;
}

void AutumnEquinoxText(const HomeState& Home, const LocaleNames& Locale, int Year, int& Day, int& Month,
                       double ZoneHours, int& Hour, int& Minute, std::string& Text)
{
    SeasonText(Home, Locale, SeptemberEquinox, Year, true, Day, ZoneHours, Month, Hour, Minute, Text);
}

} // namespace qv
