#pragma once

#include <chrono>

#include <QDate>

#include "core/date_time.h"

namespace qv::test {

// The weekday of a day by the standard library's calendar: Monday 0 ...
// Sunday 6.
inline int mondayFirst(std::chrono::sys_days day)
{
    return int(std::chrono::weekday{day}.iso_encoding()) - 1;
}

// A date as a TDateTime by Qt's calendar, independent of the program's date
// code.
inline TDateTime dateValue(int y, int m, int d)
{
    return TDateTime(QDate(1899, 12, 30).daysTo(QDate(y, m, d)));
}

} // namespace qv::test
