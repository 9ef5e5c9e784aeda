/*
 * Rewrites the favourites file from a downloaded location database. The database is read as four
 * header lines followed by 18-line blocks, one block per record. The first 16 lines of each block
 * are checked by CityRecordFault, and the first sound block of each name is indexed by that name.
 * SynchronizeFavourites reads the favourites through ReadSeparatedRecords, copies fields 2 to 16
 * into each favourite whose name is indexed, and writes the file back through SeparatedRecordLines
 * with the unreadable records kept. Every database record left out, and a count line that
 * disagrees with the blocks present, adds one line to the result's Skipped.
 */
#include "locations/location_sync.h"

#include <algorithm>
#include <cmath>

#include <QHash>

#include "locations/location_records.h"
#include "platform/replaced_values.h"

namespace qv {

namespace {

constexpr int DatabaseHeaderLines = 4;
constexpr int DatabaseRecordLines = 18;

bool SyncNumberIn(const QString& text, double low, double high)
{
    bool ok = false;
    // The trimmed text must parse as a whole and be finite: "51.5" passes for 0..90, while "91"
    // and "inf" fail.
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) && value >= low && value <= high;
}

// Read as every whole number of a location record is read, so that what the
// sync takes the favourites reader reads too.
bool SyncIntegerIn(const QString& text, int low, int high)
{
    return FileNumberIn(text, low, high).has_value();
}

bool SyncSwitchTime(const QString& text)
{
    // Length 5 with a colon at index 2, and each of the other four characters a digit. So "07:30"
    // passes, but "7:30" fails on its length and "+7:30" fails the digit test.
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
    // value() gives an empty text for a missing line, so a short database yields an empty date and
    // version and a count of 0.
    const int count = database.value(2).trimmed().toInt(&ok);
    header.Count = ok ? count : 0;
    return header;
}

QString CityRecordFault(const QStringList& record, int zoneCount)
{
    // Sixteen lines reach index 15, the last rule field, which the daylight-saving loop reads.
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
        // The two rules start at fields 8 and 12, each made of day, weekday, month and time. They
        // are checked only when field 7 is exactly "Yes".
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

    // The favourites as the favourites reader finds them: every record the
    // file holds, a damaged one kept as it was read.
    SeparatedRecords file = ReadSeparatedRecords(favourites, zoneCount);
    // Skipped records count here, so a file whose every record is damaged is still rewritten and
    // keeps them.
    if (file.Records.empty() && file.Skipped.empty()) {
        result.Problem = QStringLiteral("the favourites file holds no locations");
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
        // A later record with a name already indexed is ignored, but one that follows a faulty
        // record of the same name can still be taken.
        if (byName.contains(name))
            continue;
        const QStringList fields = database.mid(at, 16);
        // An empty field would stand in the favourites file as a separator.
        QString fault = fields.contains(QString()) ? QStringLiteral("an empty field") : QString();
        if (fault.isEmpty())
            fault = CityRecordFault(fields, zoneCount);
        if (!fault.isEmpty()) {
            result.Skipped.append(QStringLiteral("record %1 (%2): %3").arg(r + 1).arg(name, fault));
            continue;
        }
        byName.insert(name, at);
    }

    for (CityFields& favourite : file.Records) {
        const auto found = byName.constFind(favourite[0]);
        if (found == byName.constEnd())
            continue;
        // *found is the block's first line, so database[*found + f] is the block's field f. Field
        // 0 (the name) and fields 16 and 17 (rank and weather code) keep the favourite's own
        // values.
        for (int f = 1; f < 16; ++f)
            favourite[f] = database[*found + f];
        result.Updated << favourite[0];
    }
    // No empty line follows the last record; the skipped records are written after the others and
    // counted.
    result.Lines = SeparatedRecordLines(file, false, true);
    result.Ok = true;
    return result;
}

} // namespace qv
