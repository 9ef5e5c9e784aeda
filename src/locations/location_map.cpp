// The Location tab's map label and the "Show 3D Globe" and "Show Compass
// Position" buttons beside its globe.
#include "locations/location_map.h"

#include <algorithm>
#include <cmath>

#include <QLabel>
#include <QRegularExpression>
#include <QToolButton>

#include "locations/world_locations_panel.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/system_helpers.h"

namespace qv {

void CalculateLabelXYZ(int& Y, int& X, double Latitude, double Longitude)
{
    // Outside the globe (or NaN) is no place: kept on the map, not
    // converted out of the int range.
    Latitude = std::isnan(Latitude) ? 0 : std::clamp(Latitude, -90.0, 90.0);
    Longitude = std::isnan(Longitude) ? 0 : std::clamp(Longitude, -180.0, 180.0);
    Y = static_cast<int>(std::nearbyint(Latitude >= 0 ? (87 - Latitude) * 1.5444 + 125 : -Latitude * 1.5444 + 264));
    X = static_cast<int>(std::nearbyint(Longitude >= 0 ? (180 - Longitude) * 1.068 : -Longitude * 1.068 + 195));
}

MapLabelPlacement PlaceMapLabel(const QString& CityName, double Latitude, double Longitude)
{
    int y = 0, x = 0;
    CalculateLabelXYZ(y, x, Latitude, Longitude);
    MapLabelPlacement label;
    label.Caption = QStringLiteral("' ") + CityName;
    // The label width estimate is 6 pixels and the characters' widths; the
    // text-width estimate counts 1 and the same widths.
    int estimate = 0;
    EstimateTextWidth(label.Caption, estimate);
    label.Width = estimate - 1 + 6;
    label.Top = y + 1;
    label.Left = x - 2;
    constexpr int MapWidth = 390;
    if (label.Width + x > MapWidth) {
        label.Left = label.Left - label.Width + 10;
        label.Caption = CityName + QStringLiteral(" '");
    }
    // A name too long for either side of its point stays whole on the map.
    label.Left = std::clamp(label.Left, 0, std::max(0, MapWidth - label.Width));
    return label;
}

double RecordCoordinate(const QString& Field, const QString& Hemisphere)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?[0-9]*\\.?[0-9]+"));
    const QRegularExpressionMatch match = number.match(Field);
    double value = match.hasMatch() ? match.captured(0).trimmed().toDouble() : 0.0;
    const QString h = Hemisphere.trimmed();
    // More than a coordinate can be (the pattern never reads NaN) is none.
    const double limit = h == QLatin1String("N") || h == QLatin1String("S") ? 90 : 180;
    if (!(std::fabs(value) <= limit))
        value = 0;
    return h == QLatin1String("S") || h == QLatin1String("E") ? -value : value;
}

} // namespace qv

namespace {

void SetDown(QToolButton* button, bool down)
{
    if (button && button->isChecked() != down)
        button->setChecked(down);
}

bool IsDown(const QToolButton* button)
{
    return button && button->isChecked();
}

} // namespace

void TForm1::JvToolbutton39Click(QObject* /*Sender*/)
{
    qv::AppState& state = qv::State();
    qv::LocationMapState& map = worldLocationsView().Map;
    // The button where the Location tab has it, else the setting.
    const bool down = JvToolbutton39 ? JvToolbutton39->isChecked() : state.Options.LocationGlobe3D;
    if (down) {
        state.Options.LocationGlobe3D = true;
        Globe42.ProjectionClass = qv::SphericalProjection;
        map.LocationGlobeCentreLatitude = map.CurrentCityLatitude;
        map.LocationGlobeCentreLongitude = map.CurrentCityLongitude;
        map.GlobeCityName = state.Locations.CurrentCity.value(0);
        Globe42.SetCentre(map.CurrentCityLatitude, -map.CurrentCityLongitude);
    } else {
        state.Options.LocationGlobe3D = false;
        Globe42.ProjectionClass = qv::MercatorProjection;
        SetDown(JvToolButton47, false);
        JvToolButton47Click(JvToolButton47);
    }
    Globe42.Redraw();
}

void TForm1::JvToolButton47Click(QObject* /*Sender*/)
{
    qv::AppState& state = qv::State();
    qv::LocationMapState& map = worldLocationsView().Map;
    const QStringList& city = state.Locations.CurrentCity;
    if (IsDown(JvToolButton47)) {
        state.Options.LocationLockedZoom = true;
        // The city's point, as a change of city takes it.
        map.CurrentCityLatitude = qv::RecordCoordinate(city.value(2), city.value(3));
        map.CurrentCityLongitude = qv::RecordCoordinate(city.value(4), city.value(5));
        SetDown(JvToolbutton39, true);
        JvToolbutton39Click(JvToolbutton39);
        // The city change now fits the whole globe instead of the continent's zoom.
        PointGlobesAtCurrentCity();
        state.Options.ZoneMapOption = false;
        map.CurrentCityLatitude = qv::RecordCoordinate(city.value(2), city.value(3));
        map.CurrentCityLongitude = qv::RecordCoordinate(city.value(4), city.value(5));
        const qv::MapLabelPlacement label =
            qv::PlaceMapLabel(city.value(0), map.CurrentCityLatitude, map.CurrentCityLongitude);
        if (LocationLabel) {
            LocationLabel->hide();
            LocationLabel->setText(label.Caption);
            LocationLabel->setGeometry(label.Left, label.Top, label.Width, LocationLabel->height());
        }
    } else {
        state.Options.LocationLockedZoom = false;
        PointGlobesAtCurrentCity();  // the continent zoom again
        state.Options.ZoneMapOption = true;
        if (LocationLabel)
            LocationLabel->hide();
    }
}

void TForm1::ApplyCompassPositionAtStart()
{
    createLocationTabControls();
    SetDown(JvToolButton47, !qv::State().Options.ZoneMapOption);
    JvToolButton47Click(JvToolButton47);
}
