#pragma once

#include <string>

#include "core/astro_library.h"
#include "core/date_texts.h"
#include "core/home_state.h"
#include "core/rise_set_texts.h"
#include "core/sun_graph.h"

// The Sun tab's texts of one date at home: the twilight line, sunrise,
// transit and sunset, the Sun's azimuths and altitude at transit, the Moon's
// line, azimuths, altitude at transit and illuminated fraction; and the
// twilight band edges of the altitude graph. Through the astronomy library.
namespace qv {

struct SunTabTexts {
    std::string TwilightLine;
    std::string RiseText, TransitText, SetText, LibraryText;
    std::string SunAzimuths, SunTransitAltitude;
    std::string MoonLine, MoonAzimuths, MoonTransitAltitude, MoonFraction;
    // The daylight-saving hour applies on the date (from its noon).
    bool DstApplies = false;
    // What the library gave for the Sun, and the equation of time in hours.
    LibraryRiseSet Sun;
    double EquationOfTimeHours = 0;
    // The Moon transits above the horizon (its altitude at transit is shown).
    bool MoonTransitAbove = false;
    // What the library gave for the twilight of the chosen kind (begin in the
    // rise slots, end in the set slots; Above: the Sun stays above its depth).
    LibraryRiseSet TwilightDay;
    // Band edges and the twilight fractions; when HasTwilight is false the
    // caller keeps the values it had.
    SunGraphTwilight Twilight;
};

// Writes Home.BritishDstStartDay as the rise-and-set texts do.
AstroCallStatus SunTabDayTexts(HomeState& Home, const AstroLibrary& Library, const LocaleNames& Locale, int Day,
                               int Month, int Year, SunTabTexts& Texts);

// An angle with one decimal in a field of three, and an azimuth with its compass word.
std::string OneDecimalAngle(double Value);
std::string AzimuthWithCompass(double Azimuth);

// "Time: hh:mm" of a column of the graph (three minutes a column), the
// hour with a blank before one digit.
std::string SunGraphTimeText(int Column);

} // namespace qv
