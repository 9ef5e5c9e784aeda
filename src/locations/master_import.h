#pragma once

#include <QString>
#include <QStringList>

// The conversion of the maintenance master files of the city lists
// (MASTER_CONTINENT.CSV, MASTER_CAPITALS.CSV, MASTER_ALPHA.CSV in the Data
// folder) into new list files in a folder of their own,
// Data/LOCATION_FILES_<stamp>/; nothing in the Data folder is replaced.
namespace qv {

// The list file lines of the records given as comma-separated lines: the
// count, an empty line, then each record's values one a line with an empty
// line between two records. Values beyond FieldsPerRecord (0: all) are
// left out.
QStringList MasterListLines(const QStringList& CsvLines, int FieldsPerRecord);

// Converts the master files that exist; the folder made, or empty when
// there was nothing to convert or the folder could not be made.
QString ImportMasterLocationFiles(const QString& DataFolder, const QString& Stamp);

} // namespace qv
