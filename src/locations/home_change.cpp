// The home location: "Use" makes the shown favourite the home, and the
// favourites menu's first eight items do the same for favourite 1 .. 8.
// Everything that depends on home follows in one pass: the favourites
// file and slots, the home position, zone and daylight saving, the
// captions, the globes, the world locations and clocks, the sky texts and
// tray icon (one heartbeat tick at once), the moon phases and the Calendar
// tab's day texts.
#include <QComboBox>
#include <QWidget>

#include "locations/favourite_files.h"
#include "locations/world_locations_panel.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/startup_locations.h"

void TForm1::UseButtonClick(QObject* /*Sender*/)
{
    qv::AppState& state = qv::State();
    qv::Settings& options = state.Options;
    qv::MessageBoxes& messages = *qv::services().messages;
    const QStringList city = state.Locations.CurrentCity;
    qv::SeparatedRecords file = qv::ReadFavouritesFile(TimeZoneNames.size(), qv::DefaultZoneIndex(TimeZoneNames));
    if (state.Locations.World.HomeRecord.value(0) == city.value(0)) {
        messages.warning(QStringLiteral("Your chosen city is already the default home location!\rPlease choose another city."));
        return;
    }
    if (!qv::HasRecordNamed(file.Records, city.value(0))) {
        createCityListControls();  // the message names the page's own button
        messages.warning(QStringLiteral("Your chosen city is not in your favourites!\rPlease either click the ") +
                         StoreButton->text() + QStringLiteral(" button or choose another city."));
        return;
    }

    qv::MoveHomeRank(file.Records, city.value(0));
    if (!qv::WriteFavouritesFile(file))
        return;
    // The home is read back from the favourites list at the next start too:
    // its index there and that list.
    options.HomeSlot = qv::RecordOfRank(file.Records, qv::HomeRank) + 1;
    options.HomeContinent = qv::ListMemorised;
    options.HomeSlotContinent = qv::ListMemorised;
    options.HomeCityIndex = options.HomeSlot - 1;

    ReloadFavouriteSlots();
    LoadHomeLocationAtStart();  // home position, zone, daylight saving and captions
    ShowHomeCaptionAtStart();
    state.Locations.CurrentCity = state.Locations.World.HomeRecord;
    qv::LocationMapState& map = worldLocationsView().Map;
    map.LocationGlobeCentreLatitude = state.Home.HomeLatitude;
    map.LocationGlobeCentreLongitude = state.Home.HomeLongitude;
    map.GlobeCityName = state.Locations.Home.Name;
    Globe41.SetCentre(16.0, -state.Home.HomeLongitude);
    ApplyStoredSundialRegion();
    SundialTimeToHomeClock();
    CentreCalendarGlobeOnHome();

    UpdateWorldLocations();
    UpdateWorldClocks();

    const qv::LocationSlot& home = state.Locations.World.Slots[std::size_t(state.Locations.World.SelectedLocation)];
    const QString coordinates = options.ShowDegreesMinutes ? home.SlotCoordinatesDms : home.SlotCoordinates;
    messages.information(QStringLiteral("New home location for Quen Vradik chosen!\r") + home.SlotName +
                         QStringLiteral(" [") + coordinates + QStringLiteral("]"));
    qv::WriteHomeChoice(options);

    double windowsOffset = 0;
    qv::GetLocalUtcOffset(windowsOffset);
    if (windowsOffset != state.Home.HomeUtcOffset &&
        messages.show({QStringLiteral("Your Windows time zone does not match your selected home time zone!\rDo you "
                                      "wish to change the Windows time zone?"),
                       qv::MessageKind::Confirmation, qv::mbYes | qv::mbNo,
                       QStringLiteral("Windows Time Zone Difference"), {}}) == qv::mrYes)
        SetDateTime1Click(this);

    // The selected day's texts, the sky texts, planets, tray icon and the
    // moon phases for the new home.
    DateTimePicker1Change(this);
    state.Run.RefreshAll = true;
    Timer1Timer(this);
    MoonPhaseDisplayA();
    if (options.RealTimeAstronomy)
        setWindowTitle(QStringLiteral("Quen Vradik 2015 - ") + state.Locations.Home.Name + QStringLiteral(", ") +
                       state.Locations.Home.Country);
}

void TForm1::FavouriteMenuItemClick(int Item)
{
    // An empty favourite slot holds no place to make home.
    const qv::WorldLocationSlots& world = qv::State().Locations.World;
    if (Item < 0 || Item >= qv::SlotCount || !qv::SlotHoldsLocation(world.Slots[std::size_t(Item + 1)]))
        return;
    createCityListControls();
    if (Item >= 0 && Item < CityCombo->count())
        CityCombo->setCurrentIndex(Item);  // loads the city and runs CityComboChange
    LoadChosenCityRecord();
    UseButtonClick(this);
    ChangeView(this);
}

void TForm1::Test11Click(QObject*) { FavouriteMenuItemClick(0); }
void TForm1::Test21Click(QObject*) { FavouriteMenuItemClick(1); }
void TForm1::Test31Click(QObject*) { FavouriteMenuItemClick(2); }
void TForm1::Test451Click(QObject*) { FavouriteMenuItemClick(3); }
void TForm1::Test51Click(QObject*) { FavouriteMenuItemClick(4); }
void TForm1::Test61Click(QObject*) { FavouriteMenuItemClick(5); }
void TForm1::Test71Click(QObject*) { FavouriteMenuItemClick(6); }
void TForm1::Test81Click(QObject*) { FavouriteMenuItemClick(7); }
