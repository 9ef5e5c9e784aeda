// News feeds: the items of an RSS document and the fader lines built from
// them.
#include "fuzz_support.h"

#include "online/rss_feed.h"

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FeedItems feed = ReadRssItems(fuzz::bytesOf(data, size), RssMaxItems);
    fuzz::require(feed.Items.size() <= std::size_t(RssMaxItems));
    fuzz::require(feed.Error == FeedError::None || feed.Items.empty());
    QStringList lines;
    FaderExtras extras;
    extras.WeatherDownloaded = size % 2 == 0;
    BuildFaderLines(lines, feed.Items, extras);
    fuzz::require(lines.size() == FaderLineCount);
    for (const RSSFeed& item : feed.Items) {
        const QString clean = CleanFeedText(item.Title);
        for (const QChar c : clean)
            fuzz::require(c.unicode() > 31);
    }
    return 0;
}
