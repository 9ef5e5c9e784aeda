#pragma once

// The Options page's alarm time reads as the clock does: 24 hours, or 12
// with AM/PM.
#include <QTimeEdit>

namespace qv {

inline void ApplyClockFormatToAlarmTime(QTimeEdit* alarmTime, bool use24HourClock)
{
    if (alarmTime)
        alarmTime->setDisplayFormat(use24HourClock ? QStringLiteral("HH:mm:ss") : QStringLiteral("hh:mm:ss AP"));
}

} // namespace qv
