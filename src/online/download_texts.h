#pragma once

#include <QString>

#include "platform/network.h"

// The texts of the download panel: progress, rate, total time and time
// left while a download runs, and the summary when it has ended.
namespace qv {

struct DurationParts {
    qint64 Days = 0, Hours = 0, Minutes = 0, Seconds = 0;
};
DurationParts SplitDuration(qint64 Seconds);

// "<prefix>n seconds", "<prefix>m min(s), s seconds", "<prefix>h hours, m
// mins, s seconds"; empty from one day on.
QString DurationText(const QString& Prefix, qint64 Seconds);

struct DownloadPanelTexts {
    QString Button1;   // "Downloaded: x KB / Left: y KB"
    QString Button5;   // "hh:nn:ss - rate kbps"
    QString Button9;   // total time and time left
    QString Button14;  // "Total: z KB"
};

// The panel during a download: `Progress` of `ProgressMax` bytes after
// `ElapsedMs`. `PeakRate` (KB per second) is raised when the rate passes it.
DownloadPanelTexts DownloadProgressTexts(quint64 Progress, quint64 ProgressMax, qint64 ElapsedMs, int& PeakRate);

// The panel's last two lines when the download has ended: `Bytes` in
// `ElapsedSeconds`.
QString DownloadRateSummary(qint64 Bytes, double ElapsedSeconds, int PeakRate);  // Button14
QString DownloadSizeSummary(qint64 Bytes, double ElapsedSeconds);                 // Button9

} // namespace qv

namespace qv {

// The one message of a failed download: what was asked for, how many bytes
// came, and why it ended.
QString DownloadFailureText(const QString& Address, qint64 BytesReceived, const QString& Error);

// A proxy that wants a user name and password lets nothing through: what
// the checks and the downloads say of it. The reason, for the error log:
// "the proxy <Proxy> asks for a user name and password before it lets
// <Site> through"; and the whole warning with its advice.
QString ProxyPasswordReason(const QString& Proxy, const QString& Site);
QString ProxyPasswordText(const QString& Proxy, const QString& Site);

// Whether a download ended at a proxy's demand for a user name and
// password: its answer to the tunnel request, or to a plain http request.
bool ProxyAskedForPassword(const DownloadResult& Result);

} // namespace qv
