#pragma once

#include <string>

namespace qv {

// An angle as whole degrees (truncated, signed) and minutes of two digits:
// 51.5 gives "51°30'", -33.87 gives "-33°52'", -0.5 gives "-0°30'"; the
// same text as the in-place form of core/local_time.h. UTF-8.
std::string FormatDegreesMinutes(double Degrees);

} // namespace qv
