#include "shell/alarm_clocks.h"

#include <QTimeZone>

namespace qv {

bool AlarmDue(const AlarmRecord& Alarm, const QDateTime& From, const QDateTime& To)
{
    if (!Alarm.AlarmOn || !(From < To))
        return false;
    const QTime time(Alarm.Hours, Alarm.Minutes, Alarm.Seconds);
    const QDate date(Alarm.Year, Alarm.Month, Alarm.Day);
    if (Alarm.AlarmTime && !Alarm.AlarmDate) {
        if (!time.isValid())
            return false;
        QDateTime latest(To.date(), time, To.timeZone());
        if (latest > To)
            latest = latest.addDays(-1);
        return latest > From;
    }
    if (Alarm.AlarmTime && Alarm.AlarmDate) {
        const QDateTime moment(date, time, To.timeZone());
        return date.isValid() && time.isValid() && From < moment && moment <= To;
    }
    if (Alarm.AlarmDate)
        return date.isValid() && (To.date() == date || (From.date() < date && date < To.date()));
    return false;
}

void SnoozeAlarm(AlarmRecord& Alarm, int Minutes)
{
    Alarm.Minutes += Minutes;
    if (Alarm.Minutes >= 60) {
        Alarm.Minutes -= 60;
        Alarm.Hours += 1;
    }
    if (Alarm.Hours >= 24)
        Alarm.Hours -= 24;
}

} // namespace qv
