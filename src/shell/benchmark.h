#pragma once

#include "core/astro_library.h"
#include "core/date_texts.h"
#include "core/home_state.h"

// The About tab's benchmark: sun and moon rise, transit and set texts for
// every day of ten, twenty or sixty years at the home location.
namespace qv {

struct BenchmarkMode {
    int FirstYear;
    int Years;  // to 2009, the progress bar's maximum
};
// Mode 0: 2000 to 2009; 1: 1990 to 2009; 2: 1950 to 2009.
BenchmarkMode BenchmarkModeOf(int mode);

// The texts of every day of one year (style = the mode number); returns the
// number of days computed. `home` is the benchmark's own copy.
int BenchmarkYear(HomeState& home, const AstroLibrary& library, const LocaleNames& locale, int year, int style);

// The closing message of a mode, with the seconds the computations took.
QString BenchmarkResultText(int mode, double seconds);

} // namespace qv
