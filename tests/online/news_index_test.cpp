#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "shell/news_index.h"
#include "shell/start_options.h"

using namespace qv;

namespace {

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
    const QString path = writeIni(dir, "[Web]\r\nSite=http://127.0.0.1:8080/ \r\nBugs= https://bugs.example/ \r\n"
                                       "Weather07=https://sat.example/asia\r\nDownload=QVUPDATE.BIN\r\nDownloadSize=1234\r\n"
                                       "DownloadSHA256=ABCDEF\r\nLocationUpdates=LOCATIONS.TXT\r\nLocationSize=-5\r\n"
                                       "WeatherFeed=70000\r\n");
    NewsIndexWeb web;
    web.LocationSize = 99;
    web.Urls["Getty"] = "kept";
    ReadNewsIndexWeb(path, web);
    EXPECT_EQ(web.Site, "http://127.0.0.1:8080");
    EXPECT_EQ(web.url("Bugs"), "https://bugs.example/");
    EXPECT_EQ(web.url("Weather07"), "https://sat.example/asia");
    EXPECT_EQ(web.url("Getty"), "kept");  // missing key: the value held
    EXPECT_EQ(web.url("Nasa"), "");
    EXPECT_EQ(web.Download, "QVUPDATE.BIN");
    EXPECT_EQ(web.DownloadSize, 1234);
    EXPECT_EQ(web.DownloadSha256, "abcdef");
    EXPECT_EQ(web.LocationSize, 99);  // a negative size is no size
    EXPECT_EQ(web.WeatherFeed, qint16(70000));
    EXPECT_EQ(NewsIndexWebKeys().size(), 29 + 12 + 4 + 5 + 8);
}

TEST(NewsIndexWeb, MissingFileKeepsEverything)
{
    NewsIndexWeb web;
    web.Site = "https://site.example";
    web.DownloadSize = 7;
    ReadNewsIndexWeb("/nonexistent/news2014a.ini", web);
    EXPECT_EQ(web.Site, "https://site.example");
    EXPECT_EQ(web.DownloadSize, 7);
}

TEST(NewsIndex, PlainFileNames)
{
    for (const char* good : {"QV2015UPDATE.EXE", "ALL_LOCATIONS_3.TXT", "a b.zip"})
        EXPECT_TRUE(IsPlainFileName(good)) << good;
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

    EXPECT_TRUE(LocationDataNewer("", "5"));
    EXPECT_FALSE(LocationDataNewer("5", "5"));
    EXPECT_TRUE(LocationDataNewer("4", " 5 "));
    EXPECT_FALSE(LocationDataNewer("6", "5"));
    EXPECT_FALSE(LocationDataNewer("x", "y"));  // both count as 0

    EXPECT_TRUE(NewsDateLater({1, 1, 2015}, {31, 12, 2014}));
    EXPECT_FALSE(NewsDateLater({1, 1, 2015}, {1, 1, 2015}));
    EXPECT_TRUE(NewsDateLater({2, 1, 2015}, {1, 1, 2015}));
    EXPECT_FALSE(NewsDateLater({31, 1, 2015}, {1, 2, 2015}));
    EXPECT_TRUE(NewsDateLater({1, 1, 1}, {0, 0, 0}));
}

TEST(NewsIndex, NewsDatesReadAndWritten)
{
    QTemporaryDir dir;
    const QString path = writeIni(dir, "[News]\r\nDay:=3\r\nMonth: = 4\r\nYear:=2016\r\n");
    EXPECT_EQ(ReadNewsDate(path, "News"), (NewsDate{3, 4, 2016}));
    EXPECT_EQ(ReadNewsDate(dir.filePath("missing.ini"), "Updates"), (NewsDate{0, 0, 0}));
    WriteNewsDate(dir.filePath("OLDNEWS9.INI"), "Updates", {3, 4, 2016});
    EXPECT_EQ(ReadNewsDate(dir.filePath("OLDNEWS9.INI"), "Updates"), (NewsDate{3, 4, 2016}));
}

TEST(NewsIndex, NewsletterAsPlainText)
{
    const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}"
                           "{\\*\\generator Writer;}\\f0\\fs20 Hello \\b world\\b0 !\\par Caf\\'e9 \\{x\\}\\line end}";
    EXPECT_EQ(NewsletterPlainText(rtf), QString::fromUtf8("Hello world!\nCaf\u00e9 {x}\nend"));
    EXPECT_EQ(NewsletterPlainText("plain"), "plain");
    EXPECT_EQ(NewsletterPlainText("{\\"), "");
}
