// The Sun and Sundial tabs on the main window: the start-up's Sundial steps
// with a fake clock, the area menu and the Sun tab's graph and twilight.
#include <cmath>

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include "core/dst_rules.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "sky/sun_tab.h"
#include "sky/sundial_tab.h"
#include "sky/sundial_view.h"
#include "support/fake_platform.h"

using namespace qv;

namespace {

// The home of these tests: London without daylight saving, zone 0.
void SetLondonHome()
{
    HomeState& home = State().Home;
    home = HomeState{};
    home.HomeLatitude = 51.5074;
    home.HomeLongitude = 0.1278;
    home.HomeUtcOffset = 0;
    home.HomeDaylightType = 2;
    home.Use24HourClock = true;
    home.TwilightType = CivilTwilight;
}

QAction* RegionItem(TForm1& form, int region)
{
    return form.popupMenu3()->actions()[SundialRegionMenuOffset + region];
}

} // namespace

TEST(SetSundialTimeAtStart, SlidersAndMomentFromTheClock)
{
    test::FakePlatform platform;
    platform.clock.set(QDateTime(QDate(2016, 3, 1), QTime(18, 30, 40)));
    TForm1 form;
    form.SetSundialTimeAtStart();
    const SundialTabPage& tab = *form.Sundial;
    EXPECT_EQ(tab.sbtime->value(), 1111);  // 1110.67 minutes
    EXPECT_EQ(tab.sbdate->value(), 60);    // 31 + 29 days after 1 January
    EXPECT_EQ(tab.SundialYearStart, QDate(2016, 1, 1));
    EXPECT_EQ(tab.SundialTime, QDateTime(QDate(2016, 3, 1), QTime(18, 31)));
    EXPECT_EQ(tab.SundialClickLongitude, 0);
    EXPECT_EQ(tab.SundialZoomPosition, 0);
    EXPECT_TRUE(tab.sbtime->isHidden()) << "the time control starts hidden";
    EXPECT_TRUE(tab.sbdate->isHidden());
    EXPECT_TRUE(State().Beat.SundialAutoRedraw);
    EXPECT_EQ(State().Beat.SundialRedrawCountdown, 0) << "the first tick redraws";

    // On 31 December of a leap year the day slider stops at 30 December.
    platform.clock.set(QDateTime(QDate(2016, 12, 31), QTime(23, 59, 50)));
    form.SetSundialTimeAtStart();
    EXPECT_EQ(tab.sbtime->value(), 1439);
    EXPECT_EQ(tab.sbdate->value(), 364);
    EXPECT_EQ(tab.SundialTime, QDateTime(QDate(2016, 12, 30), QTime(23, 59)));
}

TEST(SetSundialGlobeAtStart, ProjectionCentreAndStoredRegion)
{
    test::FakePlatform platform;
    SetLondonHome();
    struct Case {
        bool globe3D;
        int region;
        const QString& projection;
        double latitude, longitude, scale;  // scale 0: fitted
    };
    const Case cases[] = {
        {false, RegionHome, MercatorProjection, 16, -0.1278, 2.9e-7},
        {true, RegionHome, SphericalProjection, 51.5074, -0.1278, 0},
        {false, RegionWorld, MercatorProjection, 16, 0, 2.9e-7},
        {true, RegionWorld, SphericalProjection, 51.5074, -0.1278, 0},
        {false, RegionEurope, MercatorProjection, 49.91, 27.1, 1.3e-6},
        {true, RegionAfrica, SphericalProjection, 1.87, 16.15, 6e-7},
        // outside full screen a stored ocean shows the South American framing
        {false, RegionAtlanticOcean, MercatorProjection, -20.9, -59.99, 5e-7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.globe3D << " region " << c.region);
        TForm1 form;
        State().Options.SundialGlobe3D = c.globe3D;
        State().Options.SundialRegion = c.region;
        const int redraws = form.Globe41.RedrawRequests;
        form.SetSundialGlobeAtStart();
        EXPECT_GT(form.Globe41.RedrawRequests, redraws);
        EXPECT_EQ(form.Sundial->JvToolButton22->isChecked(), c.globe3D);
        EXPECT_EQ(form.Globe41.ProjectionClass, c.projection);
        EXPECT_NEAR(form.Globe41.CentreLatitude, c.latitude, 1e-9);
        EXPECT_NEAR(form.Globe41.CentreLongitude, c.longitude, 1e-9);
        if (c.scale == 0) {
            EXPECT_EQ(form.Globe41.ProjectionAltitude, 0);
        } else {
            EXPECT_EQ(form.Globe41.ScaleFactor(), c.scale);
        }
        for (int region = 0; region < SundialRegionCount; ++region)
            EXPECT_EQ(RegionItem(form, region)->isChecked(), region == c.region) << region;
        EXPECT_EQ(State().Options.SundialRegion, c.region);
    }
}

TEST(SundialAreaMenu, ItemsPresetsAndTheGlobeSwitch)
{
    test::FakePlatform platform;
    SetLondonHome();
    State().Options.SundialGlobe3D = false;
    State().Options.SundialRegion = RegionHome;
    TForm1 form;
    form.SetSundialGlobeAtStart();
    const QList<QAction*> items = form.popupMenu3()->actions();
    ASSERT_EQ(items.size(), 21);
    EXPECT_TRUE(items[8]->isSeparator());
    EXPECT_EQ(items[9]->text(), "Home");
    EXPECT_EQ(items[11]->text(), "U.S.A.");
    EXPECT_EQ(items[20]->text(), "Central Europe");
    EXPECT_FALSE(items[17]->isVisible()) << "the ocean items only in full screen";
    EXPECT_FALSE(items[18]->isVisible());

    items[11]->trigger();  // U.S.A.
    EXPECT_EQ(State().Options.SundialRegion, RegionUSA);
    EXPECT_NEAR(form.Globe41.CentreLatitude, 39.0, 1e-9);
    EXPECT_EQ(form.Globe41.ScaleFactor(), 1.6e-6);
    EXPECT_TRUE(items[11]->isChecked());
    EXPECT_FALSE(items[9]->isChecked());

    // Switching to the globe keeps the region.
    form.Sundial->JvToolButton22->click();
    EXPECT_TRUE(State().Options.SundialGlobe3D);
    EXPECT_EQ(form.Globe41.ProjectionClass, SphericalProjection);
    EXPECT_EQ(State().Options.SundialRegion, RegionUSA);
    EXPECT_NEAR(form.Globe41.CentreLongitude, -93.21, 1e-9);

    // "Home" on the globe: centred on home and fitted.
    items[9]->trigger();
    EXPECT_NEAR(form.Globe41.CentreLatitude, 51.5074, 1e-9);
    EXPECT_EQ(form.Globe41.ProjectionAltitude, 0);
    // Back on the map the home view is at latitude 15.86.
    form.Sundial->JvToolButton22->click();
    EXPECT_EQ(form.Globe41.ProjectionClass, MercatorProjection);
    EXPECT_NEAR(form.Globe41.CentreLatitude, 15.86, 1e-9);
    EXPECT_EQ(form.Globe41.ScaleFactor(), 2.9e-7);

    // Zooming doubles and halves within the limits.
    form.JvImgBtn38Click(nullptr);
    EXPECT_EQ(form.Globe41.ScaleFactor(), 5.8e-7);
    form.JvImgBtn37Click(nullptr);
    form.JvImgBtn37Click(nullptr);
    EXPECT_EQ(form.Globe41.ScaleFactor(), 1.45e-7);
}

TEST(UpdateSunGraphAtStart, TheTextsAtOnceTheGraphWhenFirstShownAsTheStartFoundIt)
{
    test::FakePlatform platform;
    platform.clock.set(QDateTime(QDate(2015, 6, 21), QTime(9, 0)));
    ASSERT_EQ(State().AstroLib.Load(AstroLibraryPath(QV_WORK_DIR)), AstroLoadStatus::Loaded)
        << State().AstroLib.LoadError();
    SetLondonHome();
    const QDate midsummer(2015, 6, 21);
    QImage drawnAtOnce;
    QString twilightLine;
    {
        TForm1 reference;
        reference.sunTab()->DateTimePicker8->setDate(midsummer);
        reference.UpdateSunGraphButtonClick(nullptr);
        drawnAtOnce = reference.sunTab()->Graph;
        twilightLine = reference.sunTab()->Label6->text();
    }
    ASSERT_FALSE(drawnAtOnce.isNull());

    TForm1 form;
    SunTabPage& tab = *form.sunTab();
    tab.DateTimePicker8->setDate(midsummer);
    form.show();
    form.PageControl1->setCurrentIndex(PageCalendar);
    form.UpdateSunGraphAtStart();
    EXPECT_EQ(tab.Label6->text(), twilightLine);
    EXPECT_TRUE(tab.Graph.isNull()) << "the Sun page is not shown: no graph drawn yet";
    // The home moves on before the page is shown: the graph shown is still
    // the one of the start-up's home.
    const HomeState start = State().Home;
    State().Home.HomeLatitude = 10;
    State().Home.HomeUtcOffset = 5;
    form.PageControl1->setCurrentIndex(PageSun);
    EXPECT_EQ(tab.Graph, drawnAtOnce);
    EXPECT_EQ(tab.Image13->pixmap().toImage(), drawnAtOnce);
    State().Home = start;

    // On screen, the start-up draws it at once.
    TForm1 shown;
    shown.sunTab()->DateTimePicker8->setDate(midsummer);
    shown.show();
    shown.PageControl1->setCurrentIndex(PageSun);
    shown.UpdateSunGraphAtStart();
    EXPECT_EQ(shown.sunTab()->Graph, drawnAtOnce);
}

TEST(UpdateSunGraphButtonClick, LondonMidsummerTwilightAndGraph)
{
    test::FakePlatform platform;
    platform.clock.set(QDateTime(QDate(2015, 6, 21), QTime(9, 0)));
    ASSERT_EQ(State().AstroLib.Load(AstroLibraryPath(QV_WORK_DIR)), AstroLoadStatus::Loaded)
        << State().AstroLib.LoadError();
    SetLondonHome();
    TForm1 form;
    SunTabPage& tab = *form.sunTab();
    tab.DateTimePicker8->setDate(QDate(2015, 6, 21));
    form.UpdateSunGraphButtonClick(nullptr);

    // PyEphem (tests/sky/data/twilight_times.csv): civil twilight 2.9212 h to 21.1534 h.
    EXPECT_NEAR(State().Beat.TwilightStartFraction, 2.9212 / 24, 2.0 / 1440);
    EXPECT_NEAR(State().Beat.TwilightEndFraction, 21.1534 / 24, 2.0 / 1440);
    EXPECT_TRUE(tab.Label6->text().startsWith("Twilight Start: 02:5")) << tab.Label6->text().toStdString();
    EXPECT_TRUE(tab.Label6->text().contains(", Civil Twilight: (")) << tab.Label6->text().toStdString();
    EXPECT_TRUE(tab.Label40->text().startsWith("Sunrise: 03:4")) << tab.Label40->text().toStdString();
    EXPECT_TRUE(tab.Label55->text().startsWith("Sun's Altitude at Transit: 61.")) << tab.Label55->text().toStdString();
    EXPECT_TRUE(tab.Label194->text().startsWith("Moon's Illuminated Fraction at 12:00pm: ")) << tab.Label194->text().toStdString();

    // Noon is day, 01:00 night; the Sun's curve passes near the top at noon.
    const QImage& graph = tab.Graph;
    ASSERT_EQ(graph.size(), QSize(480, 265));
    EXPECT_EQ(graph.pixelColor(240, 0), QColor(30, 120, 180));
    EXPECT_EQ(graph.pixelColor(20, 0), QColor(10, 30, 60));
    const double noonAltitude = tab.SunAltitudeSamples[241].Altitude;
    EXPECT_NEAR(noonAltitude, 61.9, 0.3);
    EXPECT_EQ(graph.pixelColor(242, 265 - int(std::nearbyint(noonAltitude * 4.25))), QColor(255, 208, 0));

    // The readout: column 3 reads sample 3 and shows the time 0:09.
    form.Image13MouseMove(3);
    EXPECT_EQ(tab.Label367->text(), "Time:  0:09");
    EXPECT_TRUE(tab.Label197->text().startsWith("Sun Azimuth: ")) << tab.Label197->text().toStdString();
    form.Image13MouseMove(2);
    EXPECT_TRUE(tab.Label197->text().isEmpty());
    EXPECT_TRUE(tab.Label348->text().isEmpty());

    // "Current Date" goes back to today (the clock's date) and updates the graph.
    tab.DateTimePicker8->setDate(QDate(2015, 12, 21));
    EXPECT_LT(State().Beat.TwilightEndFraction, 17.0 / 24);
    form.Label196Click(tab.Label196);
    EXPECT_EQ(tab.DateTimePicker8->date(), QDate(2015, 6, 21));
    EXPECT_NEAR(State().Beat.TwilightEndFraction, 21.1534 / 24, 2.0 / 1440);
}

namespace {

// A home in zone +1 without daylight saving, civil twilight, 24-hour times.
void SetArcticHome(double Latitude, double LongitudeWest)
{
    HomeState& home = State().Home;
    home = HomeState{};
    home.HomeLatitude = Latitude;
    home.HomeLongitude = LongitudeWest;
    home.HomeUtcOffset = 1;
    home.HomeDaylightType = 2;
    home.TwilightType = CivilTwilight;
    home.Use24HourClock = true;
}

} // namespace

// Tromso at midwinter: no sunrise, but civil twilight around noon. PyEphem (centre of the
// Sun at -6 degrees, no refraction): 9.5169 h to 13.8854 h.
TEST(UpdateSunGraphButtonClick, PolarNightShowsItsTwilightAroundNoon)
{
    test::FakePlatform platform;
    ASSERT_EQ(State().AstroLib.Load(AstroLibraryPath(QV_WORK_DIR)), AstroLoadStatus::Loaded);
    SetArcticHome(69.6492, -18.9553); // Tromso
    TForm1 form;
    SunTabPage& tab = *form.sunTab();
    tab.DateTimePicker8->setDate(QDate(2015, 12, 21));
    form.UpdateSunGraphButtonClick(nullptr);
    EXPECT_EQ(tab.Label6->text(), "Twilight Start: 09:31, Civil Twilight: (4h 22m), Twilight End: 13:53");
    EXPECT_NEAR(State().Beat.TwilightStartFraction, 9.5169 / 24, 1.0 / 1440);
    EXPECT_NEAR(State().Beat.TwilightEndFraction, 13.8854 / 24, 1.0 / 1440);
    // Night, then twilight around noon without a day band, then night.
    for (int x : {0, 120, 400, 479})
        EXPECT_EQ(tab.Graph.pixelColor(x, 0), QColor(10, 30, 60)) << x;
    for (int x : {200, 240, 270})
        EXPECT_EQ(tab.Graph.pixelColor(x, 0), QColor(30, 80, 120)) << x;
}

// At 78 degrees north the midwinter Sun stays below civil twilight's depth (-11.7 degrees at
// noon): no civil twilight, the whole graph is night and the heartbeat's fractions are kept.
TEST(UpdateSunGraphButtonClick, DayWithoutTwilightIsAllNightAndKeepsTheFractions)
{
    test::FakePlatform platform;
    ASSERT_EQ(State().AstroLib.Load(AstroLibraryPath(QV_WORK_DIR)), AstroLoadStatus::Loaded);
    SetArcticHome(78.2232, -15.6267); // Longyearbyen
    State().Beat.TwilightStartFraction = 0.25;
    State().Beat.TwilightEndFraction = 0.75;
    TForm1 form;
    SunTabPage& tab = *form.sunTab();
    tab.DateTimePicker8->setDate(QDate(2015, 12, 21));
    form.UpdateSunGraphButtonClick(nullptr);
    EXPECT_EQ(tab.Label6->text(), "Twilight Start: N/A, Twilight End: N/A");
    EXPECT_EQ(State().Beat.TwilightStartFraction, 0.25);
    EXPECT_EQ(State().Beat.TwilightEndFraction, 0.75);
    for (int x : {0, 120, 240, 479})
        EXPECT_EQ(tab.Graph.pixelColor(x, 0), QColor(10, 30, 60)) << x;
}

TEST(UpdateSunGraphButtonClick, CaptionShowsTheDaylightSavingOfTheDateShown)
{
    test::FakePlatform platform;
    ASSERT_EQ(State().AstroLib.Load(AstroLibraryPath(QV_WORK_DIR)), AstroLoadStatus::Loaded);
    struct Case {
        const char* caption;
        double latitude, longitude, zone;
        DstRule start, end;
        double startHour, endHour;  // standard time
        QDate date;
        bool active;
    };
    const DstRule lastSundayMarch{6, 3, 0}, lastSundayOctober{6, 10, 0};
    const DstRule firstSundayOctober{6, 10, 1}, firstSundayApril{6, 4, 1};
    const Case cases[] = {
        {"London", 51.5074, 0.1278, 0, lastSundayMarch, lastSundayOctober, 1, 1, QDate(2015, 6, 21), true},
        {"London", 51.5074, 0.1278, 0, lastSundayMarch, lastSundayOctober, 1, 1, QDate(2015, 12, 21), false},
        // Another year than the one whose window the calendar set: 2016 runs from 27 March to
        // 30 October, 2015 from 29 March to 25 October.
        {"London", 51.5074, 0.1278, 0, lastSundayMarch, lastSundayOctober, 1, 1, QDate(2016, 3, 27), true},
        {"London", 51.5074, 0.1278, 0, lastSundayMarch, lastSundayOctober, 1, 1, QDate(2016, 10, 28), true},
        {"London", 51.5074, 0.1278, 0, lastSundayMarch, lastSundayOctober, 1, 1, QDate(2016, 3, 26), false},
        {"Sydney", -33.8688, -151.2093, 10, firstSundayOctober, firstSundayApril, 2, 2, QDate(2015, 6, 21), false},
        {"Sydney", -33.8688, -151.2093, 10, firstSundayOctober, firstSundayApril, 2, 2, QDate(2015, 12, 21), true},
    };
    for (const Case& c : cases) {
        HomeState& home = State().Home;
        home = HomeState{};
        home.HomeLatitude = c.latitude;
        home.HomeLongitude = c.longitude;
        home.HomeUtcOffset = c.zone;
        home.HomeDaylightType = 0;
        home.HomeDstStartWeekday = c.start.Weekday;
        home.HomeDstStartMonth = c.start.Month;
        home.HomeDstStartOccurrence = c.start.Occurrence;
        home.HomeDstEndWeekday = c.end.Weekday;
        home.HomeDstEndMonth = c.end.Month;
        home.HomeDstEndOccurrence = c.end.Occurrence;
        home.HomeDstStartHour = c.startHour;
        home.HomeDstEndHour = c.endHour;
        SetHomeDstDays(home, 2015);  // the calendar shows 2015
        State().Locations.Home.HomeCaption = QString::fromLatin1(c.caption);
        // The caption of today's state, which the tab must not show.
        State().Locations.World.HomeCaptionWithDst = QStringLiteral("stale");
        TForm1 form;
        SunTabPage& tab = *form.sunTab();
        tab.DateTimePicker8->setDate(c.date);
        form.UpdateSunGraphButtonClick(nullptr);
        EXPECT_EQ(tab.Label373->text(),
                  QString::fromLatin1(c.caption) + (c.active ? ", DST: Active" : ", DST: Inactive"))
            << c.caption << " " << c.date.toString(Qt::ISODate).toStdString();
    }
}
