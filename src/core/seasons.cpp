#include "core/seasons.h"

#include "core/calendar.h"
#include "core/delta_t.h"
#include "core/julian_dates.h"
#include "core/sun_moon_position.h"
#include "core/zq_math.h"

#include <cmath>

namespace qv {

namespace {

constexpr int SolarTermOfSeason[4] = {18, 0, 6, 12};

// A day value split into its calendar date and its time of day in whole seconds, rounded
// to the millisecond first so that 23:59:59.9996 becomes the next day's 0:00:00.
void SplitDayValue(double value, int& Year, int& Month, int& Day, int& Hour, int& Minute, int& Second)
{
    constexpr long long MillisecondsPerDay = 86400000;
    const long long total = std::llround(static_cast<long double>(value) * MillisecondsPerDay);
    long long days = total / MillisecondsPerDay;
    long long ofDay = total % MillisecondsPerDay;
    if (ofDay < 0) {
        ofDay += MillisecondsPerDay;
        days -= 1;
    }
    DecodeCalendarDate(static_cast<double>(days), Year, Month, Day);
    const long long seconds = ofDay / 1000;
    Hour = static_cast<int>(seconds / 3600);
    Minute = static_cast<int>(seconds / 60 % 60);
    Second = static_cast<int>(seconds % 60);
}

double YearDayFractionOf(int Day, int Month, int Year, int Hour, int Minute, int Second)
{
    return DayOfYearFromDate(Day, Month, Year) + (Hour + Minute / 60.0 + Second / 3600.0) / 24.0;
}

} // namespace

double DynamicalSolarLongitudeInstant(int Year, int k)
{
    const long double target = 15.0L * k;
    const long double offset = 15.218424583333L * k + 80.0L;
    double estimate = static_cast<double>(
        (offset > 365 ? EncodeCalendarDate(Year - 1, 1, 1) : EncodeCalendarDate(Year, 1, 1)) + offset);
    CelestialPosition sun;
    // Each step gains about three decimal digits; the bound only guards the loop.
    for (int step = 0; step < 50; ++step) {
        SunPosition(estimate, sun);
        long double difference = NormalizeDeg360(target - sun.Longitude);
        if (difference > 180)
            difference -= 360;
        if (std::fabs(difference) <= 3e-10L)
            break;
        estimate = static_cast<double>(estimate + 58.0L * SinDeg(target - sun.Longitude));
    }
    return estimate;
}

double SolarLongitudeInstant(int Year, int k)
{
    return UniversalFromDynamical(DynamicalSolarLongitudeInstant(Year, k));
}

double SeasonStart(int Year, int Index)
{
    if (Index < 0 || Index > 3)
        return 0;
    return SolarLongitudeInstant(Year, SolarTermOfSeason[Index]);
}

void SeasonStartLocal(int Year, int Index, double ZoneHours, int& Day, int& Month, int& Hour,
                      int& Minute, int& Second, double& YearDayFraction)
{
    int localYear = 0;
    SplitDayValue(SeasonStart(Year, Index) + ZoneHours / 24.0, localYear, Month, Day, Hour, Minute, Second);
    YearDayFraction = YearDayFractionOf(Day, Month, localYear, Hour, Minute, Second);
}

void NextSeasonStart(int Day, int Month, int Year, int Hour, int Minute, int Second,
                     double ZoneHours, int& Season, int& SeasonDay, int& SeasonMonth,
                     int& SeasonYear, int& SeasonHour, int& SeasonMinute, int& SeasonSecond)
{
    const double moment = YearDayFractionOf(Day, Month, Year, Hour, Minute, Second);
    constexpr int Order[4] = {MarchEquinox, JuneSolstice, SeptemberEquinox, DecemberSolstice};
    double fraction = 0;
    for (int index : Order) {
        SeasonStartLocal(Year, index, ZoneHours, SeasonDay, SeasonMonth, SeasonHour, SeasonMinute,
                         SeasonSecond, fraction);
        if (fraction > moment) {
            Season = index;
            SeasonYear = Year;
            return;
        }
    }
    Season = MarchEquinox;
    SeasonYear = Year + 1;
    SeasonStartLocal(SeasonYear, MarchEquinox, ZoneHours, SeasonDay, SeasonMonth, SeasonHour,
                     SeasonMinute, SeasonSecond, fraction);
}

} // namespace qv
