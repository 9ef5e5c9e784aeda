#pragma once

#include <QDateTime>

#include "core/home_state.h"

namespace qv {

// The moment as the program reads it. The system's clock gives universal time
// (a Qt::UTC value); the home's local time is made from it by the home's own
// zone and daylight-saving rules (HomeTime below), never from the system's zone.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override;
};

// A clock that stands still at the time it is set to until moved. Set to a
// universal moment (a Qt::UTC value) it is that instant, shown at home by the
// home's zone like the system's clock; set to a plain local date and time it
// reads as that wall time at home, whatever the home's zone.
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

// The home's local time at a universal moment: the home's standard offset, plus
// the daylight-saving hour when its own rule (mode, window of that year, switch
// hours) puts the home's standard time inside the window. The value carries
// the home's offset, so toUTC() gives the moment back.
QDateTime HomeTime(const QDateTime& Moment, const HomeState& Home);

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
