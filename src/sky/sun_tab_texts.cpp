#include "sky/sun_tab_texts.h"

#include <cmath>
#include <cstdio>

#include "core/astro_library_abi.h"
#include "core/calendar.h"
#include "core/dst_rules.h"
#include "core/rise_set.h"
#include "core/rise_set_texts.h"
#include "core/sky_texts.h"

namespace qv {

namespace {

// A twilight start or end: the hour in two digits in 24-hour mode, else in
// the 12-hour form without a leading zero with " am" or " pm".
std::string TwilightClockText(int hour, int minute, bool use24Hour)
{
    std::string suffix;
    AmPmSuffix(use24Hour, hour, suffix);
    char text[32];
    if (use24Hour)
        std::snprintf(text, sizeof text, "%02d:%02d", hour, minute);
    else
        std::snprintf(text, sizeof text, "%d:%02d", hour, minute);
    return text + suffix;
}

double Hours(int hour, int minute) { return hour + minute / 60.0; }

// A library time in hours, or -1 for hour 88 (no such event that day).
double EventHours(int hour, int minute) { return hour == NoEventHour ? -1.0 : Hours(hour, minute); }

// The length of the morning twilight, from its begin to sunrise, or where the day lacks one
// of them that of the evening twilight, or on a day without rise and set (the polar night)
// the whole twilight, as "(1h 5m)"; empty when the day has none of them.
std::string TwilightDurationText(double Begin, double Rise, double Set, double End)
{
    double hours = 0;
    if (Begin >= 0 && Rise >= 0)
        hours = Rise - Begin;
    else if (Set >= 0 && End >= 0)
        hours = End - Set;
    else if (Begin >= 0 && End >= 0 && Rise < 0 && Set < 0)
        hours = End - Begin;
    else
        return {};
    const int minutes = static_cast<int>(std::lround(hours * 60));
    return "(" + std::to_string(minutes / 60) + "h " + std::to_string(minutes % 60) + "m)";
}

} // namespace

std::string OneDecimalAngle(double Value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%3.1f", Value);
    return text;
}

std::string AzimuthWithCompass(double Azimuth)
{
    std::string compass;
    CompassPoint(compass, Azimuth);
    return OneDecimalAngle(Azimuth) + "\u00b0 " + compass;
}

std::string SunGraphTimeText(int Column)
{
    const double t = Column * 3 / 60.0;
    const int hour = static_cast<int>(t);
    const int minutes = static_cast<int>(std::nearbyint((t - hour) * 60));
    char text[32];
    std::snprintf(text, sizeof text, "Time: %2d:%s%d", hour, minutes < 10 ? "0" : "", minutes);
    return text;
}

namespace {

// The texts of a date with Home's daylight-saving window already that of the date's year.
AstroCallStatus DayTextsInYearWindow(HomeState& Home, const AstroLibrary& Library, const LocaleNames& Locale,
                                     int Day, int Month, int Year, SunTabTexts& Texts)
{
    const int weekday = WeekdayOfFirstJan(Year);
    Texts.DstApplies = DaylightFlagsOfDate(Home, Day, Month, Year).DstApplies;
    // The positions at the day's events are taken in the clock time of that date.
    HomeState dateHome = Home;
    dateHome.HomeDstActive = Texts.DstApplies;

    LibraryRiseSet sun;
    if (AstroCallStatus call = HomeRiseAndSet(Home, Library, BodySun, weekday, Day, Month, Year, sun); !call.Ok())
        return call;
    const bool use24 = Home.Use24HourClock;
    Texts.RiseText = EventTimeText(Locale, sun.RiseHour, sun.RiseMinute, use24);
    Texts.TransitText = EventTimeText(Locale, sun.TransitHour, sun.TransitMinute, use24);
    Texts.SetText = EventTimeText(Locale, sun.SetHour, sun.SetMinute, use24);
    Texts.LibraryText = sun.Note;

    if (sun.Status == 1 || sun.Status == 2)
        Texts.SunAzimuths = "Azimuth at rise: N/A, Azimuth at set: N/A";
    else
        Texts.SunAzimuths = "Azimuth at rise: " + AzimuthWithCompass(sun.RiseAzimuth) +
                            ", Azimuth at set: " + AzimuthWithCompass(sun.SetAzimuth);

    if (sun.TransitHour == NoEventHour) {
        Texts.SunTransitAltitude = "Sun's Altitude at Transit: N/A";
    } else {
        LibrarySkyNow sky;
        if (AstroCallStatus call = HomeNowTimes(dateHome, Library, Month, Year,
                                                Day + Hours(sun.TransitHour, sun.TransitMinute) / 24.0, sky);
            !call.Ok())
            return call;
        Texts.SunTransitAltitude =
            "Sun's Altitude at Transit: " + OneDecimalAngle(sky.SunAltitude) + "\u00b0" + " (" + "180.0" + "\u00b0)";
    }

    // The twilight of the chosen kind: its begin and end from the library.
    if (AstroCallStatus call = HomeRiseAndSet(Home, Library, TwilightBodyOf(Home.TwilightType), weekday, Day, Month,
                                              Year, Texts.TwilightDay);
        !call.Ok())
        return call;
    auto* gregToJul = Library.Find<GregToJulFn>("GregToJul");
    if (gregToJul == nullptr)
        return {"GregToJul"};
    double jd = 0;
    gregToJul(Month, Year, &jd, Day);
    double distance = 0, twilightHours = 0, equationOfTime = 0;
    std::string lengthText;
    SunDistanceAndTimeEquation(1, Home.DistanceUnit, Home.TwilightType, jd, Home.HomeLatitude, sun.RiseDeclination,
                               sun.RiseHourAngle, distance, twilightHours, equationOfTime, lengthText);
    Texts.Sun = sun;
    Texts.EquationOfTimeHours = equationOfTime;
    static const char* const Kinds[3] = {"Civil Twilight: ", "Nautical Twilight: ", "Astronomical Twilight: "};
    const char* kind = Kinds[Home.TwilightType >= 0 && Home.TwilightType <= 2 ? Home.TwilightType : 0];
    const LibraryRiseSet& twilight = Texts.TwilightDay;
    SunGraphTwilightOf(EventHours(sun.RiseHour, sun.RiseMinute), EventHours(sun.SetHour, sun.SetMinute),
                       EventHours(twilight.RiseHour, twilight.RiseMinute), EventHours(twilight.SetHour, twilight.SetMinute),
                       Texts.Twilight);
    const std::string durationText =
        TwilightDurationText(EventHours(twilight.RiseHour, twilight.RiseMinute), EventHours(sun.RiseHour, sun.RiseMinute),
                             EventHours(sun.SetHour, sun.SetMinute), EventHours(twilight.SetHour, twilight.SetMinute));
    const SunGraphTwilight& t = Texts.Twilight;
    if (t.HasTwilight) {
        const std::string start = t.StartMissing ? "N/A, " : TwilightClockText(t.StartHour, t.StartMinute, use24);
        const std::string end = t.EndMissing ? "N/A" : TwilightClockText(t.EndHour, t.EndMinute, use24);
        Texts.TwilightLine = "Twilight Start: " + start + (t.StartMissing ? "" : ", ") + kind + durationText +
                             ", Twilight End: " + end;
    } else {
        Texts.TwilightLine = "Twilight Start: N/A, Twilight End: N/A";
    }

    // The Moon.
    std::string shortText, mediumText;
    int moonStatus = 0;
    bool complete = false;
    if (AstroCallStatus call = MoonRiseSetText(Home, Library, Locale, weekday, Day, Month, Year, use24, shortText,
                                               Texts.MoonLine, mediumText, moonStatus, complete);
        !call.Ok())
        return call;
    LibraryRiseSet moon;
    if (AstroCallStatus call = HomeRiseAndSet(Home, Library, BodyMoon, weekday, Day, Month, Year, moon); !call.Ok())
        return call;
    auto moonAt = [&](int hour, int minute, LibrarySkyNow& sky) {
        return HomeNowTimes(dateHome, Library, Month, Year, Day + Hours(hour, minute) / 24.0, sky);
    };
    if (moon.Status == 1) {
        Texts.MoonAzimuths = "Azimuth at rise: N/A, Azimuth at set: N/A";
    } else {
        const bool setFirst = moon.Status == 2 || moon.Status == 4;
        const std::string firstName = setFirst ? "Azimuth at set: " : "Azimuth at rise: ";
        const std::string secondName = setFirst ? ", Azimuth at rise: " : ", Azimuth at set: ";
        LibrarySkyNow sky;
        if (moon.RiseHour == NoEventHour) {
            Texts.MoonAzimuths = firstName + "N/A";
        } else {
            if (AstroCallStatus call = moonAt(moon.RiseHour, moon.RiseMinute, sky); !call.Ok())
                return call;
            Texts.MoonAzimuths = firstName + AzimuthWithCompass(sky.MoonAzimuth);
        }
        if (moon.SetHour != NoEventHour) {
            if (AstroCallStatus call = moonAt(moon.SetHour, moon.SetMinute, sky); !call.Ok())
                return call;
            Texts.MoonAzimuths += secondName + AzimuthWithCompass(sky.MoonAzimuth);
        }
    }
    Texts.MoonTransitAltitude = "Altitude at Transit: N/A";
    if (moon.TransitHour != NoEventHour) {
        LibrarySkyNow sky;
        if (AstroCallStatus call = moonAt(moon.TransitHour, moon.TransitMinute, sky); !call.Ok())
            return call;
        Texts.MoonTransitAbove = sky.MoonAltitude > 0;
        if (Texts.MoonTransitAbove)
            Texts.MoonTransitAltitude =
                "Moon's Altitude at Transit: " + OneDecimalAngle(sky.MoonAltitude) + "\u00b0" + " (" + "180.0" + "\u00b0)";
    }

    MoonLitFraction lit;
    if (AstroCallStatus call = HomeMoonFraction(Home, Library, LocalMoment{Year, Month, Day, 12, 0, 0}, lit); !call.Ok())
        return call;
    char percent[32];
    std::snprintf(percent, sizeof percent, "%.2f", lit.Now * 100);
    Texts.MoonFraction = std::string("Moon's Illuminated Fraction at 12:00pm: ") + percent + "%";
    return {};
}

} // namespace

AstroCallStatus SunTabDayTexts(HomeState& Home, const AstroLibrary& Library, const LocaleNames& Locale, int Day,
                               int Month, int Year, SunTabTexts& Texts)
{
    // The picker may show another year than the calendar, whose window Home holds.
    HomeState yearHome = Home;
    SetHomeDstDays(yearHome, Year);
    const AstroCallStatus call = DayTextsInYearWindow(yearHome, Library, Locale, Day, Month, Year, Texts);
    Home.BritishDstStartDay = yearHome.BritishDstStartDay;
    return call;
}

} // namespace qv
