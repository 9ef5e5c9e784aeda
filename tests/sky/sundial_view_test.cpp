// The Sundial tab's view presets and its time control's slider positions.
#include "sky/sundial_view.h"

#include <gtest/gtest.h>

#include "shell/globe.h"
#include "shell/globe_projection.h"

using namespace qv;

TEST(SundialRegionPreset, TheTableByLayoutAndScreen)
{
    struct Case {
        int region;
        bool fullScreen;
        QSize screen;
        SundialView view;
    };
    const QSize small(800, 600), tiny(640, 480), mid(1000, 700), large(1920, 1080);
    const Case cases[] = {
        {RegionEurope, false, large, {49.91, 27.1, 1.3e-6, false}},
        {RegionEurope, true, tiny, {49.91, 27.1, 1.3e-6, false}},   // below 800 x 600: the normal column
        {RegionEurope, true, mid, {52.46, 14.74, 1.89e-6, false}},
        {RegionEurope, true, small, {52.46, 14.74, 1.89e-6, false}}, // 800 x 600 is not below 800 x 600
        {RegionEurope, true, large, {53.95, 16.22, 2.3e-6, false}},
        {RegionUSA, false, mid, {39.0, -93.21, 1.6e-6, false}},
        {RegionUSA, true, large, {34.66, -92.79, 2.77e-6, false}},
        {RegionAustralasia, true, mid, {-31.67, 144.6, 1.91e-6, false}},
        {RegionAsia, false, large, {20.43, 102.29, 1.1e-6, false}},
        {RegionMiddleEast, true, large, {27.7, 51.64, 3.2e-6, false}},
        {RegionAfrica, false, large, {1.87, 16.15, 6e-7, false}},
        {RegionSouthAmerica, true, mid, {-18.4, -63.82, 8.8e-7, false}},
        {RegionCentralEurope, false, large, {49.91, 27.1, 1.3e-6, false}},
        {RegionCentralEurope, true, large, {49.28, 19.52, 3.11e-6, false}},
        // the oceans: the South American framing outside full screen, fitted in it
        {RegionAtlanticOcean, false, large, {-20.9, -59.99, 5e-7, false}},
        {RegionIndianOcean, false, tiny, {-20.9, -59.99, 5e-7, false}},
        {RegionAtlanticOcean, true, large, {21.41, -39.26, 0, true}},
        {RegionIndianOcean, true, tiny, {26.42, 64.02, 0, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "region " << c.region << " full " << c.fullScreen << " "
                                        << c.screen.width() << "x" << c.screen.height());
        SundialView view;
        ASSERT_TRUE(SundialRegionPreset(c.region, c.fullScreen, c.screen, view));
        EXPECT_EQ(view, c.view);
    }
    SundialView untouched{1, 2, 3, false};
    EXPECT_FALSE(SundialRegionPreset(RegionHome, false, large, untouched));
    EXPECT_FALSE(SundialRegionPreset(RegionWorld, true, large, untouched));
    EXPECT_FALSE(SundialRegionPreset(12, false, large, untouched));
    EXPECT_EQ(untouched, (SundialView{1, 2, 3, false}));
}

TEST(SundialFullScreenScale, FirstMatchingRow)
{
    struct Case {
        int w, h;
        double scale;
    };
    const Case cases[] = {
        {800, 600, 4.1e-7},        {1023, 767, 4.1e-7},           {1024, 768, 5.18525e-7},
        {1280, 720, 6.6105276371e-7}, {1280, 800, 6.4995372698e-7}, {1366, 768, 6.941054019e-7},
        {1440, 900, 7.3209637e-7}, {1600, 900, 8.1423902922e-7},  {1680, 1050, 8.5495098068e-7},
        {1920, 1080, 9.78524e-7},  {1024, 1024, 8.5495098068e-7}, {1700, 900, 9.78524e-7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SundialFullScreenScale(QSize(c.w, c.h)), c.scale) << c.w << "x" << c.h;
}

TEST(SundialHomeItemView, GlobeMapAndFullScreen)
{
    // Home at 51.5 N, 0.13 W: centre longitude east positive.
    EXPECT_EQ(SundialHomeItemView(true, false, QSize(1920, 1080), 51.5, 0.13), (SundialView{51.5, -0.13, 0, true}));
    EXPECT_EQ(SundialHomeItemView(false, false, QSize(1920, 1080), 51.5, 0.13),
              (SundialView{16, -0.13, 2.9e-7, false}));
    // On a 1366 x 768 screen in full screen the "Home" item gives 6.941054019e-7 ...
    EXPECT_EQ(SundialHomeItemView(false, true, QSize(1366, 768), 51.5, -151.2),
              (SundialView{16, 151.2, 6.941054019e-7, false}));
    // ... while the right-button reset of the home view gives 5.18525e-7.
    EXPECT_EQ(SundialMapResetView(RegionHome, true, QSize(1366, 768), -151.2),
              (SundialView{15.86, 151.2, 5.18525e-7, false}));
}

TEST(SundialMapResetView, ByRegion)
{
    EXPECT_EQ(SundialMapResetView(RegionHome, false, QSize(1920, 1080), 74.0), (SundialView{15.86, -74.0, 2.9e-7, false}));
    EXPECT_EQ(SundialMapResetView(RegionHome, true, QSize(1600, 1000), 74.0),
              (SundialView{15.86, -74.0, 7.3209637e-7, false}));
    EXPECT_EQ(SundialMapResetView(RegionHome, true, QSize(1920, 1080), 74.0),
              (SundialView{15.86, -74.0, 9.78524e-7, false}));
    EXPECT_EQ(SundialMapResetView(RegionWorld, true, QSize(1600, 1000), 74.0), (SundialView{16, 0, 9.78524e-7, false}));
    EXPECT_EQ(SundialMapResetView(RegionWorld, false, QSize(1600, 1000), 74.0), (SundialView{16, 0, 2.9e-7, false}));
    EXPECT_EQ(SundialMapResetView(RegionAfrica, false, QSize(1600, 1000), 74.0),
              (SundialView{1.87, 16.15, 6e-7, false}));
}

TEST(SundialSliders, MinuteOfTheDayAndDayOfTheYear)
{
    struct Case {
        QDateTime moment;
        int time, date;
    };
    const Case cases[] = {
        {QDateTime(QDate(2015, 1, 1), QTime(0, 0)), 0, 0},
        {QDateTime(QDate(2015, 6, 1), QTime(12, 0, 29)), 720, 151},
        {QDateTime(QDate(2015, 6, 1), QTime(12, 0, 30)), 720, 151},   // halves to the even minute
        {QDateTime(QDate(2015, 6, 1), QTime(12, 1, 30)), 722, 151},
        {QDateTime(QDate(2015, 12, 31), QTime(23, 59, 45)), 1439, 364}, // the bars stop at their ends
        {QDateTime(QDate(2016, 12, 31), QTime(6, 0)), 360, 364},         // 31 December of a leap year shows day 364
        {QDateTime(QDate(2016, 12, 30), QTime(6, 0)), 360, 364},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment.toString(Qt::ISODate).toStdString());
        const SundialSliders s = SundialSlidersOf(c.moment);
        EXPECT_EQ(s.Time, c.time);
        EXPECT_EQ(s.Date, c.date);
    }
    EXPECT_EQ(SundialTimeOf(QDate(2016, 1, 1), 364, 360), QDateTime(QDate(2016, 12, 30), QTime(6, 0)));
}

TEST(GlobeAngleText, DegreesMinutesSecondsAndHemisphere)
{
    EXPECT_EQ(GlobeAngleText(51.5074, false), QString::fromUtf8("51\u00b0 30' 26\" N"));
    EXPECT_EQ(GlobeAngleText(-33.8688, false), QString::fromUtf8("33\u00b0 52' 07\" S"));
    EXPECT_EQ(GlobeAngleText(-0.1278, true), QString::fromUtf8("0\u00b0 07' 40\" W"));
    EXPECT_EQ(GlobeAngleText(151.2093, true), QString::fromUtf8("151\u00b0 12' 33\" E"));
}

TEST(GlobeProjector, ThereAndBackOnBothProjections)
{
    TGlobe globe;
    globe.SetViewSize(567, 253);
    for (const QString& kind : {SphericalProjection, MercatorProjection}) {
        globe.ProjectionClass = kind;
        globe.SetCentre(40, -74);
        globe.SetScaleFactor(5e-7);
        const GlobeProjector projector(globe);
        QPointF centre;
        ASSERT_TRUE(projector.ToView(40, -74, centre));
        EXPECT_NEAR(centre.x(), 283.5, 1e-9);
        EXPECT_NEAR(centre.y(), 126.5, 1e-9);
        for (const QPointF& place : {QPointF(-70, 45), QPointF(-80, 30), QPointF(-60, 55)}) {
            QPointF view;
            ASSERT_TRUE(projector.ToView(place.y(), place.x(), view));
            double lat = 0, lon = 0;
            ASSERT_TRUE(projector.ToPlace(view, lat, lon));
            EXPECT_NEAR(lat, place.y(), 1e-9);
            EXPECT_NEAR(lon, place.x(), 1e-9);
        }
    }
    // On the map 2.9e-7 is about 1.566 pixels per degree.
    globe.SetScaleFactor(2.9e-7);
    EXPECT_NEAR(GlobeProjector(globe).PixelsPerDegree(), 1.566, 0.001);
    // The far side of the globe is not in view.
    globe.ProjectionClass = SphericalProjection;
    globe.SetCentre(0, 0);
    QPointF view;
    EXPECT_FALSE(GlobeProjector(globe).ToView(0, 180, view));
}

TEST(TGlobe, ScaleLimitsAndFitting)
{
    TGlobe globe;
    globe.SetViewSize(567, 253);
    globe.SetScaleFactor(10);
    EXPECT_EQ(globe.ScaleFactor(), GlobeMaxScaleFactor);
    globe.SetScaleFactor(0);
    EXPECT_EQ(globe.ScaleFactor(), GlobeMinScaleFactor);
    EXPECT_NE(globe.ProjectionAltitude, 0);
    globe.ProjectionClass = MercatorProjection;
    globe.FitWholeGlobe();
    EXPECT_EQ(globe.ProjectionAltitude, 0);
    EXPECT_NEAR(GlobeProjector(globe).PixelsPerDegree() * 360, 567, 1e-9);
    globe.ProjectionClass = SphericalProjection;
    globe.FitWholeGlobe();
    EXPECT_NEAR(GlobeProjector(globe).Radius(), 253 / 2.0 - 1, 1e-9);
    // A centre longitude beyond the date line is brought back.
    globe.SetCentre(16, 190);
    EXPECT_NEAR(globe.CentreLongitude, -170, 1e-12);
}
