/*
 * Makes repeated reads of the chosen scheme cheap. currentYearValues keeps up to four recent
 * years' values, most recently used last, and reuses one when its year and home match and its
 * library status is Ok. readSchemeForYear returns the previous read untouched when the cached
 * parsed file, resolved path, year, home and locale names all match. Otherwise it dates the scheme
 * again into State.Table and State.List and copies its year lines.
 */
#include "organiser/event_scheme_state.h"

#include <algorithm>

#include "platform/paths.h"

namespace qv {

namespace {

bool sameHome(const HomeState& a, const HomeState& b)
{
    // Only the sign of the latitude (the hemisphere) is compared, so moving within one hemisphere
    // with the same offset and daylight rules counts as the same home.
    return (a.HomeLatitude < 0) == (b.HomeLatitude < 0) && a.HomeUtcOffset == b.HomeUtcOffset &&
           a.HomeDaylightType == b.HomeDaylightType && a.HomeDstStartDay == b.HomeDstStartDay &&
           a.HomeDstEndDay == b.HomeDstEndDay && a.HomeDstStartHour == b.HomeDstStartHour &&
           a.HomeDstEndHour == b.HomeDstEndHour;
}

bool sameNames(const LocaleNames& a, const LocaleNames& b)
{
    return a.LongMonthNames == b.LongMonthNames && a.ShortMonthNames == b.ShortMonthNames &&
           a.LongDayNames == b.LongDayNames && a.ShortDayNames == b.ShortDayNames && a.TimeSeparator == b.TimeSeparator;
}

} // namespace

const EventYearValues& currentYearValues(EventSchemeState& State, int Year, const HomeState& Home,
                                         const AstroLibrary* Library)
{
    constexpr std::size_t RecentYearCount = 4;
    auto& recent = State.RecentYears;
    const auto found = std::find_if(recent.begin(), recent.end(), [&](const EventSchemeState::RecentYearValues& r) {
        return r.Values.Year == Year && sameHome(r.Home, Home) && r.Values.LibraryStatus.Ok();
    });
    if (found != recent.end()) {
        // Moving the hit to the back keeps the vector in order of use: [A,B,C,D] with B found
        // becomes [A,C,D,B].
        std::rotate(found, found + 1, recent.end());
        return recent.back().Values;
    }
    // Any other entry for this year (another home, or a failed library) is dropped first, so a
    // year has at most one entry; then the front, least recent, makes room.
    std::erase_if(recent, [&](const EventSchemeState::RecentYearValues& r) { return r.Values.Year == Year; });
    if (recent.size() >= RecentYearCount)
        recent.erase(recent.begin());
    recent.push_back({Home, eventYearValues(Year, Home, Library)});
    return recent.back().Values;
}

const EventSchemeRead& readSchemeForYear(EventSchemeState& State, int Year, const HomeState& Home,
                                         const AstroLibrary* Library, bool* Fresh)
{
    const QString path = resolvePath(State.SchemeFilePath);
    std::shared_ptr<const ParsedSchemeFile> parsed = cachedSchemeFile(path);
    const std::optional<EventSchemeState::LastSchemeRead>& last = State.LastRead;
    // Without a complete library the year's values are made again at every
    // read, and so is the read.
    if (parsed && last && last->Parsed == parsed && last->ResolvedPath == path && last->Year == Year &&
        sameHome(last->Home, Home) && sameNames(last->Locale, State.Locale)) {
        if (Fresh)
            *Fresh = false;
        return last->Read;
    }
    const EventYearValues& values = currentYearValues(State, Year, Home, Library);
    EventSchemeRead read = readEventScheme(State.SchemeFilePath, values, State.Locale, State.Table, State.List);
    State.YearLines = read.YearLines;
    if (Fresh)
        *Fresh = true;
    // A file rewritten by the read is parsed again at the next one.
    if (parsed && !read.Rewritten && values.LibraryStatus.Ok())
        State.LastRead = EventSchemeState::LastSchemeRead{std::move(parsed), path, Year, Home, State.Locale, read};
    else
        State.LastRead.reset();
    if (State.LastRead)
        return State.LastRead->Read;
    // The returned reference must outlive this call, so a read not kept as LastRead is parked in
    // State.UnkeptRead until the next read.
    State.UnkeptRead = std::move(read);
    return State.UnkeptRead;
}

} // namespace qv
