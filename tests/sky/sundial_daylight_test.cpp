// The world map's day and night at the equinoxes and solstices of 2015, against
// PyEphem (tools/gen_subsolar_reference.py): where the Sun stands overhead, and
// the line between day and night that the shading draws.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/sun_moon_horizon.h"
#include "reference_csv.h"
#include "shell/globe.h"
#include "shell/globe_projection.h"
#include "sky/sundial_globe_view.h"

using namespace qv;

namespace {

constexpr int kEdgeLatitudes[] = {-60, -30, 0, 30, 60};

struct DaylightMoment {
    std::string name;
    double jd = 0, subsolarLat = 0, subsolarLon = 0;
    double rise[5] = {}, set[5] = {};
};

std::vector<DaylightMoment> DaylightMoments()
{
    std::vector<DaylightMoment> out;
    for (const auto& f : qv::test::skyReferenceRows("subsolar_terminator.csv")) {
        DaylightMoment m;
        m.name = f.at(0);
        m.jd = std::stod(f.at(1));
        m.subsolarLat = std::stod(f.at(2));
        m.subsolarLon = std::stod(f.at(3));
        for (int i = 0; i < 5; ++i) {
            m.rise[i] = std::stod(f.at(size_t(4 + 2 * i)));
            m.set[i] = std::stod(f.at(size_t(5 + 2 * i)));
        }
        out.push_back(m);
    }
    return out;
}

double WrapToHalfTurn(double degrees)
{
    return std::remainder(degrees, 360.0);
}

}  // namespace

TEST(SundialDaylight, SubsolarPointAtTheEquinoxesAndSolstices)
{
    const auto table = DaylightMoments();
    ASSERT_EQ(table.size(), 8u);
    for (const DaylightMoment& m : table) {
        double lat = 0, lon = 0;
        SubsolarPoint(m.jd, lat, lon);
        EXPECT_NEAR(lat, m.subsolarLat, 0.01) << m.name;
        EXPECT_NEAR(WrapToHalfTurn(lon - m.subsolarLon), 0.0, 0.02) << m.name;
    }
}

// Half a degree of longitude on either side of PyEphem's day/night line
// (two minutes of the Sun's motion): day is unshaded, night is shaded.
TEST(SundialDaylight, ShadingEdgeFollowsTheDayNightLine)
{
    for (const DaylightMoment& m : DaylightMoments()) {
        double sLat = 0, sLon = 0;
        SubsolarPoint(m.jd, sLat, sLon);
        for (int i = 0; i < 5; ++i) {
            const double lat = kEdgeLatitudes[i];
            const auto alpha = [&](double lon) { return SundialShadeAlpha(SunSineAltitude(lat, lon, sLat, sLon)); };
            EXPECT_EQ(alpha(m.rise[i] + 0.5), 0) << m.name << " sunrise edge at " << lat;
            EXPECT_GT(alpha(m.rise[i] - 0.5), 0) << m.name << " sunrise edge at " << lat;
            EXPECT_EQ(alpha(m.set[i] - 0.5), 0) << m.name << " sunset edge at " << lat;
            EXPECT_GT(alpha(m.set[i] + 0.5), 0) << m.name << " sunset edge at " << lat;
        }
    }
}

// The drawn map: on an empty map (sea only) the pixels a few degrees on the
// day side of the line keep the sea's colour and those on the night side are
// darker, for the flat map and the 3-D globe.
TEST(SundialDaylight, DrawnMapIsDarkOnlyOnTheNightSide)
{
    for (const DaylightMoment& m : DaylightMoments()) {
        for (const QString& projection : {MercatorProjection, SphericalProjection}) {
            TGlobe globe;
            globe.ProjectionClass = projection;
            globe.SetViewSize(567, 253);
            globe.FitWholeGlobe();
            // The globe faces the sunset edge at the equator.
            if (projection == SphericalProjection)
                globe.SetCentre(0, m.set[2]);
            SundialScene scene;
            scene.ShadeJulianDateUT = m.jd;
            SundialGlobeView view(globe, [&scene] { return scene; }, nullptr);
            const QImage image = view.Render();
            const GlobeProjector projector(globe);
            for (int i = 1; i < 4; ++i) {  // 30 S to 30 N: inside the globe's disc
                QPointF day, night;
                ASSERT_TRUE(projector.ToView(kEdgeLatitudes[i], m.set[i] - 4, day)) << m.name;
                ASSERT_TRUE(projector.ToView(kEdgeLatitudes[i], m.set[i] + 4, night)) << m.name;
                const QColor dayColour = image.pixelColor(day.toPoint());
                const QColor nightColour = image.pixelColor(night.toPoint());
                EXPECT_GT(dayColour.value(), nightColour.value() + 20)
                    << m.name << " " << projection.toStdString() << " at " << kEdgeLatitudes[i];
            }
        }
    }
}
