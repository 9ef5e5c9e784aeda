/*
 * Turns a mouse press on a favourite's row label into a web page or the Compare Locations window.
 * ConnectWorldLocationRowActions binds each label of RowActionBindings, row by row, to
 * WorldLocationRowMouseDown. That handler takes the address of a web action from RowWebAddress.
 * For a compare action it stores the row, calls UpdateWorldLocations and UpdateWorldClocks,
 * creates the window and places it by PlaceCompareWindow, which, like RowWebAddress, depends only
 * on its arguments.
 */
#include "locations/world_location_row_actions.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QUrl>
#include <QUrlQuery>

#include "shell/app_state.h"
#include "locations/compare_locations_window.h"
#include "shell/main_window.h"
#include "shell/mouse_press_filter.h"
#include "shell/system_helpers.h"
#include "shell/web_site.h"

namespace qv {

namespace {

// A slot with this weather code opens neither a country nor a forecast page, but a map search,
// checked first, still opens.
const QString NoWeatherCode = QStringLiteral("XXXXXXXX");
const QString MapSearchPage = QStringLiteral("https://maps.google.com/maps");
const QString ForecastSite = QStringLiteral("https://weather.com/forecast/");

} // namespace

QString RowWebAddress(RowAction Action, Qt::MouseButton Button, const QString& CityCaption,
                      const QString& WeatherCode, const QString& FactbookUrl)
{
    // A non-left press on the city label is a map search for the caption whatever the weather
    // code, with the caption percent-encoded as the q item.
    if (Action == RowAction::CountryOrMap && Button != Qt::LeftButton) {
        QUrl url(MapSearchPage);
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("q"), CityCaption);
        url.setQuery(query);
        return url.toString(QUrl::FullyEncoded);
    }
    if (WeatherCode == NoWeatherCode)
        return {};
    if (Action == RowAction::CountryOrMap) {
        if (WeatherCode.size() < 2)
            return {};
        // The code's first two characters, lower-cased, name the country page: "ABCD1234" gives
        // FactbookUrl + "geos/ab.html".
        return FactbookUrl + QStringLiteral("geos/") + WeatherCode.left(2).toLower() + QStringLiteral(".html");
    }
    if (Action == RowAction::Forecast && !WeatherCode.isEmpty())
        return ForecastSite + QString::fromLatin1(QUrl::toPercentEncoding(WeatherCode)) + QStringLiteral("_c.html");
    return {};
}

// On screens at least 1024 wide, the windows are placed within a centred 1024 span: at 1280,
// centred is 128, so the main window goes to x 148 and the Compare window to x 732. A narrower
// screen at least 1024 high stacks them for CompareBelow: height 1280 gives tops 183 and 677.
// Otherwise CompareBelow offsets the Compare window by 85 right and 30 down, and CompareBeside
// moves nothing.
ComparePlacement PlaceCompareWindow(RowAction Action, int ScreenWidth, int ScreenHeight, int VersionCode,
                                    int MainLeft, int MainTop, int CompareWidth)
{
    ComparePlacement p;
    p.MainLeft = MainLeft;
    p.MainTop = MainTop;
    const int centred = (ScreenWidth - 1024) / 2;
    const int a = Action == RowAction::CompareBelow ? (VersionCode < 13 ? 20 : 12) : 20;
    if (ScreenWidth >= 1024) {
        p.MoveMainLeft = true;
        p.MainLeft = centred + a;
        p.MoveCompare = true;
        p.CompareLeft = centred + 604;
        p.CompareTop = p.MainTop + 30;
    } else if (Action == RowAction::CompareBelow && ScreenHeight >= 1024) {
        p.MoveMainTop = true;
        p.MainTop = (ScreenHeight - 914) / 2;
        p.MoveCompare = true;
        p.CompareTop = p.MainTop + 494;
        p.CompareLeft = (ScreenWidth - CompareWidth) / 2 + a / 2 - 2;
    } else if (Action == RowAction::CompareBelow) {
        p.MoveCompare = true;
        p.CompareLeft = MainLeft + 85;
        p.CompareTop = MainTop + 30;
    }
    return p;
}

} // namespace qv

void TForm1::ConnectWorldLocationRowActions()
{
    qv::WorldLocationsView& view = worldLocationsView();
    for (int row = 1; row <= qv::SlotCount; ++row) {
        if (view.Rows[row].City)
            view.Rows[row].City->setToolTip(
                QStringLiteral("Click here for detailed information on your selected country."));
        if (view.Rows[row].CityB)
            view.Rows[row].CityB->setToolTip(QStringLiteral("Click here for a 5-day Weather Forecast."));
        for (const qv::RowActionBinding& binding : qv::RowActionBindings)
            if (QLabel* label = view.Rows[row].*binding.Label) {
                const qv::RowAction action = binding.Action;
                // Null labels are skipped, and each handler captures its own row and action.
                qv::OnMousePress(label, [this, row, action](Qt::MouseButton button) {
                    WorldLocationRowMouseDown(row, action, button);
                });
            }
    }
}

void TForm1::WorldLocationRowMouseDown(int Row, qv::RowAction Action, Qt::MouseButton Button)
{
    if (Row < 1 || Row > qv::SlotCount)
        return;
    qv::WorldLocationSlots& world = qv::State().Locations.World;
    if (Action == qv::RowAction::CountryOrMap || Action == qv::RowAction::Forecast) {
        // The caption comes from the Location tab's city label even for a press on a Sundial
        // label; with no label it is empty.
        const QLabel* city = worldLocationsView().Rows[Row].City;
        const QString address = qv::RowWebAddress(Action, Button, city ? city->text() : QString(),
                                                  world.Slots[Row].SlotWeatherCode, WebUrls.CIA);
        if (!address.isEmpty())
            qv::OpenWebSite(address);
        return;
    }

    // The row is stored first, because UpdateWorldClocks reads it for the Compare window's
    // right-hand side.
    world.LocationPanelIndex = Row;
    UpdateWorldLocations();
    UpdateWorldClocks();
    CreateCompareLocationsWindow();
    QWidget* compare = Form4;
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // With no screen at all, a 1024 x 768 desk is assumed.
    const QRect desk = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const qv::ComparePlacement place = qv::PlaceCompareWindow(Action, desk.width(), desk.height(),
                                                              qv::WindowsVersionCode(), x(), y(), compare->width());
    if (place.MoveMainLeft || place.MoveMainTop)
        move(place.MainLeft, place.MainTop);
    compare->show();
    if (place.MoveCompare)
        qv::MoveWindowFrame(*compare, QPoint(place.CompareLeft, place.CompareTop), *this);
}
