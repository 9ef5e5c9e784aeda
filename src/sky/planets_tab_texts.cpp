/*
 * Builds the four text lines per body for the Planets tab and maps picture clicks to article
 * paths. ComputePlanetTable drives the work and uses the engine as shared state. For each body it
 * sets the engine's base data three times, each before reading a position: at 00:00 for the day's
 * rise, transit and set; at the transit time for the altitude; and at the chosen clock time for
 * the present position. Event times are converted from local sidereal to local civil time, then to
 * clock minutes with the home summer-time rules applied.
 */
#include "sky/planets_tab_texts.h"

#include <cmath>

#include "core/daylight_saving.h"
#include "core/date_time.h"
#include "core/report_base_dates.h"
#include "core/sky_texts.h"

namespace qv {

namespace {

// Minutes per day, used to wrap clock minutes pushed past midnight.
constexpr int kMinutesPerDay = 24 * 60;

std::string ClockText(const LocaleNames& Locale, bool Use24Hour, int Minutes)
{
    std::string text;
    // For example, 605 minutes gives 10 and 5, formatted as 10:05 or its am/pm form.
    TimeText(Locale, Minutes / 60, Minutes % 60, Use24Hour, text);
    return text;
}

std::string DegMin(double Angle)
{
    std::string text;
    FormatDegMin(text, Angle);
    return text;
}

// Hours and minutes of a fraction of a day as a clock decodes them: to the
// nearest millisecond, then whole minutes.
void SplitTime(double Time, int& Hour, int& Minute)
{
    // Only the fraction of the day is used. For example, 1.25 gives 21 600 000 ms, which is 6:00.
    // A fraction that rounds up to a whole day wraps to 00:00 instead of hour 24.
    const double fraction = Time - std::floor(Time);
    long long ms = std::llround(fraction * 86400000.0);
    if (ms >= 86400000LL)
        ms = 0;
    Hour = int(ms / 3600000LL);
    Minute = int(ms / 60000LL % 60);
}

struct ArticleRow {
    int Top, Bottom;
    std::string_view Left, Right;
};
// Each row spans 79 pixels down from a top equal to the tab's kRowTops. Left holds the first four
// bodies and Right the last four.
constexpr ArticleRow kArticleRows[] = {
    {9, 88, "/wiki/Mercury_%28planet%29", "/wiki/Saturn"},
    {103, 182, "/wiki/Venus", "/wiki/Uranus"},
    {199, 278, "/wiki/Mars", "/wiki/Neptune"},
    {293, 372, "/wiki/Jupiter", "/wiki/Pluto"},
};

} // namespace

PlanetDayTimes PlanetLocalTimes(const TAstronomy& Engine, const TPlanetLocRec& Rec)
{
    PlanetDayTimes times;
    std::string ignored;
    // The time string output is discarded; only the numeric converted time is kept.
    Engine.ConvertTime(LocalSiderealKind, LocalCivilTime, ignored, times.Rise, false, double(Rec.Elements.RiseTime));
    Engine.ConvertTime(LocalSiderealKind, LocalCivilTime, ignored, times.Transit, false,
                       double(Rec.Elements.TransitTime));
    Engine.ConvertTime(LocalSiderealKind, LocalCivilTime, ignored, times.Set, false, double(Rec.Elements.SetTime));
    return times;
}

// Horizon coordinates are read as Longitude for azimuth and Latitude for altitude by the callers.
TCoordRec BodyHorizonPosition(TAstronomy& Engine, int Index)
{
    TPlanetLocRec rec;
    Engine.PlanetPosition(Index, rec);
    TCoordRec horizon;
    Engine.ConvertCoords(EclipticSystem, HorizonSystem, horizon, rec.Ecliptic);
    return horizon;
}

std::string PlanetRiseSetLine(const LocaleNames& Locale, bool Use24Hour, int RiseMinutes, int SetMinutes)
{
    const std::string rise = ClockText(Locale, Use24Hour, RiseMinutes);
    const std::string set = ClockText(Locale, Use24Hour, SetMinutes);
    // When the set comes earlier on the clock than the rise (for example, set 03:00 and rise
    // 15:00), set is listed first so the line reads in clock order.
    if (SetMinutes >= RiseMinutes)
        return "Rise: " + rise + ", Set: " + set;
    return "Set: " + set + ", Rise: " + rise;
}

std::string PlanetAzimuthLine(double RiseAzimuth, double SetAzimuth)
{
    // Azimuths are rounded to whole degrees.
    auto whole = [](double a) { return std::to_string(static_cast<long long>(std::nearbyint(a))); };
    return "AzRise: " + whole(RiseAzimuth) + "\u00B0, AzSet: " + whole(SetAzimuth) + "\u00B0";
}

std::string PlanetTransitLine(const LocaleNames& Locale, bool Use24Hour, int TransitMinutes, double Altitude)
{
    return "Transit: " + ClockText(Locale, Use24Hour, TransitMinutes) + ", Alt: [" + DegMin(Altitude) + " ]";
}

std::string PlanetPositionLine(double Azimuth, double Altitude)
{
    std::string compass;
    CompassPoint(compass, Azimuth);
    return "Az: " + DegMin(Azimuth) + " (" + compass + "), Alt: " + DegMin(Altitude);
}

int PlanetClockMinutes(const HomeState& Home, double StandardTime, int Year, int Month, int Day)
{
    int hour = 0, minute = 0;
    SplitTime(StandardTime, hour, minute);
    bool dayChanged = false;
    ApplyDaylightSaving(Home.HomeDstStartDay, Home.HomeDstEndDay, Home.HomeDaylightType, Home.HomeDstStartHour,
                        Home.HomeDstEndHour, hour, minute, Day, Month, Year, dayChanged);
    // The summer-time shift can push past midnight, and the modulo wraps it. For example, 23:30
    // plus an hour gives 1470 % 1440 = 30. The day change is ignored.
    return (hour * 60 + minute) % kMinutesPerDay;
}

bool PlanetMomentIsSummerTime(const HomeState& Home, const PlanetsMoment& Moment)
{
    // The clock time less the hour is the standard time the window is kept in.
    int hour = Moment.Hour - 1, day = Moment.Day, month = Moment.Month, year = Moment.Year;
    if (hour < 0) {
        hour = 23;
        const TDateTime before = EncodeDate(year, month, day) - 1;
        DecodeDate(before, year, month, day);
    }
    return DaylightSavingApplies(Home.HomeDstStartDay, Home.HomeDstEndDay, Home.HomeDaylightType,
                                 Home.HomeDstStartHour, Home.HomeDstEndHour, hour, Moment.Minute, day, month, year);
}

void ComputePlanetTable(TAstronomy& Engine, const HomeState& Home, const LocaleNames& Locale,
                        const PlanetsMoment& Moment, PlanetTable& Table)
{
    const TDateTime date = EncodeDate(Moment.Year, Moment.Month, Moment.Day);
    const BaseObserver observer{Home.HomeUtcOffset, Home.HomeLongitude, Home.HomeLatitude};
    // The clock time as a fraction of the day. For example, 18:30 gives 18.5 / 24 ≈ 0.771.
    const TDateTime clockTime = (Moment.Hour + Moment.Minute / 60.0) / 24.0;
    const bool summer = PlanetMomentIsSummerTime(Home, Moment);
    const bool h24 = Home.Use24HourClock;
    for (int k = 0; k < PlanetCount; ++k) {
        PlanetLines& lines = Table[std::size_t(k)];

        // Rise, transit and set of the day from the position at 00:00.
        GetBaseData2(Engine, date, 0, observer);
        TPlanetLocRec rec;
        Engine.PlanetPosition(k, rec);
        const PlanetDayTimes times = PlanetLocalTimes(Engine, rec);
        const double rise = times.Rise, transit = times.Transit, set = times.Set;
        const auto clock = [&](double t) { return PlanetClockMinutes(Home, t, Moment.Year, Moment.Month, Moment.Day); };
        lines.RiseSet = PlanetRiseSetLine(Locale, h24, clock(rise), clock(set));
        lines.Azimuths = PlanetAzimuthLine(double(rec.Elements.RiseAzimuth), double(rec.Elements.SetAzimuth));

        // The altitude at transit, taken at the transit's standard time.
        GetBaseData2(Engine, date, transit, observer);
        const TCoordRec atTransit = BodyHorizonPosition(Engine, k);
        lines.Transit = PlanetTransitLine(Locale, h24, clock(transit), double(atTransit.Latitude));

        // The position now: the clock time less the summer hour.
        if (summer)
            GetBaseData2a(Engine, date, clockTime, observer);
        else
            GetBaseData2(Engine, date, clockTime, observer);
        const TCoordRec now = BodyHorizonPosition(Engine, k);
        lines.Position = PlanetPositionLine(double(now.Longitude), double(now.Latitude));
    }
}

std::string_view PlanetArticlePath(int X, int Y)
{
    // Only the bands left of each text column are clickable: x ≤ 92 before the left column at 94,
    // and 285 to 383 before the right column at 386. For example, (50, 120) falls in the second
    // row's left entry, "/wiki/Venus".
    const bool left = X <= 92;
    const bool right = X >= 285 && X < 384;
    if (!left && !right)
        return {};
    for (const ArticleRow& row : kArticleRows)
        if (Y >= row.Top && Y <= row.Bottom)
            return left ? row.Left : row.Right;
    return {};
}

} // namespace qv
