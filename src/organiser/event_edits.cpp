#include "organiser/event_edits.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include <QByteArray>

#include "core/calendar.h"
#include "organiser/record_text.h"

namespace qv {

namespace {

constexpr int kEventWeekdayNA = 7;
constexpr int kEventMonthNA = 12;

// A name with a line break or another control character would split or
// garble the record's line in the file.
bool eventNameHasControl(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    });
}

QString eventBoolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

int eventNumberOr(const QString& text, int fallback)
{
    int value = fallback;
    return wholeInteger(text, value) ? value : fallback;
}

} // namespace

QString eventChoiceProblem(const EventChoice& c, const EventTable& Table, bool NewEvent)
{
    const QString name = c.Name;
    if (name.isEmpty())
        return QStringLiteral("You must give your event a name!");
    if (eventNameHasControl(name))
        return QStringLiteral("The event name cannot hold a line break or another control character!");
    const bool weekdayNone = c.WeekdayIndex < 0;
    const bool weekdayNA = c.WeekdayIndex == kEventWeekdayNA;
    if (c.DayIndex == 0 && (weekdayNone || weekdayNA || c.MonthIndex < 0))
        return QStringLiteral("You must select a week day and month for your event!");
    if (c.DayIndex < 0)
        return QStringLiteral("You must select a day number!");
    if (c.MonthIndex < 0 || c.MonthIndex == kEventMonthNA)
        return QStringLiteral("You must select a calendar month!");
    if (!weekdayNA && c.DayIndex > 5)
        return QStringLiteral("Not a valid calendar date!\r\rSelect Weekday as N/A or select Date less than 6th!");
    // A fixed date the month never has would never be listed.
    if ((weekdayNA || weekdayNone) && c.DayIndex > MonthLength(c.MonthIndex + 1, 2000))
        return QStringLiteral("Not a valid calendar date!\r\rThe month has no day %1.").arg(c.DayIndex);
    if (NewEvent) {
        const QString stored = cutRecordText(name, EventTextLimit);
        for (int k = 1; k <= Table.EventCount; ++k)
            if (Table[k].Name == stored)
                return QStringLiteral("Duplicate event name!");
    }
    return {};
}

void storeEventChoice(const EventChoice& c, EventRecord& r, bool NewEvent)
{
    r.Name = cutRecordText(c.Name, EventTextLimit);
    r.Day = QString::number(c.DayIndex);
    r.Weekday = QString::number(c.WeekdayIndex < 0 ? kEventWeekdayNA : c.WeekdayIndex);
    r.Month = QString::number(c.MonthIndex);
    r.WeekendMove = QString::number(std::clamp(c.WeekendMove, 0, 5));
    if (c.WeekendMove == 0)
        r.MoveExclusion = QStringLiteral("0");
    else
        r.MoveExclusion = c.ExcludeSaturday ? QStringLiteral("1") : c.ExcludeSunday ? QStringLiteral("2") : QStringLiteral("0");
    if (NewEvent)
        r.Active = eventBoolText(false);
    r.Calculated = eventBoolText(false);
    r.Category = QString::number(std::clamp(c.Category, 0, EventCategoryCount - 1));
    r.OneYearOnly = eventBoolText(c.OneOff);
    r.Year = c.OneOff ? cutRecordText(c.YearText, EventTextLimit) : QStringLiteral("2015");
}

EventChoice eventChoiceOf(const EventRecord& r)
{
    EventChoice c;
    c.Name = r.Name;
    c.DayIndex = eventNumberOr(r.Day, -1);
    if (c.DayIndex > 31)
        c.DayIndex = -1;
    c.WeekdayIndex = eventNumberOr(r.Weekday, -1);
    if (c.WeekdayIndex > kEventWeekdayNA)
        c.WeekdayIndex = kEventWeekdayNA;  // any value from 7 up is a fixed date
    c.MonthIndex = eventNumberOr(r.Month, -1);
    if (c.MonthIndex > kEventMonthNA)
        c.MonthIndex = -1;
    c.WeekendMove = std::clamp(eventNumberOr(r.WeekendMove, 0), 0, 5);
    const int exclusion = eventNumberOr(r.MoveExclusion, 0);
    c.ExcludeSaturday = exclusion == 1;
    c.ExcludeSunday = exclusion == 2;
    c.Category = std::clamp(eventNumberOr(r.Category, 0), 0, EventCategoryCount - 1);
    c.OneOff = r.OneYearOnly != QLatin1String("False");
    c.YearText = r.Year;
    return c;
}

void sortEventsByName(EventTable& Table)
{
    const int count = std::clamp(Table.EventCount, 0, EventTableSize);
    std::vector<QByteArray> keys(std::size_t(count) + 1);
    for (int k = 1; k <= count; ++k)
        keys[std::size_t(k)] = Table[k].Name.toUtf8();
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 1);
    // QByteArray compares bytes unsigned, a prefix first: the byte order.
    std::stable_sort(order.begin(), order.end(),
                     [&keys](int a, int b) { return keys[std::size_t(a)] < keys[std::size_t(b)]; });
    std::vector<EventRecord> sorted;
    sorted.reserve(std::size_t(count));
    for (int k : order)
        sorted.push_back(std::move(Table[k]));
    for (int k = 1; k <= count; ++k)
        Table[k] = std::move(sorted[std::size_t(k - 1)]);
}

void removeEvent(EventTable& Table, int K)
{
    if (K < 1 || K > Table.EventCount)
        return;
    if (K != Table.EventCount)
        Table[K] = Table[Table.EventCount];
    Table[Table.EventCount] = EventRecord{};
    --Table.EventCount;
}

void nameSeasonEvents(EventTable& Table)
{
    static const QString names[4] = {QStringLiteral("Spring Begins"), QStringLiteral("Summer Begins"),
                                     QStringLiteral("Autumn Begins"), QStringLiteral("Winter Begins")};
    for (int k = 1; k <= Table.EventCount; ++k) {
        const QString& day = Table[k].Day;
        for (int i = 0; i < 4; ++i)
            if (day == QString::number(47 + i))
                Table[k].Name = names[i];
    }
}

} // namespace qv
