// The age of the moon (the time since the latest new moon) and the text of the next moon
// phase, both in the home's local clock time, from the library's month phase lists.
#pragma once

#include <string>

#include "core/astro_library.h"
#include "core/date_texts.h"
#include "core/home_clock.h"
#include "core/home_state.h"

namespace qv {

// Age at the moment (local clock time) from the latest new moon at or before it, searched in
// the month of the moment and the two before it. Days, Hours and Minutes are whole numbers.
AstroCallStatus CalcMoonAge(const HomeState& Home, const AstroLibrary& Library, const LocalMoment& Moment, int& Days,
                            int& Hours, int& Minutes);

// "Age: 12 days 1 hour 40 mins " (the units singular for 1).
std::string MoonAgeUnitsText(int Days, int Hours, int Minutes);
AstroCallStatus MoonAgeText(const HomeState& Home, const AstroLibrary& Library, const LocalMoment& Moment,
                            std::string& Text);

// The next phase after the moment (a phase at the moment's minute has passed).
struct NextMoonPhase {
    std::string Text;      // "Next Phase-Full Moon: Sat, 7 Mar at 14:30" (Style 1), doubled blanks otherwise
    // The phase the moon is in now: the principal phase ("New Moon", "First Quarter", "Full
    // Moon", "Last Quarter") all the local day of its moment, else the span the moon is in
    // ("Waxing Crescent", "Waxing Gibbous", "Waning Gibbous", "Waning Crescent").
    std::string PhaseName;
    int Day = 0, Month = 0, Year = 0; // the local date of the next phase
};
AstroCallStatus NextMoonPhaseText(const HomeState& Home, const AstroLibrary& Library, const LocaleNames& Locale,
                                  int Style, const LocalMoment& Moment, NextMoonPhase& Result);

} // namespace qv
