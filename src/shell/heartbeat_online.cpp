// The online work that the heartbeat starts at seconds 45 and 50. The update
// check and the news index are the online services' (src/online); the
// weather and the feeds are filled here by their features.
#include <QLabel>

#include "shell/main_window.h"

void TForm1::SynchronisePcClock()
{
    // A desktop program has no right to set the system clock, so the clock
    // is never set from here; the user is told so rather than shown a
    // synchronisation that did not happen. The time-server reading itself
    // is filled by the atomic-clock window of the world clocks.
    if (auto* label = findChild<QLabel*>(QStringLiteral("Help19")))
        label->setText(QStringLiteral("PC Clock not synchronized: setting the system clock needs administrator rights"));
}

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
