#include "core/date_texts.h"

#include <charconv>
#include <cstdint>

#include "core/calendar.h"
#include "core/date_errors.h"
#include "core/date_time.h"

namespace qv {

namespace {

// Length of the longest prefix of s within limit bytes that ends on a
// character boundary.
std::size_t utf8Prefix(std::string_view s, std::size_t limit)
{
    if (s.size() <= limit)
        return s.size();
    std::size_t n = limit;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80)
        --n;
    return n;
}

// Decimal text of a value into a small buffer.
std::string_view decimal(long long value, char (&buffer)[24])
{
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, std::size_t(result.ptr - buffer)};
}

bool lookup(const std::string* table, int size, int index, std::string& Text, std::size_t Capacity)
{
    if (index < 0 || index >= size)
        return false;
    AssignShortString(Text, table[index], Capacity);
    return true;
}

constexpr std::array<std::string_view, 12> kEnglishMonthAbbrev = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

struct RomanDigit {
    int value;
    std::string_view letters;
};
constexpr RomanDigit kRoman[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"},
                                 {90, "XC"},  {50, "L"},   {40, "XL"},  {10, "X"},  {9, "IX"},
                                 {5, "V"},    {4, "IV"},   {1, "I"}};

// Last day of the year of each sign, from Capricorn (to 20 January) to the
// Capricorn that starts on 22 December.
constexpr std::array<std::string_view, 13> kSigns = {
    "Capricorn", "Aquarius", "Pisces", "Aries", "Taurus", "Gemini", "Cancer",
    "Leo", "Virgo", "Libra", "Scorpio", "Sagittarius", "Capricorn"};
constexpr std::array<int, 13> kSignEndLeap = {20, 50, 80, 111, 142, 173, 205, 236, 267, 297, 327, 356, 366};
constexpr std::array<int, 13> kSignEndCommon = {20, 50, 79, 110, 141, 172, 204, 235, 266, 296, 326, 355, 365};

void writeTime(const LocaleNames& Locale, int Hour, int Minute, bool Use24Hour, std::string& Text,
               std::size_t Capacity)
{
    char buffer[24];
    std::string text;
    int hour = Hour;
    std::string suffix;
    AmPmSuffix(Use24Hour, hour, suffix, Capacity);
    if (Use24Hour && hour < 10)
        text += '0';
    text += decimal(hour, buffer);
    text += Locale.TimeSeparator;
    if (Minute < 10)
        text += '0';
    text += decimal(Minute, buffer);
    text += suffix;
    AssignShortString(Text, text, Capacity);
}

[[noreturn]] void invalidTime(std::string_view hour, std::string_view separator, std::string_view minute)
{
    std::string message = "'";
    message.append(hour).append(separator).append(minute).append("' is not a valid time");
    throw EConvertError(message);
}

// A number of one or more digits with blanks around it, else -1.
int parseTimeField(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    int value = -1;
    const auto result = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || s.front() == '-' || result.ec != std::errc() || result.ptr != s.data() + s.size())
        return -1;
    return value;
}

} // namespace

void AssignShortString(std::string& Text, std::string_view Source, std::size_t Capacity)
{
    Text.assign(Source.substr(0, utf8Prefix(Source, Capacity)));
}

void AppendShortString(std::string& Text, std::string_view Source, std::size_t Capacity)
{
    if (Text.size() >= Capacity)
        return;
    Text.append(Source.substr(0, utf8Prefix(Source, Capacity - Text.size())));
}

const LocaleNames& EnglishLocaleNames()
{
    static const LocaleNames names{
        {"January", "February", "March", "April", "May", "June", "July", "August", "September",
         "October", "November", "December"},
        {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
        {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
        {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
        ":",
    };
    return names;
}

void TimeText(const LocaleNames& Locale, int Hour, int Minute, bool Use24Hour, std::string& Text,
              std::size_t Capacity)
{
    if (Hour < 0 || Hour > 23 || Minute < 0 || Minute > 59) {
        char h[24], m[24];
        invalidTime(decimal(Hour, h), Locale.TimeSeparator, decimal(Minute, m));
    }
    writeTime(Locale, Hour, Minute, Use24Hour, Text, Capacity);
}

void TimeTextFromStrings(const LocaleNames& Locale, std::string_view HourText, std::string_view MinuteText,
                         int Use24Hour, std::string& Text, std::size_t Capacity)
{
    const int hour = parseTimeField(HourText);
    const int minute = parseTimeField(MinuteText);
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
        invalidTime(HourText, Locale.TimeSeparator, MinuteText);
    writeTime(Locale, hour, minute, Use24Hour != 0, Text, Capacity);
}

void AmPmSuffix(bool Use24Hour, int& Hour, std::string& Suffix, std::size_t Capacity)
{
    if (Use24Hour) {
        Suffix.clear();
        return;
    }
    AssignShortString(Suffix, Hour < 12 ? " am" : " pm", Capacity);
    if (Hour > 12)
        Hour -= 12;
    else if (Hour == 0)
        Hour = 12;
}

void EnglishMonthAbbrev(int Month, std::string& Text, std::size_t Capacity)
{
    if (Month >= 1 && Month <= 12)
        AssignShortString(Text, kEnglishMonthAbbrev[std::size_t(Month - 1)], Capacity);
}

void ShortMonthName(const LocaleNames& Locale, int Month, std::string& Text, std::size_t Capacity)
{
    lookup(Locale.ShortMonthNames.data(), 12, MonthNameIndex(Month), Text, Capacity);
}

void LongMonthName(const LocaleNames& Locale, int Month, std::string& Text, std::size_t Capacity)
{
    lookup(Locale.LongMonthNames.data(), 12, MonthNameIndex(Month), Text, Capacity);
}

void LongDayNameSunFirst(const LocaleNames& Locale, int Weekday, std::string& Text, std::size_t Capacity)
{
    lookup(Locale.LongDayNames.data(), 7, Weekday, Text, Capacity);
}

void ShortDayNameSunFirst(const LocaleNames& Locale, int Weekday, std::string& Text, std::size_t Capacity)
{
    lookup(Locale.ShortDayNames.data(), 7, Weekday, Text, Capacity);
}

void LongDayNameMonFirst(const LocaleNames& Locale, int Weekday, std::string& Text, std::size_t Capacity)
{
    if (Weekday >= 0 && Weekday <= 6)
        LongDayNameSunFirst(Locale, (Weekday + 1) % 7, Text, Capacity);
}

void ShortDayNameMonFirst(const LocaleNames& Locale, int Weekday, std::string& Text, std::size_t Capacity)
{
    if (Weekday >= 0 && Weekday <= 6)
        ShortDayNameSunFirst(Locale, (Weekday + 1) % 7, Text, Capacity);
}

void TwoLetterDayNameMonFirst(const LocaleNames& Locale, int Weekday, std::string& Text, std::size_t Capacity)
{
    if (Weekday < 0 || Weekday > 6)
        return;
    const std::string_view name = Locale.ShortDayNames[std::size_t((Weekday + 1) % 7)];
    // Two characters, not two bytes: skip the continuation bytes of each.
    std::size_t end = 0;
    for (int chars = 0; chars < 2 && end < name.size(); ++chars) {
        ++end;
        while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
            ++end;
    }
    AssignShortString(Text, name.substr(0, end), Capacity);
}

void TwoDigitText(int Value, std::string& Text, std::size_t Capacity)
{
    char buffer[24];
    const std::string_view digits = decimal(Value, buffer);
    Text.clear();
    if (Value <= 9)
        Text += '0';
    Text.append(digits);
    if (Text.size() > Capacity)
        Text.resize(Capacity);
}

void NumberText(int Value, std::string& Text, std::size_t Capacity)
{
    char buffer[24];
    AssignShortString(Text, decimal(Value, buffer), Capacity);
}

void RomanNumerals(int Value, std::string& Text, std::size_t Capacity)
{
    Text.clear();
    int rest = Value;
    for (const RomanDigit& digit : kRoman)
        while (rest >= digit.value) {
            AppendShortString(Text, digit.letters, Capacity);
            rest -= digit.value;
        }
}

void StarSignOfDay(int Year, int DayOfYear, std::string& Text, std::size_t Capacity)
{
    const auto& ends = CalendarLeapYear(Year) ? kSignEndLeap : kSignEndCommon;
    if (DayOfYear < 1 || DayOfYear > ends.back())
        return;
    std::size_t sign = 0;
    while (DayOfYear > ends[sign])
        ++sign;
    AssignShortString(Text, kSigns[sign], Capacity);
}

void YearDayToDateTexts(const LocaleNames& Locale, int DayOfYear, int Year, std::string& DayText,
                        std::string& MonthText, std::string& DayName, std::string& MonthAbbrev,
                        std::size_t Capacity)
{
    int rest = DayOfYear;
    int month = 1;
    while (month < 12 && rest > MonthLength(month, Year)) {
        rest -= MonthLength(month, Year);
        ++month;
    }
    NumberText(rest, DayText, Capacity);
    NumberText(month, MonthText, Capacity);
    // The weekday of the date's labels (a day past the month counts on).
    const int sunFirst = DayOfWeek(TDateTime(DaysFromCivil(Year, month, rest))) - 1;
    ShortDayNameSunFirst(Locale, sunFirst, DayName, Capacity);
    EnglishMonthAbbrev(month, MonthAbbrev, Capacity);
}

} // namespace qv
