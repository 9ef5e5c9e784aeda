// Time texts, locale names, number texts, Roman numerals and star signs.
#include <chrono>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "core/calendar.h"
#include "core/date_errors.h"
#include "core/date_texts.h"

using namespace qv;
namespace chr = std::chrono;

namespace {

// A locale with a full stop between hours and minutes and names that are not ASCII.
LocaleNames russianLikeLocale()
{
    LocaleNames names = EnglishLocaleNames();
    names.ShortDayNames = {"вс", "пн", "вт", "ср", "чт", "пт", "сб"};
    names.LongMonthNames[0] = "январь";
    names.TimeSeparator = ".";
    return names;
}

int romanValue(const std::string& text)
{
    auto value = [](char c) {
        switch (c) {
        case 'I': return 1; case 'V': return 5; case 'X': return 10; case 'L': return 50;
        case 'C': return 100; case 'D': return 500; case 'M': return 1000; default: return -100000;
        }
    };
    int total = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int v = value(text[i]);
        total += (i + 1 < text.size() && v < value(text[i + 1])) ? -v : v;
    }
    return total;
}

} // namespace

TEST(DateTexts, TimeTextInBothClockStyles)
{
    struct Case { int hour, minute; const char* h24; const char* h12; };
    const Case cases[] = {
        {0, 0, "00:00", "12:00 am"},  {0, 5, "00:05", "12:05 am"}, {9, 30, "09:30", "9:30 am"},
        {11, 59, "11:59", "11:59 am"}, {12, 0, "12:00", "12:00 pm"}, {13, 7, "13:07", "1:07 pm"},
        {23, 59, "23:59", "11:59 pm"},
    };
    const LocaleNames& en = EnglishLocaleNames();
    for (const Case& c : cases) {
        std::string text;
        TimeText(en, c.hour, c.minute, true, text);
        EXPECT_EQ(text, c.h24);
        TimeText(en, c.hour, c.minute, false, text);
        EXPECT_EQ(text, c.h12);
        TimeTextFromStrings(en, std::to_string(c.hour), std::to_string(c.minute), 1, text);
        EXPECT_EQ(text, c.h24);
        TimeTextFromStrings(en, std::to_string(c.hour), std::to_string(c.minute), 0, text);
        EXPECT_EQ(text, c.h12);
    }
    std::string text;
    TimeText(russianLikeLocale(), 0, 0, true, text);
    EXPECT_EQ(text, "00.00");
    TimeTextFromStrings(en, " 7", "5", 42, text);
    EXPECT_EQ(text, "07:05");
}

TEST(DateTexts, InvalidTimesRaiseTheConversionError)
{
    const LocaleNames& en = EnglishLocaleNames();
    std::string text = "kept";
    EXPECT_THROW(TimeText(en, 24, 0, true, text), EConvertError);
    EXPECT_THROW(TimeText(en, 12, 60, false, text), EConvertError);
    EXPECT_THROW(TimeText(en, -1, 0, true, text), EConvertError);
    EXPECT_THROW(TimeTextFromStrings(en, "ab", "10", 1, text), EConvertError);
    EXPECT_THROW(TimeTextFromStrings(en, "", "10", 1, text), EConvertError);
    EXPECT_THROW(TimeTextFromStrings(en, "-1", "10", 1, text), EConvertError);
    EXPECT_THROW(TimeTextFromStrings(en, "10", "7x", 1, text), EConvertError);
    EXPECT_EQ(text, "kept");
    try {
        TimeText(en, 25, 3, true, text);
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'25:3' is not a valid time");
    }
}

TEST(DateTexts, AmPmSuffix)
{
    struct Case { bool use24; int hour; int newHour; const char* suffix; };
    const Case cases[] = {
        {true, 0, 0, ""},  {true, 12, 12, ""}, {true, 17, 17, ""},  {false, 0, 12, " am"},
        {false, 1, 1, " am"}, {false, 11, 11, " am"}, {false, 12, 12, " pm"}, {false, 13, 1, " pm"},
        {false, 23, 11, " pm"},
    };
    for (const Case& c : cases) {
        int hour = c.hour;
        std::string suffix = "x";
        AmPmSuffix(c.use24, hour, suffix);
        EXPECT_EQ(hour, c.newHour) << c.hour;
        EXPECT_EQ(suffix, c.suffix) << c.hour;
    }
}

TEST(DateTexts, NameLookupsAndOutOfRangeIndexes)
{
    const LocaleNames& en = EnglishLocaleNames();
    std::string text;
    EnglishMonthAbbrev(9, text);
    EXPECT_EQ(text, "Sep");
    ShortMonthName(en, 12, text);
    EXPECT_EQ(text, "Dec");
    LongMonthName(en, 1, text);
    EXPECT_EQ(text, "January");
    LongDayNameSunFirst(en, 0, text);
    EXPECT_EQ(text, "Sunday");
    ShortDayNameSunFirst(en, 6, text);
    EXPECT_EQ(text, "Sat");
    LongDayNameMonFirst(en, 0, text);
    EXPECT_EQ(text, "Monday");
    ShortDayNameMonFirst(en, 6, text);
    EXPECT_EQ(text, "Sun");
    const char* twoLetters[] = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
    for (int d = 0; d < 7; ++d) {
        TwoLetterDayNameMonFirst(en, d, text);
        EXPECT_EQ(text, twoLetters[d]);
    }
    TwoLetterDayNameMonFirst(russianLikeLocale(), 0, text);
    EXPECT_EQ(text, "пн");
    LongMonthName(russianLikeLocale(), 1, text);
    EXPECT_EQ(text, "январь");

    for (int bad : {-1, 0, 13, 1000}) {
        text = "unchanged";
        ShortMonthName(en, bad, text);
        LongMonthName(en, bad, text);
        EnglishMonthAbbrev(bad, text);
        EXPECT_EQ(text, "unchanged") << bad;
    }
    for (int bad : {-1, 7, 100}) {
        text = "unchanged";
        LongDayNameSunFirst(en, bad, text);
        ShortDayNameSunFirst(en, bad, text);
        LongDayNameMonFirst(en, bad, text);
        ShortDayNameMonFirst(en, bad, text);
        TwoLetterDayNameMonFirst(en, bad, text);
        EXPECT_EQ(text, "unchanged") << bad;
    }
}

TEST(DateTexts, NumberTexts)
{
    struct Case { int value; const char* two; };
    const Case cases[] = {{7, "07"}, {0, "00"}, {9, "09"}, {10, "10"}, {123, "123"}, {-3, "0-3"}};
    for (const Case& c : cases) {
        std::string text;
        TwoDigitText(c.value, text);
        EXPECT_EQ(text, c.two);
        NumberText(c.value, text);
        EXPECT_EQ(text, std::to_string(c.value));
    }
}

TEST(DateTexts, RomanNumerals)
{
    struct Case { int value; const char* text; };
    const Case cases[] = {{2015, "MMXV"}, {1999, "MCMXCIX"}, {5775, "MMMMMDCCLXXV"}, {4000, "MMMM"},
                          {4, "IV"},      {944, "CMXLIV"},   {0, ""},               {-7, ""}};
    for (const Case& c : cases) {
        std::string text = "x";
        RomanNumerals(c.value, text);
        EXPECT_EQ(text, c.text) << c.value;
    }
    for (int v = 1; v <= 6000; ++v) {
        std::string text;
        RomanNumerals(v, text);
        ASSERT_EQ(romanValue(text), v) << text;
    }
    std::string text;
    RomanNumerals(1000000, text);
    EXPECT_EQ(text.size(), ShortStringCapacity);
}

TEST(DateTexts, StarSignsFollowTheCalendarDates)
{
    // The signs by calendar date: each starts on the given day.
    struct Start { int month, day; const char* sign; };
    const Start starts[] = {
        {1, 21, "Aquarius"}, {2, 20, "Pisces"},  {3, 21, "Aries"},  {4, 21, "Taurus"},
        {5, 22, "Gemini"},   {6, 22, "Cancer"},  {7, 24, "Leo"},    {8, 24, "Virgo"},
        {9, 24, "Libra"},    {10, 24, "Scorpio"}, {11, 23, "Sagittarius"}, {12, 22, "Capricorn"},
    };
    for (int year : {2015, 2016}) {
        const chr::sys_days jan1{chr::year{year} / 1 / 1};
        const int length = chr::year{year}.is_leap() ? 366 : 365;
        for (int doy = 1; doy <= length; ++doy) {
            const chr::year_month_day ymd{jan1 + chr::days{doy - 1}};
            const int md = int(unsigned(ymd.month())) * 100 + int(unsigned(ymd.day()));
            const char* expected = "Capricorn";
            for (const Start& s : starts)
                if (md >= s.month * 100 + s.day)
                    expected = s.sign;
            std::string text;
            StarSignOfDay(year, doy, text);
            ASSERT_EQ(text, expected) << year << " day " << doy;
        }
    }
    std::string text = "kept";
    StarSignOfDay(2015, 366, text);
    StarSignOfDay(2016, 0, text);
    StarSignOfDay(2016, 367, text);
    EXPECT_EQ(text, "kept");
    StarSignOfDay(2016, 80, text);
    EXPECT_EQ(text, "Pisces");
    StarSignOfDay(2015, 80, text);
    EXPECT_EQ(text, "Aries");
}

TEST(DateTexts, YearDayToDateTexts)
{
    struct Case { int doy, year; const char* day; const char* month; const char* name; const char* abbrev; };
    const Case cases[] = {
        {1, 2015, "1", "1", "Thu", "Jan"},   {60, 2016, "29", "2", "Mon", "Feb"},
        {60, 2015, "1", "3", "Sun", "Mar"},  {365, 2015, "31", "12", "Thu", "Dec"},
        {366, 2016, "31", "12", "Sat", "Dec"}, {32, 1753, "1", "2", "Thu", "Feb"},
    };
    for (const Case& c : cases) {
        std::string day, month, name, abbrev;
        YearDayToDateTexts(EnglishLocaleNames(), c.doy, c.year, day, month, name, abbrev);
        EXPECT_EQ(day, c.day);
        EXPECT_EQ(month, c.month);
        EXPECT_EQ(name, c.name) << c.doy << "/" << c.year;
        EXPECT_EQ(abbrev, c.abbrev);
    }
}

TEST(DateTexts, TextsAreCutAtTheCapacityOnACharacterBoundary)
{
    std::string text;
    LongMonthName(EnglishLocaleNames(), 9, text, 4);
    EXPECT_EQ(text, "Sept");
    // "январь" is two bytes a letter: five bytes hold two letters, not two and a half.
    LongMonthName(russianLikeLocale(), 1, text, 5);
    EXPECT_EQ(text, "ян");
    TimeText(EnglishLocaleNames(), 13, 7, false, text, 4);
    EXPECT_EQ(text, "1:07");
}

TEST(DateTexts, AMonthOutsideOneToTwelveHasNoName)
{
    const LocaleNames& en = EnglishLocaleNames();
    const int months[] = {std::numeric_limits<int>::min(), -1, 0, 13, std::numeric_limits<int>::max()};
    for (int month : months) {
        EXPECT_EQ(MonthNameIndex(month), -1) << month;
        std::string text = "kept";
        ShortMonthName(en, month, text);
        LongMonthName(en, month, text);
        EnglishMonthAbbrev(month, text);
        EXPECT_EQ(text, "kept") << month;
    }
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(MonthNameIndex(month), month - 1);
    std::string text;
    LongMonthName(en, 12, text);
    EXPECT_EQ(text, "December");
}
