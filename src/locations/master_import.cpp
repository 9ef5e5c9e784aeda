/*
 * Turns the master location CSV files of a data folder into list files inside a new folder named
 * with the given stamp. MasterListLines lays records out in the list file format: a count line, a
 * blank line, then one value per line with a blank line between records. ImportMasterLocationFiles
 * sorts continent records into region lists by one of their values, and writes the capitals and
 * alphabetical masters whole. Every output passes through MasterListLines and then
 * WriteUserFileLines.
 */
#include "locations/master_import.h"

#include <array>

#include <QDir>
#include <QFileInfo>

#include "platform/paths.h"
#include "platform/text_file.h"
#include "platform/user_file_net.h"
#include "shell/startup_locations.h"

namespace qv {

namespace {

constexpr int MasterRecordValues = 17;  // fields 1-16 and the weather code
constexpr int RegionLists = 9;          // lists 0-8

// Strips the six characters of "_3.TXT" from the end of the continent list file name. Callers add
// the suffix back when naming each output file.
QString MasterListName(int List)
{
    return ContinentListFile(List).chopped(int(qstrlen("_3.TXT")));
}

} // namespace

// Example with FieldsPerRecord 2 and lines "a,b,c", "", "d,e": the blank line is skipped and the
// result is "2", "", "a", "b", "", "d", "e". A FieldsPerRecord of zero or less keeps every value.
QStringList MasterListLines(const QStringList& CsvLines, int FieldsPerRecord)
{
    QStringList lines{QString(), QString()};
    int count = 0;
    for (const QString& csv : CsvLines) {
        if (csv.trimmed().isEmpty())
            continue;
        QStringList values = csv.split(QLatin1Char(','));
        if (FieldsPerRecord > 0)
            values = values.mid(0, FieldsPerRecord);
        if (count > 0)
            lines.append(QString());
        lines += values;
        ++count;
    }
    // The first slot, reserved at the start, gets the count once every record has been seen.
    lines[0] = QString::number(count);
    return lines;
}

QString ImportMasterLocationFiles(const QString& DataFolder, const QString& Stamp)
{
    const QString continentFile = resolvePath(DataFolder + QStringLiteral("/MASTER_CONTINENT.CSV"));
    const QString capitalsFile = resolvePath(DataFolder + QStringLiteral("/MASTER_CAPITALS.CSV"));
    const QString alphaFile = resolvePath(DataFolder + QStringLiteral("/MASTER_ALPHA.CSV"));
    // Nothing is made when none of the three masters exists. A folder that already exists still
    // passes the mkpath check.
    if (!QFileInfo::exists(continentFile) && !QFileInfo::exists(capitalsFile) && !QFileInfo::exists(alphaFile))
        return {};
    const QString folder = DataFolder + QStringLiteral("/LOCATION_FILES_") + Stamp;
    if (!QDir().mkpath(folder))
        return {};

    // Value 18 of a continent line names its region list.
    std::array<QStringList, RegionLists> regions;
    for (const QString& csv : readTextLines(continentFile)) {
        const QStringList values = csv.split(QLatin1Char(','));
        bool ok = false;
        // Index 17 is the eighteenth value. Lines whose value there is not a whole number from 0
        // to 8 go into no list.
        const int region = values.value(MasterRecordValues).trimmed().toInt(&ok);
        if (ok && region >= 0 && region < RegionLists)
            regions[std::size_t(region)].append(csv);
    }
    // Empty regions get no file, and write failures are ignored. The field count of 17 drops the
    // region value from each written record.
    for (int list = 0; list < RegionLists; ++list)
        if (!regions[std::size_t(list)].isEmpty())
            (void)WriteUserFileLines(folder + QLatin1Char('/') + MasterListName(list) + QStringLiteral("_3.TXT"),
                                     MasterListLines(regions[std::size_t(list)], MasterRecordValues), nullptr);
    const struct {
        const QString& master;
        int list;
    } whole[] = {{capitalsFile, 11}, {alphaFile, 12}};
    // The capitals and alphabetical masters go to lists 11 and 12 with all their values kept.
    for (const auto& w : whole)
        if (QFileInfo::exists(w.master))
            (void)WriteUserFileLines(folder + QLatin1Char('/') + MasterListName(w.list) + QStringLiteral("_3.TXT"),
                                     MasterListLines(readTextLines(w.master), 0), nullptr);
    return folder;
}

} // namespace qv
