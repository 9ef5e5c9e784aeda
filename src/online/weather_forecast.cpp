// Opening the five-day forecast window of a favourite location from its
// panel's labels or from the desk clock.
#include <QLabel>
#include <QPixmap>

#include "online/online_services.h"
#include "online/weather_feeds.h"
#include "online/weather_forecast_window.h"
#include "shell/main_window.h"

namespace qv {

// Needs WeatherForm to exist already, and the Location is not checked here. The stored Condition
// of each day is replaced by its ShortConditionText, so the shortened text stays in Records after
// the window closes.
void WeatherFeeds::FillForecastWindow(int Location)
{
    WeatherForecastDays& days = Records.WeatherForecastTable[std::size_t(Location)];
    for (int k = 1; k <= ForecastDays; ++k) {
        WeatherForm->HighLabels[k]->setText(days[std::size_t(k)].High);
        WeatherForm->LowLabels[k]->setText(days[std::size_t(k)].Low);
    }
    for (int k = 1; k <= ForecastDays; ++k)
        days[std::size_t(k)].Condition = ShortConditionText(days[std::size_t(k)].Condition);
    for (int k = 1; k <= ForecastDays; ++k) {
        WeatherForm->ConditionLabels[k]->setText(days[std::size_t(k)].Condition);
        WeatherForm->DayLabels[k]->setText(days[std::size_t(k)].DayText);
    }
}

void WeatherFeeds::WeatherLabel5Click(int Location)
{
    // A location outside 1..WeatherLocations is ignored before it is used to index Panels.
    if (Location < 1 || Location > WeatherLocations)
        return;
    const WeatherPanelControls& p = Panels[Location];
    // A panel whose label 6 shows the user-defined placeholder has no forecast to show.
    if (p.Labels[6]->text() == QStringLiteral(">>> User Defined Location <<<"))
        return;
    if (WeatherForm == nullptr)
        WeatherForm = new TWeatherForm(&form_);
    FillForecastWindow(Location);
    for (int k = 1; k <= ForecastDays; ++k) {
        // An icon number outside 1..WeatherIconCount leaves that column's picture as it was,
        // because the window is reused between openings.
        const int icon = WeatherIconForCode(
            LeadingInteger(Records.WeatherForecastTable[std::size_t(Location)][std::size_t(k)].Code));
        if (icon >= 1 && icon <= WeatherIconCount)
            WeatherForm->ForecastImages[k]->setPixmap(QPixmap::fromImage(form_.WeatherIcons[std::size_t(icon)]));
    }
    // The title comes from the panel's label 1 and the footer from its label 4.
    WeatherForm->Label1->setText(QStringLiteral("5 Day Weather Forecast for: ") + p.Labels[1]->text());
    WeatherForm->Label2->setText(p.Labels[4]->text());
    form_.online().RaiseMainWindow();
    WeatherForm->show();
    WeatherForm->raise();
}

} // namespace qv
