// The entry points of the astronomy library. Each one catches every error of the code it
// calls, since nothing may be thrown across the C boundary: the outputs then hold zeros
// (or hour 88 for the events).
#include "core/astro_library_abi.h"
#include "core/calendar.h"
#include "core/delta_t.h"
#include "core/earth_distance.h"
#include "core/julian_dates.h"
#include "core/month_moon_phases.h"
#include "core/rise_set.h"
#include "core/sky_positions.h"
#include "core/sun_moon_horizon.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <type_traits>

#define QV_ASTRO_EXPORT __attribute__((visibility("default")))

namespace {

constexpr double Rad = std::numbers::pi / 180.0;

double Reduce360(double x)
{
    x = std::fmod(x, 360.0);
    return x < 0 ? x + 360.0 : x;
}

// The Julian date of a calendar date plus a (possibly fractional) day of the month.
double JulianDateOfDay(int Month, int Year, double Day)
{
    return static_cast<double>(qv::CalendarToJDWithChange(Year, Month, 1, qv::CalendarChangeJD)) + Day - 1.0;
}

void CopyText(char* Target, const char* Source)
{
    std::snprintf(Target, qv::AstroTextSize, "%s", Source);
}

// The day's length as a short note, or what the day is instead.
void SunNote(const qv::RiseSetDay& day, char* Note)
{
    if (day.Status == qv::StatusNoRiseNoSet)
        CopyText(Note, day.Above ? "(midnight sun)" : "(polar night)");
    else if (day.Rise == qv::NoEvent)
        CopyText(Note, "(no sunrise)");
    else if (day.Set == qv::NoEvent)
        CopyText(Note, "(no sunset)");
    else {
        double hours = day.Set - day.Rise;
        if (hours < 0)
            hours += 24;
        const int minutes = static_cast<int>(std::lround(hours * 60));
        std::snprintf(Note, qv::AstroTextSize, "(day %dh %02dm)", minutes / 60, minutes % 60);
    }
}

// "14:05", or "02:05 pm" in the 12-hour form: the hour always in two digits.
// "hh:mm", or "hh:mm am" / "hh:mm pm" on the 12-hour clock. Put together by hand: a year's
// festivals ask for six of them in each of twelve months.
void PhaseTimeText(int hour, int minute, bool use24Hour, char* text)
{
    const int shownHour = use24Hour ? hour : (hour % 12 == 0 ? 12 : hour % 12);
    if (shownHour < 0 || shownHour > 99 || minute < 0 || minute > 99) {
        if (use24Hour)
            std::snprintf(text, qv::AstroTextSize, "%02d:%02d", hour, minute);
        else
            std::snprintf(text, qv::AstroTextSize, "%02d:%02d %s", shownHour, minute, hour < 12 ? "am" : "pm");
        return;
    }
    static_assert(qv::AstroTextSize >= 9);
    char* out = text;
    *out++ = char('0' + shownHour / 10);
    *out++ = char('0' + shownHour % 10);
    *out++ = ':';
    *out++ = char('0' + minute / 10);
    *out++ = char('0' + minute % 10);
    if (!use24Hour) {
        *out++ = ' ';
        *out++ = hour < 12 ? 'a' : 'p';
        *out++ = 'm';
    }
    *out = '\0';
}

} // namespace

extern "C" {

QV_ASTRO_EXPORT void GregToJul(std::int32_t Month, std::int32_t Year, double* JD, double Day)
{
    try {
        *JD = JulianDateOfDay(Month, Year, Day);
    } catch (...) {
        *JD = 0;
    }
}

QV_ASTRO_EXPORT void NowTimes(std::uint8_t DstActive, std::int32_t Kind, double* SunRA, double JD, double Latitude,
                              double Longitude, double ZoneHours, double* SunDec, double* MoonRA, double* MoonDec,
                              double* SunAltitude, double* SunAzimuth, double* MoonAltitude, double* MoonAzimuth,
                              double* Spare, double* MoonParallacticAngle)
{
    const double ut = JD - (ZoneHours + (DstActive != 0 ? 1 : 0)) / 24.0;
    if (Kind != 1) {
        qv::EquatorialPosition sun;
        qv::HorizonPosition horizon;
        qv::SunSkyPositionAt(ut, Latitude, Longitude, sun, horizon);
        *SunRA = sun.RightAscension;
        *SunDec = sun.Declination;
        *SunAltitude = horizon.Altitude;
        *SunAzimuth = horizon.Azimuth;
    }
    if (Kind != 0) {
        qv::MoonSkyPosition moon;
        qv::MoonSkyPositionAt(ut, Latitude, Longitude, moon);
        *MoonRA = moon.Equatorial.RightAscension;
        *MoonDec = moon.Equatorial.Declination;
        *MoonAltitude = moon.Horizon.Altitude;
        *MoonAzimuth = moon.Horizon.Azimuth;
        *Spare = moon.Equatorial.Distance;
        *MoonParallacticAngle = moon.ParallacticAngle;
    }
}

QV_ASTRO_EXPORT void RiseAndSet(std::int32_t Body, std::int32_t /*Weekday*/, std::int32_t /*BritishDstStartDay*/,
                                std::int32_t Day, std::int32_t Month, std::int32_t Year, double Latitude,
                                double Longitude, double ZoneHours, std::int32_t /*Reserved1*/,
                                std::int16_t /*DaylightMode*/, std::uint8_t DstApplies, std::uint8_t /*IsDstStartDay*/,
                                std::uint8_t /*IsDstEndDay*/, std::int32_t /*Reserved2*/, std::int32_t* RiseHour,
                                std::int32_t* RiseMinute, std::int32_t* TransitHour, std::int32_t* TransitMinute,
                                std::int32_t* SetHour, std::int32_t* SetMinute, double* RiseAzimuth,
                                double* SetAzimuth, double* RiseDeclination, double* RiseHourAngle, double* Spare1,
                                double* Spare2, double* Spare3, double* Spare4, double* EventJD, char* Note,
                                std::int32_t* Status, std::uint8_t* Above)
{
    // The caller decides from the date's noon whether the daylight-saving hour applies; the
    // whole day is then given in that clock time.
    qv::RiseSetDay day;
    Note[0] = '\0';
    try {
        const double clockZone = ZoneHours + (DstApplies != 0 ? 1 : 0);
        if (Body >= qv::BodyCivilTwilight && Body <= qv::BodyAstronomicalTwilight) {
            // Twilight: its begin in the rise slots, its end in the set slots.
            qv::TwilightDay twilight;
            qv::TwilightOfDay(6.0 * (Body - qv::BodyCivilTwilight + 1), Day, Month, Year, Latitude, Longitude,
                              clockZone, twilight);
            day.Rise = twilight.Begin;
            day.Set = twilight.End;
            day.Above = twilight.Above;
            if (day.Rise == qv::NoEvent && day.Set == qv::NoEvent)
                day.Status = qv::StatusNoRiseNoSet;
        } else {
            qv::RiseSetOfDay(Body == 1 ? qv::BodySun : qv::BodyMoon, Day, Month, Year, Latitude, Longitude, clockZone,
                             day);
            if (Body == 1)
                SunNote(day, Note);
        }
    } catch (...) {
        day = qv::RiseSetDay{};
    }
    int hour = 0, minute = 0;
    qv::EventHourMinute(day.Rise, hour, minute);
    *RiseHour = hour;
    *RiseMinute = minute;
    qv::EventHourMinute(day.Transit, hour, minute);
    *TransitHour = hour;
    *TransitMinute = minute;
    qv::EventHourMinute(day.Set, hour, minute);
    *SetHour = hour;
    *SetMinute = minute;
    // The Moon's first slot holds the earlier of its rise and set.
    if (Body != 1 && (day.Status == qv::StatusSetFirst || day.Status == qv::StatusTransitThenSetFirst)) {
        std::swap(*RiseHour, *SetHour);
        std::swap(*RiseMinute, *SetMinute);
    }
    *RiseAzimuth = day.RiseAzimuth;
    *SetAzimuth = day.SetAzimuth;
    *RiseDeclination = day.RiseDeclination;
    *RiseHourAngle = day.RiseHourAngle;
    *Spare1 = day.Rise;
    *Spare2 = day.Transit;
    *Spare3 = day.Set;
    *Spare4 = 0;
    *EventJD = day.EventJD;
    *Status = day.Status;
    *Above = day.Above ? 1 : 0;
}

QV_ASTRO_EXPORT void CalcNextMoonPhases(std::int32_t /*BritishDstStartDay*/, std::uint16_t Month, std::uint16_t Year,
                                        std::uint16_t /*WeekdayOfFirstJan*/, double ZoneHours,
                                        std::uint8_t PhaseFilter, std::uint16_t /*DaylightMode*/,
                                        std::uint8_t Use24Hour, std::int32_t* Days, std::int32_t* Kinds,
                                        std::int32_t* Hours, std::int32_t* Minutes, std::int32_t* Count,
                                        std::int32_t* NextDay, std::int32_t* NextMonth, std::int32_t* NextYear,
                                        qv::AstroText* Texts)
{
    // Standard time throughout: the callers add the daylight-saving hour themselves.
    qv::MonthMoonPhaseList list;
    try {
        qv::MonthMoonPhases(Year, Month, ZoneHours, list, PhaseFilter == qv::NewMoonsOnlyFilter);
    } catch (...) {
        list = qv::MonthMoonPhaseList{};
    }
    const auto put = [&](int slot, const qv::LocalMoonPhase& phase, bool inMonth) {
        Days[slot] = inMonth ? phase.Day : 0;
        Kinds[slot] = phase.Kind;
        Hours[slot] = phase.Hour;
        Minutes[slot] = phase.Minute;
        PhaseTimeText(phase.Hour, phase.Minute, Use24Hour != 0, Texts[slot]);
    };
    for (int i = 0; i < 5; ++i) {
        if (i < list.Count)
            put(i, list.Phases[i], true);
        else
            Days[i] = 0; // no day of the month beyond Count
    }
    put(5, list.Next, false);
    *Count = list.Count;
    *NextDay = list.Next.Day;
    *NextMonth = list.Next.Month;
    *NextYear = list.Next.Year;
}

QV_ASTRO_EXPORT void CalcMoonsFraction(double* Fraction, double JD)
{
    *Fraction = qv::MoonIlluminatedFraction(JD + qv::DeltaTDays(JD));
}

QV_ASTRO_EXPORT void Moons_Angle(double* Angle, double SunRA, double SunDec, double MoonRA, double MoonDec)
{
    const double d0 = SunDec * Rad, d = MoonDec * Rad, da = (SunRA - MoonRA) * Rad;
    *Angle = Reduce360(std::atan2(std::cos(d0) * std::sin(da),
                                  std::sin(d0) * std::cos(d) - std::cos(d0) * std::sin(d) * std::cos(da)) /
                       Rad);
}

QV_ASTRO_EXPORT void AstroExtras2(std::int32_t DistanceUnit, double* Distance, double EventJD)
{
    double longitude = 0, latitude = 0, km = 0;
    qv::FastMoonEcliptic(EventJD + qv::DeltaTDays(EventJD), longitude, latitude, km);
    switch (DistanceUnit) {
    case 0: *Distance = km / qv::KmPerMile; break;
    case 2: *Distance = km / qv::EarthEquatorialRadiusKm; break;
    case 3: *Distance = km / qv::AstronomicalUnitInKm; break;
    default: *Distance = km; break;
    }
}

QV_ASTRO_EXPORT void EarthDistance(double* Distance, double Latitude1, double Longitude1, double Latitude2,
                                   double Longitude2, double Unit)
{
    const double km = qv::GeodesicDistanceKm(Latitude1, Longitude1, Latitude2, Longitude2);
    *Distance = Unit == 0 ? km / qv::KmPerMile : km;
}

QV_ASTRO_EXPORT void DateDifference(std::int32_t Day1, std::int32_t Month1, std::int32_t Year1, std::int32_t Day2,
                                    std::int32_t Month2, std::int32_t Year2, std::int32_t* Days)
{
    *Days = qv::JulianDayNumber(Month2, Day2, Year2) - qv::JulianDayNumber(Month1, Day1, Year1);
}

} // extern "C"

// The definitions above must keep the signatures the program looks them up with.
static_assert(std::is_same_v<decltype(GregToJul), qv::GregToJulFn>);
static_assert(std::is_same_v<decltype(NowTimes), qv::NowTimesFn>);
static_assert(std::is_same_v<decltype(RiseAndSet), qv::RiseAndSetFn>);
static_assert(std::is_same_v<decltype(CalcNextMoonPhases), qv::CalcNextMoonPhasesFn>);
static_assert(std::is_same_v<decltype(CalcMoonsFraction), qv::CalcMoonsFractionFn>);
static_assert(std::is_same_v<decltype(Moons_Angle), qv::Moons_AngleFn>);
static_assert(std::is_same_v<decltype(AstroExtras2), qv::AstroExtras2Fn>);
static_assert(std::is_same_v<decltype(EarthDistance), qv::EarthDistanceFn>);
static_assert(std::is_same_v<decltype(DateDifference), qv::DateDifferenceFn>);
