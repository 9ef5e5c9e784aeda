/*
 * Fills one favourite's row: sun and twilight times, distance from home, daylight-saving state and
 * local date and time. UpdateSlotSunTimes calls the astronomy library's RiseAndSet for the sun and
 * for the twilight body, then hands both results to SlotSunTimesFromDay, which turns them into day
 * fractions and texts. ComputeWorldLocationRow builds the distance, zone and date-time texts. A
 * library function that cannot be found is named in the returned status.
 */
#include "locations/world_location_rows.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "core/astro_library_abi.h"
#include "core/daylight_saving.h"
#include "core/rise_set.h"
#include "core/rise_set_texts.h"

namespace qv {

namespace {

constexpr std::size_t Cap = ShortStringCapacity;

// Text := the parts one after another, within the short-string capacity.
void Join(std::string& text, std::initializer_list<std::string_view> parts)
{
    // The text is cleared first, so no part may view text itself.
    text.clear();
    for (const std::string_view part : parts)
        AppendShortString(text, part, Cap);
}

// A clock time of the library as text; an event that does not happen that
// day reads "N/A".
void EventTimeText(const LocaleNames& locale, int hour, int minute, bool use24Hour, std::string& text)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59) {
        AssignShortString(text, "N/A", Cap);
        return;
    }
    TimeText(locale, hour, minute, use24Hour, text);
}

// "hh:mm" with the 24-hour option, else "h:mm am" / "h:mm pm".
void TwilightTimeText(int hour, int minute, bool use24Hour, std::string& text)
{
    char buffer[24];
    if (use24Hour) {
        std::snprintf(buffer, sizeof buffer, "%02d:%02d", hour, minute);
    } else {
        // In 12-hour form, hour 0 reads 12 am: 0:05 gives "12:05 am", and 13:07 gives "1:07 pm".
        // There is no range check, so callers test NoEventHour first.
        const bool pm = hour >= 12;
        int h = hour % 12;
        if (h == 0)
            h = 12;
        std::snprintf(buffer, sizeof buffer, "%d:%02d %s", h, minute, pm ? "pm" : "am");
    }
    AssignShortString(text, buffer, Cap);
}

void WholeDegreesText(double value, std::string& text)
{
    char buffer[24];
    // Rounds in the current rounding mode, which by default sends halves to even: 117.6 gives
    // "118" and 2.5 gives "2".
    std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(std::nearbyint(value)));
    AssignShortString(text, buffer, Cap);
}

} // namespace

// Sunrise and Sunset fractions are always written; 6:30 gives (6 + 30/60) / 24 ≈ 0.271. Dawn and
// Dusk are written only when that event happens, so otherwise they keep the caller's values.
void SlotSunTimesFromDay(const LocaleNames& Locale, bool Use24HourClock, int TextKind, const SlotSunDay& Sun,
                         std::string_view Note, SlotSunFractions& Fractions, SlotSunTexts& Texts)
{
    Fractions.Sunrise = (Sun.RiseHour + Sun.RiseMinute / 60.0) / 24.0;
    Fractions.Sunset = (Sun.SetHour + Sun.SetMinute / 60.0) / 24.0;

    // Scratch texts live in thread-local strings so that a call does not
    // allocate once they have grown.
    thread_local std::string dawn, dusk, rise, transit, set;
    Texts.TwilightText.clear();
    // The twilight line appears when dawn or dusk happens, with a missing one shown as "N/A". With
    // neither, the line stays empty.
    if (Sun.DawnHour != NoEventHour || Sun.DuskHour != NoEventHour) {
        if (Sun.DawnHour == NoEventHour) {
            AssignShortString(dawn, "N/A", Cap);
        } else {
            Fractions.Dawn = (Sun.DawnHour + Sun.DawnMinute / 60.0) / 24.0;
            TwilightTimeText(Sun.DawnHour, Sun.DawnMinute, Use24HourClock, dawn);
        }
        if (Sun.DuskHour == NoEventHour) {
            AssignShortString(dusk, "N/A", Cap);
        } else {
            Fractions.Dusk = (Sun.DuskHour + Sun.DuskMinute / 60.0) / 24.0;
            TwilightTimeText(Sun.DuskHour, Sun.DuskMinute, Use24HourClock, dusk);
        }
        Join(Texts.TwilightText, {"Twilight: ", dawn, ", ", dusk});
    }

    // Status 1 or 2 means no rise or set that day. SunText then gives the side of the horizon the
    // sun stays on, in short form for TextKind 2.
    if (Sun.Status == 1 || Sun.Status == 2) {
        Texts.HasRiseSet = false;
        if (Sun.Above)
            AssignShortString(Texts.SunText, TextKind == 2 ? "Above" : "Sun always above the horizon!", Cap);
        else
            AssignShortString(Texts.SunText, TextKind == 2 ? "Below" : "Sun always below the horizon!", Cap);
    } else {
        Texts.HasRiseSet = true;
        EventTimeText(Locale, Sun.RiseHour, Sun.RiseMinute, Use24HourClock, rise);
        EventTimeText(Locale, Sun.TransitHour, Sun.TransitMinute, Use24HourClock, transit);
        EventTimeText(Locale, Sun.SetHour, Sun.SetMinute, Use24HourClock, set);
        std::string& text = Texts.SunText;
        // TextKind 1 shows rise, transit and set; 2 shows the three times alone, two spaces apart;
        // 3 shows rise and set; any other kind adds Note after the transit.
        switch (TextKind) {
        case 1: Join(text, {"Sunrise: ", rise, ", Transit: ", transit, ", Sunset: ", set}); break;
        case 2: Join(text, {rise, "  ", transit, "  ", set}); break;
        case 3: Join(text, {"Sunrise: ", rise, ", Sunset: ", set}); break;
        default: Join(text, {"Sunrise: ", rise, ", Transit: ", transit, " ", Note, ", Sunset: ", set}); break;
        }
    }
    // The azimuth texts are written in every case, even with no rise or set.
    WholeDegreesText(Sun.RiseAzimuth, Texts.RiseAzimuthText);
    WholeDegreesText(Sun.SetAzimuth, Texts.SetAzimuthText);
}

// Makes two library calls, one for the sun and one for the chosen twilight body. A missing
// RiseAndSet returns a status naming it and leaves Fractions and Texts untouched.
AstroCallStatus UpdateSlotSunTimes(const AstroLibrary& Library, const LocaleNames& Locale, const SlotSunInput& In,
                                   SlotSunFractions& Fractions, SlotSunTexts& Texts)
{
    auto* riseAndSet = Library.Find<RiseAndSetFn>("RiseAndSet");
    if (riseAndSet == nullptr)
        return {"RiseAndSet"};
    std::int32_t riseHour = 0, riseMinute = 0, transitHour = 0, transitMinute = 0, setHour = 0, setMinute = 0;
    std::int32_t status = 0;
    std::uint8_t above = 0;
    double spare[4] = {};
    double eventJD = 0;
    SlotSunDay sun;
    AstroText note = {};
    riseAndSet(BodySun, In.WeekdayOfFirstJan, 0, In.Day, In.Month, In.Year, In.Latitude, In.Longitude, In.ZoneHours,
               0, static_cast<std::int16_t>(In.DaylightMode), In.DstActive ? 1 : 0, 0, 0, 0, &riseHour, &riseMinute,
               &transitHour, &transitMinute, &setHour, &setMinute, &sun.RiseAzimuth, &sun.SetAzimuth,
               &sun.RiseDeclination, &sun.RiseHourAngle, &spare[0], &spare[1], &spare[2], &spare[3], &eventJD, note,
               &status, &above);
    // Ending the library's note at its last byte keeps the text later read as Note within the
    // buffer.
    note[AstroTextSize - 1] = '\0';
    // These are copied out before the second call, which writes into the same variables.
    sun.RiseHour = riseHour;
    sun.RiseMinute = riseMinute;
    sun.TransitHour = transitHour;
    sun.TransitMinute = transitMinute;
    sun.SetHour = setHour;
    sun.SetMinute = setMinute;
    sun.Status = status;
    sun.Above = above != 0;

    // The twilight of the chosen kind: its begin in the rise slots, its end in the set slots.
    std::int32_t unusedHour = 0, unusedMinute = 0;
    double unused[8] = {};
    AstroText twilightNote = {};
    riseAndSet(TwilightBodyOf(In.TwilightType), In.WeekdayOfFirstJan, 0, In.Day, In.Month, In.Year, In.Latitude,
               In.Longitude, In.ZoneHours, 0, static_cast<std::int16_t>(In.DaylightMode), In.DstActive ? 1 : 0, 0, 0,
               0, &riseHour, &riseMinute, &unusedHour, &unusedMinute, &setHour, &setMinute, &unused[0], &unused[1],
               &unused[2], &unused[3], &spare[0], &spare[1], &spare[2], &spare[3], &unused[4], twilightNote, &status,
               &above);
    // The twilight begin and end land in the rise and set slots; SlotSunTimesFromDay tests them
    // against NoEventHour.
    sun.DawnHour = riseHour;
    sun.DawnMinute = riseMinute;
    sun.DuskHour = setHour;
    sun.DuskMinute = setMinute;
    SlotSunTimesFromDay(Locale, In.Use24HourClock, In.TextKind, sun, note, Fractions, Texts);
    return {};
}

void DistanceDigits(double Distance, std::string& Text)
{
    char buffer[32];
    // Gives whole units, with halves to even by default: 1234.5 gives "1234".
    std::snprintf(buffer, sizeof buffer, "%.0f", std::nearbyint(Distance));
    AssignShortString(Text, buffer, Cap);
}

void ZoneDistanceText(std::string_view ZoneText, std::string_view DistanceText, int DistanceUnit, std::string& Text)
{
    // Unit 0 reads miles and any other value km: ("-09.30", "1234", 1) gives "TZ: -09.30, 1234
    // km".
    Join(Text, {"TZ: ", ZoneText, ", ", DistanceText, DistanceUnit == 0 ? " miles" : " km"});
}

AstroCallStatus LibraryEarthDistance(const AstroLibrary& Library, double HomeLatitude, double HomeLongitude,
                                     double Latitude, double Longitude, int DistanceUnit, double& Distance)
{
    auto* earthDistance = Library.Find<EarthDistanceFn>("EarthDistance");
    // A missing EarthDistance is named in the status and leaves Distance as it was.
    if (earthDistance == nullptr)
        return {"EarthDistance"};
    earthDistance(&Distance, HomeLatitude, HomeLongitude, Latitude, Longitude, static_cast<double>(DistanceUnit));
    return {};
}

bool SlotDstInForce(int StartDay, int EndDay, int DaylightMode, double StartHour, double EndHour, int Hour,
                    int Minute, int Day, int Month, int Year)
{
    // A place without a window keeps its standard time in every mode.
    if ((DaylightMode != 0 && DaylightMode != 1) || StartDay == 0 || EndDay == 0)
        return false;
    return DaylightSavingApplies(StartDay, EndDay, DaylightMode, StartHour, EndHour, Hour, Minute, Day, Month, Year);
}

void RowDateTimeText(const CityClock& Clock, std::string& Text)
{
    // Uses the same "day-and-date, time" form as the world clocks' Location and Sundial lines.
    Join(Text, {Clock.DayDateText, ", ", Clock.TimeText});
}

void ComputeWorldLocationRow(const WorldLocationRowContext& Context, const WorldLocationRowInput& Slot,
                             WorldLocationRow& Row)
{
    // The order matters: the zone line embeds the DistanceText written just before, and the
    // date-time text reads the clock that CityLocalDateTime fills. A null Locale falls back to
    // English names.
    DistanceDigits(Slot.Distance, Row.DistanceText);
    ZoneDistanceText(Slot.ZoneText, Row.DistanceText, Context.DistanceUnit, Row.ZoneDistanceText);
    CityLocalDateTime(Context.Locale ? *Context.Locale : EnglishLocaleNames(), Context.Now, Context.HomeDstActive,
                      Context.HomeUtcOffset, Context.Use24HourClock, Slot.DstActive, Slot.UtcOffset, Row.Clock);
    RowDateTimeText(Row.Clock, Row.DateTimeText);
}

} // namespace qv
