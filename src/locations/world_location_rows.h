#pragma once

// The eight world-location rows: what each row shows that does not depend
// on the minute of the clock (distance from home, zone, today's sun and
// twilight), its local date and time, and the daylight-saving state of a
// slot on a given date. Plain functions over values; the texts go into the
// caller's strings, which keep their capacity from one call to the next.

#include <string>

#include "core/astro_library.h"
#include "core/date_texts.h"
#include "core/local_time.h"

namespace qv {

// What the sun texts of a row are built from: the library's rise, transit
// and set of one day at the place and the begin (dawn) and end (dusk) of its
// twilight (hour 88: the event does not happen that day).
struct SlotSunDay {
    int RiseHour = 0, RiseMinute = 0, TransitHour = 0, TransitMinute = 0, SetHour = 0, SetMinute = 0;
    double RiseAzimuth = 0, SetAzimuth = 0, RiseDeclination = 0, RiseHourAngle = 0;
    int Status = 0;      // 1 or 2: the sun neither rises nor sets
    bool Above = false;  // then: it stays above the horizon
    int DawnHour = 88, DawnMinute = 0, DuskHour = 88, DuskMinute = 0;
};

// Today's sun at a place as fractions of the day in local time. Dawn and
// dusk keep their previous values when the twilight has no such time.
struct SlotSunFractions {
    double Sunrise = 0, Sunset = 0, Dawn = 0, Dusk = 0;
};

struct SlotSunTexts {
    bool HasRiseSet = false;
    std::string SunText;       // by the text kind; kind 2 is "r  t  s"
    std::string TwilightText;  // "Twilight: dawn, dusk", empty without twilight
    std::string RiseAzimuthText, SetAzimuthText;
};

// The texts and fractions of a day's sun and twilight (no twilight text
// when the day has neither dawn nor dusk). TextKind 1 long, 2 compact, 3 rise
// and set, other with the library's Note.
void SlotSunTimesFromDay(const LocaleNames& Locale, bool Use24HourClock, int TextKind, const SlotSunDay& Sun,
                         std::string_view Note, SlotSunFractions& Fractions, SlotSunTexts& Texts);

struct SlotSunInput {
    int WeekdayOfFirstJan = 0;
    int Day = 1, Month = 1, Year = 2000;
    double Latitude = 0, Longitude = 0;  // north and west positive
    double ZoneHours = 0;                // standard offset, east positive
    bool DstActive = false;
    int DaylightMode = 0;                // the home daylight-saving mode
    int TwilightType = 0;
    bool Use24HourClock = false;
    int TextKind = 2;
};

// The sun of one place on one date through the library's RiseAndSet, with
// the twilight of TwilightType. Outputs are kept when the entry point is
// missing.
AstroCallStatus UpdateSlotSunTimes(const AstroLibrary& Library, const LocaleNames& Locale, const SlotSunInput& In,
                                   SlotSunFractions& Fractions, SlotSunTexts& Texts);

// The distance as whole digits ("5570") and the zone-and-distance caption
// "TZ: +01.00, 5570 km" (" miles" for unit 0, " km" for every other).
void DistanceDigits(double Distance, std::string& Text);
void ZoneDistanceText(std::string_view ZoneText, std::string_view DistanceText, int DistanceUnit, std::string& Text);

// The distance between home and a place in the unit through the library's
// EarthDistance (miles for 0, km for any other); Ok false when missing.
AstroCallStatus LibraryEarthDistance(const AstroLibrary& Library, double HomeLatitude, double HomeLongitude,
                                     double Latitude, double Longitude, int DistanceUnit, double& Distance);

// Whether daylight saving is in force at a slot at a local date and time:
// its window in the mode (only modes 0 and 1 can make it so, and only for a
// place that has a window).
bool SlotDstInForce(int StartDay, int EndDay, int DaylightMode, double StartHour, double EndHour, int Hour,
                    int Minute, int Day, int Month, int Year);

// A row's local date and time: "Mon 14 Dec, 05:00".
void RowDateTimeText(const CityClock& Clock, std::string& Text);

// What a row is computed from: the PC clock (home clock time), home and the
// display options.
struct WorldLocationRowContext {
    const LocaleNames* Locale = nullptr;
    PcClockReading Now;
    double HomeUtcOffset = 0;
    bool HomeDstActive = false;
    int DistanceUnit = 0;
    bool Use24HourClock = false;
};

// One slot as a row reads it.
struct WorldLocationRowInput {
    double UtcOffset = 0;       // hours east of UTC, standard time
    bool DstActive = false;     // the slot's clocks are advanced
    std::string_view ZoneText;  // "+05.50"
    double Distance = 0;        // from home, in the distance unit
};

struct WorldLocationRow {
    std::string DistanceText;      // "5570"
    std::string ZoneDistanceText;  // "TZ: +05.50, 5570 km"
    CityClock Clock;               // the place's local date and time now
    std::string DateTimeText;      // "Mon 14 Dec, 05:00"
};

// A row's texts and local time. Only assigns to the row's strings, so a
// row kept from call to call does not allocate again.
void ComputeWorldLocationRow(const WorldLocationRowContext& Context, const WorldLocationRowInput& Slot,
                             WorldLocationRow& Row);

} // namespace qv
