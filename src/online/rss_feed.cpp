#include "online/rss_feed.h"

#include <QXmlStreamReader>

#include "platform/ini_file.h"

namespace qv {

namespace {

// The text of an item's child element; an element inside it is refused.
bool readItemChildText(QXmlStreamReader& xml, QString& text)
{
    text = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    return !xml.hasError();
}

// Reads the item whose start tag was just read, up to its end tag.
bool readRssItem(QXmlStreamReader& xml, RSSFeed& item)
{
    bool seenTitle = false, seenDate = false, seenLink = false, seenDescription = false;
    while (xml.readNextStartElement()) {
        const QStringView name = xml.name();
        QString* field = nullptr;
        bool* seen = nullptr;
        if (name == u"title")
            field = &item.Title, seen = &seenTitle;
        else if (name == u"pubDate")
            field = &item.PubDate, seen = &seenDate;
        else if (name == u"link")
            field = &item.Link, seen = &seenLink;
        else if (name == u"description")
            field = &item.Description, seen = &seenDescription;
        if (field == nullptr || *seen) {
            // Other elements, and a second one of a name, are passed over;
            // the first of each name counts.
            xml.skipCurrentElement();
            continue;
        }
        *seen = true;
        if (!readItemChildText(xml, *field))
            return false;
    }
    return !xml.hasError();
}

} // namespace

FeedItems ReadRssItems(const QByteArray& Document, int MaxItems)
{
    FeedItems result;
    if (Document.isEmpty()) {
        result.Error = FeedError::NotWellFormed;
        return result;
    }
    QXmlStreamReader xml(Document);
    bool otherError = false;
    if (!xml.readNextStartElement()) {  // the root
        result.Error = FeedError::NotWellFormed;
        return result;
    }
    bool inChannel = false, itemsStarted = false;
    if (xml.readNextStartElement()) {
        inChannel = true;  // the root's first child, whatever its name
        while (xml.readNextStartElement()) {
            if (!itemsStarted && xml.name() != u"item") {
                xml.skipCurrentElement();
                continue;
            }
            itemsStarted = true;
            if (int(result.Items.size()) >= MaxItems) {
                xml.skipCurrentElement();
                continue;
            }
            RSSFeed item;
            if (!readRssItem(xml, item)) {
                otherError = true;
                break;
            }
            result.Items.push_back(std::move(item));
        }
    }
    // The rest of the document must be well-formed too.
    while (!xml.atEnd() && !xml.hasError())
        xml.readNext();
    if (xml.hasError()) {
        // An element inside an item's text is no fault of the XML.
        result.Error = xml.error() == QXmlStreamReader::UnexpectedElementError ? FeedError::Other
                                                                               : FeedError::NotWellFormed;
    } else if (otherError || !inChannel || !itemsStarted) {
        result.Error = FeedError::Other;
    }
    if (result.Error != FeedError::None)
        result.Items.clear();
    return result;
}

QString FeedFailureMessage(FeedError Error, const QString& Why)
{
    switch (Error) {
    case FeedError::Unavailable:
        return QStringLiteral("RSS news feed selected currently unavailable!\r\r")
               + (Why.isEmpty() ? QString() : Why.left(200) + QStringLiteral("\r\r"))
               + QStringLiteral("Please choose a different news feed.");
    case FeedError::NotWellFormed:
        return QStringLiteral("RSS news feed selected contains errors!\r\rPlease choose a different news feed.");
    case FeedError::Other:
    case FeedError::None:
        break;
    }
    return QStringLiteral("RSS news feed selected contains errors !!!\r\rPlease choose a different news feed.");
}

QString CleanFeedText(const QString& Text)
{
    QString out;
    out.reserve(Text.size());
    for (const QChar c : Text)
        if (c.unicode() > 31)
            out.append(c);
    return out;
}

void ReadRssFeedList(const QString& Path, std::array<RSSBlog, RssFeedListSize>& List)
{
    const IniFile ini(Path);
    const QString section = QStringLiteral("RSS");
    for (int n = 0; n < RssFeedListSize; ++n) {
        const QString key = QStringLiteral("RSS%1").arg(n + 1, 2, 10, QLatin1Char('0'));
        RSSBlog& entry = List[std::size_t(n)];
        entry.FeedName = ini.readString(section, key + QLatin1Char('A'), entry.FeedName);
        entry.FeedNote = ini.readString(section, key + QLatin1Char('B'), entry.FeedNote);
        entry.FeedUrl = ini.readString(section, key + QLatin1Char('C'), entry.FeedUrl);
    }
}

QString RssFeedListFile(int SourceIndex)
{
    if (SourceIndex == 0)
        return QStringLiteral("news2014a.ini");
    if (SourceIndex == 1)
        return QStringLiteral("BLOGS2012.TXT");
    return QStringLiteral("BLOGS2012b.TXT");
}

void BuildFaderLines(QStringList& Lines, const std::vector<RSSFeed>& Items, const FaderExtras& Extras)
{
    while (Lines.size() < FaderLineCount)
        Lines.append(QString());
    Lines[0] = QStringLiteral(">>> Quen Vradik 2015 <<<");
    Lines[1] = QStringLiteral(">>> Quen Vradik 2015 News Headlines <<<");
    const int count = int(std::min<std::size_t>(Items.size(), RssMaxItems));
    for (int k = 1; k <= count; ++k) {
        const QString& title = Items[std::size_t(k - 1)].Title;
        if (title.isEmpty())
            continue;
        Lines[k - 1] = title.size() > 94 ? title.left(93) : title;
    }
    int n = count;
    if (Extras.WeatherDownloaded)
        for (int c = 1; c <= 8 && n < FaderLineCount; ++c)
            Lines[n++] = Extras.WeatherSummary[std::size_t(c)];
    if (n < FaderLineCount && !Extras.RatesBanner.isEmpty() && Extras.RatesDownloaded)
        Lines[n++] = Extras.RatesBanner;
    for (const QString& sky : Extras.SkyTexts) {
        if (n < FaderLineCount)
            Lines[n] = sky;
        ++n;
    }
    for (int k = 1; n < FaderLineCount; ++n, ++k)
        Lines[n] = k <= count ? Items[std::size_t(k - 1)].Title : QString();
}

QString RssHintText(const QString& Description)
{
    return Description.size() >= 200 ? QString() : Description;
}

} // namespace qv
