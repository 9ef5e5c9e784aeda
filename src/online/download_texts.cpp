#include "online/download_texts.h"

#include <cmath>

namespace qv {

DurationParts SplitDuration(qint64 Seconds)
{
    return {Seconds / 86400, (Seconds % 86400) / 3600, (Seconds % 3600) / 60, Seconds % 60};
}

QString DurationText(const QString& Prefix, qint64 Seconds)
{
    const DurationParts p = SplitDuration(Seconds);
    if (Seconds < 60)
        return Prefix + QString::number(Seconds) + QStringLiteral(" seconds");
    if (Seconds < 3600)
        return Prefix + QString::number(p.Minutes) + (p.Minutes == 1 ? QStringLiteral(" min, ") : QStringLiteral(" mins, "))
               + QString::number(p.Seconds) + QStringLiteral(" seconds");
    if (Seconds < 86400)
        return Prefix + QString::number(p.Hours) + QStringLiteral(" hours, ") + QString::number(p.Minutes)
               + QStringLiteral(" mins, ") + QString::number(p.Seconds) + QStringLiteral(" seconds");
    return {};
}

DownloadPanelTexts DownloadProgressTexts(quint64 Progress, quint64 ProgressMax, qint64 ElapsedMs, int& PeakRate)
{
    DownloadPanelTexts t;
    const quint64 left = ProgressMax >= Progress ? ProgressMax - Progress : 0;
    t.Button1 = QStringLiteral("Downloaded: %1 KB / Left: %2 KB").arg(Progress / 1024).arg(left / 1024);
    t.Button14 = QStringLiteral("Total: %1 KB").arg(ProgressMax / 1024);
    const qint64 elapsedSeconds = std::max<qint64>(0, ElapsedMs / 1000);
    const QString elapsedText = QString::asprintf("%02lld:%02lld:%02lld", elapsedSeconds / 3600 % 24,
                                                  elapsedSeconds / 60 % 60, elapsedSeconds % 60);
    const double rate = elapsedSeconds > 0 ? double(Progress / 1024) / double(elapsedSeconds) : 0.0;
    const qint64 total = rate > 0 ? qint64(std::nearbyint(double(ProgressMax / 1024) / rate)) : 0;
    if (PeakRate < rate)
        PeakRate = int(std::nearbyint(rate));
    t.Button5 = elapsedText + QStringLiteral(" - ") + QString::asprintf("%3.2f", rate) + QStringLiteral(" kbps");
    const qint64 timeLeft = total - elapsedSeconds;
    t.Button9 = DurationText(QStringLiteral("Total Time: "), total) + DurationText(QStringLiteral(", Time Left: "), timeLeft);
    return t;
}

QString DownloadRateSummary(qint64 Bytes, double ElapsedSeconds, int PeakRate)
{
    const qint64 kb = Bytes / 1024;
    const double average = ElapsedSeconds > 0 ? double(kb) / ElapsedSeconds : 0.0;
    return QStringLiteral("Average Rate: ") + QString::asprintf("%.0f", average) + QStringLiteral(" kbps, Peak Rate: ")
           + QString::number(PeakRate) + QStringLiteral(" kbps");
}

QString DownloadSizeSummary(qint64 Bytes, double ElapsedSeconds)
{
    return QStringLiteral("Downloaded: ") + QString::number(Bytes / 1024) + QStringLiteral(" KB in ")
           + QString::asprintf("%1.2f Seconds.", ElapsedSeconds);
}

} // namespace qv

namespace qv {

QString DownloadFailureText(const QString& Address, qint64 BytesReceived, const QString& Error)
{
    return QStringLiteral("Download failed: ") + Address.left(200) + QStringLiteral("\r\rReceived: ")
           + QString::number(BytesReceived / 1024) + QStringLiteral(" KB (") + Error + QStringLiteral(")");
}

QString ProxyPasswordReason(const QString& Proxy, const QString& Site)
{
    return QStringLiteral("the proxy ") + Proxy.left(200) + QStringLiteral(" asks for a user name and password before it lets ")
           + Site.left(200) + QStringLiteral(" through");
}

QString ProxyPasswordText(const QString& Proxy, const QString& Site)
{
    QString reason = ProxyPasswordReason(Proxy, Site);
    reason[0] = reason[0].toUpper();
    return QStringLiteral("Quen Vradik cannot access the Internet !!\r\r") + reason
           + QStringLiteral(".\r\rPlease put them in the address of your proxy variable (http://user:password@host:port) "
                            "and try again!");
}

bool ProxyAskedForPassword(const DownloadResult& Result)
{
    return Result.proxyStatus == 407 || (Result.proxyStatus == 0 && Result.httpStatus == 407);
}

} // namespace qv
