#pragma once

#include <array>
#include <optional>

#include <QColor>
#include <QString>

// The weather records the feed readers fill and the Weather tab and the
// five-day forecast window read, and the fixed tables that turn the
// providers' codes and temperatures into texts, pictures and colours.
namespace qv {

// One forecast day.
struct WeatherDay {
    QString DayText;    // "Sun - 14/6" (first provider) or "Sun 14/6" (second)
    QString Condition;  // "Showers"
    QString High;       // "13°C"
    QString Low;        // "8°C"
    QString Code;       // a condition code 0..47, or "3200"

    bool operator==(const WeatherDay&) const = default;
};

// The longest text of a forecast day's field, and of a forecast line as a
// panel shows it.
constexpr int WeatherTextLength = 255;

constexpr int WeatherLocations = 8;
constexpr int ForecastDays = 5;
constexpr int WeatherIconCount = 16;

using WeatherForecastDays = std::array<WeatherDay, ForecastDays + 1>;  // 1..5
using WeatherRainDays = std::array<QString, ForecastDays + 1>;         // 1..5

// The weather of the eight favourite locations, kept for the run only.
struct WeatherRecords {
    std::array<WeatherForecastDays, WeatherLocations + 1> WeatherForecastTable{};  // [1..8][1..5]
    std::array<WeatherRainDays, WeatherLocations + 1> WeatherRainChance{};       // [1..8][1..5]
    QString WeatherDate;
    bool WeatherSecondProviderUsed = false;
};

// The condition text of a first-provider code 0..47; empty for any other.
QString WeatherConditionName(int Code);

// The icon 1..16 of a condition code: codes above 47 (3200 among them)
// get 1, negative codes 7.
int WeatherIconForCode(int Code);

// The condition code of a second-provider icon number 0..47; Code is left
// as it was for any other number.
void SecondProviderCode(int IconNumber, int& Code);

// Font and back colour of a temperature (degrees Fahrenheit unless
// Celsius); the band from 15 to 20 °C takes the scheme's top band colour.
struct TemperatureColourPair {
    QColor Font;
    QColor Back;
};
TemperatureColourPair TemperatureColours(int Temperature, bool Celsius, const QColor& SchemeTopBack);

// The short form of a forecast condition for the five-day window, or the
// condition itself when the list holds none (whole text, case-sensitive).
QString ShortConditionText(const QString& Condition);

// The number a text starts with, read as every leading number of the
// program's files is (LeadingFileNumber); none when there are no digits or
// the number is beyond the range of an int.
std::optional<int> LeadingIntegerValue(const QString& Text);
// The same, 0 when there is none.
int LeadingInteger(const QString& Text);

} // namespace qv
