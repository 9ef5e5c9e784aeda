#include "platform/clock_setter.h"

#include <cerrno>
#include <ctime>

namespace qv {

ClockSetResult SystemClockSetter::setUtcMs(qint64 UnixMs)
{
    timespec moment{};
    moment.tv_sec = time_t(UnixMs / 1000);
    moment.tv_nsec = long(UnixMs % 1000) * 1000000L;
    if (moment.tv_nsec < 0) {
        moment.tv_nsec += 1000000000L;
        --moment.tv_sec;
    }
    if (clock_settime(CLOCK_REALTIME, &moment) == 0)
        return ClockSetResult::Set;
    return errno == EPERM ? ClockSetResult::NotPermitted : ClockSetResult::Failed;
}

} // namespace qv
