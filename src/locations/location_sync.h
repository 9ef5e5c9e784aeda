#pragma once

#include <QString>
#include <QStringList>

// Bringing the favourites of Data\Memorised Locations_3.TXT up to a
// downloaded location database (Data\ALL_LOCATIONS_3.TXT): each favourite
// found there by its exact name takes the database's fields 2-16 and keeps
// its own name, recency rank and weather code. Plain functions over the two
// files' lines.
namespace qv {

// The database's four header lines: release date, version, count, empty.
struct LocationDatabaseHeader {
    QString ReleaseDate;
    QString Version;
    int Count = 0;  // as the file claims it; 0 when it is no number
};
LocationDatabaseHeader ReadLocationDatabaseHeader(const QStringList& database);

// Whether fields 2-16 of a database record (16 lines from the name) can
// stand in a favourite: latitude 0..90 with "N"/"S", longitude 0..180 with
// "E"/"W", a zone number of the zone list (1..ZoneCount), and with
// daylight saving "Yes" a rule of day codes 0..31, weekdays 0..7, months
// 1..12 and "hh:mm" times (any other value means no daylight saving).
// Empty when it can; otherwise what is wrong.
QString CityRecordFault(const QStringList& record, int zoneCount);

struct LocationSyncResult {
    bool Ok = false;         // false: the favourites file is not one to rewrite
    QString Problem;         // why not
    QStringList Lines;       // the rewritten favourites file
    QStringList Updated;     // the names of the favourites that took new data
    QStringList Skipped;     // one line for each database record left out
    LocationDatabaseHeader Header;
};

// The favourites file rewritten from the database. Its records are found as
// the favourites reader finds them, whatever their number: each one is
// written back, a record that cannot be read as it was read (after the
// others), with an empty line between records and none after the last. A
// favourite whose name is not in the database, or whose database record is
// damaged, stays as it was. A file that holds no location is not rewritten.
LocationSyncResult SynchronizeFavourites(const QStringList& favourites, const QStringList& database,
                                         int zoneCount);

} // namespace qv
