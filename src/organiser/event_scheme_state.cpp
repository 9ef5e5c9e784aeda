#include "organiser/event_scheme_state.h"

#include <algorithm>

namespace qv {

namespace {

bool sameHome(const HomeState& a, const HomeState& b)
{
    return (a.HomeLatitude < 0) == (b.HomeLatitude < 0) && a.HomeUtcOffset == b.HomeUtcOffset &&
           a.HomeDaylightType == b.HomeDaylightType && a.HomeDstStartDay == b.HomeDstStartDay &&
           a.HomeDstEndDay == b.HomeDstEndDay && a.HomeDstStartHour == b.HomeDstStartHour &&
           a.HomeDstEndHour == b.HomeDstEndHour;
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
        std::rotate(found, found + 1, recent.end());
        return recent.back().Values;
    }
    std::erase_if(recent, [&](const EventSchemeState::RecentYearValues& r) { return r.Values.Year == Year; });
    if (recent.size() >= RecentYearCount)
        recent.erase(recent.begin());
    recent.push_back({Home, eventYearValues(Year, Home, Library)});
    return recent.back().Values;
}

} // namespace qv
