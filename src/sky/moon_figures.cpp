#include "sky/moon_figures.h"

#include <cmath>

#include "core/astro_library_abi.h"
#include "core/rise_set_texts.h"

namespace qv {

double MoonPictureTurn(bool Waxing, double BrightLimbAngle, double ParallacticAngle)
{
    // Angles from the zenith counter-clockwise on the screen; the unturned bright limb
    // points right (270) or left (90).
    const double fromZenith = BrightLimbAngle - ParallacticAngle;
    double turn = std::fmod((Waxing ? 270.0 : 90.0) - fromZenith, 360.0);
    if (turn < 0)
        turn += 360.0;
    return turn;
}

MoonFigures MoonFiguresAt(const HomeState& Home, const AstroLibrary& Library, const LocalMoment& Moment)
{
    MoonFigures figures;
    auto* moonsAngle = Library.Find<Moons_AngleFn>("Moons_Angle");
    if (!moonsAngle)
        return figures;
    const HomeState home = HomeAtMoment(Home, Moment);
    const double day = Moment.Day + (Moment.Hour + Moment.Minute / 60.0 + Moment.Second / 3600.0) / 24.0;
    LibrarySkyNow sky;
    MoonLitFraction lit;
    if (!HomeNowTimes(home, Library, Moment.Month, Moment.Year, day, sky).Ok() ||
        !HomeMoonFraction(home, Library, Moment, lit).Ok())
        return figures;
    double limb = 0;
    moonsAngle(&limb, sky.SunRA, sky.SunDec, sky.MoonRA, sky.MoonDec);
    figures.Found = true;
    figures.IlluminatedPercent = lit.Now * 100;
    figures.Waxing = lit.Waxing();
    figures.BrightLimbAngle = limb;
    figures.ParallacticAngle = sky.MoonParallacticAngle;
    figures.Cusp1 = limb - sky.MoonParallacticAngle - 90;
    figures.Cusp2 = limb - sky.MoonParallacticAngle + 90;
    figures.Tilt = figures.Cusp1 >= 90 ? 360 - figures.Cusp2 : -figures.Cusp1;
    figures.PictureTurn = MoonPictureTurn(figures.Waxing, limb, sky.MoonParallacticAngle);
    figures.Azimuth = sky.MoonAzimuth;
    figures.Altitude = sky.MoonAltitude;
    return figures;
}

} // namespace qv
