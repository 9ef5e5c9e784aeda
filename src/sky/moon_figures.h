// The Moon's figures at a moment seen from home, computed once for every view that shows
// them: the lit fraction, the bright limb's position angle, the parallactic angle, the two
// cusps and the tilt, with the turn that draws the moon picture that way.
#pragma once

#include "core/astro_library.h"
#include "core/home_clock.h"
#include "core/home_state.h"

namespace qv {

struct MoonFigures {
    bool Found = false;          // the library gave the figures
    double IlluminatedPercent = 0;
    bool Waxing = true;          // the lit fraction is larger a tenth of a day later
    double BrightLimbAngle = 0;  // position angle of the bright limb, degrees from north through east
    double ParallacticAngle = 0;
    // The cusps' angles from the zenith: the bright limb's angle from the zenith -/+ 90.
    double Cusp1 = 0, Cusp2 = 0;
    // The tilt of the line through the cusps: -Cusp1 below 90, else 360 - Cusp2.
    double Tilt = 0;
    // The clockwise turn (0..360) of the unturned picture (lit on the right when waxing, on
    // the left when waning) that puts its bright limb where it stands from the zenith: the
    // tilt, or the tilt and half a turn when the lit side would otherwise face away.
    double PictureTurn = 0;
    double Azimuth = 0, Altitude = 0;
};

double MoonPictureTurn(bool Waxing, double BrightLimbAngle, double ParallacticAngle);

// The figures at a local date and clock time at home (the library's positions for that
// moment with its own summer-hour flag, the fraction at its universal time).
MoonFigures MoonFiguresAt(const HomeState& Home, const AstroLibrary& Library, const LocalMoment& Moment);

} // namespace qv
