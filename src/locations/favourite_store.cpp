// Storing the current city into a favourite slot: the Location tab's
// "Store" prepares the Replace Favourite dialog, whose Replace (and the
// "Original Store" button) stores the city, rewrites the favourites file
// and rebuilds the eight world-location slots from it.
#include <QComboBox>
#include <QSignalBlocker>
#include <QLabel>
#include <QPushButton>

#include "core/degrees_minutes.h"
#include "locations/desk_clock.h"
#include "locations/favourite_files.h"
#include "locations/replace_favourite_dialog.h"
#include "locations/world_locations_panel.h"
#include "platform/ini_file.h"
#include "platform/services.h"
#include "platform/text_file.h"
#include "platform/user_file_net.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "shell/startup_locations.h"

namespace qv {

void LogSkippedLocationRecords(const QString& File, const QStringList& Problems)
{
    for (const QString& problem : Problems)
        AppendLogLine(ErrorLogPath(), QStringLiteral("Location record skipped in ") + File + QStringLiteral(": ") + problem);
}

int HomeFavouriteRecord(const SeparatedRecords& File, const AppState& State)
{
    // Once the start has read the home, its name; before, the place the
    // settings name, which counts the favourites the file holds.
    const QString name = State.Locations.World.HomeRecord.value(0);
    for (int k = 0; k < int(File.Records.size()); ++k)
        if (name.isEmpty() ? (std::size_t(k) < File.Places.size() ? File.Places[std::size_t(k)] : k) ==
                                 State.Options.HomeSlot - 1
                           : File.Records[std::size_t(k)].value(0) == name)
            return k;
    return -1;
}

QString FavouritesFilePath()
{
    return services().workFolder.path(QStringLiteral("Data\\Memorised Locations_3.TXT"));
}

SeparatedRecords ReadFavouritesFile(int ZoneCount, int DefaultZone)
{
    const QString path = FavouritesFilePath();
    FileError(path);
    SeparatedRecords file = ReadSeparatedRecords(readTextLines(path), ZoneCount, DefaultZone);
    LogSkippedLocationRecords(path, file.Problems);
    MendFavouriteRanks(file, HomeFavouriteRecord(file, State()));
    return file;
}

bool WriteFavouritesFile(const SeparatedRecords& File)
{
    const QString path = FavouritesFilePath();
    FileError(path);
    QString error;
    if (WriteUserFileLines(path, SeparatedRecordLines(File, true, true), &error))
        return true;
    services().messages->error(QStringLiteral("Unable to write to ") + path + QStringLiteral("\r") + error);
    return false;
}

void WriteHomeChoice(const Settings& Options)
{
    IniFile ini(services().workFolder.path(QStringLiteral("Data\\SCHEMES.INI")));
    const QString section = QStringLiteral("Location");
    ini.writeInteger(section, QStringLiteral("Location Code: "), Options.HomeCityIndex);
    ini.writeInteger(section, QStringLiteral("Continent: "), Options.HomeContinent);
    ini.writeInteger(section, QStringLiteral("Mem Location: "), Options.HomeSlot);
    ini.writeInteger(section, QStringLiteral("Mem Continent: "), Options.HomeSlotContinent);
}

// A city's coordinates as the Replace Favourite dialog shows them: degrees
// and minutes, or two decimals and "° ".
QString ReplaceDialogCoordinates(const CityFields& City, bool Dms, const QString& ZoneText)
{
    auto part = [Dms](const QString& field, const char* dmsGap) {
        const double value = field.trimmed().toDouble();
        return Dms ? QString::fromStdString(FormatDegreesMinutes(value)) + QLatin1String(dmsGap)
                   : QString::number(value, 'f', 2) + QStringLiteral("\u00B0 ");
    };
    return part(City.value(2), " ") + City.value(3) + QStringLiteral(", ") + part(City.value(4), " ") + City.value(5) +
           QStringLiteral("; TZ: ") + ZoneText;
}

} // namespace qv

void TForm1::ReloadFavouriteSlots()
{
    qv::AppState& state = qv::State();
    qv::WorldLocationSlots& world = state.Locations.World;
    const int panel = world.LocationPanelIndex;
    const qv::SeparatedRecords file = qv::ReadFavouritesFile(TimeZoneNames.size(), qv::DefaultZoneIndex(TimeZoneNames));
    qv::LocationReadContext context;
    context.HomeSlot = state.Options.HomeSlot;
    context.HomeDaylightType = state.Home.HomeDaylightType;
    context.ShowDegreesMinutes = state.Options.ShowDegreesMinutes;
    context.Now = qv::Now();
    context.TimeZoneLines = TimeZoneNames;
    const QString caption = world.HomeCaptionWithDst;
    world = qv::ReadMemorisedLocations(qv::SeparatedRecordLines(file, true), context);
    world.LocationPanelIndex = panel;
    world.HomeCaptionWithDst = caption;
    if (WorldLocationsView != nullptr)
        WorldLocationsView->ListContinent = -1;  // the favourites list may show the old records
}

void TForm1::StoreButtonClick(QObject* /*Sender*/)
{
    qv::AppState& state = qv::State();
    qv::WorldLocationSlots& world = state.Locations.World;
    const QStringList& city = state.Locations.CurrentCity;
    const qv::SeparatedRecords file = qv::ReadFavouritesFile(TimeZoneNames.size(), qv::DefaultZoneIndex(TimeZoneNames));
    if (qv::HasRecordNamed(file.Records, city.value(0))) {
        qv::services().messages->warning(QStringLiteral("City chosen already in favourites! Please choose another city."));
        return;
    }
    const int recent = qv::HomeFavourite(file.Records, world.HomeRecord.value(0)) + 1;
    const int replace = qv::RecordOfRank(file.Records, 1) + 1;
    if (replace >= 1)
        world.ReplaceSlot = replace;
    // The home is never the slot a store replaces.
    if (world.ReplaceSlot == recent)
        world.ReplaceSlot = recent == 1 ? 2 : 1;
    const bool dms = state.Options.ShowDegreesMinutes;
    if (ReplaceForm == nullptr)
        ReplaceForm = new TReplaceForm(this, recent);
    for (int k = 1; k <= qv::SlotCount; ++k) {
        const bool present = k <= int(file.Records.size());
        const qv::CityFields record = present ? file.Records[std::size_t(k - 1)] : qv::CityFields();
        ReplaceForm->SetSlotTexts(k, present ? record[0] + QStringLiteral(", ") + record[1] : QString(),
                                  present ? qv::ReplaceDialogCoordinates(record, dms, world.Slots[k].SlotZoneText)
                                          : QString());
        ReplaceForm->SetSlotEnabled(k, present && k != recent);
    }
    const QString zone = TimeZoneNames.value(qv::RecordListItem(city.value(6), 1, int(TimeZoneNames.size()))).mid(1, 6);
    ReplaceForm->SetCityTexts(city.value(0) + QStringLiteral(", ") + city.value(1),
                              qv::ReplaceDialogCoordinates(city, dms, zone));
    // A dialog shown before still highlights the slot chosen then.
    ReplaceForm->ShowChosenSlot();
    ReplaceForm->show();
    ReplaceForm->raise();
}

void TForm1::MemoriseButtonClick(QObject* /*Sender*/)
{
    qv::AppState& state = qv::State();
    qv::WorldLocationSlots& world = state.Locations.World;
    qv::Settings& options = state.Options;
    qv::SeparatedRecords file = qv::ReadFavouritesFile(TimeZoneNames.size(), qv::DefaultZoneIndex(TimeZoneNames));
    if (!qv::StoreFavourite(file.Records, state.Locations.CurrentCity, world.ReplaceSlot - 1)) {
        qv::services().messages->warning(QStringLiteral("City chosen already in favourites! Please choose another city."));
        return;
    }
    if (!qv::WriteFavouritesFile(file))
        return;
    const QString homeName = world.HomeRecord.value(0);
    for (int k = 0; k < int(file.Records.size()); ++k)
        if (file.Records[std::size_t(k)][0] == homeName)
            options.HomeSlot = k + 1;
    if (options.HomeSlotContinent == options.HomeContinent)
        options.HomeCityIndex = options.HomeSlot - 1;
    qv::WriteHomeChoice(options);

    ReloadFavouriteSlots();
    DisplayLabel();
    UpdateWorldLocations();
    UpdateWorldClocks();
    if (DeskClockOpen && Form6 != nullptr) {
        if (QComboBox* holiday = Form6->HolidayComboBox) {
            const QSignalBlocker quiet(holiday);
            holiday->clear();
            for (int n = 1; n <= 8; ++n)
                holiday->addItem(world.Slots[std::size_t(n)].SlotLabel);
            holiday->setCurrentIndex(Form6->HolidayRegion - 1);
        }
        Form6->UpdateMyClocks();
    }
}
