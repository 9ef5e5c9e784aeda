// Sunrise, transit and sunset, moonrise, transit and moonset and the twilight length as the
// views show them, for the home location, through the astronomy library's RiseAndSet.
// Each operation that calls the library returns the entry point it missed, if any.
#pragma once

#include "core/astro_library.h"
#include "core/date_texts.h"
#include "core/home_clock.h"
#include "core/home_state.h"

#include <string>

namespace qv {

// The daylight-saving flags of a date at the home location, from its noon; sets
// Home.BritishDstStartDay as the rise-and-set texts do (kept when the hour does not apply).
struct DaylightFlags {
    bool DstApplies = false;
    bool IsDstStartDay = false;
    bool IsDstEndDay = false;
};
DaylightFlags DaylightFlagsOfDate(HomeState& Home, int Day, int Month, int Year);

// A library time as text by the clock option; hour 88 (no such event that day) is "N/A".
std::string EventTimeText(const LocaleNames& Locale, int Hour, int Minute, bool Use24Hour);

// What the library returns for one body and one day at the home location.
struct LibraryRiseSet {
    int RiseHour = 0, RiseMinute = 0, TransitHour = 0, TransitMinute = 0, SetHour = 0, SetMinute = 0;
    double RiseAzimuth = 0, SetAzimuth = 0, RiseDeclination = 0, RiseHourAngle = 0;
    double EventJD = 0;
    std::string Note;
    int Status = 0;
    bool Above = false;
};
AstroCallStatus HomeRiseAndSet(HomeState& Home, const AstroLibrary& Library, int Body, int Weekday, int Day,
                               int Month, int Year, LibraryRiseSet& Result);

// The Sun and the Moon seen from home at a local date and clock time (Day carries the time
// of day as a fraction), through the library's GregToJul and NowTimes; degrees.
struct LibrarySkyNow {
    double SunRA = 0, SunDec = 0, MoonRA = 0, MoonDec = 0;
    double SunAltitude = 0, SunAzimuth = 0, MoonAltitude = 0, MoonAzimuth = 0;
    double MoonDistance = 0, MoonParallacticAngle = 0;
};
AstroCallStatus HomeNowTimes(const HomeState& Home, const AstroLibrary& Library, int Month, int Year, double Day,
                             LibrarySkyNow& Result);

// The Moon's lit fraction (0..1) at a home clock moment and a tenth of a day later (the
// Moon waxes when the later one is greater), through the library's CalcMoonsFraction, which
// takes universal time.
struct MoonLitFraction {
    double Now = 0, TenthOfADayLater = 0;
    bool Waxing() const { return TenthOfADayLater > Now; }
};
AstroCallStatus HomeMoonFraction(const HomeState& Home, const AstroLibrary& Library, const LocalMoment& Moment,
                                 MoonLitFraction& Result);

// Style 1 "Sunrise: r, Transit: t, Sunset: s"; 2 "r  t  s"; 3 "Sunrise: r, Sunset: s"; any
// other "Sunrise: r, Transit: t Note, Sunset: s". Weekday 0 = Monday.
AstroCallStatus SunRiseSetText(HomeState& Home, const AstroLibrary& Library, const LocaleNames& Locale,
                               int Weekday, int Day, int Month, int Year, int Style, bool& HasRiseAndSet,
                               std::string& Text, std::string& RiseAzimuthText, std::string& SetAzimuthText,
                               std::string& RiseText, std::string& TransitText, std::string& SetText,
                               std::string& Note);

// ShortText and LongText are replaced, MediumText is appended to. Complete tells whether the
// day shows a full set of events.
AstroCallStatus MoonRiseSetText(HomeState& Home, const AstroLibrary& Library, const LocaleNames& Locale,
                                int Weekday, int Day, int Month, int Year, bool Use24Hour, std::string& ShortText,
                                std::string& LongText, std::string& MediumText, int& Status, bool& Complete);

// The RiseAndSet body of the twilight of TwilightType (0 civil, 1 nautical, 2 astronomical;
// civil for any other type): the library gives its begin as the rise and its end as the set.
int TwilightBodyOf(int TwilightType);

// Hours between the Sun's rising (declination and hour angle at rising, degrees) and the
// twilight's zenith distance of TwilightType (96, 102 or 108 degrees; civil for any other
// type). Hours 0 and Text untouched when NoTwilight is 1 or the Sun never reaches it.
void TwilightLength(int NoTwilight, int TwilightType, double Latitude, double Declination, double RiseHourAngle,
                    double& Hours, std::string& Text);

} // namespace qv
