#pragma once

#include <array>
#include <string>
#include <string_view>

#include <QObject>
#include <QString>

#include "locations/location_map.h"
#include "locations/location_records.h"
#include "locations/world_location_rows.h"
#include "shell/startup_locations.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QWidget;
class TForm1;

namespace qv {

struct HomeState;

// The controls of one favourite location on the Location, Sundial, Clocks
// and Weather tabs (by their names: City1, Location1, Time1, Label364,
// Label499, CityB1B_2010 ...). A control that a page already holds under
// its name is used as it is.
// Whether a favourite slot holds a location: a favourites file of fewer
// sound records than slots leaves the last slots empty, and their rows show
// nothing rather than a place at 0° N 0° E.
inline bool SlotHoldsLocation(const LocationSlot& Slot)
{
    return !Slot.SlotLabel.isEmpty();
}

struct WorldLocationControls {
    QFrame* RowShape = nullptr;     // Location tab row: Shape27, Shape11, ...
    QLabel* City = nullptr;         // City1..8
    QLabel* Location = nullptr;     // Location1..8
    QLabel* Time = nullptr;         // Time1..8: zone and distance
    QLabel* Difference = nullptr;   // Label364, Label509..515
    QLabel* DateTime = nullptr;     // Label499, Label107, ...
    QFrame* PanelShape = nullptr;   // Sundial tab panel: Shape54, Shape56, ...
    QLabel* CityB = nullptr;        // CityB1B_2010 ...
    QLabel* LocationB = nullptr;    // twilight
    QLabel* TimeZoneB = nullptr;
    QLabel* RiseSetB = nullptr;
    QLabel* TimeB = nullptr;
    QLabel* CityC = nullptr;        // Clocks tab: CityC1..8
    QFrame* WeatherShape = nullptr;    // Weather tab: WeatherShapeA ...
    std::array<QLabel*, 4> Weather{};  // Weather tab: WeatherLabelA1..A4 ...
};

// What the window keeps of the eight rows between calls: the controls and
// the texts of the last call, so that a call that changes nothing builds no
// new text.
class WorldLocationsView : public QObject {
public:
    explicit WorldLocationsView(TForm1& form);

    std::array<WorldLocationControls, SlotCount + 1> Rows{};  // 1..8
    QMenu* PopupMenu2 = nullptr;  // the popup of Image9: the eight names
    QMenu* PopupMenu3 = nullptr;  // the area menu: the favourites, then the map regions
    std::array<QAction*, SlotCount + 1> PopupMenu2Items{};
    std::array<QAction*, SlotCount + 1> FavouriteItems{};  // the area menu's first eight

    LocationMapState Map;  // the Location tab globe's view
    std::array<double, SlotCount + 1> Distances{};  // from home, in the distance unit
    std::array<WorldLocationRow, SlotCount + 1> Computed{};
    std::array<SlotSunTexts, SlotCount + 1> Sun{};

    // The records of the city list shown on the Location tab, and which
    // list they are (-1: none read yet).
    std::vector<CityFields> ListRecords;
    int ListContinent = -1;
};

// Sets a label's text when it differs, without building a QString for an
// unchanged text.
void ShowText(QLabel* label, std::string_view text);
void ShowText(QLabel* label, const QString& text);

// At the day change: each slot's daylight-saving window for Year from its
// rule, and whether the hour applies at the PC's Hour:Minute on that date
// (modes 0 and 1 only); the selected location's state becomes home's.
void ApplySlotDaylightSaving(WorldLocationSlots& World, HomeState& Home, int Hour, int Minute, int Day, int Month,
                             int Year);

} // namespace qv
