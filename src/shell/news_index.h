#pragma once

#include <QString>

// The [Latest] keys of the downloaded news index, news2014a.ini: the newest
// program version and its location data, as the maker's web site announces
// them.
namespace qv {

struct NewsIndexLatest {
    QString LatestVersion;    // [Latest] "Version", e.g. "1.02"
    QString LatestBuild;      // "Build"
    QString LatestDate;       // "Date", the release date as text
    QString LatestLocations;  // "Locations", the location-data release

    bool operator==(const NewsIndexLatest&) const = default;
};

// Reads the keys of the file; a missing file or key keeps the value held.
void ReadNewsIndexLatest(const QString& path, NewsIndexLatest& latest);

} // namespace qv
