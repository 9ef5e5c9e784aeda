#include "shell/news_index.h"

#include "platform/ini_file.h"

namespace qv {

void ReadNewsIndexLatest(const QString& path, NewsIndexLatest& latest)
{
    const IniFile ini(path);
    const QString section = QStringLiteral("Latest");
    latest.LatestVersion = ini.readString(section, QStringLiteral("Version"), latest.LatestVersion);
    latest.LatestBuild = ini.readString(section, QStringLiteral("Build"), latest.LatestBuild);
    latest.LatestDate = ini.readString(section, QStringLiteral("Date"), latest.LatestDate);
    latest.LatestLocations = ini.readString(section, QStringLiteral("Locations"), latest.LatestLocations);
}

} // namespace qv
