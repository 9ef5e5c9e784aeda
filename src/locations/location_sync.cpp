#include "locations/location_sync.h"

#include <algorithm>
#include <cmath>

#include <QHash>

namespace qv {

namespace {

constexpr int DatabaseHeaderLines = 4;
constexpr int DatabaseRecordLines = 18;
constexpr int FavouriteRecordLines = 18;
constexpr int FavouriteCount = 8;

bool SyncNumberIn(const QString& text, double low, double high)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) && value >= low && value <= high;
}

bool SyncIntegerIn(const QString& text, int low, int high)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && value >= low && value <= high;
}

bool SyncSwitchTime(const QString& text)
{
    return text.size() == 5 && text[2] == QLatin1Char(':') && SyncIntegerIn(text.left(2), 0, 23) &&
           SyncIntegerIn(text.mid(3, 2), 0, 59) && text[0].isDigit() && text[1].isDigit() && text[3].isDigit() &&
           text[4].isDigit();
}

} // namespace

LocationDatabaseHeader ReadLocationDatabaseHeader(const QStringList& database)
{
    LocationDatabaseHeader header;
    header.ReleaseDate = database.value(0);
    header.Version = database.value(1);
    bool ok = false;
    const int count = database.value(2).trimmed().toInt(&ok);
    header.Count = ok ? count : 0;
    return header;
}

QString CityRecordFault(const QStringList& record, int zoneCount)
{
    if (record.size() < 16)
        return QStringLiteral("too few lines");
    if (!SyncNumberIn(record[2], 0, 90))
        return QStringLiteral("latitude \"%1\"").arg(record[2]);
    if (record[3] != QLatin1String("N") && record[3] != QLatin1String("S"))
        return QStringLiteral("latitude side \"%1\"").arg(record[3]);
    if (!SyncNumberIn(record[4], 0, 180))
        return QStringLiteral("longitude \"%1\"").arg(record[4]);
    if (record[5] != QLatin1String("E") && record[5] != QLatin1String("W"))
        return QStringLiteral("longitude side \"%1\"").arg(record[5]);
    if (!SyncIntegerIn(record[6], 1, zoneCount))
        return QStringLiteral("time zone \"%1\"").arg(record[6]);
    if (record[7] == QLatin1String("Yes")) {
        for (int start : {8, 12}) {
            if (!SyncIntegerIn(record[start], 0, 31) || !SyncIntegerIn(record[start + 1], 0, 7) ||
                !SyncIntegerIn(record[start + 2], 1, 12) || !SyncSwitchTime(record[start + 3]))
                return QStringLiteral("daylight-saving rule \"%1 %2 %3 %4\"")
                    .arg(record[start], record[start + 1], record[start + 2], record[start + 3]);
        }
    }
    return {};
}

LocationSyncResult SynchronizeFavourites(const QStringList& favourites, const QStringList& database, int zoneCount)
{
    LocationSyncResult result;
    result.Header = ReadLocationDatabaseHeader(database);

    // The favourites: two header lines, then eight records each followed by
    // its separator (the last one's may be missing).
    const qsizetype needed = 2 + qsizetype(FavouriteCount) * (FavouriteRecordLines + 1) - 1;
    if (favourites.size() < needed) {
        result.Problem = QStringLiteral("the favourites file holds fewer than eight locations");
        return result;
    }

    // The database's records, as far as the file really holds them and no
    // further than its count; the first sound record of each name.
    const qsizetype present = std::max<qsizetype>(0, (database.size() - DatabaseHeaderLines) / DatabaseRecordLines);
    const qsizetype records = std::min<qsizetype>(present, std::max(result.Header.Count, 0));
    if (result.Header.Count != present)
        result.Skipped.append(QStringLiteral("count line \"%1\" but %2 records present")
                                  .arg(database.value(2))
                                  .arg(present));
    QHash<QString, qsizetype> byName;
    byName.reserve(records);
    for (qsizetype r = 0; r < records; ++r) {
        const qsizetype at = DatabaseHeaderLines + r * DatabaseRecordLines;
        const QString& name = database[at];
        if (byName.contains(name))
            continue;
        const QString fault = CityRecordFault(database.mid(at, 16), zoneCount);
        if (!fault.isEmpty()) {
            result.Skipped.append(QStringLiteral("record %1 (%2): %3").arg(r + 1).arg(name, fault));
            continue;
        }
        byName.insert(name, at);
    }

    QStringList& out = result.Lines;
    out.reserve(needed);
    out << favourites[0] << favourites[1];
    for (int i = 0; i < FavouriteCount; ++i) {
        const qsizetype at = 2 + qsizetype(i) * (FavouriteRecordLines + 1);
        const QString& name = favourites[at];
        out << name;
        const auto found = byName.constFind(name);
        const bool match = found != byName.constEnd();
        for (int f = 1; f < 16; ++f)
            out << (match ? database[*found + f] : favourites[at + f]);
        out << favourites[at + 16] << favourites[at + 17];
        if (i + 1 < FavouriteCount)
            out << QString();
        if (match)
            result.Updated << name;
    }
    result.Ok = true;
    return result;
}

} // namespace qv
