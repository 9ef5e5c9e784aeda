#include "core/degrees_minutes.h"

#include <cmath>

#include "core/local_time.h"

namespace qv {

std::string FormatDegreesMinutes(double Degrees)
{
    // No angle of a place is this large; NaN or an enormous value from a
    // damaged file shows as 0 rather than overflow the conversion.
    if (!(std::fabs(Degrees) <= 1e6))
        Degrees = 0;
    std::string text;
    FormatDegreesMinutes(text, Degrees);
    return text;
}

} // namespace qv
