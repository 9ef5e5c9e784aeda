// The Astronomy tab's message texts and the pages its web buttons open.
#pragma once

#include <string>
#include <string_view>

#include <QString>
#include <Qt>

#include "core/date_texts.h"
#include "core/home_state.h"
#include "shell/web_site.h"

namespace qv {

// The four seasons of a year in the zone, spring first, with the home's
// summer hour: "Spring Equinox: 20 March 2015 at 22:45", lines joined by "\r".
std::string SeasonsOfYearText(const HomeState& Home, const LocaleNames& Locale, int Year, double ZoneHours);

// The Astronomy tab's web buttons.
enum class AstronomyWebButton { Sky, Nasa, SpaceStation, PlanetsToday };
// The page a mouse button opens on a web button; empty for none.
QString AstronomyWebAddress(AstronomyWebButton Button, Qt::MouseButton Mouse, const WebAddresses& Addresses);

} // namespace qv
