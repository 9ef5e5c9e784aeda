// The weather tables and the two providers' readers on fixture documents
// written in each provider's layout.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include <QFile>

#include "online/weather_readers.h"
#include "online/weather_tables.h"

using namespace qv;

namespace {

// Builds the path from the source directory baked in at build time, so the tests find their
// fixtures whatever directory they run from. A fixture that cannot be opened comes back as an
// empty array, which the later contains-assertions or Ok checks then fail on.
QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(QV_SOURCE_DIR "/tests/online/data/weather/") + QString::fromLatin1(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The speed text starts with a space because the readers put it straight after the number, as in
// "Speed: 11.27 kph". Passing true switches both the conversion flag and the text, so the two
// never disagree.
WeatherUnits celsiusUnits(bool mph = false)
{
    WeatherUnits u;
    u.Celsius = true;
    u.Mph = mph;
    u.TemperatureUnitText = QStringLiteral("°C");
    u.SpeedUnitText = mph ? QStringLiteral(" mph") : QStringLiteral(" kph");
    return u;
}

// Forecast days are dated from this day by their index less one. Index 1 gives 14/6 and index 4
// gives 17/6. Day names are not taken from it.
const QDate kSunday(2015, 6, 14);

} // namespace

// Codes 48, 3200 and -1 lie outside the table and pin down what unknown codes yield. 48 and 3200
// give icon 1, while -1 gives 7, the same as code 0. The name table ends before 48, so its name is
// empty.
TEST(WeatherTables, IconsOfConditionCodes)
{
    const std::pair<int, int> cases[] = {{0, 7}, {5, 8}, {26, 3}, {31, 1}, {32, 16}, {45, 4}, {47, 11},
                                         {48, 1}, {3200, 1}, {-1, 7}};
    for (const auto& [code, icon] : cases)
        EXPECT_EQ(WeatherIconForCode(code), icon) << code;
    EXPECT_EQ(WeatherConditionName(5), QStringLiteral("Mixed Rain/"));
    EXPECT_EQ(WeatherConditionName(31), QStringLiteral("Clear (Night)"));
    EXPECT_TRUE(WeatherConditionName(48).isEmpty());
}

// c starts at -5 so that a number the function skipped would fail, not pass by chance. An unknown
// number, high or negative, leaves the out parameter as it was.
TEST(WeatherTables, SecondProviderNumbers)
{
    const std::pair<int, int> cases[] = {{0, 1}, {12, 6}, {18, 42}, {32, 36}, {34, 21}, {45, 9}, {47, 4}};
    for (const auto& [number, code] : cases) {
        int c = -5;
        SecondProviderCode(number, c);
        EXPECT_EQ(c, code) << number;
    }
    // Both calls must leave 17 in place, so one variable checks both the upper and the lower edge.
    int unchanged = 17;
    SecondProviderCode(48, unchanged);
    SecondProviderCode(-1, unchanged);
    EXPECT_EQ(unchanged, 17);
}

// The band around 20 °C returns the caller's scheme colour rather than a fixed one. The font is
// white at the cold and hot ends and black in between. The two Fahrenheit cases each get a colour
// no Celsius case gets, so the bands are chosen on the Fahrenheit figure itself.
TEST(WeatherTables, TemperatureBands)
{
    const QColor scheme(1, 2, 3);
    struct Case {
        int t;
        bool celsius;
        QColor back, font;
    } cases[] = {
        {-10, true, QColor(0, 0, 128), Qt::white},  {0, true, QColor(48, 104, 255), Qt::white},
        {5, true, QColor(48, 152, 96), Qt::white},  {50, false, QColor(0, 255, 0), Qt::black},
        {15, true, QColor(255, 255, 0), Qt::black}, {20, true, scheme, Qt::black},
        {69, false, QColor(255, 128, 64), Qt::black}, {30, true, QColor(255, 152, 0), Qt::black},
        {35, true, QColor(255, 0, 0), Qt::white},   {39, true, QColor(128, 0, 0), Qt::white},
        {40, true, QColor(128, 0, 128), Qt::white},
    };
    for (const Case& c : cases) {
        const TemperatureColourPair p = TemperatureColours(c.t, c.celsius, scheme);
        EXPECT_EQ(p.Back, c.back) << c.t;
        EXPECT_EQ(p.Font, c.font) << c.t;
    }
}

// Matching is case-sensitive: the lower-case phrase comes back unchanged, as does text with no
// shorter form. In the slash case only the part before the slash is replaced and "/Wind" survives.
TEST(WeatherTables, ShortConditions)
{
    EXPECT_EQ(ShortConditionText(QStringLiteral("Scattered Showers")), QStringLiteral("Showers"));
    EXPECT_EQ(ShortConditionText(QStringLiteral("Sprinkles")), QStringLiteral("Light Showers"));
    EXPECT_EQ(ShortConditionText(QStringLiteral("Snow to Rain/Wind")), QStringLiteral("Showers/Wind"));
    EXPECT_EQ(ShortConditionText(QStringLiteral("scattered showers")), QStringLiteral("scattered showers"));
    EXPECT_EQ(ShortConditionText(QStringLiteral("Showers")), QStringLiteral("Showers"));
}

// Tidying trims the leading space, drops the trailing "<br />", puts the unit after each number
// and always ends with a space. So even an empty line becomes the unit and a space.
TEST(WeatherReaders, TidyLineAndDayFields)
{
    const QString unit = QStringLiteral("°C");
    EXPECT_EQ(TidyForecastLine(QStringLiteral("Sun - Showers. High: 13 Low: 8<br />"), unit),
              QStringLiteral("Sun - Showers. High: 13°C Low: 8°C "));
    EXPECT_EQ(TidyForecastLine(QStringLiteral(" Mon - Sunny. High: 22 Low: 12"), unit),
              QStringLiteral("Mon - Sunny. High: 22°C Low: 12°C "));
    EXPECT_EQ(TidyForecastLine(QString(), unit), QStringLiteral("°C "));

    // The date comes from the start date and the index alone. The day name is copied from the
    // line, so "Fri" is kept beside 18/6 although 14 + 4 days is a Thursday. A line with nothing
    // after the name still gets its date but empty fields.
    const WeatherDay day =
        FirstProviderForecastDay(QStringLiteral("Sun - Showers. High: 13°C Low: 8°C "), kSunday, 1, "11");
    EXPECT_EQ(day, (WeatherDay{"Sun - 14/6", "Showers", "13°C", "8°C", "11"}));
    const WeatherDay later = FirstProviderForecastDay(QStringLiteral("Wed - Sunny. High: 22°C Low: 12°C "), kSunday, 4, "32");
    EXPECT_EQ(later.DayText, QStringLiteral("Wed - 17/6"));
    const WeatherDay broken = FirstProviderForecastDay(QStringLiteral("Fri"), kSunday, 5, "");
    EXPECT_EQ(broken, (WeatherDay{"Fri - 18/6", "", "", "", ""}));

    // Only an end marker after the start marker counts. In the second case the end marker appears
    // only before "code=\"", so the result is a null string.
    EXPECT_EQ(TextBetween(QStringLiteral("<x code=\"26\" />"), "code=\"", "\" /"), QStringLiteral("26"));
    EXPECT_EQ(TextBetween(QStringLiteral("\" / code=\"26"), "code=\"", "\" /"), QString());
}

TEST(WeatherReaders, FirstProviderFeed)
{
    // Days are indexed from 1, matching the index passed to FirstProviderForecastDay. The humidity
    // line reuses the feed's publication date, and the condition line ends with the same trailing
    // space as the tidied forecast lines.
    const WeatherReading r = ReadFirstProviderFeed(fixture("first_provider.xml"), celsiusUnits(), kSunday);
    ASSERT_TRUE(r.Ok);
    EXPECT_EQ(r.WeatherDate, QStringLiteral("Sun, 14 Jun 2015 3:50 pm BST"));
    EXPECT_EQ(r.Title, QStringLiteral("Conditions for Testville, GB at 3:50 pm BST"));
    EXPECT_EQ(r.Days[1], (WeatherDay{"Sun - 14/6", "Showers", "13°C", "8°C", "11"}));
    EXPECT_EQ(r.Days[2], (WeatherDay{"Mon - 15/6", "Scattered Showers", "17°C", "9°C", "39"}));
    // Below-zero highs and lows keep their minus sign through tidying.
    EXPECT_EQ(r.Days[5], (WeatherDay{"Thu - 18/6", "AM Fog/PM Sun", "-2°C", "-7°C", "20"}));
    EXPECT_EQ(r.Line1, QStringLiteral("Wind Chill: 9°C , Speed: 11.27 kph, Direction: 230° SW"));
    EXPECT_EQ(r.HumidityLine, QStringLiteral("82% Humidity on Sun, 14 Jun 2015 3:50 pm BST"));
    EXPECT_EQ(r.ConditionLine, QStringLiteral("Cloudy, 12°C "));
    EXPECT_EQ(r.Icon, 3);
    EXPECT_EQ(r.CurrentTemperature, 12);
    EXPECT_EQ(r.Day1Line, QStringLiteral("Sun - Showers. High: 13°C Low: 8°C "));
    EXPECT_EQ(r.Day2Line, QStringLiteral("Mon - Scattered Showers. High: 17°C Low: 9°C "));
}

TEST(WeatherReaders, FirstProviderSpeedUnitsAndNotAvailable)
{
    QByteArray feed = fixture("first_provider.xml");
    // Only the whole part of the speed is converted; the .9 plays no part. 10 km/h gives 6.21 mph
    // here, and 10 mph gives 16.09 kmh below.
    feed.replace("speed=\"11.27\"", "speed=\"10.9\"");
    EXPECT_EQ(ReadFirstProviderFeed(feed, celsiusUnits(true), kSunday).Line1,
              QStringLiteral("Wind Chill: 9°C , Speed: 6.21 mph, Direction: 230° SW"));
    // Default-constructed units read as Fahrenheit with km/h output, so both the temperature unit
    // and the speed direction flip.
    WeatherUnits fahrenheitToKmh;  // the Fahrenheit feed gives mph
    EXPECT_EQ(ReadFirstProviderFeed(feed, fahrenheitToKmh, kSunday).Line1,
              QStringLiteral("Wind Chill: 9°F , Speed: 16.09 kmh, Direction: 230° SW"));

    // Code 3200: the icon and the condition of the first forecast day;
    // no direction: not known, and no compass point.
    feed.replace("code=\"26\"", "code=\"3200\"").replace("direction=\"230\"", "direction=\"\"");
    const WeatherReading r = ReadFirstProviderFeed(feed, celsiusUnits(), kSunday);
    ASSERT_TRUE(r.Ok);
    // Icon 4 and "Showers" come from the first forecast day (code 11, condition Showers), not from
    // the condition element.
    EXPECT_EQ(r.Icon, 4);
    EXPECT_EQ(r.ConditionLine, QStringLiteral("Showers, 12°C "));
    // An empty direction gives "N/A" with no compass point after it.
    EXPECT_TRUE(r.Line1.endsWith(QStringLiteral("Direction: N/A"))) << r.Line1.toStdString();
}

TEST(WeatherReaders, FirstProviderSizeLimit)
{
    // A short feed in the provider's layout, padded to 1000 and 1001 bytes
    // by a comment: the first is refused.
    QByteArray feed = "<rss xmlns:yweather=\"u\"><channel>\n<yweather:wind chill=\"9\" direction=\"230\" "
                      "speed=\"11\" />\n<yweather:atmosphere humidity=\"82\" />\n<item><title>T</title>"
                      "<pubDate>D</pubDate>\n<yweather:condition text=\"Cloudy\" code=\"26\" temp=\"12\" />\n"
                      "<description>\n\n\n\n\nSun - Showers. High: 13 Low: 8\nMon - Sunny. High: 17 Low: 9\n"
                      "Tue - Sunny. High: 17 Low: 9\nWed - Sunny. High: 17 Low: 9\nThu - Sunny. High: 17 Low: 9\n"
                      "</description>\n";
    // The forecast codes run 31 to 35, so Days[1] getting "31" and Days[5] getting "35" shows the
    // codes are assigned to days in document order.
    for (int k = 1; k <= 5; ++k)
        feed += "<yweather:forecast code=\"3" + QByteArray::number(k) + "\" />\n";
    feed += "</item></channel></rss>";
    // The 7 bytes are the four of "<!--" and the three of "-->", so the padded feed is exactly
    // 1000 bytes.
    const qsizetype room = 1000 - feed.size() - 7;  // "<!--" and "-->"
    ASSERT_GT(room, 0);
    feed.append("<!--" + QByteArray(room, 'p') + "-->");
    ASSERT_EQ(feed.size(), 1000);
    EXPECT_FALSE(ReadFirstProviderFeed(feed, celsiusUnits(), kSunday).Ok);
    // One more 'p' inside the comment makes 1001 bytes while keeping the XML well formed, so the
    // size alone decides the outcome.
    feed.insert(feed.size() - 3, "p");
    const WeatherReading r = ReadFirstProviderFeed(feed, celsiusUnits(), kSunday);
    ASSERT_TRUE(r.Ok);
    EXPECT_EQ(r.Days[1], (WeatherDay{"Sun - 14/6", "Showers", "13°C", "8°C", "31"}));
    EXPECT_EQ(r.Days[5].Code, QStringLiteral("35"));
}

// What a weather reading must have: the provider's condition element in the
// first item, with a whole-number temperature and a condition, for the place
// asked. Anything less is refused and says why.
TEST(WeatherReaders, AReadingWithoutWeatherIsRefused)
{
    const QByteArray good = fixture("first_provider.xml");
    const QByteArray condition = "<yweather:condition  text=\"Cloudy\"  code=\"26\"  temp=\"12\"";
    // Every replacement below must find this exact double-spaced text. A replacement that found
    // nothing would leave the good feed and silently pass as an accepted case.
    ASSERT_TRUE(good.contains(condition));
    struct Case {
        const char* name;
        QByteArray feed;
        QString place;
        // A null refusal marks a case that must be accepted; accepted readings then carry an empty
        // Refusal.
        const char* refusal;
    } cases[] = {
        {"the place asked", good, "UKXX0085", nullptr},
        {"no condition element", QByteArray(good).replace(condition, "<yweather:other  text=\"Cloudy\""), "UKXX0085",
         "no weather condition in the first item"},
        {"condition outside the item", QByteArray(good).replace(condition, "<yweather:other").replace("<item>", "<yweather:condition temp=\"1\" text=\"x\"/><item>"),
         "UKXX0085", "no weather condition in the first item"},
        {"no temperature", QByteArray(good).replace("temp=\"12\"", "tmp=\"12\""), "UKXX0085",
         "no temperature in the weather condition"},
        {"a temperature of 20 digits", QByteArray(good).replace("temp=\"12\"", "temp=\"12345678901234567890\""),
         "UKXX0085", "no temperature in the weather condition"},
        {"a temperature that is no number", QByteArray(good).replace("temp=\"12\"", "temp=\"warm\""), "UKXX0085",
         "no temperature in the weather condition"},
        {"no condition", QByteArray(good).replace("text=\"Cloudy\"  code=\"26\"", "text=\"\""), "UKXX0085",
         "no condition in the weather condition"},
        {"another place", good, "USNY0996", "not the weather of USNY0996"},
    };
    for (const Case& c : cases) {
        const WeatherReading r = ReadFirstProviderFeed(c.feed, celsiusUnits(), kSunday, c.place);
        EXPECT_EQ(r.Ok, c.refusal == nullptr) << c.name;
        EXPECT_EQ(r.Refusal, QString::fromLatin1(c.refusal)) << c.name;
    }
    // A negative temperature is one.
    EXPECT_EQ(ReadFirstProviderFeed(QByteArray(good).replace("temp=\"12\"", "temp=\"-7\""), celsiusUnits(), kSunday)
                  .CurrentTemperature,
              -7);
}

TEST(WeatherReaders, NumbersBeyondAnIntReadAsAbsent)
{
    // The limits are exactly those of int, text after the number is ignored, and a lone minus sign
    // is no number. LeadingInteger turns an absent value into 0.
    EXPECT_EQ(LeadingIntegerValue("2147483647 C"), 2147483647);
    EXPECT_EQ(LeadingIntegerValue("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(LeadingIntegerValue("2147483648"), std::nullopt);
    EXPECT_EQ(LeadingIntegerValue("12345678901234567890"), std::nullopt);
    EXPECT_EQ(LeadingIntegerValue("-99999999999"), std::nullopt);
    EXPECT_EQ(LeadingIntegerValue("abc"), std::nullopt);
    EXPECT_EQ(LeadingIntegerValue("-"), std::nullopt);
    EXPECT_EQ(LeadingInteger("12345678901234567890"), 0);
    EXPECT_EQ(LeadingInteger("-12x"), -12);

    // A forecast line whose numbers each gain the unit stays within 255.
    const QString numbers = QStringLiteral("Sun - ") + QStringLiteral("1 ").repeated(124) + QLatin1Char('.');
    EXPECT_EQ(TidyForecastLine(numbers, QStringLiteral("°C")).size(), 255);
}

// Every number of a reading, of either provider, is read by the one reader
// of a leading number within its range: one of 20 digits is no number, as a
// missing one, and is never shown as it came. A forecast line longer than a
// panel's line is read whole before it is cut.
TEST(WeatherReaders, EveryNumberOfAReadingIsReadByTheOneReader)
{
    const QByteArray feed = fixture("first_provider.xml");
    const QByteArray page = fixture("second_provider.html");
    const QByteArray huge = "99999999999999999999";
    // 7 + 16 × 17 = 279 characters of condition, so the forecast line built from it is far over
    // 255.
    const QByteArray longCondition = "Showers" + QByteArray(" and more showers").repeated(16);
    using Field = std::function<QString(const WeatherReading&)>;
    struct Case {
        const char* what;
        bool first;  // the first provider's feed, else the second's page
        QByteArray from, to;
        Field field;
        QString expected;
    } cases[] = {
        {"condition code", true, "code=\"26\"", "code=\"" + huge + "\"",
         [](const WeatherReading& r) { return r.ConditionLine + QString::number(r.Icon); }, "Showers, 12°C 4"},
        {"forecast code", true, "code=\"11\"", "code=\"" + huge + "\"",
         [](const WeatherReading& r) { return r.Days[1].Code; }, ""},
        {"forecast high, the line", true, "High: 13 Low: 8", "High: " + huge + " Low: 8",
         [](const WeatherReading& r) { return r.Day1Line; }, "Sun - Showers. High: N/A Low: 8°C "},
        {"forecast low below zero, the line", true, "High: -2 Low: -7", "High: -2 Low: -" + huge,
         [](const WeatherReading& r) { return r.Days[5].High + "|" + r.Days[5].Low; }, "-2°C|N/A"},
        {"a forecast line over 255 characters, the day", true, "Sun - Showers. High: 13 Low: 8",
         "Sun - " + longCondition + ". High: 8 Low: 2",
         [](const WeatherReading& r) { return r.Days[1].High + "|" + r.Days[1].Low; }, "8°C|2°C"},
        {"a forecast line over 255 characters, the line", true, "Sun - Showers. High: 13 Low: 8",
         "Sun - " + longCondition + ". High: 8 Low: 2",
         [](const WeatherReading& r) { return QString::number(r.Day1Line.size()) + "|" + QString::number(r.Days[1].Condition.size()); },
         "255|255"},
        {"wind speed's decimals", true, "speed=\"11.27\"", "speed=\"11." + huge + "\"",
         [](const WeatherReading& r) { return r.Line1; }, "Wind Chill: 9°C , Speed: 11 kph, Direction: 230° SW"},
    };
    for (const Case& c : cases) {
        const QByteArray& good = c.first ? feed : page;
        // Asserting the original text first keeps a fixture change from turning a case into a
        // no-op.
        ASSERT_TRUE(good.contains(c.from)) << c.what;
        const QByteArray document = QByteArray(good).replace(c.from, c.to);
        const WeatherReading r = c.first ? ReadFirstProviderFeed(document, celsiusUnits(), kSunday)
                                         : ReadSecondProviderPage(document, celsiusUnits(), kSunday);
        EXPECT_EQ(c.field(r), c.expected) << c.what;
    }
}

// Each number a reading shows, sent as no number, as a number too large for
// any reader, as nothing, or outside what the quantity can be: it is shown
// as not known ("N/A", as the tab shows any value it lacks), never as sent
// and never as 0; a reading without its current temperature is refused.
TEST(WeatherReaders, ANumberThatCannotBeReadIsShownAsNotKnown)
{
    const QByteArray feed = fixture("first_provider.xml");
    const QByteArray page = fixture("second_provider.html");
    using Field = std::function<QString(const WeatherReading&)>;
    const Field line1 = [](const WeatherReading& r) { return r.Line1; };
    const Field humidity = [](const WeatherReading& r) { return r.HumidityLine; };
    const Field refusal = [](const WeatherReading& r) { return r.Refusal; };
    const Field forecastDay = [](const WeatherReading& r) {
        return r.Days[1].High + "|" + r.Days[1].Low + "|" + r.Day1Line.trimmed();
    };
    struct Number {
        const char* what;
        bool first;        // the first provider's feed, else the second's page
        bool mph;          // the speed converted from the feed's km/h
        // The value is replaced together with its surroundings, so only the intended number
        // changes even if the same digits occur elsewhere.
        QByteArray before, value, after;  // the good text is before + value + after
        QByteArray outOfRange;
        Field field;
        QString notKnown;  // what the field then says
    } numbers[] = {
        {"wind chill", true, false, "chill=\"", "9", "\"", "-200", line1,
         "Wind Chill: N/A , Speed: 11.27 kph, Direction: 230° SW"},
        {"wind direction", true, false, "direction=\"", "230", "\"", "400", line1,
         "Wind Chill: 9°C , Speed: 11.27 kph, Direction: N/A"},
        {"wind speed", true, false, "speed=\"", "11.27", "\"", "-5", line1,
         "Wind Chill: 9°C , Speed: N/A, Direction: 230° SW"},
        {"wind speed in mph", true, true, "speed=\"", "11.27", "\"", "900", line1,
         "Wind Chill: 9°C , Speed: N/A, Direction: 230° SW"},
        {"humidity", true, false, "humidity=\"", "82", "\"", "150", humidity,
         "N/A Humidity on Sun, 14 Jun 2015 3:50 pm BST"},
        {"current temperature", true, false, "temp=\"", "12", "\"", "700", refusal,
         "no temperature in the weather condition"},
        // The day's fields, and the panel's forecast line that shows them.
        {"forecast high", true, false, "High: ", "13", " Low: 8", "999", forecastDay,
         "N/A|8°C|Sun - Showers. High: N/A Low: 8°C"},
        {"forecast low", true, false, "High: 13 Low: ", "8", "<br", "-999", forecastDay,
         "13°C|N/A|Sun - Showers. High: 13°C Low: N/A"},
        {"page's current temperature", false, false, "Now. ", "12", "&deg;C", "700", refusal,
         "no temperature in the weather"},
        {"page's humidity", false, false, "Humidity:", "77", "%", "150", humidity,
         "Humidity: N/A on Sun, 14 Jun 2015 3:00 pm"},
        {"page's wind speed", false, false, "Winds:SW ", "17", " km/h.", "900", line1,
         "Temperature: 12°C, Wind Speed: N/A"},
        {"page's high", false, false, "Hi ", "13", "&deg;", "999",
         [](const WeatherReading& r) { return r.Days[1].High + "|" + r.Day1Line; },
         "N/A|Sun 14/6 - Thunderstorms, High: N/A, Low: 8°C"},
        {"page's low", false, false, "<br>", "8", "&deg;.", "-999",
         [](const WeatherReading& r) { return r.Days[1].Low; }, "N/A"},
        {"page's chance of rain", false, false, "Rain:", "40", "%", "101",
         [](const WeatherReading& r) { return r.RainChance[1]; }, ""},
    };
    // A default-constructed array is null, while "" is empty but not null, which lets isNull pick
    // each number's own out-of-range value for the last kind.
    const std::pair<const char*, QByteArray> kinds[] = {
        {"not a number", "warm"}, {"huge", "99999999999999999999"}, {"empty", ""}, {"out of range", {}}};
    for (const Number& n : numbers) {
        const QByteArray& good = n.first ? feed : page;
        const QByteArray from = n.before + n.value + n.after;
        ASSERT_TRUE(good.contains(from)) << n.what;
        for (const auto& [kind, sent] : kinds) {
            const QByteArray value = sent.isNull() ? n.outOfRange : sent;
            const QByteArray document = QByteArray(good).replace(from, n.before + value + n.after);
            const WeatherReading r = n.first ? ReadFirstProviderFeed(document, celsiusUnits(n.mph), kSunday)
                                             : ReadSecondProviderPage(document, celsiusUnits(n.mph), kSunday);
            EXPECT_EQ(n.field(r), n.notKnown) << n.what << ", " << kind;
            // The sent text must never leak into the field. An empty value is exempt, since every
            // string contains it.
            EXPECT_FALSE(n.field(r).contains(QString::fromLatin1(value)) && !value.isEmpty()) << n.what << ", " << kind;
        }
    }
}

TEST(WeatherReaders, SecondProviderPage)
{
    const WeatherReading r = ReadSecondProviderPage(fixture("second_provider.html"), celsiusUnits(), kSunday);
    ASSERT_TRUE(r.Ok);
    EXPECT_EQ(r.WeatherDate, QStringLiteral("Sun, 14 Jun 2015 3:00 pm"));
    EXPECT_EQ(r.Line1, QStringLiteral("Temperature: 12°C, Wind Speed: SW 17 km/h"));
    EXPECT_EQ(r.HumidityLine, QStringLiteral("Humidity: 77% on Sun, 14 Jun 2015 3:00 pm"));
    EXPECT_EQ(r.ConditionLine, QStringLiteral("Light Showers, 12°C "));
    // The page's picture is mapped to code 26's icon through the same table as the first provider.
    EXPECT_EQ(r.Icon, WeatherIconForCode(26));
    EXPECT_EQ(r.CurrentTemperature, 12);
    // The second provider's day text has no dash between the name and the date, unlike the
    // first's.
    EXPECT_EQ(r.Days[1], (WeatherDay{"Sun 14/6", "Thunderstorms", "13°C", "8°C", "11"}));
    EXPECT_EQ(r.Days[2], (WeatherDay{"Mon 15/6", "Partly Cloudy", "17°C", "9°C", "30"}));
    EXPECT_EQ(r.Days[3], (WeatherDay{"Tue 16/6", "Snow Showers", "1°C", "-3°C", "8"}));
    EXPECT_EQ(r.Days[5].Code, QStringLiteral("3200"));  // a picture the table lacks
    EXPECT_EQ(r.RainChance[1], QStringLiteral("40"));
    EXPECT_EQ(r.RainChance[5], QStringLiteral("70"));
    EXPECT_EQ(r.Day1Line, QStringLiteral("Sun 14/6 - Thunderstorms, High: 13°C, Low: 8°C"));

    QByteArray noWind = fixture("second_provider.html");
    // Without the "Winds:" label the speed is not known, even though the number itself is still on
    // the page.
    noWind.replace("Winds:", "Breeze ");
    EXPECT_EQ(ReadSecondProviderPage(noWind, celsiusUnits(), kSunday).Line1,
              QStringLiteral("Temperature: 12°C, Wind Speed: N/A"));
    // The wind's words around its number are kept.
    QByteArray calm = fixture("second_provider.html");
    // Direction and unit are copied as the page gives them, so mph text is shown under Celsius
    // units without conversion.
    calm.replace("Winds:SW 17 km/h.", "Winds: NNE 4 mph.");
    EXPECT_EQ(ReadSecondProviderPage(calm, celsiusUnits(), kSunday).Line1,
              QStringLiteral("Temperature: 12°C, Wind Speed: NNE 4 mph"));
}

TEST(WeatherReaders, HostileDocumentsAreRefused)
{
    const QByteArray first = fixture("first_provider.xml");
    const QByteArray second = fixture("second_provider.html");
    // A 3 MiB run of one byte must be refused by both readers.
    const QByteArray huge(3 * 1024 * 1024, 'x');
    const QByteArray cases[] = {
        {},
        first.left(first.size() / 2),
        QByteArray("not xml at all ").repeated(100),
        huge,
        QByteArray(first).replace("<item>", "<entry>").replace("</item>", "</entry>"),
    };
    for (const QByteArray& c : cases)
        EXPECT_FALSE(ReadFirstProviderFeed(c, celsiusUnits(), kSunday).Ok) << c.left(60).toStdString();
    const QByteArray pages[] = {{}, second.left(second.size() / 2), QByteArray("<html>no weather</html>"), huge};
    for (const QByteArray& c : pages)
        EXPECT_FALSE(ReadSecondProviderPage(c, celsiusUnits(), kSunday).Ok) << c.left(60).toStdString();
}

TEST(WeatherReaders, ProviderAddresses)
{
    // The Celsius flag picks the _c or _f file. A place of eight X's is replaced by UKXX0023 for
    // both providers.
    EXPECT_EQ(FirstProviderUrl("http://h/f/", "UKXX0085", true), QStringLiteral("http://h/f/UKXX0085_c.xml"));
    EXPECT_EQ(FirstProviderUrl("http://h/f/", "XXXXXXXX", false), QStringLiteral("http://h/f/UKXX0023_f.xml"));
    EXPECT_EQ(SecondProviderUrl("http://h/w?l=", "XXXXXXXX"), QStringLiteral("http://h/w?l=UKXX0023&weadegreetype=C"));
    // Night icons map 11 to 7 and 15 to 1, while 16 passes through unchanged.
    EXPECT_EQ(NightWeatherIcon(11), 7);
    EXPECT_EQ(NightWeatherIcon(15), 1);
    EXPECT_EQ(NightWeatherIcon(16), 16);
}
