#include "printing/report_names.h"

#include <array>

namespace qv {

namespace {

using NameRow = std::array<const char*, ReportLanguageCount>;

constexpr std::array<NameRow, 12> kMonthNames = {{
    {"January", "Janvier", "Gennaio", "Januar"},
    {"February", "Fevrien", "Febbraio", "Februar"},
    {"March", "Mars", "Marzo", "Marz"},
    {"April", "Avril", "Aprile", "April"},
    {"May", "Mai", "Maggio", "Mai"},
    {"June", "Juin", "Giugno", "Juni"},
    {"July", "Juillet", "Luglio", "Juli"},
    {"August", "Aout", "Agosto", "August"},
    {"September", "Septembre", "Settembre", "September"},
    {"October", "Octobre", "Ottobre", "Oktober"},
    {"November", "Novembre", "Novembre", "November"},
    {"December", "Decembre", "Dicembre", "Dezember"},
}};

constexpr std::array<NameRow, 12> kMonthShortNames = {{
    {"Jan", "Jan", "Gen", "Jan"},
    {"Feb", "Fev", "Feb", "Feb"},
    {"Mar", "Mar", "Mar", "Mar"},
    {"Apr", "Avr", "Apr", "Apr"},
    {"May", "Mai", "Mag", "Mai"},
    {"Jun", "Juin", "Giu", "Jun"},
    {"Jul", "Juil", "Lug", "Jul"},
    {"Aug", "Aou", "Ago", "Aug"},
    {"Sep", "Sep", "Set", "Sep"},
    {"Oct", "Oct", "Ott", "Okt"},
    {"Nov", "Nov", "Nov", "Nov"},
    {"Dec", "Dec", "Dic", "Dez"},
}};

// Monday first.
constexpr std::array<NameRow, 7> kWeekdayNames = {{
    {"Monday", "Lundi", "Lunedi", "Montag"},
    {"Tuesday", "Mardi", "Martedi", "Dienstag"},
    {"Wednesday", "Mercredi", "Mercoledi", "Mittwoch"},
    {"Thursday", "Jeudi", "Giovedi", "Donnerstag"},
    {"Friday", "Vendredi", "Venerdi", "Freitag"},
    {"Saturday", "Samedi", "Sabato", "Samstag"},
    {"Sunday", "Dimanche", "Domenica", "Sonntag"},
}};

// Sunday first.
constexpr std::array<NameRow, 7> kWeekdayShortNames = {{
    {"Sun", "Dim", "Dom", "Son"},
    {"Mon", "Lun", "Lun", "Mon"},
    {"Tue", "Mar", "Mar", "Die"},
    {"Wed", "Mer", "Mer", "Mit"},
    {"Thu", "Jeu", "Gio", "Don"},
    {"Fri", "Ven", "Ven", "Fre"},
    {"Sat", "Sam", "Sab", "Sam"},
}};

// Sunday first.
constexpr std::array<NameRow, 7> kWeekdayInitials = {{
    {"Su", "Di", "Do", "So"},
    {"Mo", "Lu", "Lu", "Mo"},
    {"Tu", "Ma", "Ma", "Di"},
    {"We", "Me", "Me", "Mi"},
    {"Th", "Je", "Gi", "Do"},
    {"Fr", "Ve", "Ve", "Fr"},
    {"Sa", "Sa", "Sa", "Sa"},
}};

template <std::size_t N>
const char* lookUpName(const std::array<NameRow, N>& table, int index, int language)
{
    if (index < 0 || index >= int(N) || language < 0 || language >= ReportLanguageCount)
        return nullptr;
    return table[std::size_t(index)][std::size_t(language)];
}

std::string nameOrEmpty(const char* name)
{
    return name ? std::string(name) : std::string();
}

QString localeText(void (*builder)(const LocaleNames&, int, std::string&, std::size_t), const LocaleNames& locale,
                   int index)
{
    std::string text;
    builder(locale, index, text, ShortStringCapacity);
    return QString::fromStdString(text);
}

} // namespace

void ReportMonthName(int Month, int Language, std::string& Name, std::size_t Capacity)
{
    if (const char* name = lookUpName(kMonthNames, MonthNameIndex(Month), Language))
        AssignShortString(Name, name, Capacity);
}

void ReportWeekdayName(int Weekday, int Language, std::string& Name, std::size_t Capacity)
{
    if (const char* name = lookUpName(kWeekdayNames, Weekday, Language))
        AssignShortString(Name, name, Capacity);
}

std::string ReportMonthShortName(int Month, int Language)
{
    return nameOrEmpty(lookUpName(kMonthShortNames, MonthNameIndex(Month), Language));
}

std::string ReportWeekdayShortName(int Weekday, int Language)
{
    return nameOrEmpty(lookUpName(kWeekdayShortNames, Weekday, Language));
}

std::string ReportWeekdayInitials(int Weekday, int Language)
{
    return nameOrEmpty(lookUpName(kWeekdayInitials, Weekday, Language));
}

std::string ReportWeekdayInitialsMonday(int Weekday, int Language)
{
    return nameOrEmpty(lookUpName(kWeekdayInitials, Weekday < 0 || Weekday > 6 ? -1 : (Weekday + 1) % 7, Language));
}

QString ReportNames::monthName(int Month) const
{
    if (default_)
        return localeText(&LongMonthName, *locale_, Month);
    std::string name;
    ReportMonthName(Month, language_, name);
    return QString::fromStdString(name);
}

QString ReportNames::monthShortName(int Month) const
{
    if (default_)
        return localeText(&ShortMonthName, *locale_, Month);
    return QString::fromStdString(ReportMonthShortName(Month, language_));
}

QString ReportNames::weekdayName(int WeekdayMonFirst) const
{
    if (default_)
        return localeText(&LongDayNameMonFirst, *locale_, WeekdayMonFirst);
    std::string name;
    ReportWeekdayName(WeekdayMonFirst, language_, name);
    return QString::fromStdString(name);
}

QString ReportNames::weekdayShortName(int WeekdaySunFirst) const
{
    if (default_)
        return localeText(&ShortDayNameSunFirst, *locale_, WeekdaySunFirst);
    return QString::fromStdString(ReportWeekdayShortName(WeekdaySunFirst, language_));
}

QString ReportNames::weekdayInitials(int WeekdaySunFirst) const
{
    if (default_)
        return weekdayShortName(WeekdaySunFirst).left(2);
    return QString::fromStdString(ReportWeekdayInitials(WeekdaySunFirst, language_));
}

QString ReportNames::weekdayInitialsMonday(int WeekdayMonFirst) const
{
    if (default_)
        return localeText(&TwoLetterDayNameMonFirst, *locale_, WeekdayMonFirst);
    return QString::fromStdString(ReportWeekdayInitialsMonday(WeekdayMonFirst, language_));
}

QString ReportNames::gridInitials(int Column, bool WeekStartsSunday) const
{
    return WeekStartsSunday ? weekdayInitials(Column) : weekdayInitialsMonday(Column);
}

} // namespace qv
