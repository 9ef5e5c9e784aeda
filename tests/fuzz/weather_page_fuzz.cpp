// The second weather provider's page, read by character scanning.
#include "fuzz_support.h"

#include "online/weather_readers.h"

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WeatherUnits units;
    units.Celsius = true;
    units.TemperatureUnitText = QStringLiteral("°C");
    const WeatherReading r = ReadSecondProviderPage(fuzz::bytesOf(data, size), units, QDate(2015, 6, 14));
    if (!r.Ok)
        return 0;
    fuzz::require(r.Icon >= 1 && r.Icon <= WeatherIconCount);
    for (int k = 1; k <= ForecastDays; ++k) {
        const WeatherDay& day = r.Days[std::size_t(k)];
        // A temperature is a number read by the one reader with its unit,
        // "N/A" where it could not be read, or nothing.
        for (const QString& t : {day.High, day.Low})
            fuzz::require(t.isEmpty() || t == QLatin1String("N/A") ||
                          (t.endsWith(units.TemperatureUnitText) && LeadingIntegerValue(t).has_value()));
        fuzz::require(WeatherIconForCode(LeadingInteger(day.Code)) >= 1);
        fuzz::require(r.RainChance[std::size_t(k)].size() < qsizetype(size));
        const QString& rain = r.RainChance[std::size_t(k)];
        fuzz::require(rain.isEmpty() || rain == QLatin1String("N/A") || LeadingIntegerValue(rain).has_value());
    }
    return 0;
}
