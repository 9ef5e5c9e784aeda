#pragma once

#include <QDateTime>

namespace qv {

// The time of day as the program reads it: local time in the system's zone.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override;
};

// A clock that stands still at the time it is set to until moved.
class TestClock : public Clock {
public:
    TestClock() = default;
    explicit TestClock(const QDateTime& time) : time_(time) {}
    QDateTime now() const override { return time_; }
    void set(const QDateTime& time) { time_ = time; }
    void advanceSeconds(qint64 seconds) { time_ = time_.addSecs(seconds); }
    void advanceMilliseconds(qint64 ms) { time_ = time_.addMSecs(ms); }

private:
    QDateTime time_ = QDateTime(QDate(2015, 6, 1), QTime(12, 0));
};

// Milliseconds from now to a little after the next full second of the system clock, so
// that a one-second timer armed with it neither skips a second nor shows one twice. Read
// in UTC: zones differ by whole minutes, and no zone lookup is needed.
int MsToNextSecond();

// The standard offset from UTC, in hours east, of the system's zone at a
// moment (without its daylight saving).
double StandardUtcOffsetHours(const QDateTime& at);

// The same for the present moment of the clock in force.
void GetLocalUtcOffset(double& Hours);

} // namespace qv
