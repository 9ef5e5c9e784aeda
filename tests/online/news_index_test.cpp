/*
 * Checks the reading of the news index ini file, the rules that compare versions, location data
 * and news dates, and the tests a download must pass before it may replace the index, the location
 * database or the newsletter. ReadNewsIndexWeb updates a NewsIndexWeb in place, so keys absent
 * from the file leave earlier values. Each Reads… check returns a bool and fills its reason string
 * when it refuses. News dates are read and written per section, so a write followed by a read
 * returns the same day, month and year.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "online/download_checks.h"
#include "shell/news_index.h"
#include "shell/start_options.h"

using namespace qv;

namespace {

// Every call writes the same file name, so a second call in one directory replaces the first file.
QString writeIni(const QTemporaryDir& dir, const QByteArray& text)
{
    const QString path = dir.filePath("news2014a.ini");
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(text);
    return path;
}

} // namespace

TEST(NewsIndexWeb, ReadsAddressesSizesAndTheSite)
{
    QTemporaryDir dir;
    // The values carry stray spaces and a trailing slash, so the test can show what is trimmed
    // from each key.
    const QString path = writeIni(dir, "[Web]\r\nSite=http://127.0.0.1:8080/ \r\nBugs= https://bugs.example/ \r\n"
                                       "Weather07=https://sat.example/asia\r\nDownload=QVUPDATE.BIN\r\nDownloadSize=1234\r\n"
                                       "DownloadSHA256=ABCDEF\r\nLocationUpdates=LOCATIONS.TXT\r\nLocationSize=-5\r\n"
                                       "WeatherFeed=70000\r\n");
    NewsIndexWeb web;
    // These values are set before reading so the test can show which ones the file leaves alone.
    web.LocationSize = 99;
    web.Urls["Getty"] = "kept";
    ReadNewsIndexWeb(path, web);
    // The site loses both its trailing space and its trailing slash. Bugs keeps its slash and
    // loses only the spaces.
    EXPECT_EQ(web.Site, "http://127.0.0.1:8080");
    EXPECT_EQ(web.url("Bugs"), "https://bugs.example/");
    EXPECT_EQ(web.url("Weather07"), "https://sat.example/asia");
    EXPECT_EQ(web.url("Getty"), "kept");  // missing key: the value held
    EXPECT_EQ(web.url("Nasa"), "");
    EXPECT_EQ(web.Download, "QVUPDATE.BIN");
    EXPECT_EQ(web.DownloadSize, 1234);
    // The hash is stored in lower case.
    EXPECT_EQ(web.DownloadSha256, "abcdef");
    EXPECT_EQ(web.LocationSize, 99);  // a negative size is no size
    // 70000 does not fit a qint16, so the stored value is its truncated wrap.
    EXPECT_EQ(web.WeatherFeed, qint16(70000));
    // The expected key count is written as a sum of groups, 58 in all.
    EXPECT_EQ(NewsIndexWebKeys().size(), 29 + 12 + 4 + 5 + 8);
}

TEST(NewsIndexWeb, MissingFileKeepsEverything)
{
    NewsIndexWeb web;
    web.Site = "https://site.example";
    web.DownloadSize = 7;
    // An unreadable path changes no field.
    ReadNewsIndexWeb("/nonexistent/news2014a.ini", web);
    EXPECT_EQ(web.Site, "https://site.example");
    EXPECT_EQ(web.DownloadSize, 7);
}

TEST(NewsIndex, PlainFileNames)
{
    for (const char* good : {"QV2015UPDATE.EXE", "ALL_LOCATIONS_3.TXT", "a b.zip"})
        EXPECT_TRUE(IsPlainFileName(good)) << good;
    // Names with a path separator of either kind, a drive colon, a dot or two dots, or a line
    // break are refused. So is an empty name or one of 256 characters.
    for (const char* bad : {"", ".", "..", "../QV2014.INI", "Data/x.txt", "Data\\x.txt", "C:x", "/etc/passwd", "a\nb"})
        EXPECT_FALSE(IsPlainFileName(bad)) << bad;
    EXPECT_FALSE(IsPlainFileName(QString(256, 'a')));
}

TEST(NewsIndex, ComparisonRules)
{
    struct Version {
        const char* version;
        const char* build;
        bool newer;
    } versions[] = {{"1.02", "1", false}, {"1.02", "2", true}, {"1.01", "9", false}, {"1.1", "0", true},
                    {"1.10", "1", true},  {"1.02", "10", true}, {"1.02", "09", false}, {"", "", false}};
    for (const Version& v : versions)
        EXPECT_EQ(NewerVersionAvailable(v.version, v.build), v.newer) << v.version << " " << v.build;

    // An empty local value loses to any number, and the remote value is trimmed before comparing.
    EXPECT_TRUE(LocationDataNewer("", "5"));
    EXPECT_FALSE(LocationDataNewer("5", "5"));
    EXPECT_TRUE(LocationDataNewer("4", " 5 "));
    EXPECT_FALSE(LocationDataNewer("6", "5"));
    EXPECT_FALSE(LocationDataNewer("x", "y"));  // both count as 0

    // Year, month and day are compared in that order, and an equal date is not later.
    EXPECT_TRUE(NewsDateLater({1, 1, 2015}, {31, 12, 2014}));
    EXPECT_FALSE(NewsDateLater({1, 1, 2015}, {1, 1, 2015}));
    EXPECT_TRUE(NewsDateLater({2, 1, 2015}, {1, 1, 2015}));
    EXPECT_FALSE(NewsDateLater({31, 1, 2015}, {1, 2, 2015}));
    EXPECT_TRUE(NewsDateLater({1, 1, 1}, {0, 0, 0}));
}

TEST(NewsIndex, NewsDatesReadAndWritten)
{
    QTemporaryDir dir;
    // The keys end in a colon, and spaces around "=" are allowed, as in "Month: = 4".
    const QString path = writeIni(dir, "[News]\r\nDay:=3\r\nMonth: = 4\r\nYear:=2016\r\n");
    EXPECT_EQ(ReadNewsDate(path, "News"), (NewsDate{3, 4, 2016}));
    // A missing file reads as day, month and year 0.
    EXPECT_EQ(ReadNewsDate(dir.filePath("missing.ini"), "Updates"), (NewsDate{0, 0, 0}));
    WriteNewsDate(dir.filePath("OLDNEWS9.INI"), "Updates", {3, 4, 2016});
    EXPECT_EQ(ReadNewsDate(dir.filePath("OLDNEWS9.INI"), "Updates"), (NewsDate{3, 4, 2016}));
}

TEST(NewsIndex, NewsletterAsPlainText)
{
    const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}"
                           "{\\*\\generator Writer;}\\f0\\fs20 Hello \\b world\\b0 !\\par Caf\\'e9 \\{x\\}\\line end}";
    // The font table, colour table and "\*" groups are dropped, along with control words such as
    // \b and \fs20. \par and \line become newlines, \'e9 becomes é, and escaped braces become
    // literal ones.
    EXPECT_EQ(NewsletterPlainText(rtf), QString::fromUtf8("Hello world!\nCaf\u00e9 {x}\nend"));
    EXPECT_EQ(NewsletterPlainText("plain"), "plain");
    // Rich text cut after an opening brace and backslash yields an empty string.
    EXPECT_EQ(NewsletterPlainText("{\\"), "");
}

// What may replace news2014a.ini: an index with its sections and a web
// site; a portal's page, an error page, a cut or binary file may not.
TEST(NewsIndexDownload, OnlyAnIndexWithASiteReplacesTheIndex)
{
    // A minimal accepted index: a [Web] section with an http(s) Site, plus [Latest] and [News].
    const QByteArray good = "[Web]\r\nSite=https://www.example.org\r\nUpdates=https://www.example.org/u\r\n"
                            "[Latest]\r\nVersion=1.02\r\nBuild=1\r\n[News]\r\nDay:=1\r\n";
    struct Case {
        const char* what;
        QByteArray body;
        bool accepted;
    } cases[] = {
        {"an index", good, true},
        {"an index with LF and comments", "; index\n[Web]\nSite=http://127.0.0.1:8080/\n[Latest]\nVersion=1\n", true},
        {"a portal's page", "<!DOCTYPE html><html><body><form>Sign in</form></body></html>", false},
        {"an XML error", "<?xml version=\"1.0\"?><Error><Code>AccessDenied</Code></Error>", false},
        {"empty", "", false},
        {"blank lines", "\r\n\r\n", false},
        {"no [Latest]", "[Web]\r\nSite=https://www.example.org\r\n", false},
        {"no site", "[Web]\r\nUpdates=https://www.example.org/u\r\n[Latest]\r\nVersion=1\r\n", false},
        {"an empty site", "[Web]\r\nSite=\r\n[Latest]\r\nVersion=1\r\n", false},
        {"a file: site", "[Web]\r\nSite=file:///etc\r\n[Latest]\r\nVersion=1\r\n", false},
        {"a site without host", "[Web]\r\nSite=https://\r\n[Latest]\r\nVersion=1\r\n", false},
        {"a key outside a section", "Site=https://www.example.org\r\n[Web]\r\n[Latest]\r\n", false},
        {"cut inside a section name", good.left(good.indexOf("[Latest]") + 4), false},
        {"binary", good + QByteArray("\0\x01", 2), false},
    };
    for (const Case& c : cases) {
        QString why;
        EXPECT_EQ(ReadsAsNewsIndex(c.body, why), c.accepted) << c.what;
        // The reason is empty exactly when the body is accepted.
        EXPECT_EQ(why.isEmpty(), c.accepted) << c.what << ": a refusal gives its reason";
    }
}

TEST(LocationDataDownload, OnlyTheDatabasesLayoutReplacesTheDatabase)
{
    // QV_SOURCE_DIR points into the source tree, so the shipped data file is the reference.
    QFile shipped(QStringLiteral(QV_SOURCE_DIR "/data/Data/ALL_LOCATIONS_3.TXT"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray database = shipped.readAll();
    QByteArray lessClaimed = database;
    // "7280" stands on its own line as the claimed record count. Claiming fewer records than
    // present passes, but claiming more fails.
    lessClaimed.replace("\r\n7280\r\n", "\r\n7000\r\n");
    QByteArray moreClaimed = database;
    moreClaimed.replace("\r\n7280\r\n", "\r\n7281\r\n");
    QByteArray badLatitude = database;
    // A latitude above 90, or a hemisphere letter other than the expected kind, fails the whole
    // file.
    badLatitude.replace("\r\n14.5500\r\n", "\r\n94.5500\r\n");
    QByteArray badHemisphere = database;
    badHemisphere.replace("\r\n14.5500\r\nN\r\n", "\r\n14.5500\r\nQ\r\n");
    struct Case {
        const char* what;
        QByteArray bytes;
        bool accepted;
    } cases[] = {
        {"the shipped database", database, true},
        {"fewer records claimed than present", lessClaimed, true},
        {"more records claimed than present", moreClaimed, false},
        {"cut in half", database.left(database.size() / 2), false},
        {"a latitude beyond 90", badLatitude, false},
        {"a hemisphere that is none", badHemisphere, false},
        {"a portal's page", "<html><body>Sign in</body></html>\r\n", false},
        {"empty", "", false},
        {"binary", QByteArray(64, '\0'), false},
    };
    for (const Case& c : cases) {
        QString why;
        EXPECT_EQ(ReadsAsLocationDatabase(c.bytes, why), c.accepted) << c.what << ": " << why.toStdString();
    }
}

// A downloaded newsletter replaces the old one only when it reads as whole
// rich text: its groups close, braces and "\binN" data escaped from them,
// and nothing but ASCII white space follows the last brace (a byte 0xA0 or
// 0x85 there is data, not a blank).
TEST(NewsletterDownload, OnlyWholeRichTextReplacesTheNewsletter)
{
    // The braces inside the text are escaped, and "\\\\." is an escaped backslash, so only the
    // real group braces count.
    const QByteArray whole = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 News \\{braces\\} and \\\\.\\par}";
    struct Case {
        const char* what;
        QByteArray bytes;
        bool accepted;
    } cases[] = {
        {"whole", whole, true},
        {"whole, blank lines after", whole + "\r\n\r\n\t ", true},
        {"binary data holding braces", "{\\rtf1{\\pict\\bin4 }}{{}\\par}", true},
        {"cut before its last brace", whole.chopped(1), false},
        {"cut in the middle", whole.left(whole.size() / 2), false},
        {"an escaped brace is no group end", "{\\rtf1 text\\}", false},
        {"binary data cut short", "{\\rtf1{\\pict\\bin40 }}", false},
        {"text after the end", whole + " more", false},
        {"a no-break space byte after the end", whole + "\xA0", false},
        {"a next-line byte after the end", whole + "\r\n\x85", false},
        {"a portal's page", "<html><body>Sign in</body></html>\r\n", false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        QString why;
        const bool accepted = ReadsAsRichText(c.bytes, why);
        EXPECT_EQ(accepted, c.accepted) << c.what << ": " << why.toStdString();
        // As for the index, a refusal is exactly the case with a reason.
        EXPECT_EQ(why.isEmpty(), accepted) << c.what;
    }
}
