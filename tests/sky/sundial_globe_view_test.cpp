// The Sundial globe's drawing: the shading is worked out again only for another moment
// or another projection, and a repaint of the same moment draws the same picture.
#include "sky/sundial_globe_view.h"

#include <cmath>

#include <gtest/gtest.h>

#include "shell/globe.h"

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
