#pragma once

#include <QHash>
#include <QString>

// The news index, news2014a.ini, that the maker's web site publishes, and
// the seen-news file OLDNEWS9.INI beside it in the work folder. Both are
// outside data: every value is checked where it is used.
namespace qv {

// [Latest]: the newest program version and its location data.
struct NewsIndexLatest {
    QString LatestVersion;    // [Latest] "Version", e.g. "1.02"
    QString LatestBuild;      // "Build"
    QString LatestDate;       // "Date", the release date as text
    QString LatestLocations;  // "Locations", the location-data release

    bool operator==(const NewsIndexLatest&) const = default;
};

// Reads the keys of the file; a missing file or key keeps the value held.
void ReadNewsIndexLatest(const QString& path, NewsIndexLatest& latest);

// [Web]: page addresses by key, the maker's web site ("Site", the root the
// index, the newsletter and the downloads are fetched from) and the two
// downloads with their sizes and, when given, SHA-256 digests.
struct NewsIndexWeb {
    QHash<QString, QString> Urls;       // key -> address, as read (trimmed)
    QString Site;                       // "Site"
    QString Download;                   // "Download": file name of the program update
    qint64 DownloadSize = 0;            // "DownloadSize"
    QString DownloadSha256;             // "DownloadSHA256", hex, may be empty
    QString LocationUpdates;            // "LocationUpdates": file name of the location data
    qint64 LocationSize = 0;            // "LocationSize"
    QString LocationSha256;             // "LocationSHA256"
    int WeatherFeed = 0;                // "WeatherFeed", 16 bits

    // The address of a key, empty when the index named none.
    QString url(const QString& key) const { return Urls.value(key); }
};

// Reads [Web]; a missing key keeps the value held. A size that is no
// number of bytes (negative, not a number) keeps the value held.
void ReadNewsIndexWeb(const QString& path, NewsIndexWeb& web);

// Whether a download reads as a news index and may replace news2014a.ini:
// a settings file (sections, comments and keys only) with [Web] and
// [Latest], whose [Web] "Site" is an http or https address with a host.
// Anything else (a portal's login page, an error page, a cut file) is
// refused, with the reason in Why.
bool ReadsAsNewsIndex(const QByteArray& body, QString& Why);

// The page-address keys of [Web], in file order.
const QStringList& NewsIndexWebKeys();

// A download's file name from the index is used as a file name of the work
// folder only when it is a plain name: no folder part, no "..", no control
// characters, at most 255 characters.
bool IsPlainFileName(const QString& name);

// [News] "Day: ", "Month: ", "Year: " of the index, or [Updates] of OLDNEWS9.INI.
struct NewsDate {
    int Day = 0, Month = 0, Year = 0;
    bool operator==(const NewsDate&) const = default;
};
NewsDate ReadNewsDate(const QString& path, const QString& section);
void WriteNewsDate(const QString& path, const QString& section, const NewsDate& date);
// Year first, then month, then day.
bool NewsDateLater(const NewsDate& news, const NewsDate& seen);

// The decimal value of a release text; anything that is not a number is 0.
int ReleaseNumber(const QString& text);
// Newer location data: the seen release is below the index's.
bool LocationDataNewer(const QString& seenLocations, const QString& latestLocations);

// The text of a newsletter (rich text) as plain lines: control words,
// groups of destinations and braces are dropped, "\par" and "\line" end a
// line, "\'hh" is a Windows-1252 character. Nothing in it is interpreted
// further.
QString NewsletterPlainText(const QByteArray& rtf);

} // namespace qv
