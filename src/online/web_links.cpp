// The link handlers of the online services: the satellite-picture menu and
// the pages the main window opens by itself. Every address is a key of the
// news index's [Web] section; for the pages the program knows itself an
// empty key falls back to the program's own address. Pages open through
// the desktop's browser and only as http or https addresses.
#include <QMenu>
#include <QLineEdit>

#include "locations/city_details.h"
#include "online/online_services.h"
#include "platform/keyboard.h"
#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/web_site.h"

namespace qv {
namespace {

struct ProgramPage {
    const char* key;
    const char* address;
};

// The program's own addresses of the pages an index may leave out.
constexpr ProgramPage kProgramPages[] = {
    {"SatelliteUK", "https://www.sat24.com/en/gb"},
    {"SpaceFlight", "https://www.nasa.gov/"},
    {"SkyChart", "https://skyandtelescope.org/observing/skychart/"},
    {"SharesUK", "https://www.londonstockexchange.com/stocks/ftse350/"},
    {"SharesUS", "https://money.cnn.com/markets/stocks/movers_index_dow.html"},
    // The local forecast of a fixed postcode: its district in the path,
    // the rest of it in the query.
    {"WeatherLocal", "https://www.bbc.co.uk/weather/local/SW1A?x=18&where2=1AA&y=10"},
    {"PingHost1", "1.1.1.1"},
    {"PingHost2", "9.9.9.9"},
};

struct MenuLink {
    const char* name;
    const char* caption;  // nullptr: a separator line
    void (OnlineServices::*handler)();
};

// The satellite-picture menu in its order, after the gauge items.
constexpr MenuLink kSatelliteMenu[] = {
    {"N1", nullptr, nullptr},
    {"NorthAmericaInfraRed1", "UK Visible", &OnlineServices::NorthAmericaInfraRed1Click},
    {"UKVisible21", "UK Visible 2", &OnlineServices::UKVisible21Click},
    {"UKRainRadar1", "UK Rain Radar", &OnlineServices::UKRainRadar1Click},
    {"N2", nullptr, nullptr},
    {"Africa2", "Europe Rain Radar", &OnlineServices::Africa2Click},
    {"EuroPressureChart1", "Europe Pressure Chart", &OnlineServices::EuroPressureChart1Click},
    {"EuropeTemperature1", "Europe Temperature", &OnlineServices::EuropeTemperature1Click},
    {"AsiaEast1", "Europe Visible", &OnlineServices::AsiaEast1Click},
    {"N3", nullptr, nullptr},
    {"AsiaSouth1", "North America", &OnlineServices::AsiaSouth1Click},
    {"NorthAmericaTemperature1", "North America Temperature", &OnlineServices::NorthAmericaTemperature1Click},
    {"N4", nullptr, nullptr},
    {"Australasia2", "Africa", &OnlineServices::Australasia2Click},
    {"N5", nullptr, nullptr},
    {"SouthAmerica2", "Asia", &OnlineServices::SouthAmerica2Click},
    {"N6", nullptr, nullptr},
    {"AmericaNorth1", "Australasia", &OnlineServices::AmericaNorth1Click},
    {"N7", nullptr, nullptr},
    {"SouthAmerica3", "South America", &OnlineServices::SouthAmerica3Click},
};

} // namespace

QString OnlineServices::PageAddress(const QString& Key) const
{
    const QString named = Web.url(Key);
    if (!named.isEmpty())
        return named;
    for (const ProgramPage& page : kProgramPages)
        if (Key == QLatin1String(page.key))
            return QString::fromLatin1(page.address);
    return {};
}

QMenu* OnlineServices::satelliteMenu()
{
    if (PopupMenu4)
        return PopupMenu4;
    PopupMenu4 = new QMenu(&form_);
    PopupMenu4->setObjectName(QStringLiteral("PopupMenu4"));
    for (const MenuLink& link : kSatelliteMenu) {
        QAction* item = link.caption ? PopupMenu4->addAction(QString::fromLatin1(link.caption))
                                     : PopupMenu4->addSeparator();
        item->setObjectName(QString::fromLatin1(link.name));
        if (link.handler)
            connect(item, &QAction::triggered, this, [this, h = link.handler] { (this->*h)(); });
    }
    return PopupMenu4;
}

void OnlineServices::NorthAmericaInfraRed1Click() { OpenWebSite(Web.url(QStringLiteral("Weather02"))); }
void OnlineServices::UKVisible21Click() { OpenWebSite(PageAddress(QStringLiteral("SatelliteUK"))); }
void OnlineServices::UKRainRadar1Click() { OpenWebSite(Web.url(QStringLiteral("Weather11"))); }
void OnlineServices::Africa2Click() { OpenWebSite(Web.url(QStringLiteral("Weather03"))); }
void OnlineServices::EuroPressureChart1Click() { OpenWebSite(Web.url(QStringLiteral("Weather01"))); }
void OnlineServices::EuropeTemperature1Click() { OpenWebSite(Web.url(QStringLiteral("Weather10"))); }
void OnlineServices::AsiaEast1Click() { OpenWebSite(Web.url(QStringLiteral("Weather04"))); }
void OnlineServices::AsiaSouth1Click() { OpenWebSite(Web.url(QStringLiteral("Weather05"))); }
void OnlineServices::NorthAmericaTemperature1Click() { OpenWebSite(Web.url(QStringLiteral("Weather12"))); }
void OnlineServices::Australasia2Click() { OpenWebSite(Web.url(QStringLiteral("Weather06"))); }
void OnlineServices::SouthAmerica2Click() { OpenWebSite(Web.url(QStringLiteral("Weather07"))); }
void OnlineServices::AmericaNorth1Click() { OpenWebSite(Web.url(QStringLiteral("Weather08"))); }
void OnlineServices::SouthAmerica3Click() { OpenWebSite(Web.url(QStringLiteral("Weather09"))); }

// Handlers that no control of the window calls; each opens one page.
void OnlineServices::EuropeInfraRed1Click() { OpenWebSite(Web.url(QStringLiteral("Weather01"))); }
void OnlineServices::AsiaSouthEast1Click() { OpenWebSite(Web.url(QStringLiteral("Weather04"))); }
void OnlineServices::MiddleEast2Click() { OpenWebSite(Web.url(QStringLiteral("Weather09"))); }
void OnlineServices::EuropeNorth1Click() { OpenWebSite(Web.url(QStringLiteral("Weather10"))); }
void OnlineServices::EuropeWest1Click() { OpenWebSite(Web.url(QStringLiteral("Weather11"))); }
void OnlineServices::EuropeEast1Click() { OpenWebSite(Web.url(QStringLiteral("Weather12"))); }
void OnlineServices::SpeedButton74Click() { OpenWebSite(PageAddress(QStringLiteral("SpaceFlight"))); }
void OnlineServices::SpeedButton76Click() { OpenWebSite(PageAddress(QStringLiteral("SkyChart"))); }
void OnlineServices::BitBtn54Click() { OpenWebSite(Web.url(QStringLiteral("Getty"))); }
void OnlineServices::BitBtn8Click() { JvImgBtn1Click(); }

void OnlineServices::ToolButton31Click()
{
    // East of Greenwich and on it the London share list, west of it the Dow.
    OpenWebSite(PageAddress(State().Home.HomeUtcOffset >= 0 ? QStringLiteral("SharesUK") : QStringLiteral("SharesUS")));
}

void OnlineServices::Button26MouseDown(Qt::MouseButton Button)
{
    if (Button == Qt::RightButton)
        OpenWebSite(Web.url(QStringLiteral("WeatherUK")));
    else if (services().keyboard->heldKeys().ctrl())
        OpenWebSite(PageAddress(QStringLiteral("WeatherLocal")));
    else
        OpenWebSite(Web.url(QStringLiteral("Weather")));
}

void OnlineServices::Button25MouseDown(Qt::MouseButton Button)
{
    if (Button != Qt::LeftButton) {
        OpenWebSite(Web.url(QStringLiteral("FinanceUS")));
        return;
    }
    // There is no dial-up to start: the browser reports a missing connection.
    const QLineEdit* country = form_.CityDetails ? form_.CityDetails->CountryEdit
                                                 : form_.findChild<QLineEdit*>(QStringLiteral("CountryEdit"));
    const bool usa = country && country->text() == QLatin1String("USA");
    OpenWebSite(Web.url(usa ? QStringLiteral("FinanceUS") : QStringLiteral("Finance")));
}

} // namespace qv
