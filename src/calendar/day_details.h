#pragma once

#include <QString>

#include "core/date_texts.h"

namespace qv {

// The facts of a calendar day that a double click on the Calendar tab's grid
// shows: the date in words, the Jewish date, the year in Roman numerals, the
// days gone and left in the year and the star sign; "\r" line breaks.
QString DayDetailsText(const LocaleNames& Locale, int Year, int Month, int Day);

} // namespace qv
