#include "organiser/event_editor_texts.h"

#include <array>

namespace qv {

namespace {

constexpr int kFirstEditorRuleCode = 33;
constexpr std::array<const char*, 61> kEditorRuleTexts = {
    "47 days before Easter Sunday",
    "46 days before Easter Sunday",
    "21 days before Easter Sunday",
    "7 days before Easter Sunday",
    "3 days before Easter Sunday",
    "2 days before Easter Sunday",
    "1 day before Easter Sunday",
    "First Sunday after the the first full moon on or after the March equinox",
    "1 day after Easter Sunday",
    "39 days after Easter Sunday",
    "49 days after Easter Sunday",
    "50 days after Easter Sunday",
    "56 days after Easter Sunday",
    "60 days after Easter Sunday",
    "March Equinox",
    "June Solstice",
    "September Equinox",
    "December Solstice",
    "Sunday occurring 4 weeks before Christmas Day",
    "First New Moon of the year",
    "15th day of the Jewish month of Nissan",
    "47 days before Easter Sunday",
    "11 days before Advent Sunday",
    "14 days before Advent Sunday",
    "7 days before Advent Sunday",
    "48 days after Easter Sunday",
    "49 days before Easter Sunday",
    "26 days after Easter Sunday",
    "48 days before Easter Sunday",
    "2 days after Easter Sunday",
    "First Thursday on or after the 19th April",
    "First Friday on or after the 30th October",
    "27th May except Sundays when observed on 26th May",
    "Last Sunday of May except Whit Sunday when observed a week later",
    "Day after Thanksgiving Day",
    "Day following the first Monday of November on even years",
    "Three days before Martin Luther King Day",
    "Monday before the 25th May",
    "Monday closest to the 12th July",
    "Monday closest to the 24th June",
    "Thursday following US Election Day on even years",
    "31st March except on Sundays when observed a day later",
    "Monday following Thanksgiving Day (US)",
    "2nd Wed of August (3rd Wed if five Wednesdays in the month)",
    "Chinese New Year except Sundays when moved to a Wednesday",
    "Chinese New Year + 1 except Sundays when moved to a Tuesday",
    "Chinese New year + 2 except Sundays when moved to a Monday",
    "14 days after Chinese New Year",
    "12 days after Second Moon",
    "22 days after Third Moon",
    "4 days after Fourth Moon",
    "7 days after Fourth Moon",
    "4 days after Fifth Moon",
    "23 days after Sixth Moon",
    "6 days after Seventh Moon",
    "14 days after the Seventh Moon",
    "14 days after the Eighth Moon",
    "15 days after the Eighth Moon",
    "26 days after the Eighth Moon",
    "8 days after the Ninth Moon",
    "5th April except on Sundays when Saturday before",
};

constexpr std::array<const char*, 8> kEditorWeekdayNames = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                     "Friday", "Saturday", "Sunday",    "N/A"};
constexpr std::array<const char*, 12> kEditorMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                                    "July",    "August",   "September", "October", "November", "December"};

} // namespace

QString eventRuleText(int Code)
{
    const int i = Code - kFirstEditorRuleCode;
    return i >= 0 && i < int(kEditorRuleTexts.size()) ? QString::fromLatin1(kEditorRuleTexts[std::size_t(i)]) : QString();
}

QString dayOrdinalText(int Index)
{
    if (Index == 0)
        return QStringLiteral("Last");
    if (Index < 0 || Index > 31)
        return {};
    const int tens = Index % 100 / 10, units = Index % 10;
    const char* suffix = tens == 1 ? "th" : units == 1 ? "st" : units == 2 ? "nd" : units == 3 ? "rd" : "th";
    return QString::number(Index) + QLatin1String(suffix);
}

QString eventCountsText(const EventTable& Table, int K)
{
    const bool on = K >= 1 && K <= Table.EventCount && Table[K].Active == QLatin1String("True");
    return QStringLiteral("Events: Total of %1, Active: %2, No: %3")
               .arg(Table.ActiveEventCount + Table.InactiveEventCount)
               .arg(Table.ActiveEventCount)
               .arg(K) +
           (on ? QStringLiteral(" (On)") : QStringLiteral(" (Off)"));
}

QString eventDetailsText(const EventRecord& r)
{
    int day = -1, weekday = -1, month = -1;
    wholeInteger(r.Day, day);
    wholeInteger(r.Weekday, weekday);
    wholeInteger(r.Month, month);
    QString dayText, weekdayText, monthText;
    if (day >= kFirstEditorRuleCode) {
        dayText = QStringLiteral("QV Calculated,");
        weekdayText = eventRuleText(day);
    } else {
        dayText = dayOrdinalText(day);
        if (weekday >= 0 && weekday <= 6)
            weekdayText = QString::fromLatin1(kEditorWeekdayNames[std::size_t(weekday)]) + QStringLiteral(" in");
        if (month >= 0 && month <= 11)
            monthText = QString::fromLatin1(kEditorMonthNames[std::size_t(month)]);
    }
    return r.Name + QStringLiteral(": ") + dayText + u' ' + weekdayText + u' ' + monthText;
}

} // namespace qv
