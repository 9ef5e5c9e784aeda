// The Sundial globe's drawing: the shading is worked out again only for another moment
// or another projection, and a repaint of the same moment draws the same picture.
#include "sky/sundial_globe_view.h"

#include <cmath>

#include <gtest/gtest.h>

#include "shell/globe.h"
#include "shell/globe_projection.h"

using namespace qv;

TEST(SundialGlobeView, ShadingFollowsTheMomentAndTheProjection)
{
    TGlobe globe;
    globe.ProjectionClass = MercatorProjection;
    globe.SetViewSize(240, 120);
    globe.FitWholeGlobe();
    SundialScene scene;
    scene.ShadeJulianDateUT = 2457174.5;  // 1 June 2015, 0h UT
    scene.HomeName = QStringLiteral("Home");
    SundialGlobeView view(globe, [&scene] { return scene; }, nullptr);

    const QImage midnight = view.Render();
    const double midnightLongitude = view.SubsolarLongitude;
    EXPECT_EQ(view.Render(), midnight);

    scene.ShadeJulianDateUT += 0.25;  // six hours later the night has moved a quarter round
    const QImage morning = view.Render();
    EXPECT_NE(morning, midnight);
    EXPECT_NEAR(std::remainder(view.SubsolarLongitude - midnightLongitude, 360.0), -90.0, 0.5);

    scene.ShadeJulianDateUT -= 0.25;
    EXPECT_EQ(view.Render(), midnight);

    // The same moment on the 3-D globe: its own shading, not the map's.
    globe.ProjectionClass = SphericalProjection;
    globe.FitWholeGlobe();
    const QImage sphere = view.Render();
    EXPECT_NE(sphere, midnight);
    globe.ProjectionClass = MercatorProjection;
    globe.FitWholeGlobe();
    EXPECT_EQ(view.Render(), midnight);
}

namespace {

std::shared_ptr<GlobeLayer> TestLayer(GlobeLayerKind kind, quint32 bgr, std::vector<std::vector<QPointF>> parts)
{
    auto layer = std::make_shared<GlobeLayer>();
    layer->Kind = kind;
    layer->Pen = bgr;
    layer->Brush = bgr;
    layer->Filled = true;
    GlobeObject object;
    object.Parts = std::move(parts);
    layer->Objects.push_back(std::move(object));
    return layer;
}

QColor PixelAt(const QImage& image, const GlobeProjector& projector, double latitude, double eastLongitude)
{
    QPointF at;
    projector.ToView(latitude, eastLongitude, at);
    return image.pixelColor(at.toPoint());
}

// A mark's middle pixel is covered all but for the antialiasing.
bool Near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 40;
}

} // namespace

TEST(SundialGlobeView, MapLayersFollowTheViewAndTheLayerList)
{
    TGlobe globe;
    globe.ProjectionClass = MercatorProjection;
    globe.SetViewSize(400, 200);
    globe.SetScaleFactor(1.0 / GlobeUnitsPerDegree);  // a pixel to the degree: 360 of the 400
    globe.SetCentre(0, 0);
    SundialScene scene;
    scene.Shade = false;
    scene.ScaleBar = false;
    scene.HomeLatitude = -60;
    SundialGlobeView view(globe, [&scene] { return scene; }, nullptr);
    const QColor sea = PixelAt(view.Render(), GlobeProjector(globe), 15, 45);

    // A square, a shape across the date line and a place mark ($00BBGGRR colours).
    const auto square = TestLayer(GlobeLayerKind::Area, 0x0000FF, {{{10, 10}, {30, 10}, {30, 30}, {10, 30}, {10, 10}}});
    const auto dateLine =
        TestLayer(GlobeLayerKind::Area, 0x00FF00, {{{170, -10}, {-170, -10}, {-170, 10}, {170, 10}, {170, -10}}});
    const auto mark = TestLayer(GlobeLayerKind::Point, 0xFF0000, {{{-60, 40}}});
    globe.AddLayer(square);
    globe.AddLayer(dateLine);
    globe.AddLayer(mark);
    QImage image = view.Render();
    GlobeProjector projector(globe);
    EXPECT_EQ(PixelAt(image, projector, 20, 20), QColor(255, 0, 0));
    EXPECT_EQ(PixelAt(image, projector, 0, 178), QColor(0, 255, 0)) << "the east edge of the map";
    EXPECT_EQ(PixelAt(image, projector, 0, -178), QColor(0, 255, 0)) << "the west edge of the map";
    EXPECT_EQ(PixelAt(image, projector, 5, 160), sea);
    EXPECT_TRUE(Near(PixelAt(image, projector, 40, -60), QColor(0, 0, 255))) << "the place mark";
    EXPECT_EQ(PixelAt(image, projector, 20, 40), sea);

    // Another centre moves every shape with it.
    globe.SetCentre(20, 100);
    image = view.Render();
    projector = GlobeProjector(globe);
    EXPECT_EQ(PixelAt(image, projector, 20, 20), QColor(255, 0, 0));
    EXPECT_EQ(PixelAt(image, projector, 0, 175), QColor(0, 255, 0));
    EXPECT_EQ(PixelAt(image, projector, 0, -175), QColor(0, 255, 0));
    EXPECT_TRUE(Near(PixelAt(image, projector, 40, -60), QColor(0, 0, 255)));
    EXPECT_EQ(PixelAt(image, projector, 20, 40), sea);

    // Without its layer the square is gone.
    globe.Clear();
    globe.AddLayer(dateLine);
    globe.AddLayer(mark);
    image = view.Render();
    EXPECT_EQ(PixelAt(image, projector, 20, 20), sea);
    EXPECT_EQ(PixelAt(image, projector, 0, 175), QColor(0, 255, 0));
}

// The home's name stands just east of its point, or just west of it where it would pass the
// map's right edge: on the world map Sydney's name is whole.
TEST(SundialGlobeView, TheHomesNameStaysWholeOnTheMap)
{
    struct Case {
        double PointX, Gap, TextWidth;
        int ViewWidth;
        double Left;
    } cases[] = {
        {200, 1.5, 50, 567, 201.5},  // room to the east
        {515, 1.5, 50, 567, 516.5},  // ends on the edge
        {520, 1.5, 50, 567, 468.5},  // would pass it: west of the point
        // Too long for either side: inside the view, never cut at its left edge.
        {300, 1.5, 400, 567, 0},
        {2, 1.5, 566, 567, 0},      // by the left limb
        {4, 1.5, 520, 567, 5.5},    // there, a long name east of the point
        {560, 1.5, 520, 567, 38.5},
        {2, 1.5, 700, 567, 0},      // wider than the view: from its left edge
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(HomeNameLeft(c.PointX, c.Gap, c.TextWidth, c.ViewWidth), c.Left) << c.PointX;

    TGlobe globe;
    globe.ProjectionClass = MercatorProjection;
    globe.SetViewSize(567, 253);
    globe.SetScaleFactor(2.9e-7);  // the world view
    globe.SetCentre(16, 0);
    SundialScene scene;
    scene.Shade = false;
    scene.ScaleBar = false;
    scene.HomeLatitude = -33.8688;
    scene.HomeLongitude = -151.2093;
    scene.HomeName = QStringLiteral("Sydney");
    scene.MarkColour = QColor(0, 0, 0, 0);
    scene.NameColour = QColor(255, 0, 255);  // no sea or land is as red and as blue
    SundialGlobeView view(globe, [&scene] { return scene; }, nullptr);
    const QImage image = view.Render();
    QPointF point;
    ASSERT_TRUE(GlobeProjector(globe).ToView(scene.HomeLatitude, -scene.HomeLongitude, point));
    ASSERT_GT(point.x() + 60, 567) << "the name has no room east of the point";
    int named = 0, pastPoint = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QColor c = image.pixelColor(x, y); c.red() - c.green() > 100 && c.blue() - c.green() > 100) {
                ++named;
                pastPoint += x > point.x();
            }
    EXPECT_GT(named, 40);
    EXPECT_EQ(pastPoint, 0) << "the name runs off the map's edge";
}
