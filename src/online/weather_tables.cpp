#include "online/weather_tables.h"
#include "platform/replaced_values.h"

#include <climits>
#include <utility>

namespace qv {

namespace {

struct ConditionRow {
    const char* name;
    int icon;
};

// Codes 0..47 of the first provider: the condition text and the icon.
constexpr ConditionRow kConditions[48] = {
    {"Tornado", 7},          {"Tropical Storm", 7},   {"Hurricane", 7},        {"Thunderstorms", 7},
    {"Thunderstorms", 7},    {"Mixed Rain/", 8},      {"Mixed Rain/Sleet", 8}, {"Mixed Snow/Sleet", 8},
    {"Freezing Drizzle", 8}, {"Drizzle", 4},          {"Freezing Rain", 8},    {"Showers", 4},
    {"Showers", 5},          {"Snow Flurries", 9},    {"Light Snow", 9},       {"Blowing Snow", 9},
    {"Snow", 9},             {"Hail", 9},             {"Sleet", 9},            {"Dust", 15},
    {"Foggy", 15},           {"Haze", 15},            {"Smoky", 15},           {"Blustery", 10},
    {"Windy", 10},           {"Cold", 10},            {"Cloudy", 3},           {"Mostly Cloudy", 2},
    {"Mostly Cloudy", 3},    {"Partly Cloudy", 2},    {"Partly Cloudy", 13},   {"Clear (Night)", 1},
    {"Sunny", 16},           {"Fair", 1},             {"Fair", 14},            {"Mixed Rain/Hail", 6},
    {"Hot", 16},             {"Thunderstorms", 11},   {"Thunderstorms", 11},   {"Thunderstorms", 12},
    {"Scattered Rain", 5},   {"Heavy Snow", 9},       {"Scattered Snow", 8},   {"Heavy Snow", 9},
    {"Partly Cloudy", 14},   {"Thundershowers", 4},   {"Snow Showers", 9},     {"Thundershowers", 11},
};

// The second provider's picture numbers 0..47 as first-provider codes.
constexpr int kSecondProviderCodes[48] = {
    1,  1,  1,  1,  1,  8,  8,  8,  8,  11, 8,  11, 6,  8,  13, 13,  // 0..15
    13, 1,  42, 44, 44, 21, 21, 23, 23, 3,  26, 27, 26, 27, 30, 31,  // 16..31
    36, 27, 21, 38, 36, 38, 38, 39, 11, 42, 13, 13, 3,  9,  8,  4,   // 32..47
};

// Forecast conditions and their short forms, first match wins.
constexpr std::pair<const char*, const char*> kShortConditions[] = {
    {"AM Snow Showers", "AM Snow"},
    {"PM Snow Showers", "PM Snow"},
    {"AM Light Rain/Wind", "AM Light Rain"},
    {"PM Light Rain/Wind", "PM Light Rain"},
    {"AM Fog/PM Sun", "AM Fog"},
    {"Few Snow Showers", "Snow Showers"},
    {"AM Drizzle/Wind", "AM Drizzle"},
    {"AM Clouds/PM Sun", "AM Clouds"},
    {"Light Rain/Wind Early", "Light Rain"},
    {"Snow Showers Early", "AM Snow Showers"},
    {"Light Rain/Wind", "Light Rain"},
    {"Scattered Showers", "Showers"},
    {"Rain/Snow Showers", "Rain/Snow"},
    {"PM Rain/Snow Showers", "PM Rain/Snow"},
    {"AM Fog/PM Clouds", "AM Fog/Cloudy"},
    {"Isolated Thunderstorms", "Thunderstorms"},
    {"Scattered Flurries", "Scattered Snow"},
    {"Wintry Mix to Rain", "Wintry Mix"},
    {"Scattered Thunderstorms", "Thunderstorms"},
    {"Mostly Cloudy/Wind", "Mostly Cloudy"},
    {"Mostly Sunny/Wind", "Mostly Sunny"},
    {"Partly Cloudy/Wind", "Partly Cloudy"},
    {"PM Thundershowers", "PM Showers"},
    {"Snow Showers Late", "PM Snow"},
    {"AM Snow Showers/Wind", "AM Snow/Wind"},
    {"AM Rain/Snow Showers", "AM Rain/Snow"},
    {"Few Snow Showers/Wind", "Snow/Wind"},
    {"Isolated Thunderstorms/Wind", "Thunderstorms"},
    {"Rain/Thunder/Wind", "Showers"},
    {"Scattered Thunderstorms/Wind", "Thunderstorms"},
    {"Thunderstorms Early", "Thunder AM"},
    {"Thunderstorms Late", "Thunder PM"},
    {"PM Thunderstorms", "Thunder PM"},
    {"AM Thunderstorms", "Thunder AM"},
    {"Scattered Snow Showers", "Snow Showers"},
    {"Rain/Snow/Wind", "Rain/Snow"},
    {"Clouds Early/Clearing Late", "Clouds Early"},
    {"Scattered Flurries/Wind", "Scattered Snow"},
    {"Scattered Showers/Wind", "Showers/Windy"},
    {"Snow Showers/Wind", "Snow Showers"},
    {"Rain/Snow Showers Early", "Rain/Snow AM"},
    {"PM Light Snow/Wind", "PM Light Snow"},
    {"Rain/Snow Showers/Wind", "Rain/Snow"},
    {"Few Showers/Wind", "Showers/Wind"},
    {"AM Showers/Wind", "Showers/Wind"},
    {"PM Showers/Wind", "Showers/Wind"},
    {"AM Thunderstorms/Wind", "Thunder/Wind"},
    {"PM Thunderstorms/Wind", "Thunder/Wind"},
    {"Thunderstorms/Wind", "Thunder/Wind"},
    {"Light Rain/Wind Late", "AM Rain"},
    {"Rain/Snow Showers/Wind Early", "Snow Showers"},
    {"Sprinkles", "Light Showers"},
    {"Heavy Rain/Wind", "Heavy Rain"},
    {"AM Fog/PM Clouds/Wind", "AM Fog/Cloudy"},
    {"Heavy Thunderstorms", "Thunderstorms"},
    {"Showers/Wind Late", "Showers/Wind"},
    {"Snow to Rain/Wind", "Showers/Wind"},
};

} // namespace

QString WeatherConditionName(int Code)
{
    if (Code < 0 || Code > 47)
        return {};
    return QString::fromLatin1(kConditions[Code].name);
}

int WeatherIconForCode(int Code)
{
    if (Code < 0)
        return 7;
    if (Code > 47)
        return 1;
    return kConditions[Code].icon;
}

void SecondProviderCode(int IconNumber, int& Code)
{
    if (IconNumber >= 0 && IconNumber <= 47)
        Code = kSecondProviderCodes[IconNumber];
}

TemperatureColourPair TemperatureColours(int Temperature, bool Celsius, const QColor& SchemeTopBack)
{
    const double x = Celsius ? double(Temperature) : (Temperature - 32) / 1.8;
    const QColor white(255, 255, 255), black(0, 0, 0);
    if (x <= -10)
        return {white, QColor(0, 0, 128)};
    if (x <= 0)
        return {white, QColor(48, 104, 255)};
    if (x <= 5)
        return {white, QColor(48, 152, 96)};
    if (x <= 10)
        return {black, QColor(0, 255, 0)};
    if (x <= 15)
        return {black, QColor(255, 255, 0)};
    if (x <= 20)
        return {black, SchemeTopBack};
    if (x <= 25)
        return {black, QColor(255, 128, 64)};
    if (x <= 30)
        return {black, QColor(255, 152, 0)};
    if (x <= 35)
        return {white, QColor(255, 0, 0)};
    if (x < 40)
        return {white, QColor(128, 0, 0)};
    return {white, QColor(128, 0, 128)};
}

QString ShortConditionText(const QString& Condition)
{
    for (const auto& [longText, shortText] : kShortConditions)
        if (Condition == QLatin1String(longText))
            return QString::fromLatin1(shortText);
    return Condition;
}

std::optional<int> LeadingIntegerValue(const QString& Text)
{
    const std::optional<qint64> value = LeadingFileNumber(Text);
    if (!value || *value < INT_MIN || *value > INT_MAX)
        return std::nullopt;
    return int(*value);
}

int LeadingInteger(const QString& Text)
{
    return LeadingIntegerValue(Text).value_or(0);
}

} // namespace qv
