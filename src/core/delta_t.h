// Delta T = TT - UT: how far the uniform dynamical time (TD, in which the sun, moon and
// planet series count) runs ahead of universal time (the clock's time, kept by the Earth's
// rotation). By the polynomials of Espenak and Meeus (Five Millennium Canon of Solar
// Eclipses): fitted to the observed values from -500 to 2005, extrapolated to 2150, and the
// long-term parabola outside.
#pragma once

#include "core/julian_dates.h"

namespace qv {

// Delta T in seconds for a (fractional) year.
double DeltaTSeconds(double Year);

// Delta T in days at a Julian date (UT).
double DeltaTDays(double JulianDateUT);

// The universal time of an instant given in dynamical time, both moon-unit day values.
MoonDayValue UniversalFromDynamical(MoonDayValue Dynamical);

} // namespace qv
