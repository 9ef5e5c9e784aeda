#pragma once

#include <array>
#include <utility>

#include <QList>

#include <QString>
#include <QStringList>

// An event scheme file and the event table it fills. The file: line 1 the
// version ("7.00"), line 2 the number of events, line 3 empty, then eleven
// lines per event and an empty line after each.
namespace qv {

// The user's schemes are numbered 1..25 (files Data\Scheme601..Scheme625.TXT);
// scheme 0 is the master file.
inline constexpr int LastSchemeNumber = 25;
inline constexpr int EventTableSize = 600;   // records 1..600; record 0 is scratch space
inline constexpr int EventLineCount = 11;    // lines of one event in the file
inline constexpr int EventTextLimit = 255;   // a text longer than this is cut
inline const QString CurrentSchemeVersion = QStringLiteral("7.00");

// One event, as the eleven texts of its lines; numbers stay decimal text.
struct EventRecord {
    QString Name;
    QString Day;            // day of month, occurrence (0/5 last, 1..4) or rule code 33..93
    QString Weekday;        // 0 = Monday .. 6 = Sunday: weekday event; 7 or more: fixed date
    QString Month;          // 0 = January .. 11 = December
    QString WeekendMove;    // 0 none, 1 Friday before, 2 next Monday, 3 next Tuesday, 4 closest work day, 5 next Wednesday
    QString MoveExclusion;  // 0 none, 1 Saturday not moved, 2 Sunday not moved
    QString Active;         // "True": listed for the year
    QString Calculated;     // "True": dated by the rule code; "False": fixed or weekday
    QString Category;       // 0..19
    QString OneYearOnly;    // "True": only in the year of Year
    QString Year;

    bool operator==(const EventRecord&) const = default;
};

struct EventTable {
    std::array<EventRecord, EventTableSize + 1> Records{};  // [1..EventCount] in file order
    int EventCount = 0;
    int ActiveEventCount = 0;
    int InactiveEventCount = 0;

    EventRecord& operator[](int k) { return Records[std::size_t(k)]; }
    const EventRecord& operator[](int k) const { return Records[std::size_t(k)]; }
};

// What went wrong while reading a scheme file; the reader keeps going.
struct SchemeFileProblems {
    bool CountNotNumber = false;   // line 2 held no number: no events read
    qint64 CountInFile = 0;        // the number on line 2, as many digits as it has
    qint64 EventsInFile = 0;       // the whole events the file holds
    bool CountAboveTable = false;  // more events than the table holds: the first 600 kept
    bool ShortFile = false;        // fewer complete events than line 2 says, or a piece of one after them
    bool CountBelowEvents = false; // line 2 names fewer events than the file holds: all of them read
    // Lines (from 1, first and last) of each stretch between the events that
    // is no whole event: a line missing or added inside one. The stretch is
    // left out of the table and the file kept from writes.
    QList<std::pair<qsizetype, qsizetype>> UnreadLines;
    // Events (from 1) read whole whose empty line after them was missing; a
    // write puts it back.
    QList<int> SeparatorsMissing;
    // Lines of events (from 1) longer than the EventTextLimit characters a
    // field keeps, with their lengths: read cut, and written so by the next
    // change.
    QList<std::pair<qsizetype, qsizetype>> CutLines;
    QStringList BadEvents;         // one text per event skipped or corrected

    bool any() const
    {
        return CountNotNumber || CountAboveTable || ShortFile || CountBelowEvents || !UnreadLines.isEmpty() ||
               !SeparatorsMissing.isEmpty() || !CutLines.isEmpty() || !BadEvents.isEmpty();
    }
    // Every event the file holds is in the table: a write loses none.
    bool readWhole() const { return !CountNotNumber && !CountAboveTable && !ShortFile && UnreadLines.isEmpty(); }
    // The text told to the user ("\r" line breaks); empty when nothing went wrong.
    QString message(const QString& path) const;
};

// The leading decimal integer of a text (blanks before it and anything after
// it ignored, as a Pascal number read does), held within int's range; false
// when there is none.
bool leadingInteger(const QString& text, int& value);
// The whole text (blanks around it ignored) as a decimal integer.
bool wholeInteger(const QString& text, int& value);

// Fills the table from the lines of a scheme file: the version text, the
// count (at most EventTableSize, and no more than the complete events
// present; a count below the events the file holds reads them all, so a
// later write keeps them) and the records, each line cut to EventTextLimit
// characters. An event is found by its shape: eleven lines whose three
// True/False lines read so, then an empty line. Lines between events that
// are no event are left out and noted (UnreadLines), so one line more or
// less never moves a later event's fields. Old
// versions "3.00" and "6.00" get the US daylight-saving events moved to the
// rules in force since 2007. The counters of active events are left at 0.
void parseSchemeFile(const QStringList& lines, EventTable& table, QString& version,
                     SchemeFileProblems& problems);

// The lines of a scheme file in the current version for records 1..EventCount.
QStringList schemeFileLines(const EventTable& table);

// Versions the reader rewrites in the current version.
bool isOldSchemeVersion(const QString& version);

} // namespace qv
