"""The two local feed lists of the RSS tab: public RSS 2.0 news feeds,
26 each, as (name shown, address). Only the addresses are shipped; the
feeds' contents are fetched by the user's program."""

WORLD_NEWS = [
    ('BBC News - Top Stories', 'https://feeds.bbci.co.uk/news/rss.xml'),
    ('BBC News - World', 'https://feeds.bbci.co.uk/news/world/rss.xml'),
    ('BBC News - UK', 'https://feeds.bbci.co.uk/news/uk/rss.xml'),
    ('BBC News - Business', 'https://feeds.bbci.co.uk/news/business/rss.xml'),
    ('BBC News - Technology', 'https://feeds.bbci.co.uk/news/technology/rss.xml'),
    ('BBC News - Science and Environment', 'https://feeds.bbci.co.uk/news/science_and_environment/rss.xml'),
    ('BBC News - Health', 'https://feeds.bbci.co.uk/news/health/rss.xml'),
    ('BBC News - Entertainment and Arts', 'https://feeds.bbci.co.uk/news/entertainment_and_arts/rss.xml'),
    ('BBC Sport', 'https://feeds.bbci.co.uk/sport/rss.xml'),
    ('The Guardian - World', 'https://www.theguardian.com/world/rss'),
    ('The Guardian - UK News', 'https://www.theguardian.com/uk-news/rss'),
    ('The Guardian - Science', 'https://www.theguardian.com/science/rss'),
    ('The Guardian - Technology', 'https://www.theguardian.com/technology/rss'),
    ('The New York Times - Home Page', 'https://rss.nytimes.com/services/xml/rss/nyt/HomePage.xml'),
    ('The New York Times - World', 'https://rss.nytimes.com/services/xml/rss/nyt/World.xml'),
    ('The New York Times - Science', 'https://rss.nytimes.com/services/xml/rss/nyt/Science.xml'),
    ('NPR News', 'https://feeds.npr.org/1001/rss.xml'),
    ('Al Jazeera English', 'https://www.aljazeera.com/xml/rss/all.xml'),
    ('Sky News - Home', 'https://feeds.skynews.com/feeds/rss/home.xml'),
    ('Sky News - World', 'https://feeds.skynews.com/feeds/rss/world.xml'),
    ('CBS News', 'https://www.cbsnews.com/latest/rss/main'),
    ('Deutsche Welle - All', 'https://rss.dw.com/xml/rss-en-all'),
    ('France 24 - International', 'https://www.france24.com/en/rss'),
    ('CBC News - Top Stories', 'https://www.cbc.ca/webfeed/rss/rss-topstories'),
    ('ABC News (Australia) - Just In', 'https://www.abc.net.au/news/feed/51120/rss.xml'),
    ('UN News - All', 'https://news.un.org/feed/subscribe/en/news/all/rss.xml'),
]

SCIENCE_NEWS = [
    ('NASA - News Releases', 'https://www.nasa.gov/news-release/feed/'),
    ('ESA - Space Science', 'https://www.esa.int/rssfeed/Our_Activities/Space_Science'),
    ('ScienceDaily - All', 'https://www.sciencedaily.com/rss/all.xml'),
    ('Phys.org - Latest', 'https://phys.org/rss-feed/'),
    ('Space.com', 'https://www.space.com/feeds/all'),
    ('Ars Technica', 'https://feeds.arstechnica.com/arstechnica/index'),
    ('BBC News - Science and Environment', 'https://feeds.bbci.co.uk/news/science_and_environment/rss.xml'),
    ('BBC News - Technology', 'https://feeds.bbci.co.uk/news/technology/rss.xml'),
    ('The Guardian - Science', 'https://www.theguardian.com/science/rss'),
    ('The Guardian - Environment', 'https://www.theguardian.com/environment/rss'),
    ('The Guardian - Technology', 'https://www.theguardian.com/technology/rss'),
    ('The New York Times - Science', 'https://rss.nytimes.com/services/xml/rss/nyt/Science.xml'),
    ('The New York Times - Space', 'https://rss.nytimes.com/services/xml/rss/nyt/Space.xml'),
    ('The New York Times - Technology', 'https://rss.nytimes.com/services/xml/rss/nyt/Technology.xml'),
    ('The New York Times - Climate', 'https://rss.nytimes.com/services/xml/rss/nyt/Climate.xml'),
    ('NPR - Science', 'https://feeds.npr.org/1007/rss.xml'),
    ('NPR - Technology', 'https://feeds.npr.org/1019/rss.xml'),
    ('NPR - Health', 'https://feeds.npr.org/1128/rss.xml'),
    ('BBC News - Health', 'https://feeds.bbci.co.uk/news/health/rss.xml'),
    ('BBC News - World', 'https://feeds.bbci.co.uk/news/world/rss.xml'),
    ('Sky News - Technology', 'https://feeds.skynews.com/feeds/rss/technology.xml'),
    ('Al Jazeera English', 'https://www.aljazeera.com/xml/rss/all.xml'),
    ('Deutsche Welle - Science', 'https://rss.dw.com/xml/rss_en_science'),
    ('France 24 - Environment', 'https://www.france24.com/en/environment/rss'),
    ('CBC News - Technology and Science', 'https://www.cbc.ca/webfeed/rss/rss-technology'),
    ('UN News - Climate Change', 'https://news.un.org/feed/subscribe/en/news/topic/climate-change/feed/rss.xml'),
]


def feed_list(entries):
    return [('RSS%02d%s' % (n, x), v) for n, (name, url) in enumerate(entries, 1)
            for x, v in (('A', name), ('B', ''), ('C', url))]
