#include "online/weather_readers.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string>

#include <QXmlStreamReader>

#include "core/sky_texts.h"
#include "online/rss_feed.h"
#include "platform/text_file.h"

namespace qv {

namespace {

const QString kNoWeatherCode = QStringLiteral("XXXXXXXX");
const QString kDefaultWeatherCode = QStringLiteral("UKXX0023");

// A downloaded text read character by character from its start.
class WeatherTextScanner {
public:
    explicit WeatherTextScanner(const QByteArray& text) : text_(text) {}

    void rewind() { pos_ = 0; }
    void skip(qsizetype n)
    {
        if (n > 0)
            pos_ = std::min(text_.size(), pos_ + n);
    }
    // The offset of the first occurrence of a mark, or -1.
    qsizetype find(const char* mark) const { return text_.indexOf(mark); }
    // Reads up to and including the next c; false when the text ends first.
    bool readThrough(char c)
    {
        const qsizetype at = text_.indexOf(c, pos_);
        if (at < 0) {
            pos_ = text_.size();
            return false;
        }
        pos_ = at + 1;
        return true;
    }
    // Reads up to and including the next c and keeps all but the c; false
    // (with what was read kept) when the text ends first.
    bool collectUntil(char c, QByteArray& out)
    {
        const qsizetype from = pos_;
        const bool found = readThrough(c);
        out = text_.mid(from, pos_ - from - (found ? 1 : 0));
        return found;
    }
    // Reads up to and including the next double quote (or to the end) and
    // keeps the characters of the set.
    QByteArray takeUntilQuote(std::string_view set)
    {
        QByteArray out;
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '"')
                break;
            if (set.find(c) != std::string_view::npos)
                out.append(c);
        }
        return out;
    }
    // Reads until the first '-' or digit and keeps that one character.
    QByteArray firstNumberCharacter()
    {
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '-' || (c >= '0' && c <= '9'))
                return QByteArray(1, c);
        }
        return {};
    }
    // The rest of the current line; the position moves to the next line.
    QByteArray readLine()
    {
        qsizetype end = pos_;
        while (end < text_.size() && text_[end] != '\n' && text_[end] != '\r')
            ++end;
        QByteArray line = text_.mid(pos_, end - pos_);
        if (end < text_.size() && text_[end] == '\r')
            ++end;
        if (end < text_.size() && text_[end] == '\n')
            ++end;
        pos_ = end;
        return line;
    }
    // Reads until Count characters c have been read; false at the end.
    bool readCount(char c, int Count)
    {
        for (int i = 0; i < Count; ++i)
            if (!readThrough(c))
                return false;
        return true;
    }

private:
    const QByteArray& text_;
    qsizetype pos_ = 0;
};

constexpr std::string_view kInteger = "-0123456789";
constexpr std::string_view kDecimal = "-.0123456789";

QString weatherText(const QByteArray& bytes)
{
    return decodeText(bytes);
}

// The range a number of a reading may take; one outside it is not known.
struct ReadingRange {
    int Lowest, Highest;
};
constexpr ReadingRange kTemperatureRange{-150, 150};  // degrees, Celsius or Fahrenheit
constexpr ReadingRange kPercentRange{0, 100};         // humidity, chance of rain
constexpr ReadingRange kDirectionRange{0, 360};       // degrees from north
constexpr ReadingRange kSpeedRange{0, 500};           // km/h or mph
constexpr ReadingRange kAnyNumber{INT_MIN, INT_MAX};  // codes, checked by their tables

// How a number that is not known is shown, as everywhere on the tab.
const QString kNotKnown = QStringLiteral("N/A");

// A number of a reading as it is shown: the number the text starts with,
// read by the one reader of a leading number; empty when there is none or
// it lies outside the reader's range or the number's own.
QString readingNumberText(const QString& text, const ReadingRange& range = kAnyNumber)
{
    const std::optional<int> value = LeadingIntegerValue(text);
    if (!value || *value < range.Lowest || *value > range.Highest)
        return {};
    return QString::number(*value);
}

// A number of a reading with its unit, or "N/A" alone when it is not known.
QString shownReadingNumber(const QString& number, const QString& unit)
{
    return number.isEmpty() ? kNotKnown : number + unit;
}

// The wind speed as given, "11.27": its whole part and its decimals each
// read by the one reader; empty when there is no whole part in range.
QString readingSpeedText(const QString& text)
{
    QString speed = readingNumberText(text.section(QLatin1Char('.'), 0, 0), kSpeedRange);
    if (speed.isEmpty())
        return {};
    const QString decimals = text.section(QLatin1Char('.'), 1, 1);
    const bool digits = !decimals.isEmpty() && std::all_of(decimals.begin(), decimals.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    if (digits && LeadingIntegerValue(decimals))
        speed += QLatin1Char('.') + decimals;
    return speed;
}

// The second provider's wind as its page words it ("SW 17 km/h"): the one
// number in it read by the one reader within the speed's range, the words
// around it kept; "N/A" when it holds no such number or more than one.
QString readingWindText(const QString& text)
{
    const QString wind = text.trimmed();
    const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    const qsizetype from = std::find_if(wind.begin(), wind.end(), isDigit) - wind.begin();
    if (from == wind.size())
        return kNotKnown;
    qsizetype to = from;
    while (to < wind.size() && isDigit(wind[to]))
        ++to;
    const QString before = wind.left(from);
    const QString after = wind.mid(to);
    if (before.endsWith(QLatin1Char('-')) || std::any_of(after.begin(), after.end(), isDigit))
        return kNotKnown;
    const QString speed = readingNumberText(wind.mid(from, to - from), kSpeedRange);
    if (speed.isEmpty())
        return kNotKnown;
    return (before + speed + after).left(WeatherTextLength);
}

// A forecast day's temperature as read from its line ("13°C"): kept when
// it starts with a temperature in range, else not known.
QString knownTemperature(const QString& text)
{
    return readingNumberText(text, kTemperatureRange).isEmpty() ? kNotKnown : text;
}

// A forecast line tidied whole (see TidyForecastLine), before any cut, so
// that the day's fields are read from all of it.
QString tidiedForecastLine(const QString& Line, const QString& UnitText)
{
    QString out;
    QString number;  // the number being read, from its first digit
    bool inNumber = false;
    // Ends the number: kept with its unit, or, beyond the reader's range,
    // replaced with its sign by "N/A". True when it was kept.
    const auto endNumber = [&](bool byBlank) {
        const bool negative = out.endsWith(QLatin1Char('-'));
        const bool kept = LeadingIntegerValue((negative ? QStringLiteral("-") : QString()) + number).has_value();
        if (kept) {
            out += number;
        } else {
            if (negative)
                out.chop(1);
            out += kNotKnown;
        }
        if (byBlank)
            out += kept ? UnitText + QLatin1Char(' ') : QStringLiteral(" ");
        inNumber = false;
        return kept;
    };
    for (qsizetype i = 0; i < Line.size(); ++i) {
        const QChar c = Line[i];
        if (c == QLatin1Char('<'))
            break;
        if (c == QLatin1Char(' ') && i < 2)
            continue;
        if (!inNumber) {
            if (c.isDigit() && c.unicode() < 128) {
                inNumber = true;
                number = QString(c);
            } else {
                out.append(c);
            }
        } else if (c == QLatin1Char(' ')) {
            endNumber(true);
        } else {
            number.append(c);
        }
    }
    // The unit of a number at the very end; a line without one gets it as well.
    if (!inNumber || endNumber(false))
        out += UnitText + QLatin1Char(' ');
    return out;
}

// The second provider's texts as the panels show them.
QString secondProviderCondition(const QString& text)
{
    if (text == u"Sprinkles")
        return QStringLiteral("Light Showers");
    if (text == u"T-storms")
        return QStringLiteral("Thunderstorms");
    if (text == u"Snow Showers / Sun")
        return QStringLiteral("Snow Showers");
    return text;
}

// A picture number of the second provider: its digits, after anything
// else that the fixed distance left in front of them.
int secondProviderIconNumber(const QByteArray& text)
{
    qsizetype i = 0;
    while (i < text.size() && !(text[i] >= '0' && text[i] <= '9'))
        ++i;
    if (i == text.size())
        return -1;
    return LeadingIntegerValue(QString::fromLatin1(text.mid(i))).value_or(-1);
}

// A day's temperature with its unit; "N/A" when the page gave no number.
QString temperatureText(const QString& number, const WeatherUnits& units)
{
    return shownReadingNumber(number, units.TemperatureUnitText);
}

QString dayMonth(const QDate& day)
{
    return QString::number(day.day()) + QLatin1Char('/') + QString::number(day.month());
}

constexpr const char* kWeekdayNames[7] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// The wind speed in the unit asked for: the feed gives km/h with Celsius
// and mph with Fahrenheit.
QString convertedSpeed(const QString& speed, const WeatherUnits& units)
{
    const bool toMph = units.Mph && units.Celsius;
    const bool toKmh = !units.Mph && !units.Celsius;
    if (!toMph && !toKmh)
        return speed;
    if (speed.isEmpty())
        return speed;
    const int whole = LeadingInteger(speed.section(QLatin1Char('.'), 0, 0));
    return QString::number(whole * (toMph ? 0.621371 : 1.609), 'f', 2);
}

// The first provider's weather element of the first item, as its
// attributes say.
struct FirstProviderCondition {
    bool Found = false;
    std::optional<int> Temperature;
    QString Text, Code;
};

FirstProviderCondition firstProviderCondition(const QByteArray& Feed)
{
    FirstProviderCondition c;
    QXmlStreamReader xml(Feed);
    bool inItem = false;
    while (!xml.atEnd() && !xml.hasError()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("item"))
            break;  // the first item only
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (xml.qualifiedName() == QLatin1String("item"))
            inItem = true;
        else if (inItem && xml.qualifiedName() == QLatin1String("yweather:condition")) {
            const QXmlStreamAttributes a = xml.attributes();
            const QString temperature = a.value(QLatin1String("temp")).toString().trimmed();
            c.Found = true;
            // The whole attribute is the number, or there is none.
            const qsizetype digitsFrom = temperature.startsWith(QLatin1Char('-')) ? 1 : 0;
            const bool allDigits = std::all_of(temperature.begin() + digitsFrom, temperature.end(),
                                               [](QChar ch) { return ch >= QLatin1Char('0') && ch <= QLatin1Char('9'); });
            if (allDigits && !readingNumberText(temperature, kTemperatureRange).isEmpty())
                c.Temperature = LeadingIntegerValue(temperature);
            c.Text = a.value(QLatin1String("text")).toString().trimmed();
            c.Code = a.value(QLatin1String("code")).toString().trimmed();
            break;
        }
    }
    return c;
}

} // namespace

bool HasWeatherCode(const QString& SlotCode)
{
    return SlotCode != kNoWeatherCode;
}

QString FirstProviderUrl(const QString& Prefix, const QString& SlotCode, bool Celsius)
{
    const QString code = HasWeatherCode(SlotCode) ? SlotCode : kDefaultWeatherCode;
    return Prefix + code + (Celsius ? QStringLiteral("_c.xml") : QStringLiteral("_f.xml"));
}

QString SecondProviderUrl(const QString& Prefix, const QString& SlotCode)
{
    const QString code = HasWeatherCode(SlotCode) ? SlotCode : kDefaultWeatherCode;
    return Prefix + code + QStringLiteral("&weadegreetype=C");
}

QString TidyForecastLine(const QString& Line, const QString& UnitText)
{
    return tidiedForecastLine(Line, UnitText).left(WeatherTextLength);
}

QString TextBetween(const QString& Text, const QString& StartMark, const QString& EndMark)
{
    // Positions count from 1, 0 when a mark is missing.
    const qsizetype s = Text.indexOf(StartMark) + 1;
    const qsizetype e = Text.indexOf(EndMark) + 1;
    const qsizetype from = s + StartMark.size();
    const qsizetype count = e - from;
    if (count <= 0 || from < 1)
        return {};
    return Text.mid(from - 1, count);
}

namespace {

// Where the day's High and Low stand in a tidied forecast line: each from
// its first character to the blank after it (or the line's end); -1 when
// the line ends before the field.
struct ForecastFieldSpans {
    qsizetype HighFrom = -1, HighEnd = -1, LowFrom = -1, LowEnd = -1;
};

WeatherDay forecastDayFields(const QString& TidiedLine, const QDate& Today, int K, const QString& Code,
                             ForecastFieldSpans& Spans)
{
    WeatherDay day;
    day.Code = Code;
    const QString& t = TidiedLine;
    day.DayText = t.left(3) + QStringLiteral(" - ") + dayMonth(Today.addDays(K - 1));
    // Positions below count from 0: the condition starts at the 7th character.
    if (t.size() <= 6)
        return day;
    qsizetype dot = t.indexOf(QLatin1Char('.'), 6);
    day.Condition = t.mid(6, dot < 0 ? -1 : dot - 6).left(WeatherTextLength);
    if (dot < 0)
        return day;
    const qsizetype highFrom = dot + 8;
    if (highFrom >= t.size())
        return day;
    const qsizetype blank = t.indexOf(QLatin1Char(' '), highFrom);
    day.High = t.mid(highFrom, blank < 0 ? -1 : blank - highFrom).left(WeatherTextLength);
    Spans.HighFrom = highFrom;
    Spans.HighEnd = blank < 0 ? t.size() : blank;
    if (blank < 0)
        return day;
    const qsizetype lowFrom = blank + 6;
    if (lowFrom >= t.size())
        return day;
    const qsizetype lowEnd = t.indexOf(QLatin1Char(' '), lowFrom);
    day.Low = t.mid(lowFrom, lowEnd < 0 ? -1 : lowEnd - lowFrom).left(WeatherTextLength);
    Spans.LowFrom = lowFrom;
    Spans.LowEnd = lowEnd < 0 ? t.size() : lowEnd;
    return day;
}

// The forecast line as the panel shows it: the day's High and Low as the
// one number reader read them ("N/A" for one it could not read or that lies
// outside a temperature's range), so that the line never shows a number the
// day's fields do not.
QString lineWithReadTemperatures(const QString& TidiedLine, const ForecastFieldSpans& Spans, const WeatherDay& Day)
{
    QString line = TidiedLine;
    if (Spans.LowFrom >= 0)
        line.replace(Spans.LowFrom, Spans.LowEnd - Spans.LowFrom, Day.Low);
    if (Spans.HighFrom >= 0)
        line.replace(Spans.HighFrom, Spans.HighEnd - Spans.HighFrom, Day.High);
    return line;
}

} // namespace

WeatherDay FirstProviderForecastDay(const QString& TidiedLine, const QDate& Today, int K, const QString& Code)
{
    ForecastFieldSpans spans;
    return forecastDayFields(TidiedLine, Today, K, Code, spans);
}

int NightWeatherIcon(int Icon)
{
    switch (Icon) {
    case 11: return 7;
    case 12: return 5;
    case 13: return 3;
    case 14: return 2;
    case 15: return 1;
    default: return Icon;
    }
}

WeatherReading ReadFirstProviderFeed(const QByteArray& Feed, const WeatherUnits& Units, const QDate& Today,
                                     const QString& PlaceCode)
{
    WeatherReading r;
    if (Feed.size() <= 1000) {
        r.Refusal = QStringLiteral("1000 bytes or less");
        return r;
    }
    const FeedItems first = ReadRssItems(Feed, 1);
    if (first.Error != FeedError::None || first.Items.empty()) {
        r.Refusal = QStringLiteral("no feed item");
        return r;
    }
    const FirstProviderCondition condition = firstProviderCondition(Feed);
    if (!condition.Found) {
        r.Refusal = QStringLiteral("no weather condition in the first item");
        return r;
    }
    if (!condition.Temperature) {
        r.Refusal = QStringLiteral("no temperature in the weather condition");
        return r;
    }
    if (condition.Text.isEmpty() && condition.Code.isEmpty()) {
        r.Refusal = QStringLiteral("no condition in the weather condition");
        return r;
    }
    const QString place = HasWeatherCode(PlaceCode) ? PlaceCode : kDefaultWeatherCode;
    if (!PlaceCode.isEmpty() && !first.Items[0].Link.contains(place, Qt::CaseInsensitive)) {
        r.Refusal = QStringLiteral("not the weather of ") + place;
        return r;
    }
    r.Title = first.Items[0].Title;
    r.Description = first.Items[0].Description;
    r.WeatherDate = first.Items[0].PubDate;

    // Every number of the reading is read by the one reader of a leading
    // number within its range; one outside it is not known, as a missing one.
    WeatherTextScanner scan(Feed);
    scan.skip(scan.find("wind chill=") + 12);
    const QString windChill = readingNumberText(weatherText(scan.takeUntilQuote(kInteger)), kTemperatureRange);
    scan.readThrough('d');
    scan.skip(10);
    const QString direction = readingNumberText(weatherText(scan.takeUntilQuote(kInteger)), kDirectionRange);
    scan.readThrough('s');
    scan.skip(6);
    QString speed = readingSpeedText(weatherText(scan.takeUntilQuote(kDecimal)));

    scan.rewind();
    scan.skip(scan.find("humidity=") + 10);
    const QString humidity = readingNumberText(weatherText(scan.takeUntilQuote(kInteger)), kPercentRange);

    scan.rewind();
    scan.skip(scan.find("yweather:condition"));
    QByteArray codeText = scan.firstNumberCharacter();
    if (!codeText.isEmpty())
        codeText += scan.takeUntilQuote(kInteger);
    // No code at all reads as "not available".
    const int currentCode = LeadingIntegerValue(QString::fromLatin1(codeText)).value_or(3200);
    r.CurrentTemperature = *condition.Temperature;

    scan.rewind();
    scan.skip(scan.find("yweather:forecast"));
    std::array<QString, ForecastDays + 1> codes;
    for (int k = 1; k <= ForecastDays; ++k)
        codes[std::size_t(k)] = readingNumberText(
            TextBetween(weatherText(scan.readLine()), QStringLiteral("code=\""), QStringLiteral("\" /")));

    // The title, then the description: its lines 6 to 10 are the five days.
    // A day's fields are read from the whole tidied line; only the line the
    // panel shows is cut.
    const QStringList lines = splitLines(r.Title + QLatin1Char('\n') + r.Description);
    std::array<QString, ForecastDays + 1> tidied;
    for (int k = 1; k <= ForecastDays; ++k) {
        const qsizetype at = 5 + k;
        const QString whole = tidiedForecastLine(at < lines.size() ? lines[at] : QString(), Units.TemperatureUnitText);
        WeatherDay& day = r.Days[std::size_t(k)];
        ForecastFieldSpans spans;
        day = forecastDayFields(whole, Today, k, codes[std::size_t(k)], spans);
        day.High = knownTemperature(day.High);
        day.Low = knownTemperature(day.Low);
        tidied[std::size_t(k)] = lineWithReadTemperatures(whole, spans, day).left(WeatherTextLength);
    }

    speed = convertedSpeed(speed, Units);
    std::string compass;
    if (!direction.isEmpty())
        CompassPoint(compass, LeadingInteger(direction));
    r.Line1 = QStringLiteral("Wind Chill: ") + shownReadingNumber(windChill, Units.TemperatureUnitText)
              + QStringLiteral(" , Speed: ") + shownReadingNumber(speed, Units.SpeedUnitText)
              + QStringLiteral(", Direction: ")
              + shownReadingNumber(direction, QStringLiteral("° ") + QString::fromStdString(compass));
    r.HumidityLine = shownReadingNumber(humidity, QStringLiteral("%")) + QStringLiteral(" Humidity on ") + r.WeatherDate;
    const QString temperature = QStringLiteral(", ") + QString::number(r.CurrentTemperature)
                                + Units.TemperatureUnitText + QLatin1Char(' ');
    if (currentCode == 3200) {
        r.Icon = WeatherIconForCode(LeadingInteger(r.Days[1].Code));
        r.ConditionLine = r.Days[1].Condition + temperature;
    } else {
        r.Icon = WeatherIconForCode(currentCode);
        const QString name = WeatherConditionName(currentCode);
        r.ConditionLine = (name.isEmpty() ? QStringLiteral("N/A") : name) + temperature;
    }
    r.Day1Line = tidied[1];
    r.Day2Line = tidied[2];
    r.Ok = true;
    return r;
}

WeatherReading ReadSecondProviderPage(const QByteArray& Page, const WeatherUnits& Units, const QDate& Today)
{
    WeatherReading r;
    WeatherTextScanner scan(Page);
    QByteArray text;

    scan.skip(scan.find("pubDate") + 8);
    if (!scan.collectUntil('<', text))
        return r;
    r.WeatherDate = weatherText(text);

    scan.rewind();
    const qsizetype width = scan.find("width=");
    if (width - 8 > 0)
        scan.skip(width - 8);
    if (!scan.collectUntil('.', text))
        return r;
    int iconCode = 0;
    SecondProviderCode(secondProviderIconNumber(text), iconCode);

    scan.rewind();
    scan.skip(scan.find("alt=") + 4);
    scan.skip(1);
    if (!scan.collectUntil('"', text))
        return r;
    const QString condition = secondProviderCondition(weatherText(text));
    if (!scan.readThrough('.'))
        return r;
    scan.skip(1);
    if (!scan.collectUntil('&', text))
        return r;
    // Every number of the reading is read by the one reader of a leading
    // number within its range; one outside it is not known, as a missing one.
    const QString temperature = readingNumberText(weatherText(text).trimmed(), kTemperatureRange);

    scan.rewind();
    scan.skip(scan.find("Humidity:") + 9);
    scan.collectUntil('%', text);
    const QString humidity = readingNumberText(weatherText(text), kPercentRange);

    scan.rewind();
    QString wind = kNotKnown;
    const qsizetype winds = scan.find("Winds:");
    if (winds >= 0) {
        scan.skip(winds + 6);
        scan.collectUntil('.', text);
        wind = readingWindText(weatherText(text));
    }

    scan.rewind();
    scan.skip(scan.find("Today</a>: </strong>") + 20);
    for (int k = 1; k <= ForecastDays; ++k) {
        WeatherDay& day = r.Days[std::size_t(k)];
        scan.collectUntil('.', text);
        day.Condition = secondProviderCondition(weatherText(text)).left(WeatherTextLength);
        const QDate date = Today.addDays(k - 1);
        day.DayText = QString::fromLatin1(kWeekdayNames[date.dayOfWeek() - 1]) + QLatin1Char(' ') + dayMonth(date);
        if (!scan.readCount('/', 8) || !scan.collectUntil('.', text))
            return r;
        int code = 3200;  // a picture number the table lacks: not available
        SecondProviderCode(secondProviderIconNumber(text), code);
        day.Code = QString::number(code);
        if (!scan.readThrough('>'))
            return r;
        scan.skip(4);
        if (!scan.collectUntil('&', text))
            return r;
        day.Low = temperatureText(readingNumberText(weatherText(text), kTemperatureRange), Units);
        if (!scan.readThrough('.'))
            return r;
        scan.skip(4);
        if (!scan.collectUntil('&', text))
            return r;
        day.High = temperatureText(readingNumberText(weatherText(text), kTemperatureRange), Units);
        if (!scan.readThrough(':') || !scan.collectUntil('%', text))
            return r;
        r.RainChance[std::size_t(k)] = readingNumberText(weatherText(text), kPercentRange);
        scan.readCount('>', 5);
    }

    r.Line1 = QStringLiteral("Temperature: ") + temperature + Units.TemperatureUnitText + QStringLiteral(", Wind Speed: ")
              + wind;
    r.HumidityLine = QStringLiteral("Humidity: ") + shownReadingNumber(humidity, QStringLiteral("%")) + QStringLiteral(" on ")
                     + r.WeatherDate;
    const auto dayLine = [](const WeatherDay& d) {
        return d.DayText + QStringLiteral(" - ") + d.Condition + QStringLiteral(", High: ") + d.High
               + QStringLiteral(", Low: ") + d.Low;
    };
    r.Day1Line = dayLine(r.Days[1]);
    r.Day2Line = dayLine(r.Days[2]);
    r.Icon = WeatherIconForCode(iconCode);
    r.ConditionLine = condition + QStringLiteral(", ") + temperature + Units.TemperatureUnitText + QLatin1Char(' ');
    if (temperature.isEmpty() || condition.trimmed().isEmpty()) {
        r.Refusal = temperature.isEmpty() ? QStringLiteral("no temperature in the weather")
                                          : QStringLiteral("no condition in the weather");
        return r;
    }
    r.CurrentTemperature = temperature.toInt();
    r.Ok = true;
    return r;
}

} // namespace qv
