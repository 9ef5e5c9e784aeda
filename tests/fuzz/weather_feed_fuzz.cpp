// The first weather provider's feed: the first item as XML, the rest by
// character scanning at fixed distances.
#include "fuzz_support.h"

#include "online/weather_readers.h"

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WeatherUnits units;
    units.Celsius = size % 2 == 0;
    units.Mph = size % 3 == 0;
    const WeatherReading r = ReadFirstProviderFeed(fuzz::bytesOf(data, size), units, QDate(2015, 6, 14));
    if (!r.Ok)
        return 0;
    fuzz::require(size > 1000);
    fuzz::require(r.Icon >= 1 && r.Icon <= WeatherIconCount);
    for (int k = 1; k <= ForecastDays; ++k) {
        fuzz::require(r.Days[std::size_t(k)].DayText.contains(QStringLiteral(" - ")));
        fuzz::require(r.Days[std::size_t(k)].Condition.size() <= WeatherTextLength);
        fuzz::require(r.Days[std::size_t(k)].High.size() <= WeatherTextLength);
        fuzz::require(r.Days[std::size_t(k)].Low.size() <= WeatherTextLength);
    }
    fuzz::require(r.Day1Line.size() <= WeatherTextLength && r.Day2Line.size() <= WeatherTextLength);
    fuzz::require(r.HumidityLine.contains(QStringLiteral("% Humidity on ")) ||
                  r.HumidityLine.startsWith(QStringLiteral("N/A Humidity on ")));
    return 0;
}
