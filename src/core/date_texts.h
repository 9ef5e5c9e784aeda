#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

// Texts are short strings: each builder writes at most Capacity bytes into
// the caller's string (cut at a character boundary). A builder that gets an
// index outside its range writes nothing and leaves the string as it was.
inline constexpr std::size_t ShortStringCapacity = 255;

// The user's locale names, taken once at start-up by the program (from the
// desktop's locale) and handed in; tests use EnglishLocaleNames().
struct LocaleNames {
    std::array<std::string, 12> LongMonthNames;  // [0] = January
    std::array<std::string, 12> ShortMonthNames;
    std::array<std::string, 7> LongDayNames;     // [0] = Sunday .. [6] = Saturday
    std::array<std::string, 7> ShortDayNames;
    std::string TimeSeparator = ":";
};

const LocaleNames& EnglishLocaleNames();

// "hh:mm" (24-hour) or "h:mm am" / "h:mm pm", the colon being the locale's
// time separator. An hour outside 0..23 or a minute outside 0..59 raises
// EConvertError.
void TimeText(const LocaleNames& Locale, int Hour, int Minute, bool Use24Hour, std::string& Text,
              std::size_t Capacity = ShortStringCapacity);
// The same from the two numbers as texts; any non-zero Use24Hour is the
// 24-hour style. Texts that are not a valid time raise EConvertError.
void TimeTextFromStrings(const LocaleNames& Locale, std::string_view HourText, std::string_view MinuteText,
                         int Use24Hour, std::string& Text, std::size_t Capacity = ShortStringCapacity);
// 12-hour style: Suffix " am" or " pm" and Hour turned into 1..12; 24-hour
// style: empty suffix, Hour unchanged.
void AmPmSuffix(bool Use24Hour, int& Hour, std::string& Suffix, std::size_t Capacity = ShortStringCapacity);

// "Jan" .. "Dec" whatever the locale.
// The place of month 1..12 in a table of twelve names; -1, which no table
// has, for any other number (no arithmetic on it, so none can overflow).
constexpr int MonthNameIndex(int Month) { return Month >= 1 && Month <= 12 ? Month - 1 : -1; }

void EnglishMonthAbbrev(int Month, std::string& Text, std::size_t Capacity = ShortStringCapacity);
void ShortMonthName(const LocaleNames& Locale, int Month, std::string& Text,
                    std::size_t Capacity = ShortStringCapacity);
void LongMonthName(const LocaleNames& Locale, int Month, std::string& Text,
                   std::size_t Capacity = ShortStringCapacity);
// Weekday 0 = Sunday .. 6 = Saturday.
void LongDayNameSunFirst(const LocaleNames& Locale, int Weekday, std::string& Text,
                         std::size_t Capacity = ShortStringCapacity);
void ShortDayNameSunFirst(const LocaleNames& Locale, int Weekday, std::string& Text,
                          std::size_t Capacity = ShortStringCapacity);
// Weekday 0 = Monday .. 6 = Sunday.
void LongDayNameMonFirst(const LocaleNames& Locale, int Weekday, std::string& Text,
                         std::size_t Capacity = ShortStringCapacity);
void ShortDayNameMonFirst(const LocaleNames& Locale, int Weekday, std::string& Text,
                          std::size_t Capacity = ShortStringCapacity);
// The first two characters of the short day name ("Mo", "Tu" in English).
void TwoLetterDayNameMonFirst(const LocaleNames& Locale, int Weekday, std::string& Text,
                              std::size_t Capacity = ShortStringCapacity);

// Decimal text with a "0" in front of values below 10 ("07", "10", "0-3").
void TwoDigitText(int Value, std::string& Text, std::size_t Capacity = ShortStringCapacity);
void NumberText(int Value, std::string& Text, std::size_t Capacity = ShortStringCapacity);
// Greedy Roman numerals without an upper limit (4000 is "MMMM"); "" for 0 and below.
void RomanNumerals(int Value, std::string& Text, std::size_t Capacity = ShortStringCapacity);

// Zodiac sign of a day of the year, by the leap-year column when the year is
// a leap year under the calendar mode; a day outside the year writes nothing.
void StarSignOfDay(int Year, int DayOfYear, std::string& Text, std::size_t Capacity = ShortStringCapacity);

// Day and month numbers, the locale's short day name and the English month
// abbreviation of a day of the year.
void YearDayToDateTexts(const LocaleNames& Locale, int DayOfYear, int Year, std::string& DayText,
                        std::string& MonthText, std::string& DayName, std::string& MonthAbbrev,
                        std::size_t Capacity = ShortStringCapacity);

// Copies Source into Text, cut to at most Capacity bytes without splitting a
// UTF-8 character.
void AssignShortString(std::string& Text, std::string_view Source, std::size_t Capacity);
// Appends the same way, keeping Text within Capacity.
void AppendShortString(std::string& Text, std::string_view Source, std::size_t Capacity);

} // namespace qv
