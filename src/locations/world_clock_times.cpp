#include "locations/world_clock_times.h"

namespace qv {

int LightStateAt(const SunDayFractions& Sun, int Hour, int Minute, bool PolarDay)
{
    if (Sun.Dawn < 0 || Sun.Sunrise < 0 || Sun.Sunset < 0 || Sun.Dusk < 0)
        return LightDay;
    if (Sun.Sunrise > 1 || Sun.Sunset > 1)
        return PolarDay ? LightDay : LightNight;
    const double d = (Hour + Minute / 60.0) / 24.0;
    if (d < Sun.Dawn || d > Sun.Dusk)
        return LightNight;
    if (d < Sun.Sunrise)
        return LightMorningTwilight;
    if (d > Sun.Sunset)
        return LightEveningTwilight;
    return LightDay;
}

bool IsPolarDaySeason(double Latitude, int DayOfYear)
{
    const bool northernSummer = DayOfYear >= 80 && DayOfYear < 266;
    return (Latitude >= 0) == northernSummer;
}

LightColours LightStateColours(int State, bool Selected)
{
    constexpr std::uint32_t white = 0xFFFFFF, black = 0x000000, grey = 0x808080, navy = 0x800000, maroon = 0x000080;
    switch (State) {
    case LightNight:
        return Selected ? LightColours{grey, black} : LightColours{black, white};
    case LightMorningTwilight:
        return Selected ? LightColours{grey, navy} : LightColours{navy, white};
    case LightEveningTwilight:
        return Selected ? LightColours{grey, maroon} : LightColours{maroon, white};
    default:
        return Selected ? LightColours{grey, white} : LightColours{white, black};
    }
}

void ComputeWorldClocks(const LocaleNames& Locale, const PcClockReading& Now, bool HomeDstActive,
                        double HomeUtcOffset, bool Use24HourClock, const WorldClockPlaces& Places, int Selected,
                        WorldClockTimes& Times)
{
    for (int i = 1; i <= WorldClockCount; ++i) {
        WorldClockTime& t = Times[i];
        CityLocalDateTime(Locale, Now, HomeDstActive, HomeUtcOffset, Use24HourClock, Places[i].DstActive,
                          Places[i].UtcOffset, t.Local);
        TwoDigitText(t.Local.Hour, t.HourText);
        TwoDigitText(t.Local.Minute, t.MinuteText);
        TimeOfDayDifference(Now.Hour, Now.Minute, t.Local.Hour, t.Local.Minute, t.OffsetHours, t.OffsetMinutes);
    }
    const int s = Selected >= 1 && Selected <= WorldClockCount ? Selected : 1;
    const WorldClockTime& selected = Times[s];
    for (int i = 1; i <= WorldClockCount; ++i) {
        WorldClockTime& t = Times[i];
        TimeDifferenceText(t.HourText, t.MinuteText, selected.HourText, selected.MinuteText, t.Local.Year,
                           selected.Local.Year, t.Local.DayOfYear, selected.Local.DayOfYear, 1, t.Difference);
    }
}

} // namespace qv
