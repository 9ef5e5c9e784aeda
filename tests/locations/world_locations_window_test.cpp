// The locations' start-up steps and the world-locations panel on the main
// window: a whole start on a copy of the work folder with the fake
// platform, then the panel's rows, the map label and the compass button.
#include <gtest/gtest.h>

#include <limits>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QToolButton>

#include "allocation_counter.h"
#include "locations/location_map.h"
#include "locations/world_locations_panel.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "sky/planets_tab.h"
#include "support/fake_platform.h"
#include "support/startup_fixture.h"

using namespace qv;

namespace {

class LocationsWindowTest : public test::StartupFixture {
protected:
    QString text(const TForm1& form, const QString& name) const
    {
        const auto* label = form.findChild<QLabel*>(name);
        return label ? label->text() : QStringLiteral("<missing>");
    }
};

} // namespace

TEST_F(LocationsWindowTest, TheStartUpFillsTheLocationTabAndTheRows)
{
    TForm1 form;
    start(form);
    const AppState& state = State();
    const LocationsState& locations = state.Locations;
    const WorldLocationSlots& world = locations.World;

    // The time zones, the home city's zone selected.
    ASSERT_NE(form.TimeZoneCombo, nullptr);
    EXPECT_EQ(form.TimeZoneCombo->count(), form.TimeZoneNames.size());
    EXPECT_GT(form.TimeZoneCombo->count(), 30);
    EXPECT_EQ(form.TimeZoneCombo->currentIndex(), locations.Home.TimeZoneIndex - 1);
    EXPECT_EQ(form.TimeZoneCombo->currentText(), locations.Home.ZoneLine);

    // The Location tab's city starts as the home record; home is set up.
    EXPECT_EQ(locations.CurrentCity.size(), CityRecordFields);
    EXPECT_EQ(locations.CurrentCity, world.HomeRecord);
    EXPECT_EQ(locations.CurrentCity[0], world.Slots[state.Options.HomeSlot].SlotLabel);
    EXPECT_EQ(state.Home.HomeDstStartDayNow, state.Home.HomeDstStartDay);

    // Today's line (24-hour clock in the work folder's settings) and the
    // home caption.
    EXPECT_TRUE(state.Home.Use24HourClock);
    EXPECT_EQ(form.planetsTab()->Label12->text(), "Thursday, 5 March 2026 at 09:30");
    EXPECT_EQ(form.planetsTab()->Label11->text(), locations.Home.HomeCaptionWithDst);
    EXPECT_TRUE(form.planetsTab()->Label11->text().endsWith(state.Home.HomeDstActive ? ", DST: Active" : ", DST: Inactive"));
    EXPECT_EQ(world.HomeCaptionWithDst, locations.Home.HomeCaptionWithDst);

    // "Show Compass Position" is up exactly when the zone map option is on.
    ASSERT_NE(form.JvToolButton47, nullptr);
    EXPECT_EQ(form.JvToolButton47->isChecked(), !state.Options.ZoneMapOption);
    EXPECT_EQ(state.Options.LocationLockedZoom, form.JvToolButton47->isChecked());

    // The eight rows, as the start-up's update of the world locations left them.
    const QString unit = state.Home.DistanceUnit == 0 ? " miles" : " km";
    for (int n = 1; n <= SlotCount; ++n) {
        const LocationSlot& slot = world.Slots[n];
        const QString digit = QString::number(n);
        EXPECT_FALSE(slot.SlotName.isEmpty()) << n;
        EXPECT_EQ(text(form, "City" + digit), slot.SlotName);
        EXPECT_EQ(text(form, "CityB" + digit + "B_2010"), slot.SlotName);
        EXPECT_EQ(text(form, "CityC" + digit), slot.SlotName);
        EXPECT_EQ(text(form, "Location" + digit),
                  state.Options.ShowDegreesMinutes ? slot.SlotCoordinatesDms : slot.SlotCoordinates);
        const QString zoneAndDistance = "TZ: " + slot.SlotZoneText + ", " + slot.SlotDistanceText + unit;
        EXPECT_EQ(text(form, "Time" + digit), zoneAndDistance);
        EXPECT_EQ(text(form, QStringLiteral("WeatherLabel%1%2").arg(QChar('A' + n - 1)).arg(3)), zoneAndDistance);
        // Rise, transit and set, and the twilight around them.
        EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d  \\d\\d:\\d\\d  \\d\\d:\\d\\d$")
                        .match(text(form, "RiseSetB" + digit + "B_2010"))
                        .hasMatch())
            << text(form, "RiseSetB" + digit + "B_2010").toStdString();
        EXPECT_TRUE(text(form, "LocationB" + digit + "B_2010").startsWith("Twilight: ")) << n;
        EXPECT_LT(slot.SlotDawnFraction, slot.SlotSunriseFraction) << n;
        EXPECT_LT(slot.SlotSunriseFraction, slot.SlotSunsetFraction) << n;
        EXPECT_LT(slot.SlotSunsetFraction, slot.SlotDuskFraction) << n;
    }
    // The home slot is no distance from home.
    EXPECT_EQ(world.Slots[state.Options.HomeSlot].SlotDistanceText, "0");

    // The popup menus list the eight, the selected location checked.
    const qv::WorldLocationsView& view = *form.WorldLocationsView;
    for (int n = 1; n <= SlotCount; ++n) {
        EXPECT_EQ(view.FavouriteItems[n]->text(), world.Slots[n].SlotName);
        EXPECT_EQ(view.FavouriteItems[n]->isChecked(), n == world.SelectedLocation) << n;
        EXPECT_EQ(view.PopupMenu2Items[n]->isChecked(), n == world.SelectedLocation) << n;
    }
}

TEST_F(LocationsWindowTest, AnUpdateInTheSameMinuteAllocatesNothing)
{
    TForm1 form;
    start(form);
    form.UpdateWorldLocations();
    const QString before = text(form, "Label499");
    long allocations = 0;
    {
        test::CountingAllocations counting;
        form.UpdateWorldLocations();
        allocations = counting.count();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(text(form, "Label499"), before);

    // A minute later the rows' local times move on: new label texts (and
    // the count sees them).
    platform.clock.set(QDateTime(QDate(2026, 3, 5), QTime(9, 31)));
    {
        test::CountingAllocations counting;
        form.UpdateWorldLocations();
        EXPECT_GT(counting.count(), 0);
    }
    EXPECT_NE(text(form, "Label499"), before);
    EXPECT_TRUE(text(form, "Label499").endsWith(":31")) << text(form, "Label499").toStdString();
}

TEST(LocationMap, LabelPointsOnTheWorldMap)
{
    struct Case {
        double latitude, longitude;
        int y, x;
    } cases[] = {
        {0, 180, 259, 0},            // 180 degrees west is the left edge
        {35.68, -150, 204, 355},     // Tokyo, 150 degrees east
        {51.5, 0.1167, 180, 192},    // London
        {-33.92, -151.1852, 316, 356},
        {87, 0, 125, 192},
    };
    for (const Case& c : cases) {
        int y = -1, x = -1;
        CalculateLabelXYZ(y, x, c.latitude, c.longitude);
        EXPECT_EQ(y, c.y) << c.latitude << " " << c.longitude;
        EXPECT_EQ(x, c.x) << c.latitude << " " << c.longitude;
    }
    // Tokyo's label would pass the map's right edge: it flips left.
    const MapLabelPlacement tokyo = PlaceMapLabel("Tokyo", 35.68, -150);
    EXPECT_EQ(tokyo.Width, 47);
    EXPECT_EQ(tokyo.Caption, "Tokyo '");
    EXPECT_EQ(tokyo.Left, 355 - 2 - 47 + 10);
    EXPECT_EQ(tokyo.Top, 205);
    const MapLabelPlacement london = PlaceMapLabel("London", 51.5, 0.1167);
    EXPECT_EQ(london.Caption, "' London");
    EXPECT_EQ(london.Left, 190);
    // By either edge, a long name and its mark stay whole on the map.
    const QString longName = "'s-Hertogenbosch an der Maas und Dommel und noch viel weiter";
    for (const double longitude : {179.0, 170.0, 100.0, 0.0, -100.0, -179.0}) {
        for (const QString& name : {QString("'s-Hertogenbosch"), longName}) {
            const MapLabelPlacement label = PlaceMapLabel(name, 10, longitude);
            EXPECT_GE(label.Left, 0) << longitude << " " << name.toStdString();
            EXPECT_LE(label.Left + label.Width, 390) << longitude << " " << name.toStdString();
            EXPECT_TRUE(label.Caption.contains(name));
        }
    }
    EXPECT_EQ(PlaceMapLabel("'s-Hertogenbosch", 10, 179).Caption, "' 's-Hertogenbosch");
    // Record fields as the home record holds them.
    EXPECT_DOUBLE_EQ(RecordCoordinate(QString::fromUtf8("51.50\u00B0 "), "N"), 51.5);
    EXPECT_DOUBLE_EQ(RecordCoordinate("151.19", "E"), -151.19);
}

TEST(LocationMap, CoordinatesOfNoPlaceStayOnTheMap)
{
    // Fields of damaged records: more degrees than a coordinate has read as 0.
    struct Field {
        const char* text;
        const char* hemisphere;
        double value;
    } fields[] = {
        {"91", "N", 0}, {"90", "S", -90}, {"181", "W", 0}, {"180", "E", -180},
        {"99999999999999999999999999", "W", 0},
        {"1111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111"
         "1111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111"
         "1111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111"
         "111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111",
         "N", 0},
        {"nan", "N", 0}, {"inf", "W", 0},
    };
    for (const Field& f : fields)
        EXPECT_EQ(RecordCoordinate(f.text, f.hemisphere), f.value) << f.text;

    // Whatever reaches the map, the label stays on it: at its edges (90 N:
    // y 120, 90 S: 403, 180 W: x 0, 180 E: 387) or, for NaN, at 0 and 0.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double latitude, longitude;
        int y, x;
    } cases[] = {
        {1e300, 1e300, 120, 0}, {-1e300, -1e300, 403, 387}, {nan, nan, 259, 192}, {inf, -inf, 120, 387},
    };
    for (const Case& c : cases) {
        int y = -1, x = -1;
        CalculateLabelXYZ(y, x, c.latitude, c.longitude);
        EXPECT_EQ(y, c.y) << c.latitude << " " << c.longitude;
        EXPECT_EQ(x, c.x) << c.latitude << " " << c.longitude;
    }
}

TEST_F(LocationsWindowTest, TheCompassButtonAndTheGlobeButtonKeepInStep)
{
    TForm1 form;
    start(form);
    Settings& options = State().Options;
    const QStringList& city = State().Locations.CurrentCity;

    // Down: the locked zoom, the 3-D globe, the label at the city's point.
    form.JvToolButton47->setChecked(true);
    form.JvToolButton47Click(form.JvToolButton47);
    EXPECT_TRUE(options.LocationLockedZoom);
    EXPECT_FALSE(options.ZoneMapOption);
    EXPECT_TRUE(form.JvToolbutton39->isChecked());
    EXPECT_TRUE(options.LocationGlobe3D);
    const qv::LocationMapState& map = form.WorldLocationsView->Map;
    EXPECT_EQ(form.Globe42.ProjectionClass, SphericalProjection);
    EXPECT_EQ(map.GlobeCityName, city[0]);
    EXPECT_DOUBLE_EQ(map.CurrentCityLatitude, RecordCoordinate(city[2], city[3]));
    EXPECT_DOUBLE_EQ(map.LocationGlobeCentreLongitude, RecordCoordinate(city[4], city[5]));
    EXPECT_TRUE(form.LocationLabel->text().contains(city[0]));
    EXPECT_FALSE(form.LocationLabel->isVisible());
    EXPECT_EQ(form.Globe42.ProjectionAltitude, 0);
    EXPECT_DOUBLE_EQ(form.Globe42.CentreLatitude, map.CurrentCityLatitude);

    // The globe switched flat releases the compass position.
    form.JvToolbutton39->setChecked(false);
    form.JvToolbutton39Click(form.JvToolbutton39);
    EXPECT_FALSE(form.JvToolButton47->isChecked());
    EXPECT_FALSE(options.LocationLockedZoom);
    EXPECT_TRUE(options.ZoneMapOption);
    EXPECT_FALSE(options.LocationGlobe3D);
    EXPECT_EQ(form.Globe42.ProjectionClass, MercatorProjection);
}
