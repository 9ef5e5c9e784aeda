#pragma once

// The location files as records: reading a list of cities, checking each
// record before it is used, storing a city into a favourite slot, moving
// the home rank, adding or amending a user-defined location. Plain
// functions over lines and records, so each rule is testable without a
// window or a disk.

#include <vector>

#include <QString>
#include <QStringList>

#include "platform/replaced_values.h"

namespace qv {

// One location: its 18 fields as texts (name, country, latitude, N/S,
// longitude, W/E, zone index, "Yes"/"No", start day, weekday, month, time,
// end day, weekday, month, time, recency rank, weather code).
using CityFields = QStringList;

inline constexpr int ListUserDefined = 9;
inline constexpr int ListMemorised = 10;
inline constexpr int ListCapitals = 11;

// Why a record cannot be used, or empty when it can: a field missing, a
// coordinate that is no number or out of range, a zone index outside the
// zone list, a side that is not N/S or W/E, a rule field that is no number.
QString RecordProblem(const CityFields& Record, int ZoneCount);

// The records of a file whose records are followed by an empty line (the
// favourites and the user-defined file). A record is found by its shape: the
// runs of lines between empty lines, where two runs that together hold the
// 18 lines of one record (an empty line slipped inside it) are that record,
// and a run of whole records with no empty line between them is those
// records. So a record with a line too few or too many spoils only itself;
// every record the file holds is read, whatever its count line says. A bad
// record is skipped; Problems gets one line for it (for the log), Replaced
// one in a user's words (for the start's notice), and it is kept as it was
// read, empty lines inside it too, in Skipped, so that writing the file
// loses it not. A record whose zone is outside the zone list takes the zone
// DefaultZone (1-based; 0 leaves the record out).
struct SeparatedRecords {
    QString CountLine;  // line 1, written back as it was read while it counts the records
    std::vector<CityFields> Records;
    std::vector<CityFields> Skipped;  // the bad records' lines, as read
    QStringList Problems;  // "record 3 (Paris): latitude is not a number"
    // What was read otherwise than the file has it: a count line short of
    // the records, a record skipped or read past an empty line inside it or
    // a missing one after it, a zone outside the zone list (File left empty).
    ReplacedValues Replaced;
    // Each record's place among the file's locations, from 0, the skipped
    // ones counted (the place the settings name the home by).
    std::vector<int> Places = {};
};
SeparatedRecords ReadSeparatedRecords(const QStringList& Lines, int ZoneCount, int DefaultZone = 0);

// The file again: the count line (the number of records when the one read
// names another), an empty line, the records each followed by an empty line
// (the favourites) or with one between two records only (the user-defined
// file). `WithSkipped` writes the skipped records after the others, as they
// were read, and counts them: a save of the file then keeps what it could
// not read.
QStringList SeparatedRecordLines(const SeparatedRecords& File, bool SeparatorAfterLast, bool WithSkipped = false);

// A city list of the Location tab: the names for the city list and the
// records. In the region, capital and alphabetical lists the 17th line is
// the weather code and an 18th is not read; in the user-defined and
// favourites lists the 17th is the rank and the 18th the weather code.
struct CityList {
    QStringList Names;
    std::vector<CityFields> Records;
    QStringList Problems;
};
CityList ReadCityList(const QStringList& Lines, int Continent, int ZoneCount, int DefaultZone = 0);

// The comma-separated export of a list: the count line, then each record's
// first 17 lines joined by ",".
QStringList ListExportLines(const QStringList& Lines, int Continent);

// Names compared by character codes; a name that starts another is smaller.
bool NameAfter(const QString& First, const QString& Second);

// Seven passes over the neighbouring pairs, swapping whole records when the
// first name is greater.
void SortRecordsByName(std::vector<CityFields>& Records);

// The position (0-based) of the first record of rank Rank (1..8, read by
// RecencyRankOf), or -1.
int RecordOfRank(const std::vector<CityFields>& Records, int Rank);

// The favourites' recency ranks made whole, so that each rank is held once:
// a rank that is no rank 1-8, or one an earlier favourite holds, takes a
// rank no favourite holds, the lowest first; the home's rank goes first to
// record Home (0-based; -1 for none known) when its rank is damaged. Each
// rank changed is noted in File.Replaced (for the start's notice); the next
// write of the file writes it.
void MendFavouriteRanks(SeparatedRecords& File, int Home);

// The position (0-based) of the home among the favourites: the record
// ranked HomeRank, else the record named HomeName (a file whose ranks were
// damaged still names the home in the settings), else -1.
int HomeFavourite(const std::vector<CityFields>& Records, const QString& HomeName);

// Whether a record is named Name (exact, case-sensitive).
bool HasRecordNamed(const std::vector<CityFields>& Records, const QString& Name);

// The item (0-based) of a list whose items stand for the numbers First,
// First + 1, ... of Count items, for a record's number field (a zone
// index, a daylight-saving day, weekday or month): -1 when the field holds
// no number or one outside the list.
int RecordListItem(const QString& Field, int First, int Count);

// A number of a location file as a two-decimal text: "51.5000" -> "51.50".
QString TwoDecimalText(const QString& Field);

// Stores City into favourite Slot (0-based): refused (false) when a
// favourite already carries its name. The stored record keeps the slot's
// rank; the other records' coordinates become two-decimal texts; then the
// records are sorted by name.
bool StoreFavourite(std::vector<CityFields>& Records, const CityFields& City, int Slot);

// Makes the favourite named Name the home: it takes the rank "8" and the
// former home its rank; then the records are sorted by name.
void MoveHomeRank(std::vector<CityFields>& Records, const QString& Name);

// Adds a new user-defined location: it replaces the record ranked "1",
// takes the rank "8", the others move down by one, and the records are
// sorted by name. Amending replaces the last record of the same name and
// keeps its rank and place.
void AddUserDefinedLocation(std::vector<CityFields>& Records, const CityFields& City);
void AmendUserDefinedLocation(std::vector<CityFields>& Records, const CityFields& City);

// One line in the error log for each record skipped in File.
void LogSkippedLocationRecords(const QString& File, const QStringList& Problems);

} // namespace qv
