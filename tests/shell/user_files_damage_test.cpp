// The damage table of the user's files: every file the user keeps, each
// damaged in every way that applies to it, a whole start on the damaged
// folder and the window's own ordinary save of that file. Afterwards every
// record the damage did not touch is in the file with each field in its
// place, or the file is byte for byte as it was and the start said so; and
// the damaged file as it was before the start is the file still, or the
// kept copy a message named.
// A new file kind or damage kind is one more entry in a list below.
#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include "locations/new_city_dialog.h"
#include "organiser/quotations.h"
#include "platform/user_file_net.h"
#include "support/file_checks.h"
#include "user_file_saves.h"

using namespace qv;

// A namespace of its own: the unity build puts this file in one scope with
// other tests that have rows and saves of their own.
namespace user_files_damage {

// A record as the test reads it, independently of the program's readers:
// where it stands in the file (its first line, or its byte offset in a
// binary file), how many lines it spans, and its fields.
struct FileRecord {
    int first = 0;
    int lines = 0;
    QStringList fields;
};
using FileRecords = std::vector<FileRecord>;

// The lines of a file the test made or that was shipped (CRLF line ends).
QList<QByteArray> crlfLines(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

QByteArray joinCrlf(const QList<QByteArray>& lines)
{
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// Records of `fieldCount` lines after `header` lines, each followed by an
// empty separator line (the last one's may be missing).
FileRecords strideRecords(const QByteArray& bytes, int header, int fieldCount)
{
    const QList<QByteArray> lines = crlfLines(bytes);
    FileRecords records;
    for (int at = header; at + fieldCount <= lines.size(); at += fieldCount + 1) {
        FileRecord r{at, fieldCount, {}};
        for (int k = 0; k < fieldCount; ++k)
            r.fields << QString::fromUtf8(lines[at + k]);
        records.push_back(r);
    }
    return records;
}

// Every run of `fieldCount` lines of a saved file, wherever it starts: a
// record is in its place when its fields stand on consecutive lines in their
// order, whatever a damaged record kept as it was read does to the stride.
FileRecords lineRuns(const QByteArray& bytes, int fieldCount)
{
    const QList<QByteArray> lines = crlfLines(bytes);
    FileRecords runs;
    for (int at = 0; at + fieldCount <= lines.size(); ++at) {
        FileRecord r{at, fieldCount, {}};
        for (int k = 0; k < fieldCount; ++k)
            r.fields << QString::fromUtf8(lines[at + k]);
        runs.push_back(r);
    }
    return runs;
}

// A record per line that holds text, with its line number as its first
// field: the line is the record's place (a day of the diary).
FileRecords numberedLineRecords(const QByteArray& bytes)
{
    const QList<QByteArray> lines = crlfLines(bytes);
    FileRecords records;
    for (int i = 0; i < lines.size(); ++i)
        if (!lines[i].isEmpty())
            records.push_back({i, 1, {QString::number(i), QString::fromUtf8(lines[i])}});
    return records;
}

// A record per line that holds text (the day texts of On This Day).
FileRecords lineRecords(const QByteArray& bytes)
{
    const QList<QByteArray> lines = crlfLines(bytes);
    FileRecords records;
    for (int i = 0; i < lines.size(); ++i)
        if (!lines[i].isEmpty())
            records.push_back({i, 1, {QString::fromUtf8(lines[i])}});
    return records;
}

// A record per "key=value" line inside a section: the section, the key
// (without case and surrounding blanks) and the value.
FileRecords iniRecords(const QByteArray& bytes)
{
    const QList<QByteArray> lines = crlfLines(bytes);
    FileRecords records;
    QString section;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines[i]).trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2).trimmed().toLower();
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (section.isEmpty() || eq <= 0)
            continue;
        records.push_back({i, 1, {section, line.left(eq).trimmed().toLower(), line.mid(eq + 1).trimmed()}});
    }
    return records;
}

// Records of 768 bytes, three fields of a length byte and 255 bytes each;
// `first` is the record's index.
FileRecords quotationRecords(const QByteArray& bytes)
{
    FileRecords records;
    for (qsizetype at = 0; at + QuotationRecordSize <= bytes.size(); at += QuotationRecordSize) {
        FileRecord r{int(at / QuotationRecordSize), 0, {}};
        for (int f = 0; f < 3; ++f) {
            const qsizetype field = at + f * QuotationFieldSize;
            const int length = static_cast<unsigned char>(bytes[field]);
            r.fields << QString::fromLatin1(bytes.mid(field + 1, std::min(length, QuotationFieldSize - 1)).toHex());
        }
        records.push_back(r);
    }
    return records;
}

// The records of 768 bytes wherever they stand in a saved file: a record is
// in its place when its three fields are each a length byte, the text and
// zeros (as the program writes them), whatever bytes a damaged record kept
// as it was read puts before it. Every place is looked at, as records of
// short texts are in that shape a field early or late too.
FileRecords quotationRuns(const QByteArray& bytes)
{
    const auto inShape = [&](qsizetype at) {
        for (int f = 0; f < 3; ++f) {
            const qsizetype field = at + f * QuotationFieldSize;
            for (qsizetype b = field + 1 + static_cast<unsigned char>(bytes[field]); b < field + QuotationFieldSize; ++b)
                if (bytes[b] != 0)
                    return false;
        }
        return true;
    };
    FileRecords records;
    for (qsizetype at = 0; at + QuotationRecordSize <= bytes.size(); ++at) {
        if (!inShape(at))
            continue;
        records.push_back(quotationRecords(bytes.mid(at, QuotationRecordSize)).front());
        records.back().first = int(at);
    }
    return records;
}

enum class Shape {
    Stride,    // fixed-length records with separator lines
    Lines,     // one record a line
    Ini,       // sections of keys
    Binary,    // fixed-size binary records
};

enum class Save { NewEvent, Settings, NewContact, StoreFavourite, NewUserLocation, Diary, OnThisDay, NewQuotation };

// The window's edit and delete of the file's first record, where it has them.
enum class EditAndDelete { None, FirstContact, FirstEvent };

struct FileKind {
    const char* name;
    const char* path;
    Shape shape;
    FileRecords (*records)(const QByteArray&);
    Save save;
    // Writes a fixture with a few known records over the shipped file, where
    // that holds too few.
    void (*fixture)(const QString& path) = nullptr;
    int countLine = -1;             // the line of the record count
    const char* countKey = nullptr; // ... or the key that counts (INI)
    int versionLine = -1;           // the line of the version, "7.00"
    // The fields as compared, where a save rewrites some by itself.
    QStringList (*compared)(QStringList fields) = nullptr;
    // Keys the program changes at each start or save (INI).
    QStringList volatileKeys = {};
    EditAndDelete editAndDelete = EditAndDelete::None;
};

// Three contacts with every field filled, so that a field read one line
// early or late shows.
void writeThreeContacts(const QString& path)
{
    QByteArray book = "3\r\n\r\n";
    for (const char* surname : {"Ames", "Bell", "Cole"}) {
        book += QByteArray("Mr\r\n") + surname + "\r\n";
        for (int field = 2; field < ContactFieldCount - 1; ++field)
            book += surname + QByteArray(" field ") + QByteArray::number(field) + "\r\n";
        book += "0\r\n\r\n";
    }
    ASSERT_TRUE(test::writeBytes(path, book));
}

// A store of a favourite moves the recency ranks and writes every
// favourite's coordinates to two decimals.
QStringList favouriteCompared(QStringList fields)
{
    for (int coordinate : {2, 4})
        if (coordinate < fields.size())
            fields[coordinate] = QString::number(fields[coordinate].toDouble(), 'f', 2);
    if (fields.size() > 16)
        fields[16].clear();
    return fields;
}

// Diary texts on a few days spread over the file of `lines` days.
void writeDiaryTexts(const QString& path, int lines)
{
    QList<QByteArray> days(lines);
    for (int day : {0, 9, 10, 300, 1999, lines - 2})
        if (day < lines)
            days[day] = "diary text of line " + QByteArray::number(day);
    ASSERT_TRUE(test::writeBytes(path, joinCrlf(days)));
}

// The files the user keeps, with the ordinary save of each.
const std::vector<FileKind>& fileKinds()
{
    static const std::vector<FileKind> kinds = {
        {"Scheme", "Data\\Scheme601.TXT", Shape::Stride,
         [](const QByteArray& b) { return strideRecords(b, 3, 11); }, Save::NewEvent, nullptr, 1, nullptr, 0, nullptr,
         {}, EditAndDelete::FirstEvent},
        {"SchemeList", "Data\\SCHEMES.INI", Shape::Ini, iniRecords, Save::Settings, nullptr, -1, "scheme count:"},
        {"Contacts", "Data\\CONTACTS.TXT", Shape::Stride,
         [](const QByteArray& b) { return strideRecords(b, 2, ContactFieldCount); }, Save::NewContact,
         writeThreeContacts, 0, nullptr, -1, nullptr, {}, EditAndDelete::FirstContact},
        {"Favourites", "Data\\Memorised Locations_3.TXT", Shape::Stride,
         [](const QByteArray& b) { return strideRecords(b, 2, 18); }, Save::StoreFavourite, nullptr, 0, nullptr, -1,
         favouriteCompared},
        {"UserDefined", "Data\\User Defined_3.TXT", Shape::Stride,
         [](const QByteArray& b) { return strideRecords(b, 2, 18); }, Save::NewUserLocation, nullptr, 0},
        {"Diary", "Data\\DIARY.TXT", Shape::Lines, numberedLineRecords, Save::Diary,
         [](const QString& path) { writeDiaryTexts(path, 3660); }},
        {"Diary2010", "Data\\DIARY_2010.TXT", Shape::Lines, numberedLineRecords, Save::Diary,
         [](const QString& path) { writeDiaryTexts(path, 366); }},
        {"OnThisDay", test::kTodaysDayFile, Shape::Lines, lineRecords, Save::OnThisDay},
        {"Quotations", "Data\\QUOTES.DAT", Shape::Binary, quotationRecords, Save::NewQuotation},
        {"Alarms", "QV2004.INI", Shape::Ini, iniRecords, Save::Settings},
        {"Settings", "DI600.INI", Shape::Ini, iniRecords, Save::Settings, nullptr, -1, nullptr, -1,
         // The start counts itself; the home's keys come from SCHEMES.INI.
         nullptr, {"times qv used:", "location code:", "continent:", "mem location:", "mem continent:"}},
        {"Preferences", "QV2003.INI", Shape::Ini, iniRecords, Save::Settings},
    };
    return kinds;
}

// A damaged file and what the damage did: the records it touched (by their
// index in the undamaged file), and whether the start must say so.
struct Damaged {
    QByteArray bytes;
    std::set<int> touched;
    bool mustBeSaid = false;
};

using DamageFunction = std::optional<Damaged> (*)(const FileKind&, const QByteArray&, const FileRecords&);

struct DamageKind {
    const char* name;
    DamageFunction apply;  // no value where the damage does not apply to the kind
    // Instead of the kind's ordinary save, the window's edit and then delete
    // of the first record (which may move a later record into its place).
    bool editAndDeleteFirst = false;
};

bool lineShaped(const FileKind& kind) { return kind.shape != Shape::Binary; }

// The line of a field inside the first record: its second line where it has
// more than one.
int fieldLine(const FileRecords& records)
{
    return records[0].first + std::min(1, records[0].lines - 1);
}

// A damage of a file of lines at the line of a field inside the first record
// (fieldLine), which it touches: Edit changes the lines, given that line.
template <typename Edit>
std::optional<Damaged> atFieldLine(const FileKind& kind, const QByteArray& bytes, const FileRecords& records,
                                   Edit edit)
{
    if (!lineShaped(kind))
        return std::nullopt;
    QList<QByteArray> lines = crlfLines(bytes);
    edit(lines, fieldLine(records));
    return Damaged{joinCrlf(lines), {0}};
}

// The count (line or key) set to `value`.
std::optional<Damaged> withCount(const FileKind& kind, const QByteArray& bytes, const FileRecords& records,
                                 const QByteArray& value)
{
    QList<QByteArray> lines = crlfLines(bytes);
    if (kind.countLine >= 0) {
        lines[kind.countLine] = value;
        return Damaged{joinCrlf(lines), {}, true};
    }
    if (!kind.countKey)
        return std::nullopt;
    for (int r = 0; r < int(records.size()); ++r) {
        if (records[std::size_t(r)].fields.value(1) != QLatin1String(kind.countKey))
            continue;
        QByteArray& line = lines[records[std::size_t(r)].first];
        line = line.left(line.indexOf('=') + 1) + value;
        return Damaged{joinCrlf(lines), {r}, true};
    }
    return std::nullopt;
}

// A settings file without its first section header, or without the one in
// the middle of its headers.
std::optional<Damaged> withoutHeader(const FileKind& kind, const QByteArray& bytes, bool middle)
{
    if (kind.shape != Shape::Ini)
        return std::nullopt;
    QList<QByteArray> lines = crlfLines(bytes);
    QList<int> headers;
    for (int i = 0; i < int(lines.size()); ++i)
        if (lines[i].trimmed().startsWith('['))
            headers << i;
    if (headers.size() < 2)
        return std::nullopt;
    lines.removeAt(headers[middle ? headers.size() / 2 : 0]);
    return Damaged{joinCrlf(lines), {}, true};
}

int heldRecords(const FileKind& kind, const FileRecords& records)
{
    return kind.countKey ? 6 : int(records.size());  // six schemes are shipped
}

const DamageKind kDamageKinds[] = {
    // No damage: the save keeps every record of a whole file.
    {"Undamaged",
     [](const FileKind&, const QByteArray& b, const FileRecords&) { return std::optional(Damaged{b, {}}); }},
    {"CountZero", [](const FileKind& k, const QByteArray& b, const FileRecords& r) { return withCount(k, b, r, "0"); }},
    {"CountNegative",
     [](const FileKind& k, const QByteArray& b, const FileRecords& r) { return withCount(k, b, r, "-3"); }},
    {"CountShort",
     [](const FileKind& k, const QByteArray& b, const FileRecords& r) {
         return withCount(k, b, r, QByteArray::number(heldRecords(k, r) - 1));
     }},
    {"CountHuge",
     [](const FileKind& k, const QByteArray& b, const FileRecords& r) { return withCount(k, b, r, "2147483647"); }},
    {"CountText",
     [](const FileKind& k, const QByteArray& b, const FileRecords& r) { return withCount(k, b, r, "abc"); }},
    {"LineDeleted",
     [](const FileKind& k, const QByteArray& b, const FileRecords& r) {
         return atFieldLine(k, b, r, [](QList<QByteArray>& lines, int at) { lines.removeAt(at); });
     }},
    {"LineAdded",
     [](const FileKind& k, const QByteArray& b, const FileRecords& r) {
         return atFieldLine(k, b, r, [](QList<QByteArray>& lines, int at) { lines.insert(at + 1, "a line more"); });
     }},
    {"EmptyLineAdded",
     [](const FileKind& k, const QByteArray& b, const FileRecords& r) -> std::optional<Damaged> {
         if (!lineShaped(k) || r.size() < 2)
             return std::nullopt;
         QList<QByteArray> lines = crlfLines(b);
         lines.insert(r[1].first, QByteArray());
         return Damaged{joinCrlf(lines), {}};
     }},
    // The empty line after a record; in a settings file the bracket that
    // closes a section's header (the second section's).
    {"SeparatorRemoved",
     [](const FileKind& k, const QByteArray& b, const FileRecords& r) -> std::optional<Damaged> {
         QList<QByteArray> lines = crlfLines(b);
         if (k.shape == Shape::Stride && r.size() >= 2) {
             lines.removeAt(r[0].first + r[0].lines);
             return Damaged{joinCrlf(lines), {}};
         }
         if (k.shape != Shape::Ini)
             return std::nullopt;
         int headers = 0;
         for (QByteArray& line : lines) {
             if (line.trimmed().startsWith('[') && ++headers == 2) {
                 line = line.left(line.lastIndexOf(']'));
                 return Damaged{joinCrlf(lines), {}, true};
             }
         }
         return std::nullopt;
     }},
    // The empty line after the first record removed, then that record
    // edited and deleted: the record after it is whole in the file.
    {"SeparatorRemovedThenEditAndDeleteBefore",
     [](const FileKind& k, const QByteArray& b, const FileRecords& r) -> std::optional<Damaged> {
         if (k.shape != Shape::Stride || k.editAndDelete == EditAndDelete::None || r.size() < 2)
             return std::nullopt;
         QList<QByteArray> lines = crlfLines(b);
         lines.removeAt(r[0].first + r[0].lines);
         return Damaged{joinCrlf(lines), {0}, true};
     },
     true},
    // A settings file's section header lost: the first, or the middle one;
    // every value of the section is read where it stands, the start says
    // so, and the save writes it back under its header.
    {"LostFirstHeader",
     [](const FileKind& k, const QByteArray& b, const FileRecords&) { return withoutHeader(k, b, false); }},
    {"LostMiddleHeader",
     [](const FileKind& k, const QByteArray& b, const FileRecords&) { return withoutHeader(k, b, true); }},
    // A second section of one name at the end of a settings file, with
    // another value of the first section's first key: reads see the first
    // section alone, the start says so, and the file keeps the second.
    {"SecondSection",
     [](const FileKind& k, const QByteArray& b, const FileRecords& r) -> std::optional<Damaged> {
         if (k.shape != Shape::Ini || r.empty())
             return std::nullopt;
         QList<QByteArray> lines = crlfLines(b);
         const QByteArray& key = lines[r[0].first];
         int header = r[0].first;
         while (header > 0 && !lines[header].trimmed().startsWith('['))
             --header;
         lines << lines[header] << key.left(key.indexOf('=') + 1) + "a second value";
         return Damaged{joinCrlf(lines), {}, true};
     }},
    {"CrInsideField",
     [](const FileKind& k, const QByteArray& b, const FileRecords& r) {
         return atFieldLine(k, b, r, [](QList<QByteArray>& lines, int at) {
             lines[at].insert(lines[at].size() / 2 + 1, '\r');
         });
     }},
    // A line separator (U+2028) inside a field: a window that shows the
    // field shows a line break there.
    {"LineSeparatorInsideField",
     [](const FileKind& k, const QByteArray& b, const FileRecords& r) {
         return atFieldLine(k, b, r, [](QList<QByteArray>& lines, int at) {
             lines[at].insert(lines[at].size() / 2 + 1, "\xE2\x80\xA8");
         });
     }},
    // The file cut inside its last record.
    {"CutTail",
     [](const FileKind& k, const QByteArray& b, const FileRecords& r) -> std::optional<Damaged> {
         const int last = int(r.size()) - 1;
         if (k.shape == Shape::Binary)
             return Damaged{b.left(qsizetype(last) * QuotationRecordSize + 300), {last}};
         const QList<QByteArray> lines = crlfLines(b);
         QByteArray cut = joinCrlf(lines.mid(0, r.back().first + r.back().lines / 2));
         cut += lines[r.back().first + r.back().lines / 2].left(2);
         return Damaged{cut, {last}};
     }},
    // Bytes that are no UTF-8 inside a field of the first record.
    {"BadUtf8",
     [](const FileKind& k, const QByteArray& b, const FileRecords& r) -> std::optional<Damaged> {
         if (k.shape == Shape::Binary) {
             QByteArray bytes = b;
             bytes[1] = '\xC3';
             bytes[2] = '\x28';
             return Damaged{bytes, {0}};
         }
         QList<QByteArray> lines = crlfLines(b);
         lines[fieldLine(r)] += "\xC3\x28\xFF";
         return Damaged{joinCrlf(lines), {0}};
     }},
    // One byte put into, or taken out of, the third record's text.
    {"ByteAdded",
     [](const FileKind& k, const QByteArray& b, const FileRecords&) -> std::optional<Damaged> {
         if (k.shape != Shape::Binary)
             return std::nullopt;
         return Damaged{QByteArray(b).insert(2 * QuotationRecordSize + 3, 'x'), {2}, true};
     }},
    {"ByteRemoved",
     [](const FileKind& k, const QByteArray& b, const FileRecords&) -> std::optional<Damaged> {
         if (k.shape != Shape::Binary)
             return std::nullopt;
         return Damaged{QByteArray(b).remove(2 * QuotationRecordSize + 3, 1), {2}, true};
     }},
    // The third record's text longer than its length byte says: the text
    // past it is no part of the quotation shown.
    {"LengthByteShort",
     [](const FileKind& k, const QByteArray& b, const FileRecords&) -> std::optional<Damaged> {
         if (k.shape != Shape::Binary || static_cast<unsigned char>(b[2 * QuotationRecordSize]) < 2)
             return std::nullopt;
         QByteArray bytes = b;
         bytes[2 * QuotationRecordSize] = char(static_cast<unsigned char>(b[2 * QuotationRecordSize]) / 2);
         return Damaged{bytes, {2}, true};
     }},
    // One byte taken out of the last record: the file ends a byte short.
    {"LastRecordByteRemoved",
     [](const FileKind& k, const QByteArray& b, const FileRecords& r) -> std::optional<Damaged> {
         if (k.shape != Shape::Binary)
             return std::nullopt;
         const int last = int(r.size()) - 1;
         return Damaged{QByteArray(b).remove(qsizetype(last) * QuotationRecordSize + 3, 1), {last}, true};
     }},
    // The home favourite's rank (8) set to 9.
    {"RankOutside1To8",
     [](const FileKind& k, const QByteArray& b, const FileRecords& r) -> std::optional<Damaged> {
         if (k.save != Save::StoreFavourite)
             return std::nullopt;
         const auto home = std::find_if(r.begin(), r.end(), [](const FileRecord& f) { return f.fields.value(16) == "8"; });
         const int touched = home == r.end() ? 0 : int(home - r.begin());
         QList<QByteArray> lines = crlfLines(b);
         if (const int line = r[std::size_t(touched)].first + 16; line < lines.size())
             lines[line] = "9";
         return Damaged{joinCrlf(lines), {touched}, true};
     }},
    // A byte-order mark before the first line (an editor's).
    {"ByteOrderMark",
     [](const FileKind& k, const QByteArray& b, const FileRecords&) -> std::optional<Damaged> {
         if (!lineShaped(k))
             return std::nullopt;
         return Damaged{"\xEF\xBB\xBF" + b, {}};
     }},
    {"NulByte",
     [](const FileKind& k, const QByteArray& b, const FileRecords& r) {
         return atFieldLine(k, b, r,
                            [](QList<QByteArray>& lines, int at) { lines[at].insert(lines[at].size() / 2, '\0'); });
     }},
    // Every other line ended by LF alone (an editor of another system).
    {"MixedLineEnds",
     [](const FileKind& k, const QByteArray& b, const FileRecords&) -> std::optional<Damaged> {
         if (!lineShaped(k))
             return std::nullopt;
         const QList<QByteArray> lines = crlfLines(b);
         QByteArray bytes;
         for (int i = 0; i < lines.size(); ++i)
             bytes += lines[i] + (i % 2 ? "\n" : "\r\n");
         return Damaged{bytes, {}};
     }},
    // One empty line at the end (many editors leave one).
    {"EmptyLastLine",
     [](const FileKind& k, const QByteArray& b, const FileRecords&) -> std::optional<Damaged> {
         if (!lineShaped(k))
             return std::nullopt;
         return Damaged{b + "\r\n", {}};
     }},
    // A field longer than the 255 characters its record keeps (an older
    // version's, an edit by hand).
    {"FieldOver255",
     [](const FileKind& k, const QByteArray& b, const FileRecords& r) {
         return atFieldLine(k, b, r, [](QList<QByteArray>& lines, int at) { lines[at] += " " + QByteArray(300, 'w'); });
     }},
    // Two damages in one file: a line gone from the first record, bytes
    // that are no UTF-8 in the last.
    {"TwoDamages",
     [](const FileKind& k, const QByteArray& b, const FileRecords& r) -> std::optional<Damaged> {
         if (!lineShaped(k) || r.size() < 3)
             return std::nullopt;
         QList<QByteArray> lines = crlfLines(b);
         const int last = int(r.size()) - 1;
         lines[r.back().first + std::min(1, r.back().lines - 1)] += "\xC3\x28\xFF";
         lines.removeAt(fieldLine(r));
         return Damaged{joinCrlf(lines), {0, last}};
     }},
    {"OlderVersion",
     [](const FileKind& k, const QByteArray& b, const FileRecords&) -> std::optional<Damaged> {
         if (k.versionLine < 0)
             return std::nullopt;
         QList<QByteArray> lines = crlfLines(b);
         lines[k.versionLine] = "6.00";
         return Damaged{joinCrlf(lines), {}};
     }},
};

struct Row {
    std::string name;
    const FileKind* kind;
    const DamageKind* damage;
};

void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.name;
}

// The file the row starts on: the shipped one, or the kind's fixture.
QByteArray undamagedFile(const FileKind& kind, const test::FakePlatform& platform)
{
    const QString path = platform.path(kind.path);
    if (kind.fixture)
        kind.fixture(path);
    return test::fileBytes(path);
}

// Every kind × every damage that applies to it. Whether a damage applies
// depends only on the kind's shape, so the shipped files decide it.
std::vector<Row> tableRows()
{
    std::vector<Row> rows;
    for (const FileKind& kind : fileKinds()) {
        for (const DamageKind& damage : kDamageKinds) {
            // A stand-in file of the kind's shape with three records.
            QByteArray sample;
            switch (kind.shape) {
            case Shape::Binary: sample = QByteArray(3 * QuotationRecordSize, 'q'); break;
            case Shape::Ini: sample = "[A]\r\nScheme Count:=1\r\n[B]\r\nb=2\r\nc=3\r\n"; break;
            default: {
                QList<QByteArray> lines(kind.countLine >= 0 || kind.versionLine >= 0 ? 3 : 0, "7.00");
                for (int r = 0; r < 3; ++r)
                    lines += QList<QByteArray>(kind.shape == Shape::Stride ? 4 : 1, "x") +
                             (kind.shape == Shape::Stride ? QList<QByteArray>{""} : QList<QByteArray>{});
                sample = joinCrlf(lines);
            }
            }
            const FileRecords records = kind.shape == Shape::Stride
                                            ? strideRecords(sample, kind.countLine >= 0 ? 3 : 0, 4)
                                            : kind.records(sample);
            if (damage.apply(kind, sample, records))
                rows.push_back({std::string(kind.name) + damage.name, &kind, &damage});
        }
    }
    return rows;
}

class UserFilesDamage : public test::SavingStartupFixture, public ::testing::WithParamInterface<Row> {
protected:
    // The edit of the first record, and what it puts into the file.
    QByteArray editFirst(TForm1& form, EditAndDelete change)
    {
        switch (change) {
        case EditAndDelete::None: break;
        case EditAndDelete::FirstContact: editFirstContact(form); return test::kEditedJobTitle;
        case EditAndDelete::FirstEvent: editFirstEvent(form); return test::kEditedEventMark;
        }
        return {};
    }
    void deleteFirst(TForm1& form, EditAndDelete change)
    {
        switch (change) {
        case EditAndDelete::None: break;
        case EditAndDelete::FirstContact: deleteFirstContact(form); break;
        case EditAndDelete::FirstEvent: deleteFirstEvent(form); break;
        }
    }
    void save(TForm1& form, Save save)
    {
        switch (save) {
        case Save::NewEvent: saveNewEvent(form); break;
        case Save::NewContact: saveNewContact(form); break;
        case Save::StoreFavourite: storeEdinburgh(form); break;
        case Save::Settings: form.SaveAllSettings(true); break;
        case Save::Diary: form.JvToolButton53AClick(nullptr); break;
        case Save::OnThisDay: form.JvImgBtn33Click(form.JvImgBtn33); break;
        case Save::NewQuotation: saveNewQuotation(form); break;
        case Save::NewUserLocation: {
            form.NewButtonClick(form.NewButton);
            ASSERT_NE(form.NewCityForm, nullptr);
            TNewCityForm& d = *form.NewCityForm;
            d.NewCityEdit->setText("Bergen");
            d.NewCountryEdit->setText("Norway");
            d.LatitudeEdit->setText("60.39");
            d.LongitudeEdit->setText("5.32");
            platform.messages.answers = {mrNo};  // not among the favourites
            d.Button2Click();
            break;
        }
        }
    }
};

// The record's fields as compared: without the field a save may change.
QStringList comparedFields(const FileKind& kind, const FileRecord& record)
{
    return kind.compared ? kind.compared(record.fields) : record.fields;
}

// The rank of the favourite a store replaces: the lowest among those the
// damage left whole (a damaged one is not in the lists to replace).
int replacedRank(const FileRecords& before, const std::set<int>& touched)
{
    int rank = std::numeric_limits<int>::max();
    for (int r = 0; r < int(before.size()); ++r)
        if (!touched.count(r))
            rank = std::min(rank, before[std::size_t(r)].fields.value(16).toInt());
    return rank;
}

// A record a save replaces by itself: the favourite the store replaces, and
// the keys the program changes at each start.
bool replacedBySave(const FileKind& kind, const FileRecord& record, int favouriteRank)
{
    if (kind.save == Save::StoreFavourite)
        return record.fields.value(16) == QString::number(favouriteRank);
    return kind.shape == Shape::Ini && kind.volatileKeys.contains(record.fields.value(1));
}

// The first record the damage left intact that is not in `after`, in the
// same order as before (unless `inOrder` is false) with each field in its
// place; empty when none is.
QString firstRecordLost(const FileKind& kind, const FileRecords& before, const std::set<int>& touched,
                        const FileRecords& after, bool inOrder)
{
    const int favouriteRank = replacedRank(before, touched);
    std::size_t next = 0;
    for (int r = 0; r < int(before.size()); ++r) {
        const FileRecord& record = before[std::size_t(r)];
        if (touched.count(r) || replacedBySave(kind, record, favouriteRank))
            continue;
        const QStringList wanted = comparedFields(kind, record);
        std::size_t at = inOrder ? next : 0;
        while (at < after.size() && comparedFields(kind, after[at]) != wanted)
            ++at;
        if (at == after.size())
            return QStringLiteral("record %1 (%2) is no longer in its place").arg(r).arg(wanted.join(" / ").left(120));
        next = at + 1;
    }
    return {};
}

// Rows whose file the save changes with no kept copy, and why it needs none:
// the read changes nothing the file holds and the save loses nothing of it.
// The check of the file as it was skips exactly these, and fails for one
// whose file is kept or unchanged now, so a row goes from here when a reader
// starts to mark its file. For the settings files and the quotations, the
// rows check instead that every line of the damaged file holding text (but
// the keys each start rewrites), or every record of 768 bytes, is in the
// saved file, in its order.
const std::set<std::string> kNeedNoKeptCopy = {
    // A key=value line missing from a settings file: the key reads as it does
    // in a file from before the key was added (the default; SCHEMES.INI's
    // Location Code is set by the start from the home favourite, as at every
    // start), and the save writes that value into its section. Every line
    // the file held stays as it was.
    "SchemeListLineDeleted", "AlarmsLineDeleted", "SettingsLineDeleted", "PreferencesLineDeleted",
    // The save keeps the empty line; DI600.INI differs only in the keys each
    // start rewrites (Times QV Used, the home's Location Code and Mem
    // Location), as it does after an undamaged start.
    "SettingsEmptyLineAdded",
    // Bytes that are no UTF-8 read as Windows-1252, as the older files
    // legitimately are. A save rewrites only its own quotation's 768 bytes,
    // so the damaged record stays in the file byte for byte; an edit of that
    // quotation itself writes the text the user saw in it.
    "QuotationsBadUtf8",
    // An empty line between records or at the end holds no text of the
    // user's; the save leaves it out and keeps no copy of the file for it.
    "SchemeEmptyLineAdded", "SchemeEmptyLastLine", "ContactsEmptyLineAdded", "ContactsEmptyLastLine",
    "FavouritesEmptyLineAdded", "FavouritesEmptyLastLine", "DiaryEmptyLastLine", "Diary2010EmptyLastLine",
    "SettingsEmptyLastLine",
    // A line separator inside a line the program shows on one line (a
    // setting, an event's field, a place's name) is written back as read:
    // the file is no damaged file. (A favourite store moves the ranks and
    // drops the oldest favourite, the one with the separator, as it drops
    // any.) Where a window shows it as a line break (a contact, the diary,
    // the day's texts), the start says so and the save keeps the file first.
    "SchemeLineSeparatorInsideField", "SchemeListLineSeparatorInsideField", "FavouritesLineSeparatorInsideField",
    "AlarmsLineSeparatorInsideField", "SettingsLineSeparatorInsideField", "PreferencesLineSeparatorInsideField",
};

// What of a settings file or the quotations a save must keep: the lines
// that hold text, but the keys each start rewrites; the records of 768
// bytes.
QList<QByteArray> heldUnits(const FileKind& kind, const QByteArray& bytes)
{
    QList<QByteArray> units;
    if (kind.shape == Shape::Binary) {
        for (qsizetype at = 0; at < bytes.size(); at += QuotationRecordSize)
            units << bytes.mid(at, QuotationRecordSize);
        return units;
    }
    for (const QByteArray& line : crlfLines(bytes)) {
        const qsizetype eq = line.indexOf('=');
        const QString key = QString::fromUtf8(line.left(eq)).trimmed().toLower();
        if (!line.trimmed().isEmpty() && !(eq > 0 && kind.volatileKeys.contains(key)))
            units << line;
    }
    return units;
}

// The first unit of `before` that is not in `after` in its order; empty
// when every one is.
QByteArray firstUnitLost(const QList<QByteArray>& before, const QList<QByteArray>& after)
{
    qsizetype at = 0;
    for (const QByteArray& unit : before) {
        while (at < after.size() && after[at] != unit)
            ++at;
        if (at == after.size())
            return unit.isEmpty() ? QByteArray("(empty)") : unit;
        ++at;
    }
    return {};
}

TEST_P(UserFilesDamage, KeepsEveryIntactRecordInPlaceOrTheWholeFile)
{
    const Row& row = GetParam();
    const FileKind& kind = *row.kind;
    test::writeTodaysDayFile(platform);
    const QString path = platform.path(kind.path);
    const QByteArray original = undamagedFile(kind, platform);
    const FileRecords records = kind.records(original);
    ASSERT_GE(records.size(), 3u) << "the undamaged file holds too few records to damage";
    const std::optional<Damaged> damaged = row.damage->apply(kind, original, records);
    ASSERT_TRUE(damaged.has_value());
    ASSERT_TRUE(test::writeBytes(path, damaged->bytes));

    QStringList startMessages;
    {
        TForm1 form;
        ASSERT_EQ(startAsTheProgram(form), -1) << platform.messages.texts().join(" | ").toStdString();
        startMessages = platform.messages.texts();
        if (row.damage->editAndDeleteFirst) {
            // The edit is in the file, then gone with the record it edited.
            const QByteArray edit = editFirst(form, kind.editAndDelete);
            EXPECT_TRUE(test::fileBytes(path).contains(edit)) << "the edit was not saved: "
                                                              << platform.messages.texts().join(" | ").toStdString();
            deleteFirst(form, kind.editAndDelete);
            EXPECT_FALSE(test::fileBytes(path).contains(edit)) << "the edited record was not deleted";
        } else {
            save(form, kind.save);
        }
        // The save's command ends as the event loop would end it.
        EndImplicitUserFileCommand();
    }
    // The damaged file as it was before the start is the file still, or
    // the kept copy a message named.
    if (damaged->bytes != original) {
        const QString relative = path.mid(platform.workFolder().folder().size());
        QStringList copies;
        for (const QString& message : platform.messages.texts())
            for (const QString& folder : test::keptFoldersNamed(message))
                copies << folder + relative;
        const bool kept = std::any_of(copies.begin(), copies.end(),
                                      [&](const QString& copy) { return test::fileBytes(copy) == damaged->bytes; });
        const bool held = test::fileBytes(path) == damaged->bytes || kept;
        if (kNeedNoKeptCopy.count(row.name)) {
            EXPECT_FALSE(held) << "the damaged file is kept now: take the row from kNeedNoKeptCopy";
            if (kind.shape == Shape::Ini || kind.shape == Shape::Binary) {
                const QByteArray lost =
                    firstUnitLost(heldUnits(kind, damaged->bytes), heldUnits(kind, test::fileBytes(path)));
                EXPECT_TRUE(lost.isEmpty()) << "the save lost this of a file it keeps no copy of: "
                                            << (kind.shape == Shape::Ini ? lost.left(120) : lost.left(40).toHex(' ')).toStdString();
            }
        } else {
            EXPECT_TRUE(held)
                << "the damaged file is neither the file still nor a kept copy a message named; copies named: "
                << copies.join(", ").toStdString() << "; messages: " << platform.messages.texts().join(" | ").toStdString();
        }
    }
    const bool said = std::any_of(startMessages.begin(), startMessages.end(),
                                  [&](const QString& m) { return m.contains(path); });
    const QString messages = startMessages.join(" | ");
    if (damaged->mustBeSaid) {
        EXPECT_TRUE(said) << "the start did not say what is wrong with the file: " << messages.toStdString();
    }
    const QByteArray saved = test::fileBytes(path);
    const FileRecords after = kind.shape == Shape::Stride   ? lineRuns(saved, records.front().lines)
                              : kind.shape == Shape::Binary ? quotationRuns(saved)
                                                            : kind.records(saved);
    const QString lost = firstRecordLost(kind, records, damaged->touched, after, !row.damage->editAndDeleteFirst);
    if (lost.isEmpty())
        return;
    if (saved == damaged->bytes) {
        EXPECT_TRUE(said) << "the file was kept as it was, but the start did not say so: " << messages.toStdString();
        return;
    }
    ADD_FAILURE() << lost.toStdString() << "; the start said: " << messages.toStdString() << "\nThe file holds:\n"
                  << saved.left(1500).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Rows, UserFilesDamage, ::testing::ValuesIn(tableRows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return info.param.name; });

} // namespace user_files_damage
