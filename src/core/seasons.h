// Equinoxes, solstices and the other solar terms, found from the Sun's apparent longitude.
// The Sun's position counts in dynamical time (TD); the instants given out are moon-unit day
// values in UT.
#pragma once

namespace qv {

// Season index: 0 December solstice, 1 March equinox, 2 June solstice, 3 September equinox.
enum SeasonIndex : int {
    DecemberSolstice = 0,
    MarchEquinox = 1,
    JuneSolstice = 2,
    SeptemberEquinox = 3,
};

// The instant in the calendar year when the Sun's apparent longitude is 15 k degrees
// (k 0..23; k from 19 on falls in January to March), in UT.
double SolarLongitudeInstant(int Year, int k);
// The same in dynamical time, the time the Sun's position is taken at.
double DynamicalSolarLongitudeInstant(int Year, int k);

// The same from the abridged VSOP87 series alone (see vsop.h), in UT: one step
// of it from the short series' instant below, over the years 1753-2150 within
// AbridgedInstantBound seconds of SolarLongitudeInstant.
// For what needs only the instant's minute or day: most of those are settled
// by it, without a step of the full series.
double AbridgedSolarLongitudeInstant(int Year, int k);
inline constexpr double AbridgedInstantBound = 10;  // seconds
// True when a day value made from the abridged instant of a term of Year (in
// any zone) lies far enough inside its unit (60 seconds for its minute, 86400
// for its day) that the full series' instant falls in the same unit.
bool SettledByAbridgedInstant(int Year, double AbridgedValue, double UnitSeconds);

// The same from the short series of the Sun alone (mean longitude, equation of
// the centre, one term each of nutation and aberration), in UT: over the years
// 1753-2150 within RoughInstantBound seconds of SolarLongitudeInstant. For what
// needs only the instant's day: nearly every day is settled by it.
double RoughSolarLongitudeInstant(int Year, int k);
inline constexpr double RoughInstantBound = 1800;  // seconds
// As SettledByAbridgedInstant for a day value made from the short series' instant.
bool SettledByRoughInstant(int Year, double RoughValue, double UnitSeconds);

// The abridged instant refined by a step of the fine series (SunPositionFine),
// in UT: over the years 1753-2150 within FineInstantBound seconds of
// SolarLongitudeInstant, for the few the abridged instant leaves unsettled.
double FineSolarLongitudeInstant(int Year, int k);
inline constexpr double FineInstantBound = 1.5;  // seconds
// As SettledByAbridgedInstant for a day value made from the fine instant.
bool SettledByFineInstant(int Year, double FineValue, double UnitSeconds);

// The equinox or solstice of a year; 0 for an index outside 0..3.
double SeasonStart(int Year, int Index);

// The local date and time (whole seconds) of a season start, and its day of the year with
// the time of day as a fraction.
void SeasonStartLocal(int Year, int Index, double ZoneHours, int& Day, int& Month, int& Hour,
                      int& Minute, int& Second, double& YearDayFraction);

// The local date and time of a season start to the whole minute, as
// SeasonStartLocal gives them.
void SeasonStartLocalMinute(int Year, int Index, double ZoneHours, int& Day, int& Month, int& Hour, int& Minute);

// The first season start after a local moment: tried in the order March, June, September,
// December of the moment's year, else the March equinox of the next year.
void NextSeasonStart(int Day, int Month, int Year, int Hour, int Minute, int Second,
                     double ZoneHours, int& Season, int& SeasonDay, int& SeasonMonth,
                     int& SeasonYear, int& SeasonHour, int& SeasonMinute, int& SeasonSecond);

} // namespace qv
