#pragma once

#include <QString>

// The Location tab's map: where a place lies on the world map picture, and
// the map label that marks the current city.
namespace qv {

// The pixel position of a point on the Location tab's world map (latitude
// north positive, longitude west positive), halves rounded to even.
void CalculateLabelXYZ(int& Y, int& X, double Latitude, double Longitude);

struct MapLabelPlacement {
    QString Caption;  // "' name", or "name '" when the label sits left of the point
    int Left = 0;
    int Top = 0;
    int Width = 0;
};

// The label of a city at its map point: the mark "'" at the point, the name
// beside it, on the left of the point when it would pass the map's right
// edge (390 pixels); a label that fits on neither side is moved inside the
// map, so that neither edge cuts it.
MapLabelPlacement PlaceMapLabel(const QString& CityName, double Latitude, double Longitude);

// The Location tab globe's view, as its buttons leave it.
struct LocationMapState {
    double CurrentCityLatitude = 0, CurrentCityLongitude = 0;  // north and west positive
    double LocationGlobeCentreLatitude = 0, LocationGlobeCentreLongitude = 0;
    QString GlobeCityName;
};

// A coordinate of a city record: the number at the start of its field (the
// home record holds "51.50° "), negative for "S" or "E"; 0 when it is more
// than 90 degrees (N, S) or 180 (otherwise).
double RecordCoordinate(const QString& Field, const QString& Hemisphere);

} // namespace qv
