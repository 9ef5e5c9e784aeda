#include "core/degrees_minutes.h"

#include <cmath>
#include <cstdio>

namespace qv {

std::string FormatDegreesMinutes(double Degrees)
{
    // No angle of a place is this large; NaN or an enormous value from a
    // damaged file shows as 0 rather than overflow the conversion below.
    if (!(std::fabs(Degrees) <= 1e6))
        Degrees = 0;
    const double whole = std::trunc(Degrees);
    // Minutes truncated like the degrees; a tiny excess from the decimal
    // text of the files (0.1167 * 60 = 7.002) must not round up a minute.
    int minutes = static_cast<int>(std::trunc(std::fabs(Degrees - whole) * 60.0 + 1e-9));
    if (minutes > 59)
        minutes = 59;
    char text[32];
    std::snprintf(text, sizeof text, "%d\xC2\xB0%02d'", static_cast<int>(whole), minutes);
    return text;
}

} // namespace qv
