// When an alarm clock rings, and its snooze.
#pragma once

#include <QDateTime>

#include "shell/settings.h"

namespace qv {

// True when the alarm is due in the stretch of time after From up to and
// including To. Ticks normally come a second apart; after a suspend or a
// clock jump forwards the stretch is long, and an alarm whose moment passed
// in it rings once on waking; a jump backwards (To not after From) rings
// nothing.
// - time only: the latest occurrence of its time at or before To lies after From;
// - date and time: its moment lies after From and at or before To;
// - date only: To falls on its date, or its date began after From.
// An alarm with neither flag, or switched off, is never due.
bool AlarmDue(const AlarmRecord& Alarm, const QDateTime& From, const QDateTime& To);

// The alarm time moved on by some minutes, past midnight back to 00:00 (the date stays).
void SnoozeAlarm(AlarmRecord& Alarm, int Minutes);

// The note shown when an alarm without one rings.
inline constexpr const char* DefaultAlarmNote = "Your Quen Vradik alarm call is ready!";

} // namespace qv
