#include "shell/start_options.h"

namespace qv {

namespace {
constexpr int ReportsPage = 9;
constexpr int MiniPage = 12;
} // namespace

StartPage StartPageFor(int savedPageIndex, int pageCount)
{
    StartPage start;
    if (savedPageIndex >= 0 && savedPageIndex < pageCount && savedPageIndex != ReportsPage)
        start.PageIndex = savedPageIndex;
    start.SingleTabRow = start.PageIndex == MiniPage;
    return start;
}

int DaylightComboItem(int homeDaylightType)
{
    return homeDaylightType == 1 ? 0 : homeDaylightType;
}

QString AboutVersionLine()
{
    return QStringLiteral("v%1 (Build %2), %3")
        .arg(QLatin1String(ProgramVersion), QLatin1String(ProgramBuild), QLatin1String(ProgramReleaseDate));
}

QString HelpVersionLine(const QString& systemName)
{
    return QStringLiteral("v%1 (Build %2), %3, %4")
        .arg(QLatin1String(ProgramVersion), QLatin1String(ProgramBuild), systemName,
             QLatin1String(ProgramReleaseDate));
}

QString MakersNoticeLine()
{
    // Kept as plain text: it is shown as it stands and nothing reads it back.
    return QStringLiteral("Copyright \u00A9 Quen Vradik 2015. All rights reserved.");
}

bool NewerVersionAvailable(const QString& latestVersion, const QString& latestBuild)
{
    const QString latest = QStringLiteral("v") + latestVersion;
    const QString ours = QStringLiteral("v") + QLatin1String(ProgramVersion);
    const int byVersion = QString::compare(latest, ours, Qt::CaseSensitive);
    return byVersion > 0 ||
           (byVersion == 0 && QString::compare(latestBuild, QLatin1String(ProgramBuild), Qt::CaseSensitive) > 0);
}

QString NewVersionNoticeText(const QString& latestVersion, const QString& latestBuild, const QString& latestDate)
{
    return QStringLiteral("New version of Quen Vradik ready for download - v") + latestVersion +
           QStringLiteral(" (Build ") + latestBuild + QStringLiteral("), ") + latestDate;
}

} // namespace qv
