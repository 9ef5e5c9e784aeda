// The online work that the heartbeat starts at seconds 45 and 50. The
// downloads themselves belong to the online services; until they exist every
// attempt ends as "no usable connection", which keeps the heartbeat's
// schedule (a check not done is tried again at the next second 45).
#include "shell/main_window.h"

qv::UpdateCheckResult TForm1::RunUpdateCheck()
{
    // Filled by the online services: connection and reachability test, the
    // news index, the exchange rates and the feeds, the newer-location check.
    return qv::UpdateCheckResult::NoUsableConnection;
}

void TForm1::UpdateCheck()
{
    // Filled by the online services: the newer-release notice of the news index.
}

void TForm1::ShowNewsNotices()
{
    // Filled by the online services: the newsletter and the location-data notice.
}

qv::WeatherOutcome TForm1::DownloadWeather(bool)
{
    // Filled by the online services: the reachability test and the weather
    // feeds of the eight memorised locations, each only after the one before
    // succeeded.
    return {qv::WeatherResult::NoUsableConnection, 0};
}

bool TForm1::FetchNewsIndex()
{
    // Filled by the online services: ping, download and store "news2014a.ini".
    return false;
}

void TForm1::RefreshFeedClick(QObject*)
{
    // Filled by the online services: refresh the news feed shown.
}

void TForm1::DownloadFeedsClick(QObject*)
{
    // Filled by the online services: download the news feeds.
}
