#include "platform/clock.h"

#include <cmath>

#include <QTimeZone>

#include "core/daylight_saving.h"
#include "core/dst_rules.h"

#include "platform/services.h"

namespace qv {

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTimeUtc();
}

QDateTime HomeTime(const QDateTime& Moment, const HomeState& Home)
{
    const qint64 ms = Moment.toMSecsSinceEpoch();
    const int standardSeconds = int(std::lround(Home.HomeUtcOffset * 3600.0));
    const QDateTime standard = QDateTime::fromMSecsSinceEpoch(ms, QTimeZone(standardSeconds));
    const QDate d = standard.date();
    const QTime t = standard.time();
    int startDay = 0, endDay = 0;
    DstDaysOfYear(Home.HomeDaylightType, HomeDstStartRule(Home), HomeDstEndRule(Home), d.year(), startDay, endDay);
    const bool daylight = DaylightSavingApplies(startDay, endDay, Home.HomeDaylightType, Home.HomeDstStartHour,
                                                Home.HomeDstEndHour, t.hour(), t.minute(), d.day(), d.month(),
                                                d.year());
    if (!daylight)
        return standard;
    return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone(standardSeconds + 3600));
}

int MsToNextSecond()
{
    return 1000 - int(QDateTime::currentMSecsSinceEpoch() % 1000) + 20;
}

double StandardUtcOffsetHours(const QDateTime& at)
{
    return QTimeZone::systemTimeZone().standardTimeOffset(at) / 3600.0;
}

void GetLocalUtcOffset(double& Hours)
{
    Hours = StandardUtcOffsetHours(services().clock->now());
}

} // namespace qv
