// Instants of the eight moon phases (Meeus' method, first-edition constants), the moon's
// age, the next blue moon and the Earth-Sun and Earth-Moon distances. The series count in
// dynamical time (TD); the instants they give out are moon-unit day values in UT.
#pragma once

namespace qv {

enum TMoonPhase : int {
    NewMoon = 0,
    WaxingCrescentOctant = 1,
    FirstQuarter = 2,
    WaxingGibbousOctant = 3,
    FullMoon = 4,
    WaningGibbousOctant = 5,
    LastQuarter = 6,
    WaningCrescentOctant = 7,
};

inline constexpr long double SynodicMonthDays = 29.530589L;

// The mean phase of the lunation picked by the date (k rounded from the date's lunation
// count, plus kind / 8), with the arguments its corrections need, in degrees.
void PhaseArguments(int kind, double date, long double& k, long double& JDE, long double& E,
                    long double& M, long double& Mp, long double& F, long double& Omega);

// The instant of a phase in the lunation picked by the date, in UT; 0 for a kind above 7.
double MoonPhaseInstant(int kind, double date);
// The same in dynamical time, the time of the positions the moon's age is taken from.
double DynamicalMoonPhaseInstant(int kind, double date);

// The latest instant of a phase at or before / the first at or after the date. A phase
// computation that yields 0 raises E_OutOfAlgorithmRange "No TDateTime possible".
double PhaseBefore(int kind, double date);
double PhaseAfter(int kind, double date);

// The next full moon that is the second full moon of its calendar month (UT dates).
double BlueMoonAfter(double date);

// Age of the moon in days from the apparent longitudes of the Sun and the Moon; this and the
// distances below take the date as dynamical time.
long double MoonAgeDays(double date);

long double SunDistanceAU(double date);
long double MoonDistanceKm(double date);

} // namespace qv
