#pragma once

#include <array>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

// RSS 2.0 news feeds: the items of a feed document, the feed list of the
// RSS tab, and the lines of the Calendar tab's headline fader. A feed is
// outside data: it is read as a document, never run, and its texts are
// shown as plain text only.
namespace qv {

// One item of a news feed.
struct RSSFeed {
    QString Title;
    QString PubDate;
    QString Link;
    QString Description;
    bool operator==(const RSSFeed&) const = default;
};

// One entry of the feed list.
struct RSSBlog {
    QString FeedName;
    QString FeedNote;  // kept, shown nowhere
    QString FeedUrl;
    bool operator==(const RSSBlog&) const = default;
};

constexpr int RssFeedListSize = 26;
constexpr int RssMaxItems = 29;
constexpr int FaderLineCount = 42;

enum class FeedError {
    None,
    Unavailable,   // the feed could not be fetched
    NotWellFormed, // not well-formed XML
    Other,         // no channel or item, an element that is not plain text
};

struct FeedItems {
    FeedError Error = FeedError::None;
    std::vector<RSSFeed> Items;  // in document order, at most the number asked for
};

// Reads an RSS 2.0 document: the root's first child element (the channel)
// is searched for its first child element named "item"; that element and
// every following sibling element is an item, up to MaxItems. Of each item
// the texts of "title", "pubDate", "link" and "description" are taken (a
// missing one is empty). The whole document must be well-formed; an item
// child with elements inside is refused. Nothing is fetched from outside
// the document (no external entities).
FeedItems ReadRssItems(const QByteArray& Document, int MaxItems);

// The warning of a failed feed; Why names what went wrong with one that
// could not be fetched (its host and the download's failure).
QString FeedFailureMessage(FeedError Error, const QString& Why = QString());

// The text with every character of code 31 or lower left out.
QString CleanFeedText(const QString& Text);

// The 78 keys "RSS01A" .. "RSS26C" of [RSS] in a settings file; an entry
// keeps its value for a key the file lacks.
void ReadRssFeedList(const QString& Path, std::array<RSSBlog, RssFeedListSize>& List);

// The list source of the feed combo's item index: the news index, or one
// of the two local lists.
QString RssFeedListFile(int SourceIndex);

// What the headline fader shows besides the headlines.
struct FaderExtras {
    bool WeatherDownloaded = false;
    std::array<QString, 9> WeatherSummary;  // 1..8
    bool RatesDownloaded = false;
    QString RatesBanner;                    // Label64
    std::array<QString, 4> SkyTexts;        // next eclipses, next phase, moon age
};

// Rebuilds the 42 fader lines (Lines keeps a line that no rule writes).
void BuildFaderLines(QStringList& Lines, const std::vector<RSSFeed>& Items, const FaderExtras& Extras);

// A description shows as a hint only when shorter than 200 characters.
QString RssHintText(const QString& Description);

} // namespace qv
