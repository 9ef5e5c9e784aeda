#include "organiser/event_scheme.h"

#include <algorithm>
#include <limits>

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
    // An event is there when its eleven lines are; the empty line after the
    // last one may be missing. Events of empty lines at the end are none.
    constexpr qsizetype stride = EventLineCount + 1;
    const qsizetype complete = lines.size() >= 3 ? (lines.size() - 3 + 1) / stride : 0;
    const auto emptyFrom = [&lines](qsizetype first, qsizetype end) {
        return std::all_of(lines.begin() + std::min(first, lines.size()), lines.begin() + std::min(end, lines.size()),
                           [](const QString& line) { return line.isEmpty(); });
    };
    qsizetype held = complete;
    while (held > 0 && emptyFrom(3 + stride * (held - 1), 3 + stride * held))
        --held;
    problems.EventsInFile = held;
    int count = 0;
    if (held > 0 && *counted < held) {
        // A count short of the events present: the events are what the file
        // holds; a piece of an event after them keeps the file from writes.
        problems.CountBelowEvents = true;
        problems.CountAboveTable = held > EventTableSize;
        problems.ShortFile = !emptyFrom(3 + stride * held, lines.size());
        count = int(std::min<qsizetype>(held, EventTableSize));
    } else {
        if (*counted <= 0) {
            // Lines that are no whole event are kept from writes too.
            problems.ShortFile = !emptyFrom(3, lines.size());
            return;
        }
        count = int(std::min<qint64>(*counted, EventTableSize));
        problems.CountAboveTable = *counted > EventTableSize;
        // A piece of an event after the counted ones keeps the file from
        // writes, whatever line 2 says.
        problems.ShortFile = complete < count || (count == held && !emptyFrom(3 + stride * held, lines.size()));
        count = int(std::min<qsizetype>(count, complete));
    }

    const bool upgrade = isOldSchemeVersion(version);
    for (int k = 1; k <= count; ++k) {
        const qsizetype first = 3 + qsizetype(EventLineCount + 1) * (k - 1);
        EventRecord& r = table[k];
        QString* fields[EventLineCount] = {&r.Name,          &r.Day,    &r.Weekday,    &r.Month,
                                           &r.WeekendMove,   &r.MoveExclusion, &r.Active,
                                           &r.Calculated,    &r.Category,      &r.OneYearOnly, &r.Year};
        for (int i = 0; i < EventLineCount; ++i)
            *fields[i] = cut(lines[first + i]);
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
                                : QStringLiteral("; all of them were read, and the next change writes their number.");
    } else if (CountAboveTable) {
        text += QStringLiteral("\rIt names %1 events; only the first %2 were read.").arg(CountInFile).arg(EventTableSize);
    }
    if (ShortFile)
        text += CountBelowEvents ? QStringLiteral("\rA piece of an event follows them; it was left out.")
                                 : QStringLiteral("\rIt ends before its last event; the incomplete events were left out.");
    constexpr int shownLimit = 10;
    for (int i = 0; i < BadEvents.size() && i < shownLimit; ++i)
        text += u'\r' + BadEvents[i];
    if (BadEvents.size() > shownLimit)
        text += QStringLiteral("\r... and %1 more.").arg(BadEvents.size() - shownLimit);
    return text;
}

} // namespace qv
