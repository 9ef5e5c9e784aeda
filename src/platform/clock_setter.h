// Setting the PC clock: the system call where the user has the right to
// change the system time, and a recorder for the tests (which must never
// move the machine's clock).
#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

namespace qv {

enum class ClockSetResult {
    Set,
    NotPermitted,  // the user lacks the right to change the system time
    Failed,        // refused for another reason
};

class ClockSetter {
public:
    virtual ~ClockSetter() = default;
    // Sets the system clock to a moment given in milliseconds since
    // 1 January 1970 UTC.
    virtual ClockSetResult setUtcMs(qint64 UnixMs) = 0;
};

class SystemClockSetter : public ClockSetter {
public:
    ClockSetResult setUtcMs(qint64 UnixMs) override;
};

// Keeps every moment it was asked to set, and answers as told.
class RecordingClockSetter : public ClockSetter {
public:
    ClockSetResult setUtcMs(qint64 UnixMs) override
    {
        calls.push_back(UnixMs);
        return answer;
    }
    std::vector<qint64> calls;
    ClockSetResult answer = ClockSetResult::Set;
};

} // namespace qv
