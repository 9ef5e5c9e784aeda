#include "calendar/selected_day_astronomy.h"

#include "core/astro_library_abi.h"
#include "core/rise_set.h"
#include "core/rise_set_texts.h"

namespace qv {

SelectedDayAstronomy ComputeSelectedDayAstronomy(HomeState& Home, const AstroLibrary& Library,
                                                 const LocaleNames& Locale, int Weekday, int Day, int Month,
                                                 int Year)
{
    SelectedDayAstronomy facts;
    // The flag is the selected date's own: 0 unless the hour applies and the day starts it.
    Home.BritishDstStartDay = 0;
    LibraryRiseSet sun;
    facts.Call = HomeRiseAndSet(Home, Library, BodySun, Weekday, Day, Month, Year, sun);
    if (!facts.Call.Ok())
        return facts;
    facts.BritishDstStartDay = Home.BritishDstStartDay;
    facts.Weekday = Weekday;
    facts.SunStatus = sun.Status;
    facts.SunAbove = sun.Above;
    facts.LibraryNote = sun.Note;
    SunDayTimes& times = facts.Sun;
    times.RiseHour = sun.RiseHour;
    times.RiseMinute = sun.RiseMinute;
    times.TransitHour = sun.TransitHour;
    times.TransitMinute = sun.TransitMinute;
    times.SetHour = sun.SetHour;
    times.SetMinute = sun.SetMinute;
    times.RiseAzimuth = sun.RiseAzimuth;
    times.SetAzimuth = sun.SetAzimuth;
    facts.RiseDeclination = sun.RiseDeclination;
    facts.RiseHourAngle = sun.RiseHourAngle;
    if (facts.SunRisesAndSets()) {
        times.RiseText = EventTimeText(Locale, sun.RiseHour, sun.RiseMinute, Home.Use24HourClock);
        times.TransitText = EventTimeText(Locale, sun.TransitHour, sun.TransitMinute, Home.Use24HourClock);
        times.SetText = EventTimeText(Locale, sun.SetHour, sun.SetMinute, Home.Use24HourClock);
    }

    int moonStatus = 0;
    bool complete = false;
    std::string moonText2;
    facts.Call = MoonRiseSetText(Home, Library, Locale, Weekday, Day, Month, Year, Home.Use24HourClock,
                                 facts.MoonText1, moonText2, facts.MoonText3, moonStatus, complete);
    // The moon's call sets the flag again for the same date; the sun's value stands.
    Home.BritishDstStartDay = facts.BritishDstStartDay;
    return facts;
}

void AddTwilightLine(HomeState& Home, const AstroLibrary& Library, int Day, int Month, int Year,
                     SelectedDayAstronomy& Facts)
{
    LibraryRiseSet twilight;
    Facts.Call = HomeRiseAndSet(Home, Library, TwilightBodyOf(Home.TwilightType), Facts.Weekday, Day, Month, Year, twilight);
    // The twilight's call sets the flag again for the same date; the sun's value stands.
    Home.BritishDstStartDay = Facts.BritishDstStartDay;
    if (!Facts.Call.Ok())
        return;
    Facts.TwilightLine = TwilightLineText(twilight.RiseHour, twilight.RiseMinute, twilight.SetHour, twilight.SetMinute,
                                          Home.Use24HourClock);
    Facts.TwilightBuilt = true;
}

SelectedDayAstronomy& SelectedDayAstronomyCache::Get(HomeState& Home, const AstroLibrary& Library,
                                                           const LocaleNames& Locale, int Weekday, int Day,
                                                           int Month, int Year)
{
    const Key key{Day,
                  Month,
                  Year,
                  Weekday,
                  Home.HomeLatitude,
                  Home.HomeLongitude,
                  Home.HomeUtcOffset,
                  Home.HomeDstStartHour,
                  Home.HomeDstEndHour,
                  Home.HomeDaylightType,
                  Home.HomeDstStartDay,
                  Home.HomeDstEndDay,
                  Home.TwilightType,
                  Home.Use24HourClock,
                  Locale.TimeSeparator,
                  &Library};
    for (Entry& entry : entries_)
        if (entry.Used && entry.Of == key) {
            Home.BritishDstStartDay = entry.Facts.BritishDstStartDay;
            return entry.Facts;
        }
    Entry& entry = entries_[next_];
    entry.Facts = ComputeSelectedDayAstronomy(Home, Library, Locale, Weekday, Day, Month, Year);
    ++computations_;
    // A failed call is not kept: the library may be loaded by the next time.
    entry.Used = entry.Facts.Call.Ok();
    if (entry.Used) {
        entry.Of = key;
        next_ = (next_ + 1) % entries_.size();
    }
    return entry.Facts;
}

void SelectedDayAstronomyCache::Clear()
{
    for (Entry& entry : entries_)
        entry.Used = false;
    computations_ = 0;
}

} // namespace qv
