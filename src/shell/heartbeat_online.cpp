// The online work that the heartbeat starts at seconds 45 and 50. The update
// check and the news index are the online services' (src/online); the
// weather and the feeds are filled here by their features.
#include "shell/main_window.h"

qv::WeatherOutcome TForm1::DownloadWeather(bool)
{
    // Filled by the online services: the reachability test and the weather
    // feeds of the eight memorised locations, each only after the one before
    // succeeded.
    return {qv::WeatherResult::NoUsableConnection, 0};
}

void TForm1::RefreshFeedClick(QObject*)
{
    // Filled by the online services: refresh the news feed shown.
}

void TForm1::DownloadFeedsClick(QObject*)
{
    // Filled by the online services: download the news feeds.
}
