#include "core/rise_set_texts.h"

#include "core/astro_library_abi.h"
#include "core/calendar.h"
#include "core/daylight_saving.h"
#include "core/rise_set.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace qv {

namespace {

constexpr std::size_t Cap = ShortStringCapacity;

void Assign(std::string& text, std::string_view value) { AssignShortString(text, value, Cap); }
void Append(std::string& text, std::string_view value) { AppendShortString(text, value, Cap); }

std::string WholeDegrees(double value)
{
    return std::to_string(static_cast<long long>(std::nearbyint(value)));
}

} // namespace

std::string EventTimeText(const LocaleNames& Locale, int Hour, int Minute, bool Use24Hour)
{
    if (Hour == NoEventHour)
        return "N/A";
    std::string text;
    TimeText(Locale, Hour, Minute, Use24Hour, text);
    return text;
}

DaylightFlags DaylightFlagsOfDate(HomeState& Home, int Day, int Month, int Year)
{
    DaylightFlags flags;
    flags.DstApplies = DaylightSavingApplies(Home.HomeDstStartDay, Home.HomeDstEndDay, Home.HomeDaylightType,
                                             Home.HomeDstStartHour, Home.HomeDstEndHour, 12, 0, Day, Month, Year);
    if (flags.DstApplies) {
        const int dayOfYear = DayOfYearFromDate(Day, Month, Year);
        flags.IsDstStartDay = dayOfYear == Home.HomeDstStartDay;
        if (!flags.IsDstStartDay)
            flags.IsDstEndDay = dayOfYear == Home.HomeDstEndDay;
        Home.BritishDstStartDay = flags.IsDstStartDay && Home.HomeUtcOffset == 0 && Home.HomeLatitude > 49 &&
                                          Home.HomeLatitude < 62
                                      ? 1
                                      : 0;
    }
    return flags;
}

AstroCallStatus HomeRiseAndSet(HomeState& Home, const AstroLibrary& Library, int Body, int Weekday, int Day,
                               int Month, int Year, LibraryRiseSet& Result)
{
    auto* riseAndSet = Library.Find<RiseAndSetFn>("RiseAndSet");
    if (riseAndSet == nullptr)
        return {"RiseAndSet"};
    const DaylightFlags flags = DaylightFlagsOfDate(Home, Day, Month, Year);
    std::int32_t riseHour = 0, riseMinute = 0, transitHour = 0, transitMinute = 0, setHour = 0, setMinute = 0;
    std::int32_t status = 0;
    std::uint8_t above = 0;
    double spare[4] = {};
    AstroText note = {};
    riseAndSet(Body, Weekday, Home.BritishDstStartDay, Day, Month, Year, Home.HomeLatitude, Home.HomeLongitude,
               Home.HomeUtcOffset, 0, static_cast<std::int16_t>(Home.HomeDaylightType), flags.DstApplies,
               flags.IsDstStartDay, flags.IsDstEndDay, 0, &riseHour, &riseMinute, &transitHour, &transitMinute,
               &setHour, &setMinute, &Result.RiseAzimuth, &Result.SetAzimuth, &Result.RiseDeclination,
               &Result.RiseHourAngle, &spare[0], &spare[1], &spare[2], &spare[3], &Result.EventJD, note, &status,
               &above);
    note[AstroTextSize - 1] = '\0';
    Result.RiseHour = riseHour;
    Result.RiseMinute = riseMinute;
    Result.TransitHour = transitHour;
    Result.TransitMinute = transitMinute;
    Result.SetHour = setHour;
    Result.SetMinute = setMinute;
    Assign(Result.Note, note);
    Result.Status = status;
    Result.Above = above != 0;
    return {};
}

AstroCallStatus HomeNowTimes(const HomeState& Home, const AstroLibrary& Library, int Month, int Year, double Day,
                             LibrarySkyNow& Result)
{
    auto* gregToJul = Library.Find<GregToJulFn>("GregToJul");
    if (gregToJul == nullptr)
        return {"GregToJul"};
    auto* nowTimes = Library.Find<NowTimesFn>("NowTimes");
    if (nowTimes == nullptr)
        return {"NowTimes"};
    double jd = 0;
    gregToJul(Month, Year, &jd, Day);
    nowTimes(Home.HomeDstActive, 3, &Result.SunRA, jd, Home.HomeLatitude, Home.HomeLongitude, Home.HomeUtcOffset,
             &Result.SunDec, &Result.MoonRA, &Result.MoonDec, &Result.SunAltitude, &Result.SunAzimuth,
             &Result.MoonAltitude, &Result.MoonAzimuth, &Result.MoonDistance, &Result.MoonParallacticAngle);
    return {};
}

AstroCallStatus HomeMoonFraction(const HomeState& Home, const AstroLibrary& Library, const LocalMoment& Moment,
                                 MoonLitFraction& Result)
{
    auto* gregToJul = Library.Find<GregToJulFn>("GregToJul");
    if (gregToJul == nullptr)
        return {"GregToJul"};
    auto* moonsFraction = Library.Find<CalcMoonsFractionFn>("CalcMoonsFraction");
    if (moonsFraction == nullptr)
        return {"CalcMoonsFraction"};
    double local = 0;
    gregToJul(Moment.Month, Moment.Year, &local,
              Moment.Day + (Moment.Hour + Moment.Minute / 60.0 + Moment.Second / 3600.0) / 24.0);
    const double universal = HomeClockToUniversal(Home, Moment, local);
    moonsFraction(&Result.Now, universal);
    moonsFraction(&Result.TenthOfADayLater, universal + 0.1);
    return {};
}

AstroCallStatus SunRiseSetText(HomeState& Home, const AstroLibrary& Library, const LocaleNames& Locale,
                               int Weekday, int Day, int Month, int Year, int Style, bool& HasRiseAndSet,
                               std::string& Text, std::string& RiseAzimuthText, std::string& SetAzimuthText,
                               std::string& RiseText, std::string& TransitText, std::string& SetText,
                               std::string& Note)
{
    Note.clear();
    HasRiseAndSet = true;
    LibraryRiseSet day;
    const AstroCallStatus call = HomeRiseAndSet(Home, Library, BodySun, Weekday, Day, Month, Year, day);
    if (!call.Ok())
        return call;
    Assign(Note, day.Note);

    if (day.Status == 1 || day.Status == 2) {
        HasRiseAndSet = false;
        if (day.Above) {
            Assign(Text, Style == 2 ? "Above" : "Sun always above the horizon!");
            Assign(RiseText, "Above Horizon");
            Assign(TransitText, "N/A");
            Assign(SetText, "N/A");
        } else {
            Assign(Text, Style == 2 ? "Below" : "Sun always below the horizon!");
            Assign(RiseText, "N/A");
            Assign(TransitText, "N/A");
            Assign(SetText, "Below Horizon");
        }
    } else {
        const bool use24 = Home.Use24HourClock;
        const std::string r = EventTimeText(Locale, day.RiseHour, day.RiseMinute, use24);
        std::string t = EventTimeText(Locale, day.TransitHour, day.TransitMinute, use24);
        const std::string s = EventTimeText(Locale, day.SetHour, day.SetMinute, use24);
        // Keeps the 12-hour transit column aligned in the compact form.
        if (Style == 2 && !use24 && (day.TransitHour < 10 || (day.TransitHour > 12 && day.TransitHour < 22)))
            t = "0" + t;
        switch (Style) {
        case 1: Assign(Text, "Sunrise: " + r + ", " + "Transit: " + t + ", Sunset: " + s); break;
        case 2: Assign(Text, r + "  " + t + "  " + s); break;
        case 3: Assign(Text, "Sunrise: " + r + ", " + "Sunset: " + s); break;
        default: Assign(Text, "Sunrise: " + r + ", " + "Transit: " + t + " " + Note + ", Sunset: " + s); break;
        }
        Assign(RiseText, r);
        Assign(TransitText, t);
        Assign(SetText, s);
    }
    Assign(RiseAzimuthText, WholeDegrees(day.RiseAzimuth));
    Assign(SetAzimuthText, WholeDegrees(day.SetAzimuth));
    return {};
}

AstroCallStatus MoonRiseSetText(HomeState& Home, const AstroLibrary& Library, const LocaleNames& Locale,
                                int Weekday, int Day, int Month, int Year, bool Use24Hour, std::string& ShortText,
                                std::string& LongText, std::string& MediumText, int& Status, bool& Complete)
{
    ShortText.clear();
    LongText.clear();
    Complete = true;
    LibraryRiseSet day;
    const AstroCallStatus call = HomeRiseAndSet(Home, Library, BodyMoon, Weekday, Day, Month, Year, day);
    if (!call.Ok())
        return call;
    Status = day.Status;

    if (Status == 1) {
        Complete = false;
        if (day.Above) {
            Append(ShortText, "* Constantly Above Horizon *");
            Append(MediumText, "* Constantly Above Horizon *");
            Append(LongText, "*** Moon Constantly Above The Horizon! ***");
        } else {
            Append(ShortText, "* Constantly Below Horizon *");
            Append(MediumText, "* Constantly Below Horizon *");
            Append(LongText, "*** Moon Constantly Below The Horizon! ***");
        }
        return {};
    }

    struct Labels {
        std::string shortText, longText, mediumText;
    };
    const bool setFirst = Status == 2 || Status == 4;
    const auto slot = [&](int hour, int minute, bool isSet) {
        if (hour == NoEventHour)
            return Labels{isSet ? "S:  N/A " : "R:  N/A ", isSet ? "Moonset: N/A" : "Moonrise: N/A",
                          isSet ? "Set: N/A" : "Rise: N/A"};
        const std::string time = EventTimeText(Locale, hour, minute, Use24Hour);
        return Labels{(isSet ? "S: " : "R: ") + time, (isSet ? "Moonset: " : "Moonrise: ") + time,
                      (isSet ? "Set: " : "Rise: ") + time};
    };
    const Labels first = slot(day.RiseHour, day.RiseMinute, setFirst);
    const Labels second = slot(day.SetHour, day.SetMinute, !setFirst);
    const Labels transitMissing{"T:  N/A ", "Transit: N/A", "Transit: N/A"};
    Labels transit = transitMissing;
    if (day.SetHour == NoEventHour && Status == 2) {
        Complete = false;
    } else if (day.TransitHour != NoEventHour) {
        const std::string time = EventTimeText(Locale, day.TransitHour, day.TransitMinute, Use24Hour);
        transit = {"T: " + time, "Transit: " + time, "Transit: " + time};
    }

    const auto join = [&](const Labels& a, const Labels& b, const Labels& c, const char* beforeLast) {
        Append(ShortText, a.shortText + "  " + b.shortText + "  " + c.shortText);
        Append(LongText, a.longText + ", " + b.longText + beforeLast + c.longText);
        Append(MediumText, a.mediumText + ", " + b.mediumText + beforeLast + c.mediumText);
    };

    if (Status == 3 || Status == 4) {
        if (day.TransitHour == 0) {
            // A transit just after midnight is checked: the Moon must then stand near the
            // meridian (south or north of the observer), else it is not shown as a transit.
            LibrarySkyNow sky;
            const HomeState then = HomeAtMoment(Home, {Year, Month, Day, day.TransitHour, day.TransitMinute, 0});
            const AstroCallStatus now = HomeNowTimes(
                then, Library, Month, Year, Day + (day.TransitHour + day.TransitMinute / 60.0) / 24.0, sky);
            if (!now.Ok())
                return now;
            const double azimuth = std::nearbyint(sky.MoonAzimuth);
            const double offMeridian = std::fmin(std::fabs(azimuth - 180), std::fmin(azimuth, 360 - azimuth));
            if (offMeridian > 20) {
                Complete = false;
                join(first, second, transitMissing, ",  ");
                return {};
            }
        }
        join(transit, first, second, ", ");
    } else if (Status == 2) {
        join(first, second, transit, ", ");
    } else {
        join(first, transit, second, ", ");
    }
    return {};
}

int TwilightBodyOf(int TwilightType)
{
    return TwilightType == NauticalTwilight       ? BodyNauticalTwilight
           : TwilightType == AstronomicalTwilight ? BodyAstronomicalTwilight
                                                  : BodyCivilTwilight;
}

void TwilightLength(int NoTwilight, int TwilightType, double Latitude, double Declination, double RiseHourAngle,
                    double& Hours, std::string& Text)
{
    Hours = 0;
    if (NoTwilight == 1)
        return;
    constexpr double Rad = std::numbers::pi / 180.0;
    const double zenith = TwilightType == NauticalTwilight ? 102.0 : TwilightType == AstronomicalTwilight ? 108.0 : 96.0;
    const double K = (std::cos(zenith * Rad) - std::sin(Latitude * Rad) * std::sin(Declination * Rad)) /
                     (std::cos(Latitude * Rad) * std::cos(Declination * Rad));
    if (!(std::fabs(K) <= 1))
        return;
    const double H = std::acos(K) / Rad;
    const double length = (H - RiseHourAngle) / 15.0 * 0.9973;
    if (length <= 0) // the Sun does not rise: no twilight before a sunrise to measure
        return;
    Hours = length;
    int whole = static_cast<int>(length);
    int minutes = static_cast<int>(std::nearbyint((length - whole) * 60.0));
    if (minutes == 60) {
        ++whole;
        minutes = 0;
    }
    Assign(Text, "(" + std::to_string(whole) + "h " + std::to_string(minutes) + "m)");
}

} // namespace qv
