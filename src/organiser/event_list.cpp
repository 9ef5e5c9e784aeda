#include "organiser/event_list.h"

#include <algorithm>

#include "core/calendar.h"
#include "core/program_years.h"
#include "organiser/saints.h"

namespace qv {

namespace {

QString fromStd(const std::string& s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Short weekday name of a weekday counted from Monday.
QString shortWeekday(const LocaleNames& Locale, int WeekdayMonFirst)
{
    std::string text;
    ShortDayNameMonFirst(Locale, WeekdayMonFirst, text);
    return fromStd(text);
}

QString shortMonth(const LocaleNames& Locale, int Month)
{
    std::string text;
    ShortMonthName(Locale, Month, text);
    return fromStd(text);
}

// A row of an event dated in the year (not an empty row, not another year's).
bool isDatedRow(const EventListEntry& Row)
{
    return !Row.DayText.isEmpty() && Row.Day <= 31;
}

QString dayCountText(int Days)
{
    return QStringLiteral("Next event in ") + QString::number(Days) +
           (Days == 1 ? QStringLiteral(" day >> ") : QStringLiteral(" days >> "));
}

// The next-event line for New Year's Day of the following year.
QString newYearLine(int Year, int DaysToGo, const LocaleNames& Locale)
{
    return dayCountText(DaysToGo) + QStringLiteral("New Year's Day: ") +
           shortWeekday(Locale, WeekdayOfFirstJan(Year + 1)) + QStringLiteral(", 1 ") + shortMonth(Locale, 1) +
           QStringLiteral(", ") + QString::number(Year + 1);
}

} // namespace

EventListEntry eventListRow(const QString& Name, const EventDate& Date, int Category, const LocaleNames& Locale)
{
    EventListEntry row;
    row.Name = Name;
    row.Category = Category;
    if (Date.Kind == EventDateKind::Dated) {
        row.WeekdayText = shortWeekday(Locale, Date.Weekday);
        row.DayText = QString::number(Date.Day).rightJustified(2, u'0');
        row.MonthText = shortMonth(Locale, Date.Month);
        row.Day = Date.Day;
        row.Month = Date.Month;
    } else {
        row.WeekdayText = QStringLiteral("N/A");
        row.DayText = QStringLiteral(">>");
        row.MonthText = QString::number(Date.ShowYear);
        row.Day = 32;
        row.Month = 12;
    }
    return row;
}

void clearEventListRows(EventList& List, int From)
{
    for (int r = std::max(From, 1); r <= EventListSize; ++r)
        List[std::size_t(r)] = EventListEntry{};
}

void sortEventList(EventList& List, int Count)
{
    Count = std::clamp(Count, 0, EventListSize);
    std::stable_sort(List.begin() + 1, List.begin() + 1 + Count, [](const EventListEntry& a, const EventListEntry& b) {
        return a.Month != b.Month ? a.Month < b.Month : a.Day < b.Day;
    });
}

bool eventYearLine(const EventListEntry& Row, const EventDate& Date, int Year, EventYearLine& Line)
{
    if (Row.Category < 0 || Row.Category > 19)
        return false;
    if (Date.Kind == EventDateKind::Dated) {
        // Made in one piece: a line is made for every event of every year read.
        const QString year = QString::number(Year);
        QString& text = Line.Text;
        text.clear();
        text.reserve(Row.Name.size() + Row.WeekdayText.size() + Row.DayText.size() + Row.MonthText.size() +
                     year.size() + 6);
        text.append(Row.Name)
            .append(QLatin1String(": "))
            .append(Row.WeekdayText)
            .append(u' ')
            .append(Row.DayText)
            .append(u' ')
            .append(Row.MonthText)
            .append(QLatin1String(", "))
            .append(year);
    } else if (Date.RuleCode == 68 || Date.RuleCode == 73) {
        Line.Text = Row.Name + QStringLiteral(": >> N/A, ") + QString::number(Date.ShowYear);
    } else {
        return false;
    }
    Line.Category = Row.Category;
    return true;
}

DayEventTexts dayEventTexts(const EventList& List, int Count, int Year, int Month, int Day, bool ShowSaints,
                            const LocaleNames& Locale)
{
    Count = std::clamp(Count, 0, EventListSize);
    DayEventTexts out;
    const QString saint = saintOfDay(Year, Month, Day);
    const int selectedDay = DayOfYearFromDate(Day, Month, Year);
    const int yearLength = CalendarLeapYear(Year) ? 366 : 365;

    int found = 0;
    for (int r = 1; r <= Count && found == 0; ++r) {
        const EventListEntry& row = List[std::size_t(r)];
        if (isDatedRow(row) && (row.Month > Month || (row.Month == Month && row.Day >= Day)))
            found = r;
    }
    const bool dayHasEvent =
        found != 0 && List[std::size_t(found)].Month == Month && List[std::size_t(found)].Day == Day;

    int next = found;
    if (dayHasEvent) {
        const EventListEntry& f = List[std::size_t(found)];
        out.DayEvent = QStringLiteral("Event - ") + f.Name + QStringLiteral(": ") + f.WeekdayText + QStringLiteral(", ") +
                       f.DayText + u' ' + f.MonthText + QStringLiteral(", ") + QString::number(Year);
        if (ShowSaints)
            out.DayEvent += QStringLiteral("; Saint: ") + saint;
        next = found < Count && isDatedRow(List[std::size_t(found + 1)]) ? found + 1 : 0;
    } else {
        out.DayEvent = ShowSaints ? QStringLiteral("Event - N/A; Saint: ") + saint : QStringLiteral("Event - N/A");
    }

    // With no event left in the year (always so on its last day), the next
    // event is New Year's Day.
    if ((next == 0 || selectedDay == yearLength) && Year >= LastProgramYear) {
        // New Year's Day of the year after the program's last is no date it shows.
        out.NextEvent = QStringLiteral("Next event - N/A");
    } else if (next == 0 || selectedDay == yearLength) {
        out.NextEvent = newYearLine(Year, yearLength - selectedDay + 1, Locale);
    } else {
        const EventListEntry& n = List[std::size_t(next)];
        out.NextEvent = dayCountText(DayOfYearFromDate(n.Day, n.Month, Year) - selectedDay) + n.Name +
                        QStringLiteral(": ") + n.WeekdayText + QStringLiteral(", ") + QString::number(n.Day) + u' ' +
                        n.MonthText + QStringLiteral(", ") + QString::number(Year);
    }
    out.Saint = QStringLiteral("Saint: ") + saint;
    return out;
}

QString eventsTabCaption(int Year, int Month, int Day)
{
    std::string month;
    EnglishMonthAbbrev(Month, month);
    return QStringLiteral("Selected Date: ") + QString::number(Day) + u' ' + fromStd(month) + u' ' +
           QString::number(Year);
}

} // namespace qv
