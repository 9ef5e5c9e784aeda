// The news index and the newsletter from the maker's web site: every key of
// [Web], [Latest] and [News], the checks on names and addresses, and the
// newsletter's plain text.
#include "fuzz_support.h"

#include "shell/news_index.h"
#include "shell/start_options.h"

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzz::inputFile(QStringLiteral("news2014a.ini"), data, size);
    NewsIndexWeb web;
    ReadNewsIndexWeb(path, web);
    fuzz::require(web.DownloadSize >= 0 && web.LocationSize >= 0);
    fuzz::require(!web.Site.endsWith(u'/'));
    if (IsPlainFileName(web.Download))
        fuzz::require(!web.Download.contains(u'/') && !web.Download.contains(QStringLiteral("..")));
    (void)IsPlainFileName(web.LocationUpdates);
    NewsIndexLatest latest;
    ReadNewsIndexLatest(path, latest);
    (void)NewerVersionAvailable(latest.LatestVersion, latest.LatestBuild);
    (void)LocationDataNewer(QStringLiteral("1"), latest.LatestLocations);
    const NewsDate news = ReadNewsDate(path, QStringLiteral("News"));
    fuzz::require(!NewsDateLater(news, news));

    // A download replaces the index only when it reads as one: then its
    // site is a web address.
    QString why;
    if (ReadsAsNewsIndex(fuzz::bytesOf(data, size), why)) {
        fuzz::require(why.isEmpty());
        NewsIndexWeb read;
        ReadNewsIndexWeb(path, read);
        fuzz::require(read.Site.startsWith(QStringLiteral("http"), Qt::CaseInsensitive));
    }

    const QString text = NewsletterPlainText(fuzz::bytesOf(data, size));
    fuzz::require(text.size() <= qsizetype(size) + 1);
    return 0;
}
