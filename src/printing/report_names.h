#pragma once

#include <string>

#include <QString>

#include "core/date_texts.h"

// Month and weekday names in the report languages: 0 English, 1 French,
// 2 Italian, 3 German. The tables hold plain letters (no accents), as the
// printed calendars have always spelt them.
namespace qv {

inline constexpr int ReportLanguageCount = 4;

// Full month name, Month 1..12. Name is left as it was for a month or a
// language out of range; otherwise written, cut to Capacity.
void ReportMonthName(int Month, int Language, std::string& Name, std::size_t Capacity = ShortStringCapacity);
// Weekday 0 = Monday .. 6 = Sunday; the same rule for out-of-range values.
void ReportWeekdayName(int Weekday, int Language, std::string& Name, std::size_t Capacity = ShortStringCapacity);
// "Jan" .. "Dec" (French June and July "Juin", "Juil"); "" out of range.
std::string ReportMonthShortName(int Month, int Language);
// Three letters, Weekday 0 = Sunday; "" out of range.
std::string ReportWeekdayShortName(int Weekday, int Language);
// Two letters, Weekday 0 = Sunday; "" out of range.
std::string ReportWeekdayInitials(int Weekday, int Language);
// Two letters, Weekday 0 = Monday; "" out of range.
std::string ReportWeekdayInitialsMonday(int Weekday, int Language);

// The names a layout prints: the report language's tables, or with the
// default language (ReportLanguage -1) the desktop locale's names and no
// table at all. Every layout takes its names through one of these.
class ReportNames {
public:
    ReportNames(int Language, bool LanguageDefault, const LocaleNames& Locale)
        : language_(Language), default_(LanguageDefault), locale_(&Locale)
    {
    }

    bool usesLocale() const { return default_; }
    QString monthName(int Month) const;            // 1..12
    QString monthShortName(int Month) const;       // 1..12
    QString weekdayName(int WeekdayMonFirst) const;  // 0 = Monday
    QString weekdayShortName(int WeekdaySunFirst) const;  // 0 = Sunday
    QString weekdayInitials(int WeekdaySunFirst) const;   // 0 = Sunday
    QString weekdayInitialsMonday(int WeekdayMonFirst) const;  // 0 = Monday
    // The seven initials of a grid's header row, from Sunday when
    // WeekStartsSunday, else from Monday.
    QString gridInitials(int Column, bool WeekStartsSunday) const;

private:
    int language_;
    bool default_;
    const LocaleNames* locale_;
};

} // namespace qv
