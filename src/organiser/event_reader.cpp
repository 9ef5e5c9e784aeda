#include "organiser/event_reader.h"

#include "organiser/event_scheme_cache.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "platform/user_file_net.h"

namespace qv {

namespace {

// True when every field of a table record is the parsed record's own text
// (shared, so the same characters): the record is as the file has it.
bool holdsParsedRecord(const EventRecord& Held, const EventRecord& Parsed)
{
    const auto same = [](const QString& a, const QString& b) {
        return a.constData() == b.constData() && a.size() == b.size();
    };
    return same(Held.Name, Parsed.Name) && same(Held.Day, Parsed.Day) && same(Held.Weekday, Parsed.Weekday) &&
           same(Held.Month, Parsed.Month) && same(Held.WeekendMove, Parsed.WeekendMove) &&
           same(Held.MoveExclusion, Parsed.MoveExclusion) && same(Held.Active, Parsed.Active) &&
           same(Held.Calculated, Parsed.Calculated) && same(Held.Category, Parsed.Category) &&
           same(Held.OneYearOnly, Parsed.OneYearOnly) && same(Held.Year, Parsed.Year);
}

} // namespace

EventSchemeRead readEventScheme(const QString& Path, const EventYearValues& yearValues, const LocaleNames& Locale,
                                EventTable& Table, EventList& List)
{
    EventSchemeRead read;
    Table.EventCount = 0;
    Table.ActiveEventCount = 0;
    Table.InactiveEventCount = 0;
    clearEventListRows(List, 1);

    const QString path = resolvePath(Path);
    const std::shared_ptr<const ParsedSchemeFile> parsed = cachedSchemeFile(path);
    if (!parsed) {
        read.FileMissing = true;
        return read;
    }
    read.Version = parsed->Version;
    read.Problems = parsed->Problems;
    // What the reader could not place or changed is said; the file's next
    // write keeps it as it was first.
    if (parsed->Problems.any())
        MarkUserFileDamaged(path);
    // Dating renames some events (the seasons, the Chinese New Year): each
    // read starts from the records as the file has them. A record the table
    // still holds as the last read of the file left it is not copied again.
    Table.EventCount = int(parsed->Records.size());
    for (int k = 1; k <= Table.EventCount; ++k) {
        const EventRecord& record = parsed->Records[std::size_t(k - 1)];
        if (!holdsParsedRecord(Table[k], record))
            Table[k] = record;
    }

    bool overflow = false;
    for (int k = 1; k <= Table.EventCount; ++k) {
        EventRecord& record = Table[k];
        if (record.Active != QLatin1String("True")) {
            ++Table.InactiveEventCount;
            continue;
        }
        QString fault;
        const EventDate date = eventDateInYear(record, yearValues, &fault);
        if (!fault.isEmpty())
            read.Problems.BadEvents << QStringLiteral("Event %1 \"%2\": %3.").arg(k).arg(record.Name, fault);
        const bool listFull = Table.ActiveEventCount == EventListSize;
        if (date.Kind == EventDateKind::Undated || listFull) {
            ++Table.InactiveEventCount;
            ++read.UnlistedActiveEvents;
            overflow = overflow || listFull;
            continue;
        }
        int category = 0;
        if (!wholeInteger(record.Category, category))
            category = -1;  // no icon, no line in the Event Editor's list
        const EventListEntry row = eventListRow(record.Name, date, category, Locale);
        List[std::size_t(++Table.ActiveEventCount)] = row;
        EventYearLine line;
        if (eventYearLine(row, date, yearValues.Year, line))
            read.YearLines << line;
    }
    if (overflow)
        read.Problems.BadEvents << QStringLiteral("Only %1 events can be active; the others are not listed.")
                                       .arg(EventListSize);

    // A file that was not read whole (its count unreadable, a piece that is
    // no event) is not rewritten: that would lose the events that could not
    // be read.
    if (isOldSchemeVersion(read.Version) && read.Problems.readWhole()) {
        // Brought up to date, the file changes: it is kept as it was first.
        MarkUserFileDamaged(path);
        read.Rewritten = WriteUserFileLines(path, schemeFileLines(Table), &read.WriteError);
        ForgetCachedEventScheme();
    }
    return read;
}

} // namespace qv
