// One SNTP exchange with a time server over UDP, waited for with the event
// loop turning (the window stays drawn and the timers run), and the setting
// of the PC clock from an accepted answer.
#pragma once

#include <QDateTime>
#include <QString>

#include "platform/clock_setter.h"
#include "platform/sntp_packet.h"

namespace qv {

class SntpClient {
public:
    QString TargetHost;
    quint16 TargetPort = 123;
    int TimeoutMs = 5000;
    double MaxSyncDiff = 7200;  // seconds: a larger correction is never made

    // Asks the server for its time; true when an answer passed every check.
    // Then NTPTime (UTC), NTPOffset and NTPDelay (seconds) hold its result.
    bool GetSNTP();
    // The same, then the PC clock set to the server's time when that is at
    // most MaxSyncDiff from ours. True only when the clock was set;
    // LastSet tells why not.
    bool GetSNTPAndSet();

    QDateTime NTPTime;
    double NTPOffset = 0;
    double NTPDelay = 0;

    // What the last query came to: whether any reply came, and its check.
    bool Answered = false;
    SntpReplyCheck LastCheck = SntpReplyCheck::TooShort;
    // Whether the last GetSNTPAndSet reached the clock, and how that went;
    // OutOfRange is set when the correction was too large to make.
    bool OutOfRange = false;
    ClockSetResult LastSet = ClockSetResult::Failed;
};

} // namespace qv
