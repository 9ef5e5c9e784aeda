/*
 * Reads, checks and rewrites location files. A separated file has a count line, then records of
 * CityRecordFields lines between empty lines; SeparatedUnitsOf cuts it into units, and
 * ReadSeparatedRecords checks each with RecordProblem. Readable records go to Records, each with
 * its unit index in Places. Damaged units go to Skipped as read, and every change or refusal is
 * logged in Replaced, so SeparatedRecordLines can write the file back whole. Continent lists are
 * read at a fixed stride by ReadCityList. Field 16 of a favourite holds its rank, which the later
 * functions keep apart, give HomeRank to the home, and keep sorted by name.
 */
#include "locations/location_records.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "shell/startup_locations.h"

namespace qv {

namespace {

// A field read as an unsigned number of degrees up to Limit.
QString DegreesProblem(const QString& Text, double Limit, const char* What)
{
    // Only the size is judged here, since the N/S or W/E field carries the side, so "-5" is
    // refused as beyond the limit. An infinite value counts as not a number.
    bool ok = false;
    const double value = Text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return QStringLiteral("%1 \"%2\" is not a number").arg(QLatin1String(What), Text);
    if (value < 0 || value > Limit)
        return QStringLiteral("%1 %2 is beyond %3").arg(QLatin1String(What), Text).arg(Limit);
    return {};
}

// A whole number, however large: a rule number too large for any rule reads
// as none where it is used, as any other number outside the rules does.
bool IsInteger(const QString& Text)
{
    return FileWholeNumber(Text).has_value();
}

// Each rank but the one at Except drops by one, wrapping within 8: 5 becomes 4, 1 becomes 0 and 0
// becomes 7.
void RenumberRanksDown(std::vector<CityFields>& Records, int Except)
{
    for (int k = 0; k < int(Records.size()); ++k)
        if (k != Except)
            Records[k][16] = QString::number((RecencyRankOf(Records[k][16]) + 7) % 8);
}

// A run of the file's lines read as one location, or the damaged lines
// the reader keeps together as one.
struct SeparatedUnit {
    CityFields Lines;   // as read, an empty line inside it too
    CityFields Fields;  // the same without the empty lines inside
    qsizetype FirstLine = 0;  // in the file, from 1
    qsizetype LastLine = 0;
    bool NoEmptyLineAfter = false;  // the next location follows at once
};

struct SeparatedPiece {
    qsizetype First = 0;       // index of its first line
    qsizetype Size = 0;        // lines up to the next empty one
    qsizetype EmptyAfter = 0;  // empty lines that follow it
};

SeparatedUnit SeparatedUnitOf(const QStringList& Lines, qsizetype First, qsizetype Last)
{
    SeparatedUnit unit;
    unit.Lines = Lines.mid(First, Last - First + 1);
    for (const QString& line : unit.Lines)
        if (!line.isEmpty())
            unit.Fields.append(line);
    unit.FirstLine = First + 1;
    unit.LastLine = Last + 1;
    return unit;
}

// The locations of a separated file by their shape: the runs of lines
// between empty lines, where two runs that an empty line inside a location
// cut from each other make one, and a run of several whole locations with
// no empty line between them is read as those locations.
std::vector<SeparatedUnit> SeparatedUnitsOf(const QStringList& Lines)
{
    // Starts at index 1 so the count line is never part of a location. Empty lines before the
    // first piece are counted nowhere.
    std::vector<SeparatedPiece> pieces;
    for (qsizetype i = 1; i < Lines.size();) {
        if (Lines[i].isEmpty()) {
            if (!pieces.empty())
                ++pieces.back().EmptyAfter;
            ++i;
            continue;
        }
        SeparatedPiece piece{i, 0, 0};
        for (; i < Lines.size() && !Lines[i].isEmpty(); ++i)
            ++piece.Size;
        pieces.push_back(piece);
    }
    std::vector<SeparatedUnit> units;
    for (std::size_t p = 0; p < pieces.size();) {
        const SeparatedPiece& piece = pieces[p];
        qsizetype total = piece.Size;
        std::size_t q = p;
        // Pieces join only across a single empty line, and only while they stay short of a whole
        // record, so two or more empty lines always end a location.
        while (total < CityRecordFields && q + 1 < pieces.size() && pieces[q].EmptyAfter == 1)
            total += pieces[++q].Size;
        // The joined pieces must make exactly one record. If they overshoot, only the first piece
        // becomes a unit, and the next one is tried on its own.
        if (q > p && total == CityRecordFields) {
            units.push_back(SeparatedUnitOf(Lines, piece.First, pieces[q].First + pieces[q].Size - 1));
            p = q + 1;
            continue;
        }
        // A long piece is split only if its size is a whole multiple of CityRecordFields and every
        // chunk reads as a record. ZoneCount 0 leaves the zone's upper bound unchecked here.
        bool joinedWhole = piece.Size > CityRecordFields && piece.Size % CityRecordFields == 0;
        for (qsizetype at = piece.First; joinedWhole && at < piece.First + piece.Size; at += CityRecordFields)
            joinedWhole = RecordProblem(Lines.mid(at, CityRecordFields), 0).isEmpty();
        if (joinedWhole) {
            for (qsizetype at = piece.First; at < piece.First + piece.Size; at += CityRecordFields) {
                units.push_back(SeparatedUnitOf(Lines, at, at + CityRecordFields - 1));
                units.back().NoEmptyLineAfter = at + CityRecordFields < piece.First + piece.Size;
            }
        } else {
            units.push_back(SeparatedUnitOf(Lines, piece.First, piece.First + piece.Size - 1));
        }
        ++p;
    }
    return units;
}

// What is wrong with a location that cannot be read, in a user's words.
QString LocationProblemWords(const SeparatedUnit& Unit, const QString& Problem)
{
    // The field count decides the words before Problem does. If CityRecordFields is 18, a unit of
    // 16 fields says "2 lines missing" and one of 19 says "a line too many". Problem itself is
    // used only when the count is right.
    const qsizetype fields = Unit.Fields.size();
    const qsizetype off = fields < CityRecordFields ? CityRecordFields - fields : fields - CityRecordFields;
    QString words = off == 0 ? Problem
                    : off == 1 ? (fields < CityRecordFields ? QStringLiteral("a line missing")
                                                            : QStringLiteral("a line too many"))
                               : (fields < CityRecordFields ? QStringLiteral("%1 lines missing")
                                                            : QStringLiteral("%1 lines too many"))
                                     .arg(off);
    if (Unit.Lines.size() > fields)
        words = QStringLiteral("an empty line inside the location, ") + words;
    return words;
}

} // namespace

// The checks run in a fixed order and the first failure is returned, so a record with no name and
// a bad latitude reports only "no name". A ZoneCount of 0 or less drops the zone's upper bound.
// Extra fields beyond CityRecordFields are not refused here.
QString RecordProblem(const CityFields& Record, int ZoneCount)
{
    if (Record.size() < CityRecordFields)
        return QStringLiteral("%1 fields where 18 belong").arg(Record.size());
    if (Record[0].trimmed().isEmpty())
        return QStringLiteral("no name");
    if (QString p = DegreesProblem(Record[2], 90, "latitude"); !p.isEmpty())
        return p;
    if (Record[3] != QLatin1String("N") && Record[3] != QLatin1String("S"))
        return QStringLiteral("latitude side \"%1\" is not N or S").arg(Record[3]);
    if (QString p = DegreesProblem(Record[4], 180, "longitude"); !p.isEmpty())
        return p;
    if (Record[5] != QLatin1String("W") && Record[5] != QLatin1String("E"))
        return QStringLiteral("longitude side \"%1\" is not W or E").arg(Record[5]);
    const std::optional<int> zone = RecordNumberOf(Record[6]);
    if (!zone || *zone < 1 || (ZoneCount > 0 && *zone > ZoneCount))
        return QStringLiteral("time zone \"%1\" is not in the zone list").arg(Record[6]);
    // The daylight-saving numbers are checked only when field 7 is exactly "Yes". They are
    // reported one-based, so index 8 is "field 9".
    if (Record[7] == QLatin1String("Yes"))
        for (int f : {8, 9, 10, 12, 13, 14})
            if (!IsInteger(Record[f]))
                return QStringLiteral("daylight-saving field %1 \"%2\" is not a number").arg(f + 1).arg(Record[f]);
    return {};
}

SeparatedRecords ReadSeparatedRecords(const QStringList& Lines, int ZoneCount, int DefaultZone)
{
    SeparatedRecords file;
    file.CountLine = Lines.value(0);
    const std::vector<SeparatedUnit> units = SeparatedUnitsOf(Lines);
    // The records are what the file holds: a count line naming another number
    // (0, a negative one, more than are there, no number) is said, and the next
    // write counts what is there.
    if (!Lines.isEmpty() && RecordCountOf(file.CountLine) != int(units.size()))
        file.Replaced.push_back({QString(), QStringLiteral("number of locations on line 1"), file.CountLine,
                                 QStringLiteral("%1, as many as the file holds").arg(units.size())});
    // A zone that is missing or out of range is replaced only when DefaultZone is itself a valid
    // zone. The old text is kept in zoneRead for the log, and the record is checked after the
    // swap.
    const bool zoneFallback = DefaultZone >= 1 && DefaultZone <= ZoneCount;
    for (int k = 0; k < int(units.size()); ++k) {
        const SeparatedUnit& unit = units[std::size_t(k)];
        CityFields record = unit.Fields;
        std::optional<QString> zoneRead;
        if (zoneFallback && record.size() == CityRecordFields) {
            const std::optional<int> zone = RecordNumberOf(record[6]);
            if (!zone || *zone < 1 || *zone > ZoneCount)
                zoneRead = std::exchange(record[6], QString::number(DefaultZone));
        }
        // RecordProblem does not refuse a record with too many fields, so that case is named here
        // before it is asked.
        const QString problem =
            record.size() > CityRecordFields ? QStringLiteral("%1 fields where 18 belong").arg(record.size())
                                             : RecordProblem(record, ZoneCount);
        const QString where = QStringLiteral("location %1 (%2), lines %3-%4")
                                  .arg(k + 1)
                                  .arg(unit.Fields.value(0))
                                  .arg(unit.FirstLine)
                                  .arg(unit.LastLine);
        if (!problem.isEmpty()) {
            file.Problems.append(QStringLiteral("record %1 (%2): %3").arg(k + 1).arg(unit.Fields.value(0), problem));
            file.Replaced.push_back({QString(), where, LocationProblemWords(unit, problem),
                                     QStringLiteral("left out of the lists and kept in the file as it is")});
            // The raw lines are kept, inner empty lines too, so writing the file back does not
            // lose the damaged location.
            file.Skipped.push_back(unit.Lines);
            continue;
        }
        if (unit.Lines.size() > CityRecordFields)
            file.Replaced.push_back({QString(), where, QStringLiteral("an empty line inside the location"),
                                     QStringLiteral("read without it")});
        if (unit.NoEmptyLineAfter)
            file.Replaced.push_back({QString(), where, QStringLiteral("no empty line before the next location"),
                                     QStringLiteral("read as two locations")});
        if (zoneRead)
            file.Replaced.push_back({QString(), QStringLiteral("time zone of %1 (record %2)").arg(record[0]).arg(k + 1),
                                     *zoneRead, record[6]});
        file.Records.push_back(std::move(record));
        // Places keeps the unit's position among all units, skipped ones included, so record 2
        // here may be the third location in the file.
        file.Places.push_back(k);
    }
    return file;
}

QStringList SeparatedRecordLines(const SeparatedRecords& File, bool SeparatorAfterLast, bool WithSkipped)
{
    const std::optional<qint64> named = FileWholeNumber(File.CountLine);
    const std::size_t skipped = WithSkipped ? File.Skipped.size() : 0;
    const std::size_t total = File.Records.size() + skipped;
    const qint64 records = qint64(total);
    QStringList lines{named && *named == records ? File.CountLine : QString::number(records), QString()};
    // Readable records are written first and skipped units after them, so a damaged location moves
    // to the end of the file. Records are cut to CityRecordFields fields.
    for (std::size_t k = 0; k < total; ++k) {
        const bool skipped = k >= File.Records.size();
        if (!skipped)
            lines += File.Records[k].mid(0, CityRecordFields);
        else
            lines += File.Skipped[k - File.Records.size()];
        // Without SeparatorAfterLast the file ends on the last record's final field.
        if (SeparatorAfterLast || k + 1 < total)
            lines.append(QString());
        // A short damaged record followed by another is kept apart from it
        // by a second empty line, so the next read does not take the two
        // for one record cut by an empty line.
        if (skipped && k + 1 < total && File.Skipped[k - File.Records.size()].size() < CityRecordFields)
            lines.append(QString());
    }
    return lines;
}

// For user-defined and memorised lists, skipped units are dropped and only their problems are
// kept. Names follows Records index for index.
CityList ReadCityList(const QStringList& Lines, int Continent, int ZoneCount, int DefaultZone)
{
    CityList list;
    if (Continent == ListUserDefined || Continent == ListMemorised) {
        SeparatedRecords file = ReadSeparatedRecords(Lines, ZoneCount, DefaultZone);
        list.Records = std::move(file.Records);
        list.Problems = std::move(file.Problems);
    } else {
        // Lines 1-16 are fields 1-16 and line 17 the weather code.
        const int count = RecordCountOf(Lines.value(0));
        // Continent lists have a stride of CityRecordFields lines, with the last line of each
        // block left unread. The empty field is inserted so that the weather code lands at the
        // same index as in a separated record. Reading stops at the count or at the end of the
        // lines, whichever comes first.
        for (qsizetype at = 2, k = 1; k <= count && at < Lines.size(); at += CityRecordFields, ++k) {
            CityFields record = Lines.mid(at, CityRecordFields - 2);
            record.append(QString());
            record.append(Lines.value(at + CityRecordFields - 2));
            // The block's weather line must exist. If it lies past the end, the record is reported
            // and not checked field by field.
            const QString problem = at + CityRecordFields - 1 > Lines.size()
                                        ? QStringLiteral("the file ends inside it")
                                        : RecordProblem(record, ZoneCount);
            if (problem.isEmpty())
                list.Records.push_back(std::move(record));
            else
                list.Problems.append(QStringLiteral("record %1 (%2): %3").arg(k).arg(record.value(0), problem));
        }
    }
    for (const CityFields& record : list.Records)
        list.Names.append(record[0]);
    return list;
}

QStringList ListExportLines(const QStringList& Lines, int Continent)
{
    // Separated lists carry an empty line after each record, hence one more line of stride.
    const qsizetype stride =
        (Continent == ListUserDefined || Continent == ListMemorised) ? CityRecordFields + 1 : CityRecordFields;
    QStringList out{Lines.value(0)};
    if (RecordCountOf(Lines.value(0)) < 1)
        return out;
    // The count only decides whether anything is exported; the loop then runs to the last line.
    // Each row joins the first CityRecordFields - 1 lines with commas.
    for (qsizetype at = 2; at < Lines.size(); at += stride)
        out.append(Lines.mid(at, CityRecordFields - 1).join(QLatin1Char(',')));
    return out;
}

bool NameAfter(const QString& First, const QString& Second)
{
    // This compares UTF-16 code units and ignores locale, so "Zurich" sorts before "amsterdam".
    return QString::compare(First, Second, Qt::CaseSensitive) > 0;
}

// A bubble sort of n - 1 full passes. It swaps only when a name is strictly after the next one, so
// records with equal names keep their order.
void SortRecordsByName(std::vector<CityFields>& Records)
{
    const int n = int(Records.size());
    for (int pass = 1; pass < n; ++pass)
        for (int k = 0; k + 1 < n; ++k)
            if (NameAfter(Records[k][0], Records[k + 1][0]))
                std::swap(Records[k], Records[k + 1]);
}

int RecordOfRank(const std::vector<CityFields>& Records, int Rank)
{
    for (int k = 0; k < int(Records.size()); ++k)
        if (RecencyRankOf(Records[k].value(16)) == Rank)
            return k;
    return -1;
}

// A rank of 0, or the second and later holders of the same rank, count as damaged; the first
// holder keeps its rank. The home is served first if HomeRank is free. The rest take the lowest
// free ranks: ranks 1, 1, 3 become 1, 2, 3. Each change is logged in Replaced.
void MendFavouriteRanks(SeparatedRecords& File, int Home)
{
    std::vector<CityFields>& records = File.Records;
    std::array<bool, HomeRank + 1> held{};
    std::vector<int> damaged;
    for (int k = 0; k < int(records.size()); ++k) {
        const int rank = RecencyRankOf(records[std::size_t(k)].value(16));
        if (rank == 0 || held[std::size_t(rank)])
            damaged.push_back(k);
        else
            held[std::size_t(rank)] = true;
    }
    const auto give = [&](int k, int rank) {
        CityFields& record = records[std::size_t(k)];
        File.Replaced.push_back({QString(), QStringLiteral("rank of %1").arg(record.value(0)),
                                 record.value(16), QString::number(rank)});
        record[16] = QString::number(rank);
        held[std::size_t(rank)] = true;
    };
    const auto home = std::find(damaged.begin(), damaged.end(), Home);
    if (home != damaged.end() && !held[HomeRank]) {
        give(*home, HomeRank);
        damaged.erase(home);
    }
    int rank = 1;
    for (const int k : damaged) {
        while (rank <= HomeRank && held[std::size_t(rank)])
            ++rank;
        if (rank <= HomeRank) {
            give(k, rank);
            continue;
        }
        // More favourites than ranks: the others keep theirs as read.
        const CityFields& record = records[std::size_t(k)];
        File.Replaced.push_back({QString(), QStringLiteral("rank of %1").arg(record.value(0)),
                                 record.value(16), QStringLiteral("kept as it is: every rank is taken")});
    }
}

// A record holding HomeRank wins over a matching name. An empty HomeName never matches, so -1
// means no home.
int HomeFavourite(const std::vector<CityFields>& Records, const QString& HomeName)
{
    if (const int ranked = RecordOfRank(Records, HomeRank); ranked >= 0)
        return ranked;
    for (int k = 0; k < int(Records.size()); ++k)
        if (!HomeName.isEmpty() && Records[std::size_t(k)].value(0) == HomeName)
            return k;
    return -1;
}

bool HasRecordNamed(const std::vector<CityFields>& Records, const QString& Name)
{
    return std::any_of(Records.begin(), Records.end(), [&](const CityFields& r) { return r.value(0) == Name; });
}

// Gives the zero-based position of the field's number in the range First..First+Count-1: with
// First 1 and Count 5, "3" gives 2. The guard refuses a range whose last number would pass the int
// maximum.
int RecordListItem(const QString& Field, int First, int Count)
{
    if (Count < 1 || First > std::numeric_limits<int>::max() - (Count - 1))
        return -1;
    const std::optional<int> number = FileNumberIn(Field, First, First + (Count - 1));
    return number ? *number - First : -1;
}

// "51.5" becomes "51.50". Text that is not a number is returned unchanged.
QString TwoDecimalText(const QString& Field)
{
    bool ok = false;
    const double value = Field.trimmed().toDouble(&ok);
    return ok ? QString::number(value, 'f', 2) : Field;
}

// A city whose name is already stored is refused, and nothing changes. Otherwise every stored
// latitude and longitude is first rewritten to two decimals.
bool StoreFavourite(std::vector<CityFields>& Records, const CityFields& City, int Slot)
{
    if (HasRecordNamed(Records, City.value(0)))
        return false;
    for (CityFields& record : Records) {
        record[2] = TwoDecimalText(record[2]);
        record[4] = TwoDecimalText(record[4]);
    }
    CityFields stored = City.mid(0, CityRecordFields);
    while (stored.size() < CityRecordFields)
        stored.append(QString());
    // A slot in range is overwritten, and the city takes that slot's rank. Otherwise the city is
    // appended with the lowest rank below HomeRank that no record holds, or HomeRank if all of
    // those are held. The sort then moves records, so slot indices are stale afterwards.
    if (Slot >= 0 && Slot < int(Records.size())) {
        stored[16] = Records[std::size_t(Slot)][16];
        Records[std::size_t(Slot)] = stored;
    } else {
        // A slot that a damaged file left empty: the first rank no one holds.
        int rank = 1;
        while (rank < HomeRank && RecordOfRank(Records, rank) >= 0)
            ++rank;
        stored[16] = QString::number(rank);
        Records.push_back(stored);
    }
    SortRecordsByName(Records);
    return true;
}

// The last record with the name and the last holder of HomeRank trade ranks, so the old home takes
// the chosen record's former rank. The list is sorted even when nothing changes.
void MoveHomeRank(std::vector<CityFields>& Records, const QString& Name)
{
    int chosen = -1;
    for (int k = 0; k < int(Records.size()); ++k)
        if (Records[k][0] == Name)
            chosen = k;
    int home = -1;
    for (int k = 0; k < int(Records.size()); ++k)
        if (RecencyRankOf(Records[k][16]) == HomeRank)
            home = k;
    if (chosen >= 0 && chosen != home) {
        if (home >= 0)
            Records[home][16] = Records[chosen][16];
        Records[chosen][16] = QString::number(HomeRank);
    }
    SortRecordsByName(Records);
}

// The holder of rank 1 is overwritten. If none holds it, record 0 is used once there are 8 or more
// records; otherwise the city is appended. The other ranks each drop by one (2 to 1, 3 to 2, and
// so on), and the new city takes HomeRank.
void AddUserDefinedLocation(std::vector<CityFields>& Records, const CityFields& City)
{
    int target = RecordOfRank(Records, 1);
    if (target < 0 && Records.size() >= 8)
        target = 0;
    if (target < 0) {
        target = int(Records.size());
        Records.push_back(City);
    }
    RenumberRanksDown(Records, target);
    CityFields added = City.mid(0, CityRecordFields);
    while (added.size() < CityRecordFields)
        added.append(QString());
    added[16] = QString::number(HomeRank);
    Records[std::size_t(target)] = added;
    SortRecordsByName(Records);
}

// Only the last record with the city's name is replaced, and it keeps its old rank. A name not
// found changes nothing.
void AmendUserDefinedLocation(std::vector<CityFields>& Records, const CityFields& City)
{
    for (int k = int(Records.size()) - 1; k >= 0; --k) {
        if (Records[k][0] != City.value(0))
            continue;
        const QString rank = Records[k][16];
        Records[k] = City.mid(0, CityRecordFields);
        Records[k][16] = rank;
        return;
    }
}

} // namespace qv
