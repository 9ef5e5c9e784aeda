#pragma once

#include "core/astronomy_engine.h"
#include "core/date_texts.h"
#include "printing/monthly_page_frame.h"

// The one-month astronomy pages: the month grid with its moon phases and a
// line per day with the Sun's and the Moon's rise, transit and set and the
// Moon's lit part ("1 Month + Astronomy", and its variant over the month
// picture), or with one planet's rise, transit and set ("1 Month + Planets").
namespace qv {

// The Sun, Moon and lit-part texts of every day of the month at home, by
// the rise-and-set routines the Calendar tab uses. Nothing is kept when an
// entry point is missing.
AstroCallStatus MonthlyAstronomyTexts(HomeState& home, const AstroLibrary& library, const LocaleNames& locale,
                                      int month, int year, MonthlyPageData& data);

// The lit part as printed: 100 x fraction rounded (halves to even), right
// aligned in three characters, then "%".
QString LitPercentText(double fraction);

// An azimuth of the planet line: whole degrees (halves to even) with one "0"
// put in front below 100.
QString PlanetAzimuthDigits(double azimuth);

// The planet texts of every day of the month: the rise, transit and set
// of the planet's position at 00:00 standard time of the day (as the
// Planets tab gives them) in local clock time, the azimuths, and the
// altitude at transit. A function of the month and the home alone.
// Planet 0..7 in the engine's order (Mercury, Venus, Mars, Jupiter, Saturn,
// Uranus, Neptune, Pluto).
void MonthlyPlanetTexts(TAstronomy& engine, const HomeState& home, int planet, int month, int year,
                        MonthlyPageData& data);
// The engine's planet number of an item of the planet box ("Uranus" is 5).
int PlanetNumberOfName(const QString& name);

// "1 Month + Astronomy"; with `overPicture` its variant over the month
// picture (the locale's names, fixed header initials, no phase marks).
void DrawOneMonthWithAstro(PagePainter& canvas, const ReportOrigin& origin, const ReportOptions& options,
                           const MonthlyPageData& data, bool overPicture);
// "1 Month + Planets".
void DrawOneMonthWithPlanets(PagePainter& canvas, const ReportOrigin& origin, const ReportOptions& options,
                             const MonthlyPageData& data);

} // namespace qv
