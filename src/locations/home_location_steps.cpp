// Start-up steps of the locations: the eight favourites and the home city
// from the location files, today's line and the home caption on the
// Location tab.
#include <QFileInfo>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "locations/favourite_files.h"
#include "locations/world_locations_panel.h"
#include "platform/services.h"
#include "platform/text_file.h"
#include "shell/end_sequence.h"
#include "shell/app_state.h"
#include "shell/clock_texts.h"
#include "shell/elided_label.h"
#include "shell/main_window.h"
#include "shell/startup_locations.h"

namespace {

using qv::Now;

// Shows a text on a label of another tab when that tab has made it.
void ShowOnNamedLabel(QObject& root, const char* name, const QString& text)
{
    if (auto* label = root.findChild<QLabel*>(QString::fromLatin1(name)))
        label->setText(text);
}

// What a location file's reader read otherwise than the file has it, for the
// start's notice.
void noteReadOtherwise(qv::AppState& state, const QString& path, const qv::SeparatedRecords& file)
{
    for (qv::ReplacedValue value : file.Replaced) {
        value.File = path;
        if (value.Heading.isEmpty())
            value.Heading = qv::RecordFileReadHeading();
        state.Run.ReplacedValues.push_back(std::move(value));
    }
}

} // namespace

void TForm1::createLocationTabControls()
{
    if (TimeZoneCombo != nullptr)
        return;
    QWidget* page = LocationTabSheet;
    // In the city's details beside the country (the rows of the favourites
    // take the page's top); it only shows the city's zone, whose longest
    // lines end in an ellipsis there.
    TimeZoneCombo = new qv::ElidedComboBox(page);
    TimeZoneCombo->setObjectName(QStringLiteral("TimeZoneCombo"));
    TimeZoneCombo->setGeometry(186, 334, 164, 21);
    TimeZoneCombo->setEnabled(false);
    TimeZoneCombo->hide();  // shown with the details it belongs to
    auto toggle = [page](const char* name, const char* hint, int top) {
        auto* button = new QToolButton(page);
        button->setObjectName(QString::fromLatin1(name));
        button->setToolTip(QString::fromLatin1(hint));
        button->setCheckable(true);
        button->setGeometry(552, top, 23, 23);
        return button;
    };
    JvToolbutton39 = toggle("JvToolbutton39", "Show 3D Globe", 255);
    JvToolButton47 = toggle("JvToolButton47", "Show Compass Position", 280);
    // As the settings left them; the compass button is set again from the
    // zone map option later in the start-up.
    const qv::Settings& options = qv::State().Options;
    JvToolbutton39->setChecked(options.LocationGlobe3D);
    JvToolButton47->setChecked(options.LocationLockedZoom);
    connect(JvToolbutton39, &QToolButton::clicked, this, [this] { JvToolbutton39Click(JvToolbutton39); });
    connect(JvToolButton47, &QToolButton::clicked, this, [this] { JvToolButton47Click(JvToolButton47); });
    LocationLabel = new QLabel(page);
    LocationLabel->setObjectName(QStringLiteral("LocationLabel"));
    LocationLabel->setGeometry(2, 132, 60, 13);
    LocationLabel->hide();
    createCityListControls();
    // The city's details stand below the lists from the start.
    cityDetails();
}

void TForm1::LoadMemorisedLocationsAtStart()
{
    createLocationTabControls();
    {
        const QSignalBlocker quiet(TimeZoneCombo);
        TimeZoneCombo->clear();
        TimeZoneCombo->addItems(TimeZoneNames);
    }
    // The Location tab's city starts as the home record, with its point
    // for the globe.
    qv::AppState& state = qv::State();
    // A favourite whose record is damaged is left out (one log line each); a
    // count short of the records and a zone outside the list are said in the
    // start's notice.
    const qv::SeparatedRecords favourites =
        qv::ReadFavouritesFile(TimeZoneNames.size(), qv::DefaultZoneIndex(TimeZoneNames));
    noteReadOtherwise(state, qv::FavouritesFilePath(), favourites);
    // The home is the favourite that holds the home's rank, wherever a
    // favourite left out before it puts it in the list; the settings' place
    // of it follows.
    qv::Settings& options = state.Options;
    int home = qv::HomeFavourite(favourites.Records, QString());
    if (home < 0)
        home = qv::HomeFavouriteRecord(favourites, state);
    if (home >= 0 && home < qv::SlotCount) {
        options.HomeSlot = home + 1;
        if (options.HomeContinent == qv::ListMemorised)
            options.HomeCityIndex = home;
    }
    qv::LoadFavouriteLocationsFromLines(state, qv::FavouritesFilePath(), qv::SeparatedRecordLines(favourites, true),
                                        TimeZoneNames, Now());
    const QStringList& city = state.Locations.CurrentCity;
    qv::LocationMapState& map = worldLocationsView().Map;
    map.CurrentCityLatitude = qv::RecordCoordinate(city.value(2), city.value(3));
    map.CurrentCityLongitude = qv::RecordCoordinate(city.value(4), city.value(5));
}

void TForm1::LoadHomeLocationAtStart()
{
    qv::AppState& state = qv::State();
    const int continent = state.Options.HomeContinent;
    if (continent == qv::ListUserDefined || continent == qv::ListMemorised) {
        // The user's own lists: a damaged record is left out (one log line each).
        const QString path = qv::services().workFolder.path(QStringLiteral("Data\\") + qv::ContinentListFile(continent));
        qv::FileError(path);
        const qv::SeparatedRecords file = qv::ReadSeparatedRecords(qv::readTextLines(path), TimeZoneNames.size(),
                                                                     qv::DefaultZoneIndex(TimeZoneNames));
        if (continent == qv::ListUserDefined) {
            qv::LogSkippedLocationRecords(path, file.Problems);
            noteReadOtherwise(state, path, file);
        }
        qv::LoadHomeCityLocationFromLines(state, path, qv::SeparatedRecordLines(file, true), TimeZoneNames, Now());
    } else {
        qv::LoadHomeCityLocation(state, qv::services().workFolder, TimeZoneNames, Now());
    }
    if (continent != qv::ListUserDefined) {
        // The user's own list is read only when chosen: what is wrong with it
        // is said at the start all the same, before a save writes it again.
        const QString path = qv::services().workFolder.path(QStringLiteral("Data\\") +
                                                            qv::ContinentListFile(qv::ListUserDefined));
        if (QFileInfo(path).isFile()) {
            const qv::SeparatedRecords file = qv::ReadSeparatedRecords(qv::readTextLines(path), TimeZoneNames.size(),
                                                                         qv::DefaultZoneIndex(TimeZoneNames));
            qv::LogSkippedLocationRecords(path, file.Problems);
            noteReadOtherwise(state, path, file);
        }
    }
    // From here on the clock shows the home's own time, whatever the system's zone.
    qv::services().home = &state.Home;
    qv::RefreshHomeDaylight(state, Now());
    const qv::HomeCity& city = state.Locations.Home;
    {
        const QSignalBlocker quiet(TimeZoneCombo);
        TimeZoneCombo->setCurrentIndex(city.TimeZoneIndex - 1);
    }
    // The city lists show the home's list with the home chosen; its records
    // are read when a city is chosen.
    createCityListControls();
    {
        const QSignalBlocker quietContinent(ContinentCombo);
        const QSignalBlocker quietCity(CityCombo);
        ContinentCombo->setCurrentIndex(state.Options.HomeContinent);
        CityCombo->clear();
        CityCombo->addItems(city.CityNames);
        CityCombo->setCurrentIndex(city.CityIndex);
        worldLocationsView().ListContinent = -1;
    }
    const bool userList = state.Options.HomeContinent == qv::ListUserDefined;
    EditButton->setEnabled(userList);
    MemoriseButton->setEnabled(state.Options.HomeContinent != qv::ListMemorised);
    if (state.Run.RefreshAll || !state.Options.RealTimeAstronomy)
        ShowOnNamedLabel(*this, "Label492_2010", city.HomeCaption);
    for (const char* name : {"AstroLabel319", "MoonLabel353", "Label373"})
        ShowOnNamedLabel(*this, name, city.HomeCaptionWithDst);
    for (const char* name : {"DSTClockImage", "DSTClockImage2"})
        if (auto* image = findChild<QWidget*>(QString::fromLatin1(name)))
            image->setVisible(city.HomeDstActive);
}

void TForm1::ShowTodayLineAtStart()
{
    // The Planets tab's date line shows the present moment while that tab
    // follows the clock (its date picker hidden).
    const auto* picker = findChild<QWidget*>(QStringLiteral("DateTimePicker6"));
    if (picker && !picker->isHidden())
        return;
    const QDateTime now = Now();
    const bool h24 = qv::State().Home.Use24HourClock;
    ShowOnNamedLabel(*this, "Label12",
                     qv::FormatClockText(DesktopLocale, QStringLiteral("dddd, d mmmm yyyy"), now) +
                         QStringLiteral(" at ") +
                         qv::FormatClockText(DesktopLocale, h24 ? QStringLiteral("hh:nn") : QStringLiteral("h:nn am/pm"),
                                             now));
}

void TForm1::ShowHomeCaptionAtStart()
{
    qv::LocationsState& locations = qv::State().Locations;
    locations.World.HomeCaptionWithDst = locations.Home.HomeCaptionWithDst;
    ShowOnNamedLabel(*this, "Label11", locations.Home.HomeCaptionWithDst);
}
