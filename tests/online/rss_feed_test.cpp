// The news feed reader, the feed list and the headline fader's lines.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>

#include "online/rss_feed.h"
#include "platform/ini_file.h"
#include "support/fake_platform.h"

using namespace qv;

namespace {

// A missing fixture gives an empty array, which the reader then reports as not well formed.
QByteArray rssFixture(const char* name)
{
    QFile f(QStringLiteral(QV_SOURCE_DIR "/tests/online/data/rss/") + QString::fromLatin1(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds an RSS 2.0 document with the given number of items titled "Headline i", with a pubDate on
// each item when dates is true.
QByteArray feedOf(int items, bool dates)
{
    QByteArray doc = "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Many</title>";
    for (int i = 1; i <= items; ++i) {
        doc += "<item><title>Headline " + QByteArray::number(i) + "</title><link>https://news.example/" +
               QByteArray::number(i) + "</link>";
        if (dates)
            doc += "<pubDate>Day " + QByteArray::number(i) + "</pubDate>";
        doc += "</item>\n";
    }
    return doc + "</channel></rss>";
}

} // namespace

TEST(RssFeed, ItemsWithCdataEntitiesAndNoDates)
{
    const FeedItems feed = ReadRssItems(rssFixture("world_news.xml"), RssMaxItems);
    ASSERT_EQ(feed.Error, FeedError::None);
    ASSERT_EQ(feed.Items.size(), 3u);
    // Entities and CDATA come out as plain characters. Markup inside them stays as text, and the
    // description keeps its script element word for word.
    EXPECT_EQ(feed.Items[0].Title, QStringLiteral("Rivers rise after <b>storm</b> & floods"));
    EXPECT_EQ(feed.Items[0].Description, QStringLiteral("<p>Water levels rose overnight.<script>alert(1)</script></p>"));
    EXPECT_EQ(feed.Items[0].Link, QStringLiteral("https://news.example/story/1"));
    EXPECT_EQ(feed.Items[1].Title, QStringLiteral("Café owners & bakers <meet> in \"Paris\""));
    EXPECT_EQ(CleanFeedText(feed.Items[1].PubDate), QStringLiteral("Mon, 01 Jun 2015 14:00:00 GMT"));
    // An item without a date or description gets empty strings.
    EXPECT_TRUE(feed.Items[2].PubDate.isEmpty());
    EXPECT_TRUE(feed.Items[2].Description.isEmpty());
}

TEST(RssFeed, AtMostTwentyNineItems)
{
    // With 40 dated items and 500 undated ones alike, only the first 29 are kept, in document
    // order.
    for (int count : {40, 500}) {
        const FeedItems feed = ReadRssItems(feedOf(count, count == 40), RssMaxItems);
        ASSERT_EQ(feed.Error, FeedError::None);
        ASSERT_EQ(feed.Items.size(), 29u);
        EXPECT_EQ(feed.Items[28].Title, QStringLiteral("Headline 29"));
    }
}

TEST(RssFeed, OtherEncoding)
{
    // A fixture that is not UTF-8 still decodes to the right accented letters.
    const FeedItems feed = ReadRssItems(rssFixture("latin1.xml"), RssMaxItems);
    ASSERT_EQ(feed.Error, FeedError::None);
    ASSERT_EQ(feed.Items.size(), 1u);
    EXPECT_EQ(feed.Items[0].Title, QStringLiteral("Zürich fährt"));
}

TEST(RssFeed, HostileDocuments)
{
    const QByteArray good = rssFixture("world_news.xml");
    struct Case {
        QByteArray doc;
        FeedError error;
    } cases[] = {
        {{}, FeedError::NotWellFormed},
        {good.left(good.size() / 2), FeedError::NotWellFormed},
        {"<html><body>Not found</body>", FeedError::NotWellFormed},
        {"plain text, no markup", FeedError::NotWellFormed},
        {"<rss><channel><title>No items</title></channel></rss>", FeedError::Other},
        {"<rss/>", FeedError::Other},
        {"<rss><channel><item><title>A <b>bold</b> title</title></item></channel></rss>", FeedError::Other},
        {"<rss><channel><item><title>&nbsp;</title></item></channel></rss>", FeedError::NotWellFormed},
        {"<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
         "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
         "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">]><rss><channel><item><title>&e;&e;&e;&e;</title></item>"
         "</channel></rss>",
         FeedError::NotWellFormed},
    };
    for (const Case& c : cases) {
        const FeedItems feed = ReadRssItems(c.doc, RssMaxItems);
        EXPECT_EQ(feed.Error, c.error) << c.doc.left(80).toStdString();
        // A failure returns no items at all, not a partial list.
        EXPECT_TRUE(feed.Items.empty());
    }
}

TEST(RssFeed, ExternalEntitiesAreNeverRead)
{
    const FeedItems feed = ReadRssItems("<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                                        "<rss><channel><item><title>&x;</title></item></channel></rss>",
                                        RssMaxItems);
    // The test passes whether the document is refused or read. It only requires that no title
    // holds the referenced file's text.
    for (const RSSFeed& item : feed.Items)
        EXPECT_FALSE(item.Title.contains(QStringLiteral("root"))) << item.Title.toStdString();
}

TEST(RssFeed, Messages)
{
    // The three failures give three texts. Other differs from NotWellFormed only by " !!!", and
    // each message splits its lines with two carriage returns.
    EXPECT_EQ(FeedFailureMessage(FeedError::Unavailable),
              QStringLiteral("RSS news feed selected currently unavailable!\r\rPlease choose a different news feed."));
    EXPECT_EQ(FeedFailureMessage(FeedError::NotWellFormed),
              QStringLiteral("RSS news feed selected contains errors!\r\rPlease choose a different news feed."));
    EXPECT_EQ(FeedFailureMessage(FeedError::Other),
              QStringLiteral("RSS news feed selected contains errors !!!\r\rPlease choose a different news feed."));
}

TEST(RssFeed, CleanTextAndHints)
{
    // Tabs, line breaks and the 0x1f control character are removed, not turned into spaces, so
    // "\tA\r\nB\x1f C" becomes "AB C".
    EXPECT_EQ(CleanFeedText(QStringLiteral("\tA\r\nB\x1f C")), QStringLiteral("AB C"));
    EXPECT_EQ(CleanFeedText(QString()), QString());
    // A hint is kept up to 199 characters. At 200 or more it is empty.
    EXPECT_EQ(RssHintText(QString(199, 'd')).size(), 199);
    EXPECT_TRUE(RssHintText(QString(200, 'd')).isEmpty());
}

TEST(RssFeed, FeedListKeepsMissingEntries)
{
    test::FakePlatform platform;
    // The keys are numbered from 01, and number n fills list[n - 1], so RSS26A lands in list[25].
    const QString path = platform.path("BLOGS2012.TXT");
    IniFile ini(path);
    ini.writeString("RSS", "RSS01A", "World");
    ini.writeString("RSS", "RSS01C", "https://news.example/world.xml");
    ini.writeString("RSS", "RSS26A", "Last");
    std::array<RSSBlog, RssFeedListSize> list{};
    list[0].FeedNote = "kept";
    list[1].FeedName = "Earlier";
    ReadRssFeedList(path, list);
    // A key missing from the file leaves the field that was already there, as with "kept" and
    // "Earlier".
    EXPECT_EQ(list[0], (RSSBlog{"World", "kept", "https://news.example/world.xml"}));
    EXPECT_EQ(list[1].FeedName, QStringLiteral("Earlier"));
    EXPECT_EQ(list[25].FeedName, QStringLiteral("Last"));
    // Index 0 names the news index, 1 the feed list, and a negative index the second feed list.
    EXPECT_EQ(RssFeedListFile(0), QStringLiteral("news2014a.ini"));
    EXPECT_EQ(RssFeedListFile(1), QStringLiteral("BLOGS2012.TXT"));
    EXPECT_EQ(RssFeedListFile(-1), QStringLiteral("BLOGS2012b.TXT"));
}

TEST(RssFeed, FaderLines)
{
    auto titles = [](int n) {
        std::vector<RSSFeed> items;
        for (int i = 1; i <= n; ++i)
            items.push_back({QStringLiteral("T%1").arg(i), {}, {}, {}});
        return items;
    };
    FaderExtras extras;
    extras.WeatherDownloaded = true;
    for (int n = 1; n <= 8; ++n)
        extras.WeatherSummary[std::size_t(n)] = QStringLiteral("W%1").arg(n);
    extras.RatesDownloaded = true;
    extras.RatesBanner = QStringLiteral("Rates");
    extras.SkyTexts = {QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3"), QStringLiteral("S4")};

    // Every one of the 42 slots starts as "old", to show that each one is rewritten.
    QStringList lines(42, QStringLiteral("old"));
    BuildFaderLines(lines, titles(3), extras);
    // The order is titles, eight weather lines, the rates banner, four sky texts, then the titles
    // again. That is 3 + 8 + 1 + 4 + 3 = 19 lines, and the rest are cleared.
    const QStringList expected3 = {"T1", "T2", "T3", "W1", "W2", "W3", "W4", "W5", "W6", "W7", "W8",
                                   "Rates", "S1", "S2", "S3", "S4", "T1", "T2", "T3"};
    EXPECT_EQ(lines.mid(0, 19), expected3);
    EXPECT_EQ(lines.mid(19), QStringList(23, QString()));

    FaderExtras plain;
    plain.SkyTexts = extras.SkyTexts;
    // Without weather or rates, 29 titles and 4 sky lines fill slots 0 to 32. The repeat runs from
    // T1 at 33 until the 42 slots end at T9.
    BuildFaderLines(lines, titles(29), plain);
    EXPECT_EQ(lines[28], QStringLiteral("T29"));
    EXPECT_EQ(lines.mid(29, 4), QStringList({"S1", "S2", "S3", "S4"}));
    EXPECT_EQ(lines[33], QStringLiteral("T1"));
    EXPECT_EQ(lines[41], QStringLiteral("T9"));

    // Titles of 94 characters whole, longer ones cut to 93; an empty one
    // keeps the banner.
    std::vector<RSSFeed> longOnes = {{QString(), {}, {}, {}}, {QString(94, 'a'), {}, {}, {}}, {QString(95, 'b'), {}, {}, {}}};
    BuildFaderLines(lines, longOnes, plain);
    EXPECT_EQ(lines[0], QStringLiteral(">>> Quen Vradik 2015 <<<"));
    EXPECT_EQ(lines[1].size(), 94);
    EXPECT_EQ(lines[2].size(), 93);
    // Slot 9 is the third repeat after 3 titles and 4 sky lines.
    EXPECT_EQ(lines[9].size(), 95);  // the repeat is whole
}
