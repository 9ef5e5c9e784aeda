#pragma once

#include <array>

#include <QString>
#include <Qt>

#include "locations/world_locations_panel.h"

// What a mouse press on a label of a favourite's row does: a web page about
// the row's city, or the Compare Locations window for that row. Row k is
// favourite k; every label of one kind does the same for its own row, so
// the labels are bound in one loop over the rows and the kinds.
namespace qv {

enum class RowAction {
    CountryOrMap,   // left button: the country's factbook page; other buttons: a map search
    Forecast,       // the weather forecast page of the row's weather code
    CompareBeside,  // the Compare Locations window beside the main window
    CompareBelow,   // the same, placed under the main window on a tall narrow screen
};

struct RowActionBinding {
    QLabel* WorldLocationControls::*Label;
    RowAction Action;
};

// The Location tab's five labels and the Sundial tab's five of each row.
inline constexpr std::array<RowActionBinding, 10> RowActionBindings{{
    {&WorldLocationControls::City, RowAction::CountryOrMap},
    {&WorldLocationControls::Location, RowAction::Forecast},
    {&WorldLocationControls::Time, RowAction::CompareBeside},
    {&WorldLocationControls::Difference, RowAction::CompareBeside},
    {&WorldLocationControls::DateTime, RowAction::CompareBelow},
    {&WorldLocationControls::CityB, RowAction::Forecast},
    {&WorldLocationControls::TimeZoneB, RowAction::Forecast},
    {&WorldLocationControls::LocationB, RowAction::CompareBeside},
    {&WorldLocationControls::RiseSetB, RowAction::CompareBeside},
    {&WorldLocationControls::TimeB, RowAction::CompareBelow},
}};

// The page a web action opens; empty when it opens none (a weather code of
// "XXXXXXXX", or a code too short to name a country).
QString RowWebAddress(RowAction Action, Qt::MouseButton Button, const QString& CityCaption,
                      const QString& WeatherCode, const QString& FactbookUrl);

// Where the Compare Locations window goes for a screen of W x H pixels:
// which of the main window's Left and Top change, and the window's place.
struct ComparePlacement {
    bool MoveMainLeft = false, MoveMainTop = false, MoveCompare = false;
    int MainLeft = 0, MainTop = 0, CompareLeft = 0, CompareTop = 0;
};
ComparePlacement PlaceCompareWindow(RowAction Action, int ScreenWidth, int ScreenHeight, int VersionCode,
                                    int MainLeft, int MainTop, int CompareWidth);

} // namespace qv
