#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include "online/weather_tables.h"

// The two weather providers' documents, read by character scanning: each
// reader looks for fixed marks in the downloaded text and takes the
// characters that follow at fixed distances. The readers work on the bytes
// in memory and fill a reading of their own; the caller keeps it only when
// the whole reading succeeded, so a failed or hostile document never
// leaves half a location behind.
namespace qv {

// The units the weather is read and shown in.
struct WeatherUnits {
    bool Celsius = false;
    bool Mph = false;
    QString TemperatureUnitText = QStringLiteral("°F");  // "°C" or "°F"
    QString SpeedUnitText = QStringLiteral(" kmh");      // " mph", " kmh" or " kph"
};

// What a reader hands to the panel routines, and the days it read.
struct WeatherReading {
    bool Ok = false;
    QString Refusal;               // why a document was refused, for the log
    WeatherForecastDays Days{};
    WeatherRainDays RainChance{};  // second provider only
    QString WeatherDate;
    QString Title, Description;    // the first item of the first provider's feed
    int Icon = 0;                  // 1..16, before the night icons
    int CurrentTemperature = 0;
    QString Line1, ConditionLine, HumidityLine, Day1Line, Day2Line;
};

// The first provider's feed address: prefix + code + "_c.xml" / "_f.xml".
// A slot without code ("XXXXXXXX") reads the default location "UKXX0023".
QString FirstProviderUrl(const QString& Prefix, const QString& SlotCode, bool Celsius);
// The second provider's page: prefix + code + "&weadegreetype=C".
QString SecondProviderUrl(const QString& Prefix, const QString& SlotCode);
bool HasWeatherCode(const QString& SlotCode);

// The first provider's feed, as downloaded. A document of 1000 bytes or
// less, one whose first item cannot be read, or one without what a weather
// reading must have (the provider's condition element in the first item with
// a temperature and a condition, and with PlaceCode given, an item link that
// names that place) is refused (Ok false, Refusal says why).
WeatherReading ReadFirstProviderFeed(const QByteArray& Feed, const WeatherUnits& Units, const QDate& Today,
                                     const QString& PlaceCode = QString());

// The second provider's page. Refused when the text ends at a step that
// needs more of it.
WeatherReading ReadSecondProviderPage(const QByteArray& Page, const WeatherUnits& Units, const QDate& Today);

// A forecast line of the first provider's description in the form the day
// parser expects: cut at the first '<', every number followed by the unit,
// and the whole at 255 characters.
QString TidyForecastLine(const QString& Line, const QString& UnitText);

// The text between the first StartMark and the first EndMark (empty when
// the end mark comes first).
QString TextBetween(const QString& Text, const QString& StartMark, const QString& EndMark);

// Cuts a tidied first-provider forecast line into the day's fields; day k
// (1..5) is Today + k - 1.
WeatherDay FirstProviderForecastDay(const QString& TidiedLine, const QDate& Today, int K, const QString& Code);

// The icon at night: the daytime pictures of thunder, rain, sun with cloud,
// mist and haze become their night forms.
int NightWeatherIcon(int Icon);

} // namespace qv
