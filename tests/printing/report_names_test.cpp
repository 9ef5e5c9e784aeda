#include <limits>

#include <gtest/gtest.h>

#include "printing/report_names.h"

using namespace qv;

namespace {

// Every name of the four report languages: English, French, Italian, German.
struct Names4 {
    const char* name[4];
};

const Names4 kMonths[12] = {
    {{"January", "Janvier", "Gennaio", "Januar"}},       {{"February", "Fevrien", "Febbraio", "Februar"}},
    {{"March", "Mars", "Marzo", "Marz"}},                {{"April", "Avril", "Aprile", "April"}},
    {{"May", "Mai", "Maggio", "Mai"}},                   {{"June", "Juin", "Giugno", "Juni"}},
    {{"July", "Juillet", "Luglio", "Juli"}},             {{"August", "Aout", "Agosto", "August"}},
    {{"September", "Septembre", "Settembre", "September"}}, {{"October", "Octobre", "Ottobre", "Oktober"}},
    {{"November", "Novembre", "Novembre", "November"}},  {{"December", "Decembre", "Dicembre", "Dezember"}},
};
const Names4 kMonthsShort[12] = {
    {{"Jan", "Jan", "Gen", "Jan"}}, {{"Feb", "Fev", "Feb", "Feb"}}, {{"Mar", "Mar", "Mar", "Mar"}},
    {{"Apr", "Avr", "Apr", "Apr"}}, {{"May", "Mai", "Mag", "Mai"}}, {{"Jun", "Juin", "Giu", "Jun"}},
    {{"Jul", "Juil", "Lug", "Jul"}}, {{"Aug", "Aou", "Ago", "Aug"}}, {{"Sep", "Sep", "Set", "Sep"}},
    {{"Oct", "Oct", "Ott", "Okt"}}, {{"Nov", "Nov", "Nov", "Nov"}}, {{"Dec", "Dec", "Dic", "Dez"}},
};
// Monday first.
const Names4 kWeekdays[7] = {
    {{"Monday", "Lundi", "Lunedi", "Montag"}},        {{"Tuesday", "Mardi", "Martedi", "Dienstag"}},
    {{"Wednesday", "Mercredi", "Mercoledi", "Mittwoch"}}, {{"Thursday", "Jeudi", "Giovedi", "Donnerstag"}},
    {{"Friday", "Vendredi", "Venerdi", "Freitag"}},   {{"Saturday", "Samedi", "Sabato", "Samstag"}},
    {{"Sunday", "Dimanche", "Domenica", "Sonntag"}},
};
// Sunday first.
const Names4 kWeekdaysShort[7] = {
    {{"Sun", "Dim", "Dom", "Son"}}, {{"Mon", "Lun", "Lun", "Mon"}}, {{"Tue", "Mar", "Mar", "Die"}},
    {{"Wed", "Mer", "Mer", "Mit"}}, {{"Thu", "Jeu", "Gio", "Don"}}, {{"Fri", "Ven", "Ven", "Fre"}},
    {{"Sat", "Sam", "Sab", "Sam"}},
};
const Names4 kInitials[7] = {
    {{"Su", "Di", "Do", "So"}}, {{"Mo", "Lu", "Lu", "Mo"}}, {{"Tu", "Ma", "Ma", "Di"}}, {{"We", "Me", "Me", "Mi"}},
    {{"Th", "Je", "Gi", "Do"}}, {{"Fr", "Ve", "Ve", "Fr"}}, {{"Sa", "Sa", "Sa", "Sa"}},
};
// Monday first, as written out for each language.
const char* const kInitialsMonday[4][7] = {
    {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"},
    {"Lu", "Ma", "Me", "Je", "Ve", "Sa", "Di"},
    {"Lu", "Ma", "Me", "Gi", "Ve", "Sa", "Do"},
    {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"},
};

} // namespace

TEST(ReportNames, EveryNameOfEveryLanguage)
{
    for (int language = 0; language < 4; ++language) {
        for (int month = 1; month <= 12; ++month) {
            std::string name = "unchanged";
            ReportMonthName(month, language, name);
            EXPECT_EQ(name, kMonths[month - 1].name[language]) << month << " " << language;
            EXPECT_EQ(ReportMonthShortName(month, language), kMonthsShort[month - 1].name[language]);
        }
        for (int day = 0; day < 7; ++day) {
            std::string name;
            ReportWeekdayName(day, language, name);
            EXPECT_EQ(name, kWeekdays[day].name[language]) << day << " " << language;
            EXPECT_EQ(ReportWeekdayShortName(day, language), kWeekdaysShort[day].name[language]);
            EXPECT_EQ(ReportWeekdayInitials(day, language), kInitials[day].name[language]);
            EXPECT_EQ(ReportWeekdayInitialsMonday(day, language), kInitialsMonday[language][day]);
        }
    }
}

TEST(ReportNames, OutOfRangeLeavesTheTextOrGivesNothing)
{
    for (auto [index, language] : {std::pair{0, 0}, {13, 0}, {1, -1}, {1, 4}}) {
        std::string name = "kept";
        ReportMonthName(index, language, name);
        EXPECT_EQ(name, "kept") << index << " " << language;
        EXPECT_EQ(ReportMonthShortName(index, language), "");
    }
    for (auto [index, language] : {std::pair{-1, 0}, {7, 0}, {0, 4}}) {
        std::string name = "kept";
        ReportWeekdayName(index, language, name);
        EXPECT_EQ(name, "kept");
        EXPECT_EQ(ReportWeekdayShortName(index, language), "");
        EXPECT_EQ(ReportWeekdayInitials(index, language), "");
        EXPECT_EQ(ReportWeekdayInitialsMonday(index, language), "");
    }
    std::string cut;
    ReportMonthName(9, 0, cut, 4);
    EXPECT_EQ(cut, "Sept") << "cut to the caller's capacity";
}

TEST(ReportNames, TheLayoutsNamesFollowTheLanguageOrTheLocale)
{
    LocaleNames locale;
    for (int i = 0; i < 12; ++i) {
        locale.LongMonthNames[std::size_t(i)] = "Long" + std::to_string(i + 1);
        locale.ShortMonthNames[std::size_t(i)] = "S" + std::to_string(i + 1);
    }
    const char* days[7] = {"Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"};
    const char* shortDays[7] = {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."};
    for (int i = 0; i < 7; ++i) {
        locale.LongDayNames[std::size_t(i)] = days[i];
        locale.ShortDayNames[std::size_t(i)] = shortDays[i];
    }

    const ReportNames french(1, false, locale);
    EXPECT_EQ(french.monthName(2), "Fevrien");
    EXPECT_EQ(french.monthShortName(7), "Juil");
    EXPECT_EQ(french.gridInitials(0, false), "Lu");
    EXPECT_EQ(french.gridInitials(6, false), "Di");
    EXPECT_EQ(french.gridInitials(0, true), "Di");
    EXPECT_EQ(french.weekdayName(6), "Dimanche");

    // The default language asks the locale and no table: no name below is
    // in any table.
    const ReportNames desktop(-1, true, locale);
    EXPECT_TRUE(desktop.usesLocale());
    EXPECT_EQ(desktop.monthName(3), "Long3");
    EXPECT_EQ(desktop.monthShortName(12), "S12");
    EXPECT_EQ(desktop.weekdayName(0), "Lundi");
    EXPECT_EQ(desktop.weekdayShortName(0), "dim.");
    EXPECT_EQ(desktop.weekdayInitials(0), "di");
    EXPECT_EQ(desktop.weekdayInitialsMonday(0), "lu");
    EXPECT_EQ(desktop.gridInitials(6, false), "di");
    EXPECT_EQ(desktop.gridInitials(6, true), "sa");
}

TEST(ReportNames, AMonthOutsideTheYearHasNoNameWhateverItsNumber)
{
    const int months[] = {std::numeric_limits<int>::min(), std::numeric_limits<int>::min() + 1, -1, 0, 13,
                          std::numeric_limits<int>::max()};
    const ReportNames english(0, false, EnglishLocaleNames());
    const ReportNames desktop(0, true, EnglishLocaleNames());
    for (int month : months) {
        for (int language = 0; language < 4; ++language) {
            std::string name = "kept";
            ReportMonthName(month, language, name);
            EXPECT_EQ(name, "kept") << month;
            EXPECT_EQ(ReportMonthShortName(month, language), "") << month;
        }
        EXPECT_EQ(english.monthName(month), QString()) << month;
        EXPECT_EQ(desktop.monthName(month), QString()) << month;
        EXPECT_EQ(desktop.monthShortName(month), QString()) << month;
    }
    // The ends of the year still have theirs.
    EXPECT_EQ(english.monthName(1), "January");
    EXPECT_EQ(desktop.monthName(12), "December");
}
