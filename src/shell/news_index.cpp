/*
 * Reads the news index's [Latest] and [Web] sections and the news dates through IniFile, checks a
 * downloaded body before it may replace the index, and compares dates and release numbers. It also
 * turns a rich-text newsletter into plain text. Each reader passes the value already held as the
 * default, so a missing file or key changes nothing. The checks in ReadsAsNewsIndex run from
 * cheapest to costliest and stop at the first failure.
 */
#include "shell/news_index.h"

#include <algorithm>

#include <QStringDecoder>
#include <QUrl>

#include "platform/ini_file.h"
#include "platform/text_file.h"

namespace qv {
namespace {

const QString kLatest = QStringLiteral("Latest");
const QString kWeb = QStringLiteral("Web");

// Keeps size unless the trimmed text parses as a non-negative integer: " 1024 " gives 1024, while
// "-5" or "abc" leave size untouched.
void readSize(const IniFile& ini, const QString& key, qint64& size)
{
    bool ok = false;
    const qint64 value = ini.readString(kWeb, key, QString()).trimmed().toLongLong(&ok);
    if (ok && value >= 0)
        size = value;
}

} // namespace

void ReadNewsIndexLatest(const QString& path, NewsIndexLatest& latest)
{
    const IniFile ini(path);
    latest.LatestVersion = ini.readString(kLatest, QStringLiteral("Version"), latest.LatestVersion);
    latest.LatestBuild = ini.readString(kLatest, QStringLiteral("Build"), latest.LatestBuild);
    latest.LatestDate = ini.readString(kLatest, QStringLiteral("Date"), latest.LatestDate);
    latest.LatestLocations = ini.readString(kLatest, QStringLiteral("Locations"), latest.LatestLocations);
}

bool ReadsAsNewsIndex(const QByteArray& body, QString& Why)
{
    if (body.trimmed().isEmpty()) {
        Why = QStringLiteral("empty");
        return false;
    }
    // A NUL byte rejects the body before any decoding or parsing is done.
    if (body.contains('\0')) {
        Why = QStringLiteral("binary data");
        return false;
    }
    // The body is parsed from memory, because it has not been written to a file yet.
    const IniFile ini = IniFile::fromLines(splitLines(decodeText(body)));
    if (!ini.isWellFormed()) {
        Why = QStringLiteral("not a settings file");
        return false;
    }
    if (!ini.sectionExists(kWeb) || !ini.sectionExists(kLatest)) {
        Why = QStringLiteral("no [Web] and [Latest] sections");
        return false;
    }
    // The scheme is lowercased, so "HTTPS" passes. A scheme like "mailto", or an address with an
    // empty host, fails.
    const QUrl site(ini.readString(kWeb, QStringLiteral("Site"), QString()).trimmed(), QUrl::StrictMode);
    const QString scheme = site.scheme().toLower();
    if (!site.isValid() || site.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        Why = QStringLiteral("no http or https site address");
        return false;
    }
    return true;
}

const QStringList& NewsIndexWebKeys()
{
    // The list is built once, on the first call, and the same list is returned after that.
    static const QStringList keys = [] {
        QStringList k{"Updates", "Bugs", "Revisions", "Nasa", "Sky", "News", "NewsUS", "Sports", "SportsUS",
                      "TV", "TVUS", "History2", "Chronicle", "Chronicle2", "Weather", "WeatherUK", "Finance",
                      "FinanceUS", "Currency", "Clothing", "Unit", "Convert", "Body", "Flexible", "Tax",
                      "Tourist", "CIA", "Getty", "Eclipses"};
        for (int i = 1; i <= 12; ++i)
            k << QStringLiteral("Weather%1").arg(i, 2, 10, QLatin1Char('0'));
        for (int i = 1; i <= 4; ++i)
            k << QStringLiteral("Comic%1").arg(i);
        k << "WeatherRSS1" << "WeatherRSS2" << "DSTNews" << "DSTNews2" << "Query";
        // Pages the program knows its own address for, and the two hosts of
        // the test pings: an index may name others.
        k << "SatelliteUK" << "SpaceFlight" << "SkyChart" << "SharesUK" << "SharesUS" << "WeatherLocal"
          << "PingHost1" << "PingHost2";
        return k;
    }();
    return keys;
}

void ReadNewsIndexWeb(const QString& path, NewsIndexWeb& web)
{
    const IniFile ini(path);
    // Only the listed keys are read, so any other key in [Web] never reaches Urls.
    for (const QString& key : NewsIndexWebKeys())
        web.Urls[key] = ini.readString(kWeb, key, web.Urls.value(key)).trimmed();
    web.Site = ini.readString(kWeb, QStringLiteral("Site"), web.Site).trimmed();
    while (web.Site.endsWith(QLatin1Char('/')))
        web.Site.chop(1);
    web.Download = ini.readString(kWeb, QStringLiteral("Download"), web.Download).trimmed();
    web.LocationUpdates = ini.readString(kWeb, QStringLiteral("LocationUpdates"), web.LocationUpdates).trimmed();
    // Digests are lowercased, so "ABCD" and "abcd" are stored alike.
    web.DownloadSha256 = ini.readString(kWeb, QStringLiteral("DownloadSHA256"), web.DownloadSha256).trimmed().toLower();
    web.LocationSha256 = ini.readString(kWeb, QStringLiteral("LocationSHA256"), web.LocationSha256).trimmed().toLower();
    readSize(ini, QStringLiteral("DownloadSize"), web.DownloadSize);
    readSize(ini, QStringLiteral("LocationSize"), web.LocationSize);
    // The value is narrowed through qint16, so the stored value lies within -32768..32767.
    web.WeatherFeed = qint16(ini.readInteger(kWeb, QStringLiteral("WeatherFeed"), web.WeatherFeed));
}

bool IsPlainFileName(const QString& name)
{
    // Any "..", even inside a name like "a..b", rejects the name.
    if (name.isEmpty() || name.size() > 255 || name == QLatin1String(".") || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 32)
            return false;
    return true;
}

NewsDate ReadNewsDate(const QString& path, const QString& section)
{
    const IniFile ini(path);
    // The key names include the ": " suffix. A missing key gives 0.
    return {ini.readInteger(section, QStringLiteral("Day: "), 0), ini.readInteger(section, QStringLiteral("Month: "), 0),
            ini.readInteger(section, QStringLiteral("Year: "), 0)};
}

void WriteNewsDate(const QString& path, const QString& section, const NewsDate& date)
{
    IniFile ini(path);
    ini.beginUpdate();
    ini.writeInteger(section, QStringLiteral("Day: "), date.Day);
    ini.writeInteger(section, QStringLiteral("Month: "), date.Month);
    ini.writeInteger(section, QStringLiteral("Year: "), date.Year);
    ini.commit();
}

bool NewsDateLater(const NewsDate& news, const NewsDate& seen)
{
    // Year decides first: day 1 of a later year counts as later than day 31 of an earlier year.
    // Equal dates give false.
    if (news.Year != seen.Year)
        return news.Year > seen.Year;
    if (news.Month != seen.Month)
        return news.Month > seen.Month;
    return news.Day > seen.Day;
}

int ReleaseNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // " 12 " gives 12, while "1.02" gives 0 because toInt needs a whole number.
    return ok ? value : 0;
}

bool LocationDataNewer(const QString& seenLocations, const QString& latestLocations)
{
    // Unreadable texts count as 0, so an empty seen release against a latest release of "3"
    // reports newer data.
    return ReleaseNumber(seenLocations) < ReleaseNumber(latestLocations);
}

QString NewsletterPlainText(const QByteArray& rtf)
{
    QString out;
    QStringDecoder cp1252("Windows-1252");
    // Depth of each open group and the depth below which text is skipped.
    int depth = 0;
    // -1 means text is kept. Otherwise it holds the depth of the skipped group, and text resumes
    // at that group's closing brace.
    int skipBelow = -1;
    const qsizetype n = rtf.size();
    auto put = [&](QChar c) {
        if (skipBelow < 0)
            out.append(c);
    };
    // Output stops at 1<<20 (1,048,576) characters, whatever the input size.
    for (qsizetype i = 0; i < n && out.size() < (1 << 20);) {
        const char c = rtf[i];
        if (c == '{') {
            ++depth;
            ++i;
            // "{\*" opens an ignorable destination. Only the outermost skipped group sets
            // skipBelow, so nested groups inside it do not end the skip early.
            if (i + 1 < n && rtf[i] == '\\' && rtf[i + 1] == '*' && skipBelow < 0)
                skipBelow = depth;
            continue;
        }
        if (c == '}') {
            if (skipBelow == depth)
                skipBelow = -1;
            // Stray closing braces never drive depth below zero.
            depth = std::max(0, depth - 1);
            ++i;
            continue;
        }
        // Raw line breaks in rich text are not text; only "\par" and "\line" make lines.
        if (c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        if (c != '\\') {
            // Any other byte is taken as a Latin-1 character.
            put(QChar::fromLatin1(c));
            ++i;
            continue;
        }
        ++i;
        if (i >= n)
            break;
        const char next = rtf[i];
        if (next == '\\' || next == '{' || next == '}') {
            put(QChar::fromLatin1(next));
            ++i;
            continue;
        }
        if (next == '\'') {
            // "\'e9" reads "e9", the byte 0xE9, which Windows-1252 decodes as 'é'. The step of 3
            // skips the quote and both digits, even when they are not valid hex.
            const QByteArray hex = rtf.mid(i + 1, 2);
            bool ok = false;
            const int code = hex.toInt(&ok, 16);
            if (ok && hex.size() == 2) {
                const QString decoded = cp1252(QByteArray(1, char(code)));
                for (const QChar d : decoded)
                    put(d);
            }
            i += 3;
            continue;
        }
        QByteArray word;
        // A control word runs up to 32 letters. Its optional sign, its digits and one delimiting
        // space are then dropped: "\fs24 Hi" leaves "Hi".
        while (i < n && ((rtf[i] >= 'a' && rtf[i] <= 'z') || (rtf[i] >= 'A' && rtf[i] <= 'Z')) && word.size() < 32)
            word.append(rtf[i++]);
        if (i < n && rtf[i] == '-')
            ++i;
        while (i < n && rtf[i] >= '0' && rtf[i] <= '9')
            ++i;
        if (i < n && rtf[i] == ' ')
            ++i;
        if (word.isEmpty()) {
            ++i;  // a control symbol such as "\~"
            continue;
        }
        // Table and metadata destinations start a skip at the current depth, which lasts until
        // their group closes.
        if (word == "par" || word == "line")
            put(QLatin1Char('\n'));
        else if (word == "tab")
            put(QLatin1Char('\t'));
        else if ((word == "fonttbl" || word == "colortbl" || word == "stylesheet" || word == "info" || word == "pict")
                 && skipBelow < 0)
            skipBelow = depth;
    }
    return out;
}

} // namespace qv
