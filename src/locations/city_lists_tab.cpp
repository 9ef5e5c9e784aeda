// The Location tab's city lists: the continent list chooses one of the
// thirteen city lists, the city list its cities; the first city of a newly
// chosen list becomes the current city. Two maintenance modes ride on a
// list change: a comma-separated export of the list and the conversion of
// the master files into new list files.
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

#include "locations/location_map.h"
#include "locations/location_records.h"
#include "locations/master_import.h"
#include "locations/world_locations_panel.h"
#include "platform/replaced_files.h"
#include "platform/services.h"
#include "platform/text_file.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "shell/mouse_press_filter.h"
#include "shell/startup_locations.h"

namespace {

const char* const ContinentItems[] = {"United Kingdom", "Europe",       "North America", "South America", "Africa",
                                      "Middle East",    "Asia",         "Australasia",   "Caribbean",     "USER-DEFINED",
                                      "MEMORISED",      "CAPITALS",     "ALL LOCATIONS"};

QString CityListPath(int Continent)
{
    return qv::services().workFolder.path(QStringLiteral("Data\\") + qv::ContinentListFile(Continent));
}

// A developer mode's list header: a right click on the plain caption turns the mode on and
// marks the caption; on any other caption (the mode's own, or the capitals' swapped one) it
// puts the plain caption back and turns the mode off. The caption, not the flag, decides:
// a continent change resets the caption while the mode stays on.
void SwitchModeByCaption(QLabel& Header, const QString& Plain, const QString& On, bool& Mode)
{
    Mode = Header.text() == Plain;
    Header.setText(Mode ? On : Plain);
}

} // namespace

void TForm1::createCityListControls()
{
    if (ContinentCombo != nullptr)
        return;
    QWidget* page = LocationTabSheet;
    auto caption = [page](const char* name, const char* text, const QRect& geometry) {
        auto* label = new QLabel(QString::fromLatin1(text), page);
        label->setObjectName(QString::fromLatin1(name));
        label->setGeometry(geometry);
        return label;
    };
    if (page->findChild<QLabel*>(QStringLiteral("Label494")) == nullptr)
        Label494 = caption("Label494", "Continent", QRect(4, 250, 150, 14));
    Label495 = caption("Label495", "Location", QRect(160, 250, 100, 14));
    Label496 = caption("Label496", "Country", QRect(262, 250, 88, 14));
    ContinentCombo = new QComboBox(page);
    ContinentCombo->setObjectName(QStringLiteral("ContinentCombo"));
    ContinentCombo->setGeometry(4, 264, 150, 21);
    for (const char* item : ContinentItems)
        ContinentCombo->addItem(QString::fromLatin1(item));
    CityCombo = new QComboBox(page);
    CityCombo->setObjectName(QStringLiteral("CityCombo"));
    CityCombo->setGeometry(160, 264, 190, 21);
    CityCombo->setMaxVisibleItems(20);

    struct Button {
        QPushButton** member;
        const char* name;
        const char* text;
        const char* hint;
        int left, width;
        void (TForm1::*click)(QObject*);
    };
    const Button buttons[] = {
        {&StoreButton, "StoreButton", "Store", "Store Chosen Location", 4, 56, &TForm1::StoreButtonClick},
        {&UseButton, "UseButton", "Use", "Set Location As Your Home Location", 64, 56, &TForm1::UseButtonClick},
        {&NewButton, "NewButton", "New", "Create User-Defined Location", 124, 56, &TForm1::NewButtonClick},
        {&EditButton, "EditButton", "Edit", "Edit User-Defined Location", 184, 56, &TForm1::EditButtonClick},
        {&MemoriseButton, "MemoriseButton", "Original Store", "", 244, 106, &TForm1::MemoriseButtonClick},
    };
    for (const Button& b : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(b.text), page);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setToolTip(QString::fromLatin1(b.hint));
        button->setGeometry(b.left, 431, b.width, 23);
        *b.member = button;
        connect(button, &QPushButton::clicked, this, [this, button, click = b.click] { (this->*click)(button); });
    }

    connect(ContinentCombo, &QComboBox::currentIndexChanged, this, [this] { ContinentComboChange(ContinentCombo); });
    connect(CityCombo, &QComboBox::currentIndexChanged, this, [this] {
        LoadChosenCityRecord();
        CityComboChange(CityCombo);
    });
    qv::OnMousePress(Label495, [this](Qt::MouseButton button) { Label495MouseDown(button); });
    qv::OnMousePress(Label496, [this](Qt::MouseButton button) { Label496MouseDown(button); });
}

void TForm1::Label495MouseDown(Qt::MouseButton Button)
{
    if (Button == Qt::RightButton)
        SwitchModeByCaption(*Label495, QStringLiteral("Location"), QStringLiteral("Location (Export)"), ListExportMode);
}

void TForm1::Label496MouseDown(Qt::MouseButton Button)
{
    if (Button == Qt::RightButton)
        SwitchModeByCaption(*Label496, QStringLiteral("Country"), QStringLiteral("Country (Import)"), ListImportMode);
}

void TForm1::ContinentComboChange(QObject* /*Sender*/)
{
    createCityListControls();
    qv::AppState& state = qv::State();
    const int n = ContinentCombo->currentIndex();
    EditButton->setEnabled(n == qv::ListUserDefined);
    MemoriseButton->setEnabled(n != qv::ListMemorised);
    const bool capitals = n == qv::ListCapitals;
    Label495->setText(capitals ? QStringLiteral("Country") : QStringLiteral("Location"));
    Label496->setText(capitals ? QStringLiteral("Location") : QStringLiteral("Country"));

    const QString path = CityListPath(n);
    qv::FileError(path);
    const QStringList lines = qv::readTextLines(path);
    if (ListExportMode) {
        // A developer's export: an earlier one is kept among the replaced files.
        const QString name = qv::ContinentListFile(n).chopped(4);
        (void)qv::WriteTextKeepingReplaced(qv::services().workFolder.folder(), qv::Now(),
                                           qv::services().workFolder.path(QStringLiteral("Data\\") + name +
                                                                          QStringLiteral("B.CSV")),
                                           qv::ListExportLines(lines, n), nullptr, nullptr);
    }
    if (ListImportMode) {
        qv::ImportMasterLocationFiles(qv::services().workFolder.path(QStringLiteral("Data")),
                                      qv::Now().toString(QStringLiteral("ddMMyy_hhmmss")));
        ListImportMode = false;
    }

    qv::WorldLocationsView& view = worldLocationsView();
    qv::CityList list = qv::ReadCityList(lines, n, TimeZoneNames.size(), qv::DefaultZoneIndex(TimeZoneNames));
    qv::LogSkippedLocationRecords(path, list.Problems);
    view.ListRecords = std::move(list.Records);
    view.ListContinent = n;
    {
        const QSignalBlocker quiet(CityCombo);
        CityCombo->clear();
        CityCombo->addItems(list.Names);
        CityCombo->setCurrentIndex(list.Names.isEmpty() ? -1 : 0);
    }
    LoadChosenCityRecord();
    CityComboChange(CityCombo);

    // The compass mark at the city's point on the map.
    const QStringList& city = state.Locations.CurrentCity;
    if (JvToolButton47 && JvToolButton47->isChecked() && LocationLabel) {
        qv::LocationMapState& map = view.Map;
        map.CurrentCityLatitude = qv::RecordCoordinate(city.value(2), city.value(3));
        map.CurrentCityLongitude = qv::RecordCoordinate(city.value(4), city.value(5));
        LocationLabel->hide();
        const qv::MapLabelPlacement label =
            qv::PlaceMapLabel(city.value(0), map.CurrentCityLatitude, map.CurrentCityLongitude);
        LocationLabel->setText(label.Caption);
        LocationLabel->setGeometry(label.Left, label.Top, label.Width, LocationLabel->height());
    }
    CityComboChange(this);
}
