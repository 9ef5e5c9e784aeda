#include "organiser/event_scheme.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/replaced_values.h"

namespace qv {

namespace {

QString cut(const QString& line)
{
    return line.size() > EventTextLimit ? line.left(EventTextLimit) : line;
}

// The events of the US daylight-saving rules before 2007 carried the old
// weeks; files of that time get the second Sunday of March and the first
// Sunday of November.
void upgradeOldEvent(EventRecord& record)
{
    if (record.Name == QLatin1String("US DST Begins (02:00, US)")) {
        record.Day = QStringLiteral("2");
        record.Weekday = QStringLiteral("6");
        record.Month = QStringLiteral("2");
    } else if (record.Name == QLatin1String("US DST Ends (02:00, US)")) {
        record.Day = QStringLiteral("1");
        record.Weekday = QStringLiteral("6");
        record.Month = QStringLiteral("10");
    }
}

bool isTrueOrFalse(const QString& line)
{
    return line.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
           line.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0;
}

// Lines of an event: its active, calculated and one-year lines.
constexpr int ActiveLine = 6;
constexpr int CalculatedLine = 7;
constexpr int OneYearOnlyLine = 9;

// Eleven lines from `first` that read as an event's: its three True/False
// lines read so. Any line moved in or out of an event puts a number or a
// name on one of them.
bool eventFieldsAt(const QStringList& lines, qsizetype first)
{
    return first + EventLineCount <= lines.size() && isTrueOrFalse(lines[first + ActiveLine]) &&
           isTrueOrFalse(lines[first + CalculatedLine]) && isTrueOrFalse(lines[first + OneYearOnlyLine]);
}

// An event's fields and the empty line after them (which the last event of
// the file may lack).
bool schemeEventAt(const QStringList& lines, qsizetype first)
{
    const qsizetype separator = first + EventLineCount;
    return eventFieldsAt(lines, first) && (separator >= lines.size() || lines[separator].isEmpty());
}

bool onlyEmptyLines(const QStringList& lines, qsizetype first, qsizetype end)
{
    return std::all_of(lines.begin() + first, lines.begin() + end, [](const QString& line) { return line.isEmpty(); });
}

// The first line of each event of a scheme file, found by its shape. A
// stretch between two events that is no event is noted and skipped; eleven
// lines of an event whose empty line is missing are an event; empty lines
// alone are nothing. After a stretch, the next event is one that follows an
// empty line (or that stretch of eleven lines): a line added inside an event
// never makes the rest of it read as an event of its own. Line 3, the empty
// line after the count, is such a stretch too when it holds text; the first
// event then follows it on line 4 (or, with line 3 gone, is on line 3).
std::vector<qsizetype> schemeEventStarts(const QStringList& lines, SchemeFileProblems& problems)
{
    constexpr qsizetype HeaderEnd = 2;  // the empty line 3
    std::vector<qsizetype> starts;
    const qsizetype n = lines.size();
    // An empty line 3 is the header's own, never the empty name of an event
    // that lost a line.
    qsizetype at = n > HeaderEnd && lines[HeaderEnd].isEmpty() ? HeaderEnd + 1 : HeaderEnd;
    while (at < n) {
        if (schemeEventAt(lines, at)) {
            starts.push_back(at);
            at += EventLineCount + 1;
            continue;
        }
        const bool fieldsHere = eventFieldsAt(lines, at);
        qsizetype next = at + 1;
        while (next < n && !(schemeEventAt(lines, next) &&
                             (lines[next - 1].isEmpty() || next - 1 == HeaderEnd ||
                              (next - at == EventLineCount && fieldsHere))))
            ++next;
        if (next - at == EventLineCount && fieldsHere) {
            starts.push_back(at);
            problems.SeparatorsMissing << int(starts.size());
        } else if (!onlyEmptyLines(lines, at, next)) {
            qsizetype first = at;
            while (lines[first].isEmpty())
                ++first;
            qsizetype last = next;
            while (lines[last - 1].isEmpty())
                --last;
            problems.UnreadLines.append({first + 1, last});
        }
        at = next;
    }
    return starts;
}

} // namespace

bool leadingInteger(const QString& text, int& value)
{
    const std::optional<qint64> number = LeadingFileNumber(text);
    if (!number)
        return false;
    value = int(std::clamp<qint64>(*number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    return true;
}

bool wholeInteger(const QString& text, int& value)
{
    // The usual field, a few digits alone, read straight: every event's
    // fields are read at every read of the scheme.
    if (const qsizetype n = text.size(); n > 0 && n <= 9) {
        int digits = 0;
        qsizetype i = 0;
        for (; i < n; ++i) {
            const char16_t c = text[i].unicode();
            if (c < u'0' || c > u'9')
                break;
            digits = digits * 10 + (c - u'0');
        }
        if (i == n) {
            value = digits;
            return true;
        }
    }
    if (text.trimmed().startsWith(u'+'))
        return false;
    const std::optional<int> v =
        FileNumberIn(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!v)
        return false;
    value = *v;
    return true;
}

bool isOldSchemeVersion(const QString& version)
{
    return version == QLatin1String("3.00") || version == QLatin1String("6.00");
}

void parseSchemeFile(const QStringList& lines, EventTable& table, QString& version,
                     SchemeFileProblems& problems)
{
    table.ActiveEventCount = 0;
    table.InactiveEventCount = 0;
    table.EventCount = 0;
    version = lines.isEmpty() ? QString() : lines[0];

    const std::optional<qint64> counted = lines.size() < 2 ? std::nullopt : LeadingFileNumber(lines[1]);
    if (!counted) {
        problems.CountNotNumber = true;
        return;
    }
    problems.CountInFile = *counted;

    const std::vector<qsizetype> starts = schemeEventStarts(lines, problems);
    const qsizetype held = qsizetype(starts.size());
    problems.EventsInFile = held;
    int count = 0;
    if (held > 0 && *counted < held) {
        // A count short of the events present: the events are what the file
        // holds.
        problems.CountBelowEvents = true;
        problems.CountAboveTable = held > EventTableSize;
        count = int(std::min<qsizetype>(held, EventTableSize));
    } else {
        if (*counted <= 0)
            return;
        count = int(std::min<qint64>(*counted, EventTableSize));
        problems.CountAboveTable = *counted > EventTableSize;
        problems.ShortFile = held < count;
        count = int(std::min<qsizetype>(count, held));
    }

    const bool upgrade = isOldSchemeVersion(version);
    for (int k = 1; k <= count; ++k) {
        const qsizetype first = starts[std::size_t(k - 1)];
        EventRecord& r = table[k];
        QString* fields[EventLineCount] = {&r.Name,          &r.Day,    &r.Weekday,    &r.Month,
                                           &r.WeekendMove,   &r.MoveExclusion, &r.Active,
                                           &r.Calculated,    &r.Category,      &r.OneYearOnly, &r.Year};
        for (int i = 0; i < EventLineCount; ++i) {
            const QString& line = lines[first + i];
            if (line.size() > EventTextLimit)
                problems.CutLines.append({first + i + 1, line.size()});
            *fields[i] = cut(line);
        }
        if (upgrade)
            upgradeOldEvent(r);
    }
    table.EventCount = count;
}

QStringList schemeFileLines(const EventTable& table)
{
    QStringList out;
    out.reserve(3 + qsizetype(EventLineCount + 1) * table.EventCount);
    out << CurrentSchemeVersion << QString::number(table.EventCount) << QString();
    for (int k = 1; k <= table.EventCount; ++k) {
        const EventRecord& r = table[k];
        out << r.Name << r.Day << r.Weekday << r.Month << r.WeekendMove << r.MoveExclusion << r.Active
            << r.Calculated << r.Category << r.OneYearOnly << r.Year << QString();
    }
    return out;
}

QString SchemeFileProblems::message(const QString& path) const
{
    if (!any())
        return {};
    QString text = QStringLiteral("The event scheme file ") + path + QStringLiteral(" has faults:");
    if (CountNotNumber)
        text += QStringLiteral("\rLine 2 holds no number of events; no event was read.");
    if (CountBelowEvents) {
        text += QStringLiteral("\rLine 2 names %1 events, but the file holds %2").arg(CountInFile).arg(EventsInFile);
        text += CountAboveTable ? QStringLiteral("; only the first %1 were read.").arg(EventTableSize)
                : readWhole()   ? QStringLiteral("; all of them were read, and the next change writes their number.")
                                : QStringLiteral("; all of them were read.");
    } else if (CountAboveTable) {
        text += QStringLiteral("\rIt names %1 events; only the first %2 were read.").arg(CountInFile).arg(EventTableSize);
    }
    constexpr int piecesShown = 5;
    for (int i = 0; i < UnreadLines.size() && i < piecesShown; ++i) {
        const auto [first, last] = UnreadLines[i];
        text += first == last ? QStringLiteral("\rLine %1 is no whole event; it was left out.").arg(first)
                              : QStringLiteral("\rLines %1 to %2 are no whole event; they were left out.").arg(first).arg(last);
    }
    if (UnreadLines.size() > piecesShown)
        text += QStringLiteral("\r... and %1 more such places.").arg(UnreadLines.size() - piecesShown);
    if (ShortFile && UnreadLines.isEmpty())
        text += QStringLiteral("\rIt ends before its last event; the incomplete events were left out.");
    if (!readWhole())
        text += QStringLiteral("\rThe file is kept as it is: no change to this scheme is stored until the file is "
                               "mended.");
    for (int i = 0; i < CutLines.size() && i < piecesShown; ++i)
        text += QStringLiteral("\rLine %1 holds %2 characters where an event's line keeps %3; it was read cut, and "
                               "the next change stores its first %3.")
                    .arg(CutLines[i].first)
                    .arg(CutLines[i].second)
                    .arg(EventTextLimit);
    if (CutLines.size() > piecesShown)
        text += QStringLiteral("\r... and %1 more such lines.").arg(CutLines.size() - piecesShown);
    for (int event : SeparatorsMissing.mid(0, piecesShown))
        text += QStringLiteral("\rThe empty line after event %1 is missing; the next change puts it back.").arg(event);
    constexpr int shownLimit = 10;
    for (int i = 0; i < BadEvents.size() && i < shownLimit; ++i)
        text += u'\r' + BadEvents[i];
    if (BadEvents.size() > shownLimit)
        text += QStringLiteral("\r... and %1 more.").arg(BadEvents.size() - shownLimit);
    return text;
}

} // namespace qv
