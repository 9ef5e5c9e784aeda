// The least of the city details that the city lists need: the record at
// the city list's index of the chosen list becomes the current city, and
// the detail controls of the Location tab that exist show its fields.
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "locations/location_records.h"
#include "locations/world_locations_panel.h"
#include "platform/services.h"
#include "platform/text_file.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "shell/startup_locations.h"

namespace {

void SetDetailEdit(QWidget* page, const char* name, const QString& text)
{
    if (auto* edit = page->findChild<QLineEdit*>(QString::fromLatin1(name)))
        edit->setText(text);
}

void SelectDetailItem(QWidget* page, const char* name, int index)
{
    if (auto* combo = page->findChild<QComboBox*>(QString::fromLatin1(name))) {
        const QSignalBlocker quiet(combo);
        combo->setCurrentIndex(index);
    }
}

} // namespace

void TForm1::LoadChosenCityRecord()
{
    createCityListControls();
    qv::AppState& state = qv::State();
    qv::WorldLocationsView& view = worldLocationsView();
    const int n = ContinentCombo->currentIndex();
    if (view.ListContinent != n) {
        const QString path = qv::services().workFolder.path(QStringLiteral("Data\\") + qv::ContinentListFile(n));
        qv::FileError(path);
        qv::CityList list = qv::ReadCityList(qv::readTextLines(path), n, TimeZoneNames.size(),
                                              qv::DefaultZoneIndex(TimeZoneNames));
        view.ListRecords = std::move(list.Records);
        view.ListContinent = n;
    }
    const int index = CityCombo->currentIndex();
    if (index < 0 || index >= int(view.ListRecords.size()))
        return;
    const QStringList& city = view.ListRecords[std::size_t(index)];
    state.Locations.CurrentCity = city;

    // The details as the record gives them.
    QWidget* page = LocationTabSheet;
    SetDetailEdit(page, "CountryEdit", city[1]);
    SetDetailEdit(page, "LatitudeEdit", city[2]);
    SetDetailEdit(page, "BearingNSEdit", city[3]);
    SetDetailEdit(page, "LongitudeEdit", city[4]);
    SetDetailEdit(page, "BearingWEEdit", city[5]);
    const int zone = qv::RecordListItem(city[6], 1, int(TimeZoneNames.size()));
    SelectDetailItem(page, "TimeZoneCombo", zone);
    SetDetailEdit(page, "TimeZoneEdit", TimeZoneNames.value(zone));
    // With no rule each list shows its last item, "N/A".
    const bool dst = city[7] == QLatin1String("Yes");
    SelectDetailItem(page, "DSTStartDayCombo", dst ? qv::RecordListItem(city[8], 0, 32) : 32);
    SelectDetailItem(page, "DSTStartWeekDayCombo", dst ? qv::RecordListItem(city[9], 0, 8) : 7);
    SelectDetailItem(page, "DSTStartMonthCombo", dst ? qv::RecordListItem(city[10], 1, 12) : 12);
    SelectDetailItem(page, "DSTEndDayCombo", dst ? qv::RecordListItem(city[12], 0, 32) : 32);
    SelectDetailItem(page, "DSTEndWeekDayCombo", dst ? qv::RecordListItem(city[13], 0, 8) : 7);
    SelectDetailItem(page, "DSTEndMonthCombo", dst ? qv::RecordListItem(city[14], 1, 12) : 12);
}
