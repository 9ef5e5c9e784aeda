// The Location tab's globe and detailed map, and the Calendar tab's globe:
// the map drag, the continent zoom, the buttons after a whole start-up.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

#include "locations/location_globes.h"
#include "locations/location_map.h"
#include "locations/world_locations_panel.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "sky/sundial_globe_view.h"
#include "support/startup_fixture.h"

using namespace qv;

TEST(MapDrag, StaysInsideTheViewportAndRightClickReturns)
{
    MapDrag drag;
    drag.MapWidth = 1080;
    drag.MapHeight = 540;
    drag.ViewWidth = 355;
    drag.ViewHeight = 204;

    // Dragging right or down from the top-left corner moves nothing: left and top stay 0 or less.
    drag.Press(true, {100, 100}, 0, 0);
    drag.Move({150, 130});
    EXPECT_EQ(drag.Left, 0);
    EXPECT_EQ(drag.Top, 0);
    drag.Move({60, 70});
    EXPECT_EQ(drag.Left, -40);
    EXPECT_EQ(drag.Top, -30);

    // The release clamps the picture so that it covers the viewport.
    drag.Left = -900;
    drag.Top = -400;
    drag.Release({100, 100});
    EXPECT_FALSE(drag.Dragging);
    EXPECT_EQ(drag.Left, 355 - 1080);
    EXPECT_EQ(drag.Top, 204 - 540);

    // Without a press, moves do nothing; a right press goes back to the saved place.
    drag.Move({0, 0});
    EXPECT_EQ(drag.Left, 355 - 1080);
    drag.Press(false, {5, 5}, -120, -60);
    EXPECT_FALSE(drag.Dragging);
    EXPECT_EQ(drag.Left, -120);
    EXPECT_EQ(drag.Top, -60);
}

TEST(ContinentGlobeScale, ByContinentList)
{
    const struct {
        int index;
        double scale;  // 0: the present zoom stays
    } cases[] = {{0, 4.2438e-6}, {1, 4.2438e-6}, {2, 1.73286e-6}, {3, 7.7889e-7}, {4, 7.1199e-7},
                 {5, 1.11248e-6}, {6, 1.3906e-6}, {7, 1.11248e-6}, {8, 1.38626e-6}, {9, 4.2438e-6},
                 {10, 4.2438e-6}, {11, 0}, {12, 0}, {-1, 0}};
    for (const auto& c : cases) {
        double scale = 0;
        EXPECT_EQ(ContinentGlobeScale(c.index, scale), c.scale != 0) << c.index;
        if (c.scale != 0) {
            EXPECT_EQ(scale, c.scale) << c.index;
        }
    }
}

namespace {

class LocationGlobesTest : public test::StartupFixture {};

} // namespace

TEST_F(LocationGlobesTest, DetailedMapTakesTheGlobesPlace)
{
    TForm1 form;
    start(form);
    LocationGlobesPage& page = *form.locationGlobes();
    // The map is off at this start: its picture is not read, but the drag
    // knows its size.
    ASSERT_FALSE(State().Options.ShowTimeZoneMap);
    EXPECT_FALSE(page.Image7->pictureRead()) << "the detailed map picture is read before it is shown";
    EXPECT_EQ(page.Drag.MapWidth, 1080);
    EXPECT_EQ(page.Drag.MapHeight, 540);
    page.JvToolbutton46->setChecked(false);
    form.JvToolbutton46MouseDown(Qt::LeftButton);  // the press sees the button up
    page.JvToolbutton46->setChecked(true);
    form.JvToolbutton46Click(page.JvToolbutton46);
    EXPECT_TRUE(State().Options.ShowTimeZoneMap);
    EXPECT_TRUE(page.Globe42View->isHidden());
    EXPECT_TRUE(page.JvBitBtn40->isHidden());
    EXPECT_FALSE(page.JvBitBtn45->isHidden());
    EXPECT_FALSE(State().Options.LargeSundial) << "the Sundial opens in its normal layout";

    // A drag, then a right press returns the picture to where the start put it.
    // The points are the picture's: after the move the pointer is again at
    // the picture's point it grabbed.
    const QPoint saved(State().Options.LocationImageSavedLeft, State().Options.LocationImageSavedTop);
    form.Image7MouseDown(Qt::LeftButton, {200, 100});
    form.Image7MouseMove({150, 80});
    form.Image7MouseUp({200, 100});
    EXPECT_EQ(page.Image7->Offset, QPoint(saved.x() - 50, saved.y() - 20));
    EXPECT_EQ(State().Options.LocationImageLeft, saved.x() - 50);
    form.Image7MouseDown(Qt::RightButton, {10, 10});
    EXPECT_EQ(page.Image7->Offset, saved);

    // Shown, the map draws the file's picture at its place.
    form.PageControl1->setCurrentIndex(PageLocation);
    const QImage drawn = page.Image7->grab().toImage();
    EXPECT_TRUE(page.Image7->pictureRead());
    const QImage file(platform.path("Backgrounds\\NewWorldZone5.bmp"));
    ASSERT_EQ(file.size(), QSize(1080, 540));
    EXPECT_EQ(page.Image7->picture().toImage().convertToFormat(QImage::Format_RGB32),
              file.convertToFormat(QImage::Format_RGB32));
    for (const QPoint& at : {QPoint(0, 0), QPoint(100, 70), QPoint(195, 159)})
        EXPECT_EQ(drawn.pixelColor(at), file.pixelColor(at - page.Image7->Offset)) << at.x() << "," << at.y();

    form.JvToolbutton46MouseDown(Qt::LeftButton);  // the press sees the button down
    EXPECT_FALSE(State().Options.ShowTimeZoneMap);
    EXPECT_FALSE(page.Globe42View->isHidden());
}

namespace {

void SendMapMouse(QWidget* picture, QEvent::Type type, Qt::MouseButton button, QPoint at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(at), picture->mapToGlobal(QPointF(at)), type == QEvent::MouseMove ? Qt::NoButton : button,
                      held, Qt::NoModifier);
    QCoreApplication::sendEvent(picture, &event);
}

} // namespace

TEST_F(LocationGlobesTest, ARightClickOnTheMapLeavesItWhereTheStartPutIt)
{
    TForm1 form;
    start(form);
    LocationGlobesPage& page = *form.locationGlobes();
    // No save yet: the place is the one the start-up read.
    const QPoint saved(State().Options.LocationImageSavedLeft, State().Options.LocationImageSavedTop);
    ASSERT_EQ(page.Image7->Offset, saved);
    QWidget* picture = page.Image7;
    // A drag with the left button, through the picture's own mouse events (viewport points).
    SendMapMouse(picture, QEvent::MouseButtonPress, Qt::LeftButton, {200, 150});
    SendMapMouse(picture, QEvent::MouseMove, Qt::LeftButton, {160, 120});
    SendMapMouse(picture, QEvent::MouseButtonRelease, Qt::LeftButton, {160, 120});
    const QPoint dragged = page.Image7->Offset;
    ASSERT_NE(dragged, saved);
    // A right click, press and release at one point: the picture goes back and stays there.
    for (const QPoint at : {QPoint(100, 100), QPoint(20, 180)}) {
        SendMapMouse(picture, QEvent::MouseButtonPress, Qt::RightButton, at);
        EXPECT_EQ(page.Image7->Offset, saved);
        SendMapMouse(picture, QEvent::MouseButtonRelease, Qt::RightButton, at);
        EXPECT_EQ(page.Image7->Offset, saved) << "the release keeps the right click's place";
        EXPECT_EQ(QPoint(State().Options.LocationImageLeft, State().Options.LocationImageTop), saved);
    }
}

TEST_F(LocationGlobesTest, ReadoutZoomAndFullScreen)
{
    TForm1 form;
    start(form);
    LocationGlobesPage& page = *form.locationGlobes();
    form.Globe42.ProjectionClass = SphericalProjection;
    form.Globe42.SetCentre(51.5, 0);
    form.Globe42.FitWholeGlobe();
    const QPoint centre(page.Globe42View->width() / 2, page.Globe42View->height() / 2);
    form.Globe42MouseMove(centre);
    // London's latitude, and the country's title from the world layer, capitalised.
    EXPECT_TRUE(page.StaticText1->text().startsWith(QString::fromUtf8("51\u00b0 ")))
        << page.StaticText1->text().toStdString();
    EXPECT_TRUE(page.StaticText1->text().endsWith(" - United Kingdom")) << page.StaticText1->text().toStdString();
    // The leftmost column and the two bottom rows clear it.
    form.Globe42MouseMove({0, centre.y()});
    EXPECT_EQ(page.StaticText1->text(), "");
    form.Globe42MouseMove(centre);
    form.Globe42MouseMove({centre.x(), page.Globe42View->height() - 2});
    EXPECT_EQ(page.StaticText1->text(), "");

    const double scale = form.Globe42.ScaleFactor();
    form.JvBitBtn40Click(page.JvBitBtn40);
    EXPECT_DOUBLE_EQ(form.Globe42.ScaleFactor(), scale * 1.25);
    form.JvBitBtn41Click(page.JvBitBtn41);
    EXPECT_DOUBLE_EQ(form.Globe42.ScaleFactor(), scale);
    form.Globe42MouseDown(Qt::RightButton);
    EXPECT_EQ(form.Globe42.ProjectionAltitude, 0) << "a right press fits the whole globe";

    // Full screen and back.
    const QRect normal = page.Globe42View->geometry();
    form.JvBitBtn45Click(page.JvBitBtn45);
    EXPECT_EQ(page.Globe42View->width(), 569);
    EXPECT_EQ(page.Globe42View->y(), 0);
    EXPECT_TRUE(form.JvToolbutton39->isHidden());
    form.JvBitBtn45Click(page.JvBitBtn45);
    EXPECT_EQ(page.Globe42View->geometry(), normal);
    EXPECT_FALSE(form.JvToolbutton39->isHidden());

    // A right press on "Full Screen" centres on the city's longitude and the remembered latitude.
    LocationMapState& map = form.worldLocationsView().Map;
    map.LocationGlobeCentreLatitude = 10;
    map.CurrentCityLongitude = 20;  // west
    form.JvBitBtn45MouseDown(Qt::RightButton);
    EXPECT_DOUBLE_EQ(form.Globe42.CentreLatitude, 10);
    EXPECT_DOUBLE_EQ(form.Globe42.CentreLongitude, -20);
}

TEST_F(LocationGlobesTest, SelectHomeLocationPointsTheGlobesAtHome)
{
    TForm1 form;
    start(form);
    AppState& state = State();
    state.Locations.CurrentCity = QStringList{"Elsewhere", "Nowhere", "10", "S", "20", "E"};
    form.PointGlobesAtCurrentCity();
    EXPECT_DOUBLE_EQ(form.Globe42.CentreLatitude, -10);
    EXPECT_DOUBLE_EQ(form.Globe42.CentreLongitude, 20);
    form.ResetCitySelectorToHome();
    EXPECT_EQ(state.Locations.CurrentCity.value(0), state.Locations.World.HomeRecord.value(0));
    EXPECT_EQ(state.Locations.CurrentCity.value(1), state.Locations.World.HomeRecord.value(1));
    const LocationMapState& map = form.worldLocationsView().Map;
    EXPECT_EQ(map.GlobeCityName, state.Locations.World.HomeRecord.value(0));
    EXPECT_DOUBLE_EQ(form.Globe42.CentreLongitude, -map.CurrentCityLongitude);
    EXPECT_DOUBLE_EQ(form.Globe43.CentreLatitude, state.Home.HomeLatitude);

    // The Calendar tab's globe: a right press centres it on home again.
    form.Globe43.SetCentre(0, 0);
    form.Globe43MouseDown(Qt::RightButton);
    EXPECT_DOUBLE_EQ(form.Globe43.CentreLatitude, state.Home.HomeLatitude);
    EXPECT_DOUBLE_EQ(form.Globe43.CentreLongitude, -state.Home.HomeLongitude);
    const QImage globe = form.locationGlobes()->Globe43View->Render();
    EXPECT_FALSE(globe.isNull());

    // The location line toggles real-time astronomy.
    const bool realTime = state.Options.RealTimeAstronomy;
    form.Label492_2010MouseDown();
    EXPECT_EQ(state.Options.RealTimeAstronomy, !realTime);
    form.Label492_2010MouseDown();
    EXPECT_EQ(state.Options.RealTimeAstronomy, realTime);
}
