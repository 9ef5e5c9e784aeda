#include "platform/clock.h"

#include <QTimeZone>

#include "platform/services.h"

namespace qv {

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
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
