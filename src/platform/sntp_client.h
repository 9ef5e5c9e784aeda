// SNTP exchanges with a time server over UDP, run asynchronously (the window
// answers while the server is silent), and the setting of the PC clock from
// accepted answers.
#pragma once

#include <functional>
#include <memory>

#include <QDateTime>
#include <QObject>
#include <QString>

#include "platform/clock_setter.h"
#include "platform/sntp_packet.h"

namespace qv {

// How an automatic synchronisation ended.
enum class AutoSyncResult {
    Set,             // the clock was set
    BelowMinimum,    // the clock is off by less than MinSyncDiff: left alone
    BeyondMaximum,   // off by more than MaxSyncDiff: refused as a likely fault
    Inconsistent,    // the two replies disagree
    NoAnswer,        // fewer than two accepted replies
    SetFailed,       // the clock setter refused (see LastSet)
};

// The log line of an automatic synchronisation that did not set the clock.
QString AutoSyncRefusalText(AutoSyncResult Result, double Offset, double MinSync, double MaxSync);
// Why a query failed, for the window: no answer, or the check a reply failed.
QString SntpFailureText(bool Answered, SntpReplyCheck Check);

class SntpClient {
public:
    SntpClient();
    ~SntpClient();
    SntpClient(const SntpClient&) = delete;
    SntpClient& operator=(const SntpClient&) = delete;

    QString TargetHost;
    quint16 TargetPort = 123;
    int TimeoutMs = 5000;
    double MinSyncDiff = 0.1;   // seconds: an automatic correction smaller than this is not made
    double MaxSyncDiff = 3600;  // seconds: an automatic correction larger than this is never made
    // Two replies agree when their offsets differ by at most this plus half
    // their round trips.
    double ConsistentSeconds = 1.0;

    // Asks the server for its time; Done(accepted) is called once, later,
    // on this thread. Then NTPTime (UTC), NTPOffset and NTPDelay (seconds)
    // hold the result. A query asked while one runs replaces it.
    void Query(std::function<void(bool)> Done);
    bool Running() const { return running_; }
    void Cancel();

    // The same, waited for in a local event loop.
    bool GetSNTP();

    // The automatic synchronisation: two queries whose offsets must agree;
    // the clock is set by their mean offset only when that lies between
    // MinSyncDiff and MaxSyncDiff. AutoOffset holds the offset measured.
    void SyncAutomatically(std::function<void(AutoSyncResult)> Done);
    double AutoOffset = 0;

    // Sets the PC clock by Offset seconds from its reading now, through the
    // platform's clock setter; LastSet tells how that went.
    bool SetClockBy(double Offset);

    QDateTime NTPTime;
    double NTPOffset = 0;
    double NTPDelay = 0;

    // What the last query came to: whether any reply came, and its check.
    bool Answered = false;
    SntpReplyCheck LastCheck = SntpReplyCheck::TooShort;
    ClockSetResult LastSet = ClockSetResult::Failed;

private:
    std::unique_ptr<QObject> context_;  // the running query's socket and timer
    bool running_ = false;
};

} // namespace qv
