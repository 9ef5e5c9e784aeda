// The Location tab's city selector, the coordinate format option and the
// favourites' row actions: the texts on their own, then on a started window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimeEdit>
#include <QUrl>
#include <QUrlQuery>

#include "locations/compare_locations_window.h"
#include "locations/city_details.h"
#include "locations/coordinate_format.h"
#include "locations/world_location_row_actions.h"
#include "locations/world_locations_panel.h"
#include "shell/app_state.h"
#include "shell/pages.h"
#include "sky/planets_tab.h"
#include "support/startup_fixture.h"

using namespace qv;

TEST(CoordinateTexts, BothFormsAtTheEdges)
{
    struct Case {
        double value;
        const char* decimal;
        const char* dms;
    } cases[] = {
        {0, "0.00", "0\u00B000'"},
        {89.99, "89.99", "89\u00B059'"},
        {90, "90.00", "90\u00B000'"},
        {180, "180.00", "180\u00B000'"},
        {179.999, "180.00", "179\u00B059'"},
        {0.5, "0.50", "0\u00B030'"},
        {51.05, "51.05", "51\u00B003'"},
        {51.5, "51.50", "51\u00B030'"},
        {0.1167, "0.12", "0\u00B007'"},
        {-0.5, "-0.50", "-0\u00B030'"},   // negative minutes keep their sign
        {-0.01, "-0.01", "-0\u00B000'"},
        {-33.87, "-33.87", "-33\u00B052'"},
        {-179.5, "-179.50", "-179\u00B030'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CoordinateText(c.value, false), c.decimal) << c.value;
        EXPECT_EQ(CoordinateText(c.value, true), c.dms) << c.value;
    }
}

TEST(CoordinateTexts, HomeCaptionsWithAndWithoutTheDaylightSavingState)
{
    EXPECT_EQ(HomeCaptionText("London, UK", "51\u00B030' N, 0\u00B007' W", "+00.00", true, true),
              "London, UK [51\u00B030' N, 0\u00B007' W], TZ: +00.00, DST: Active");
    EXPECT_EQ(HomeCaptionText("London, UK", "51.50\u00B0 N, 0.12\u00B0 W", "+00.00", true, false),
              "London, UK [51.50\u00B0 N, 0.12\u00B0 W], TZ: +00.00, DST: Inactive");
    EXPECT_EQ(HomeCaptionText("London, UK", "x", "+00.00", false, true), "London, UK [x], TZ: +00.00");
    EXPECT_EQ(HomeCaptionText(QString(300, 'a'), "x", "+00.00", true, true).size(), 255);
}

TEST(RowActions, WebAddressesByKindButtonAndWeatherCode)
{
    const QString factbook = "https://factbook.example/";
    // Left on a city: the country page; any other button: the map search,
    // even without a weather code.
    EXPECT_EQ(RowWebAddress(RowAction::CountryOrMap, Qt::LeftButton, "Paris, France", "FRXX0076", factbook),
              "https://factbook.example/geos/fr.html");
    EXPECT_EQ(RowWebAddress(RowAction::CountryOrMap, Qt::LeftButton, "Paris, France", "XXXXXXXX", factbook), "");
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        const QUrl map(RowWebAddress(RowAction::CountryOrMap, button, "Saint Petersburg, RF", "XXXXXXXX", factbook));
        EXPECT_EQ(map.path(), "/maps");
        EXPECT_EQ(QUrlQuery(map).queryItemValue("q", QUrl::FullyDecoded), "Saint Petersburg, RF");
    }
    // The forecast: always the Celsius page; none without a code.
    const QUrl forecast(RowWebAddress(RowAction::Forecast, Qt::LeftButton, "x", "UKXX0085", factbook));
    EXPECT_EQ(forecast.path(), "/forecast/UKXX0085_c.html");
    EXPECT_EQ(RowWebAddress(RowAction::Forecast, Qt::RightButton, "x", "XXXXXXXX", factbook), "");
    EXPECT_EQ(RowWebAddress(RowAction::CompareBeside, Qt::LeftButton, "x", "UKXX0085", factbook), "");
}

TEST(RowActions, TheCompareWindowsPlaceByScreenSize)
{
    const auto A = RowAction::CompareBeside;
    const auto B = RowAction::CompareBelow;
    struct Case {
        RowAction action;
        int w, h, version;
        bool mainLeft, mainTop, compare;
        int left, top, compareLeft, compareTop;
    } cases[] = {
        // main window at (300, 40), Compare Locations 400 wide
        {A, 1280, 1024, 100, true, false, true, 128 + 20, 40, 732, 70},
        {B, 1280, 1024, 100, true, false, true, 128 + 12, 40, 732, 70},
        {B, 1280, 1024, 12, true, false, true, 128 + 20, 40, 732, 70},
        {A, 1024, 768, 100, true, false, true, 20, 40, 604, 70},
        {B, 1024, 768, 100, true, false, true, 12, 40, 604, 70},
        {A, 800, 600, 100, false, false, false, 300, 40, 0, 0},
        {B, 800, 600, 100, false, false, true, 300, 40, 385, 70},
        {A, 800, 1200, 100, false, false, false, 300, 40, 0, 0},
        {B, 800, 1200, 100, false, true, true, 300, 143, (800 - 400) / 2 + 6 - 2, 143 + 494},
    };
    for (const Case& c : cases) {
        const ComparePlacement p = PlaceCompareWindow(c.action, c.w, c.h, c.version, 300, 40, 400);
        const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h) + (c.action == A ? " A" : " B");
        EXPECT_EQ(p.MoveMainLeft, c.mainLeft) << what;
        EXPECT_EQ(p.MoveMainTop, c.mainTop) << what;
        EXPECT_EQ(p.MoveCompare, c.compare) << what;
        EXPECT_EQ(p.MainLeft, c.left) << what;
        EXPECT_EQ(p.MainTop, c.top) << what;
        if (c.compare) {
            EXPECT_EQ(p.CompareLeft, c.compareLeft) << what;
            EXPECT_EQ(p.CompareTop, c.compareTop) << what;
        }
    }
}

namespace {

class LocationTabTest : public test::StartupFixture {
protected:
    static void press(QWidget* control, Qt::MouseButton button)
    {
        ASSERT_NE(control, nullptr);
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(2, 2), control->mapToGlobal(QPointF(2, 2)), button,
                          button, Qt::NoModifier);
        QCoreApplication::sendEvent(control, &event);
    }
    // Chooses a list and a city of it as the user does.
    static void choose(TForm1& form, int list, const QString& city)
    {
        CityDetailsView& view = form.cityDetails();
        view.ContinentCombo->setCurrentIndex(list);
        form.ContinentComboChange(view.ContinentCombo);
        const int index = view.CityCombo->findText(city);
        ASSERT_GE(index, 0) << city.toStdString();
        view.CityCombo->setCurrentIndex(index);
        form.CityComboChange(view.CityCombo);
    }
};

} // namespace

TEST_F(LocationTabTest, EachRowActionOnEachRowGoesThroughTheSameHandlers)
{
    TForm1 form;
    start(form);
    WorldLocationsView& view = form.worldLocationsView();
    WorldLocationSlots& world = State().Locations.World;
    // The Compare Locations window, made at start, to show and place.
    ASSERT_NE(form.Form4, nullptr);
    QWidget& compare = *form.Form4;

    for (int row = 1; row <= SlotCount; ++row) {
        world.Slots[row].SlotWeatherCode = QStringLiteral("C%1XX0001").arg(row);
        ASSERT_TRUE(view.Rows[row].City);
        EXPECT_EQ(view.Rows[row].City->toolTip(), "Click here for detailed information on your selected country.");
        EXPECT_EQ(view.Rows[row].CityB->toolTip(), "Click here for a 5-day Weather Forecast.");
    }
    form.UpdateWorldLocations();
    for (int row = 1; row <= SlotCount; ++row) {
        for (const RowActionBinding& binding : RowActionBindings) {
            QLabel* label = view.Rows[row].*binding.Label;
            const std::string what = "row " + std::to_string(row) + " " + label->objectName().toStdString();
            platform.shell.requests.clear();
            compare.hide();
            world.LocationPanelIndex = row == 1 ? 2 : 1;
            press(label, Qt::LeftButton);
            switch (binding.Action) {
            case RowAction::CountryOrMap: {
                ASSERT_EQ(platform.shell.requests.size(), 1) << what;
                EXPECT_EQ(platform.shell.requests[0].target, form.WebUrls.CIA + QStringLiteral("geos/c%1.html").arg(row))
                    << what;
                platform.shell.requests.clear();
                press(label, Qt::RightButton);
                ASSERT_EQ(platform.shell.requests.size(), 1) << what;
                const QUrl map(platform.shell.requests[0].target);
                EXPECT_EQ(QUrlQuery(map).queryItemValue("q", QUrl::FullyDecoded), view.Rows[row].City->text()) << what;
                break;
            }
            case RowAction::Forecast:
                ASSERT_EQ(platform.shell.requests.size(), 1) << what;
                EXPECT_TRUE(platform.shell.requests[0].target.endsWith(QStringLiteral("/forecast/C%1XX0001_c.html").arg(row)))
                    << what << " " << platform.shell.requests[0].target.toStdString();
                break;
            case RowAction::CompareBeside:
            case RowAction::CompareBelow:
                EXPECT_TRUE(platform.shell.requests.isEmpty()) << what;
                EXPECT_EQ(world.LocationPanelIndex, row) << what;
                EXPECT_TRUE(compare.isVisible()) << what;
                break;
            }
        }
    }

    // Without a weather code no page opens but the map search.
    world.Slots[3].SlotWeatherCode = "XXXXXXXX";
    platform.shell.requests.clear();
    for (QLabel* label : {view.Rows[3].City, view.Rows[3].Location, view.Rows[3].CityB, view.Rows[3].TimeZoneB})
        press(label, Qt::LeftButton);
    EXPECT_TRUE(platform.shell.requests.isEmpty());
    press(view.Rows[3].City, Qt::RightButton);
    EXPECT_EQ(platform.shell.requests.size(), 1);
}

TEST_F(LocationTabTest, TheCoordinateFormatSwitchesEveryCoordinateText)
{
    TForm1 form;
    start(form);
    ASSERT_NE(form.DMS_CheckBox, nullptr);
    EXPECT_EQ(form.DMS_CheckBox->text(), "Degrees\u00B0 Minutes'");
    AppState& state = State();
    const WorldLocationSlots& world = state.Locations.World;
    const int s = world.SelectedLocation;
    ASSERT_GE(s, 1);
    choose(form, 7, "Sydney");  // southern and eastern
    CityDetailsView& details = form.cityDetails();

    for (bool dms : {true, false, true}) {
        form.DMS_CheckBox->setChecked(dms);
        EXPECT_EQ(state.Options.ShowDegreesMinutes, dms);
        const WorldLocationsView& view = form.worldLocationsView();
        for (int n = 1; n <= SlotCount; ++n)
            EXPECT_EQ(view.Rows[n].Location->text(),
                      dms ? world.Slots[n].SlotCoordinatesDms : world.Slots[n].SlotCoordinates) << n << dms;
        const LocationSlot& home = world.Slots[s];
        const QString caption = home.SlotName + " [" + (dms ? home.SlotCoordinatesDms : home.SlotCoordinates) +
                                "], TZ: " + home.SlotZoneText + (home.SlotDstActive ? ", DST: Active" : ", DST: Inactive");
        EXPECT_EQ(form.planetsTab()->Label11->text(), caption) << dms;
        for (const char* name : {"MoonLabel353", "AstroLabel319"}) {
            if (const auto* label = form.findChild<QLabel*>(name)) {
                EXPECT_EQ(label->text(), caption) << name << dms;
            }
        }
        EXPECT_EQ(state.Locations.Home.HomeCaptionWithDst, caption);
        EXPECT_TRUE(caption.startsWith(state.Locations.Home.HomeCaption));
        // The city on display: unsigned beside "S" and "E".
        EXPECT_EQ(details.LatitudeEdit->text(), dms ? "33\u00B055'" : "33.92") << dms;
        EXPECT_EQ(details.LongitudeEdit->text(), dms ? "151\u00B011'" : "151.19") << dms;
        EXPECT_EQ(details.BearingNSEdit->text(), "S");
        EXPECT_EQ(details.BearingWEEdit->text(), "E");
    }
}

// The zone box of a city names places that keep its clock: Sydney's line is
// not that of Brisbane, which keeps no summer time, and Tromsø's is not that
// of Kinshasa.
TEST_F(LocationTabTest, EachCityShowsItsOwnZone)
{
    TForm1 form;
    start(form);
    form.PageControl1->setCurrentIndex(PageLocation);
    CityDetailsView& view = form.cityDetails();
    struct Case {
        int list;
        const char* city;
        const char* named;     // a place of the same zone and rule
        const char* notNamed;  // one of the same offset without that rule
    } cases[] = {
        {7, "Sydney", "Sydney", "Brisbane"},
        {7, "Brisbane", "Brisbane", "Sydney"},
        {1, "Tromsø", "Paris", "Kinshasa"},
        {4, "Kinshasa", "Kinshasa", "Paris"},
    };
    for (const Case& c : cases) {
        choose(form, c.list, QString::fromUtf8(c.city));
        const QString box = form.TimeZoneCombo->currentText();
        EXPECT_EQ(view.TimeZoneEdit->text(), box) << c.city;
        EXPECT_TRUE(box.contains(QLatin1String(c.named))) << c.city << ": " << box.toStdString();
        EXPECT_FALSE(box.contains(QLatin1String(c.notNamed))) << c.city << ": " << box.toStdString();
        if (const QString shots = qEnvironmentVariable("QV_SCREENSHOT_DIR"); !shots.isEmpty())
            form.grab().save(shots + "/location-" + QString::fromUtf8(c.city) + ".png");
    }
}

TEST_F(LocationTabTest, ChoosingACityFillsItsDetails)
{
    TForm1 form;
    start(form);
    form.PageControl1->setCurrentIndex(PageLocation);
    AppState& state = State();
    CityDetailsView& view = form.cityDetails();

    choose(form, 7, "Sydney");
    const QStringList& city = state.Locations.CurrentCity;
    EXPECT_EQ(city[0], "Sydney");
    EXPECT_EQ(view.Label24->text(), "Sydney, " + view.CountryEdit->text());
    EXPECT_TRUE(view.Label24->font().bold());
    EXPECT_LT(form.worldLocationsView().Map.CurrentCityLatitude, 0);
    EXPECT_LT(form.worldLocationsView().Map.CurrentCityLongitude, 0);
    EXPECT_EQ(view.TimeZoneEdit->text(), form.TimeZoneNames.value(city[6].toInt() - 1));
    ASSERT_EQ(city[7], "Yes");
    EXPECT_EQ(view.DSTStartMonthCombo->currentIndex(), city[10].toInt() - 1);
    EXPECT_EQ(view.DSTEndWeekCombo->currentIndex(), city[13].toInt());
    // 5 March 2026 is inside Sydney's summer time.
    EXPECT_TRUE(view.Label24->font().underline());
    EXPECT_TRUE(form.windowTitle().startsWith("Sydney, " + city[1] + " - DST Start: "));
    EXPECT_TRUE(view.Label60->text().endsWith(state.Home.DistanceUnit == 0 ? " miles" : " km"));
    EXPECT_TRUE(view.Label60->text().contains(" hrs ")) << view.Label60->text().toStdString();
    EXPECT_FALSE(view.Label63->text().isEmpty());
    EXPECT_EQ(view.CountryPageLink, form.WebUrls.CIA + "geos/print_" + city[17].left(2).toLower() + ".html");
    // The country shape under the city is the globe's selection.
    ASSERT_NE(form.Globe42.SelectedObject, nullptr);
    EXPECT_TRUE(form.Globe42.SelectedObject->Title.contains("Australia", Qt::CaseInsensitive))
        << form.Globe42.SelectedObject->Title.toStdString();

    // A city without daylight saving: every rule box on N/A, times 00:00.
    choose(form, 6, "Tokyo");
    ASSERT_EQ(state.Locations.CurrentCity[7], "No");
    ASSERT_NE(form.Globe42.SelectedObject, nullptr);
    EXPECT_TRUE(form.Globe42.SelectedObject->Title.contains("Japan", Qt::CaseInsensitive))
        << form.Globe42.SelectedObject->Title.toStdString();
    EXPECT_EQ(form.Globe42.ObjectAt(0, -30, 0), nullptr) << "nothing under the open Atlantic";
    for (QComboBox* box : {view.DSTStartDayCombo, view.DSTEndDayCombo, view.DSTStartWeekCombo, view.DSTEndWeekCombo,
                           view.DSTStartMonthCombo, view.DSTEndMonthCombo})
        EXPECT_EQ(box->currentText(), "N/A") << box->objectName().toStdString();
    EXPECT_EQ(view.DSTStartTimeCombo->time(), QTime(0, 0));
    EXPECT_EQ(view.DSTEndTimeCombo->time(), QTime(0, 0));
    EXPECT_FALSE(view.Label24->font().underline());
    EXPECT_TRUE(view.Label24->font().bold());
    EXPECT_EQ(form.windowTitle(), "Tokyo, Japan - DST Start: N/A - DST End: N/A");
    EXPECT_EQ(view.LatitudeEdit->text(), CoordinateText(35.685, State().Options.ShowDegreesMinutes));

    // The capitals list: countries listed, the capital in the country box.
    choose(form, 11, "France");
    EXPECT_EQ(view.CountryEdit->text(), "Paris");
    EXPECT_EQ(view.Label24->text(), "France, Paris");
    EXPECT_EQ(state.Locations.CurrentCity[0], "Paris");
    EXPECT_EQ(state.Locations.CurrentCity[1], "France");
    EXPECT_TRUE(form.windowTitle().startsWith("Paris, France - "));
}

TEST_F(LocationTabTest, TheDaylightSavingRuleBoxesShowWithTheCityDetails)
{
    TForm1 form;
    start(form);
    form.PageControl1->setCurrentIndex(PageLocation);
    form.show();
    CityDetailsView& view = form.cityDetails();
    choose(form, 7, "Sydney");
    for (QWidget* box : std::initializer_list<QWidget*>{
             view.DSTStartDayCombo, view.DSTStartWeekCombo, view.DSTStartMonthCombo, view.DSTStartTimeCombo,
             view.DSTEndDayCombo, view.DSTEndWeekCombo, view.DSTEndMonthCombo, view.DSTEndTimeCombo}) {
        EXPECT_TRUE(box->isVisible()) << box->objectName().toStdString();
        EXPECT_EQ(box->parentWidget(), form.LocationTabSheet) << box->objectName().toStdString();
        EXPECT_TRUE(form.LocationTabSheet->rect().contains(box->geometry())) << box->objectName().toStdString();
    }
}
