// The "Degrees° Minutes'" option of the Options tab: every latitude and
// longitude in decimal degrees or in degrees and minutes.
#include <cmath>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "locations/city_details.h"
#include "locations/coordinate_format.h"
#include "locations/world_locations_panel.h"
#include "shell/app_state.h"
#include "shell/main_window.h"

void TForm1::createCoordinateFormatOption()
{
    if (DMS_CheckBox)
        return;
    DMS_CheckBox = new QCheckBox(QStringLiteral("Degrees\u00B0 Minutes'"), PreferencesTabSheet);
    DMS_CheckBox->setObjectName(QStringLiteral("DMS_CheckBox"));
    DMS_CheckBox->move(396, 344);
    connect(DMS_CheckBox, &QCheckBox::toggled, this, [this] { DMS_CheckBoxClick(DMS_CheckBox); });
}

void TForm1::DMS_CheckBoxClick(QObject* /*Sender*/)
{
    qv::AppState& state = qv::State();
    const bool dms = DMS_CheckBox && DMS_CheckBox->isChecked();
    state.Options.ShowDegreesMinutes = dms;
    // The start-up refreshes the rows itself later.
    if (!state.Run.StartupInProgress)
        UpdateWorldLocations();

    // The home captions, which exist in one form only.
    qv::WorldLocationSlots& world = state.Locations.World;
    const int s = world.SelectedLocation;
    if (s >= 1 && s <= qv::SlotCount) {
        const qv::LocationSlot& slot = world.Slots[s];
        const QString& coordinates = dms ? slot.SlotCoordinatesDms : slot.SlotCoordinates;
        const QString withDst = qv::HomeCaptionText(slot.SlotName, coordinates, slot.SlotZoneText, true,
                                                    slot.SlotDstActive);
        for (const char* name : {"Label492_2010", "MoonLabel353", "AstroLabel319", "Label11"})
            if (auto* label = findChild<QLabel*>(QString::fromLatin1(name)))
                label->setText(withDst);
        state.Locations.Home.HomeCaptionWithDst = withDst;
        world.HomeCaptionWithDst = withDst;
        state.Locations.Home.HomeCaption =
            qv::HomeCaptionText(slot.SlotName, coordinates, slot.SlotZoneText, false, false);
    }

    // The city on display on the Location tab, unsigned beside its letters.
    if (CityDetails) {
        const qv::LocationMapState& map = worldLocationsView().Map;
        CityDetails->LatitudeEdit->setText(qv::CoordinateText(std::abs(map.CurrentCityLatitude), dms));
        CityDetails->LongitudeEdit->setText(qv::CoordinateText(std::abs(map.CurrentCityLongitude), dms));
    }
}

void TForm1::ApplyCoordinateFormatAtStart()
{
    createCoordinateFormatOption();
    // Setting the box runs its click only when that changes it.
    DMS_CheckBox->setChecked(qv::State().Options.ShowDegreesMinutes);
}
