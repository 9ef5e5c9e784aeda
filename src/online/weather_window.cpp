// The main window's side of the weather and the news feeds.
#include "online/weather_feeds.h"
#include "shell/main_window.h"

void TForm1::createWeatherAndFeeds()
{
    if (WeatherFeeds == nullptr)
        WeatherFeeds = new qv::WeatherFeeds(*this);
}

qv::WeatherFeeds& TForm1::weatherFeeds()
{
    createWeatherAndFeeds();
    return *WeatherFeeds;
}

void TForm1::DownloadWeather(bool FirstDownload, std::function<void(qv::WeatherOutcome)> Done)
{
    weatherFeeds().DownloadWeather(FirstDownload, std::move(Done));
}

void TForm1::RefreshFeedClick(QObject*)
{
    weatherFeeds().RefreshFeedClick();
}

void TForm1::DownloadFeedsClick(QObject*)
{
    weatherFeeds().DownloadFeedsClick();
}

void TForm1::WeatherLabel5Click(int Favourite)
{
    weatherFeeds().WeatherLabel5Click(Favourite);
}
