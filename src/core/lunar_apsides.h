// Lunar perigee and apogee (Meeus' method with the periodic terms of his table 50.A) and
// the Earth's perihelion and aphelion (mean orbit). The series count in dynamical time (TD);
// the instants they give out are moon-unit day values in UT.
#pragma once

namespace qv {

// The first lunar perigee / apogee at or after the date.
double PerigeeAfter(double date);
double ApogeeAfter(double date);

// The first perihelion / aphelion of the Earth at or after the date.
double PerihelionAfter(double date);
double AphelionAfter(double date);

// The instants of one cycle: k whole for a perigee (perihelion), k + 0.5 for an apogee
// (aphelion); k = 0 is the perigee of 22 December 1999 (the perihelion of 3 January 2000).
double PerigeeApogeeInstant(long double k);
double PerihelionAphelionInstant(long double k);

} // namespace qv
