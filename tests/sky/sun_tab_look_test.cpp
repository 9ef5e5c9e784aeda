// The Sun tab as the user sees it: the altitude scale holds the day's
// highest Sun, the top band's lines read on the band's colour and the Sun's
// legend swatch has the colour of its curve.
#include <algorithm>
#include <cmath>

#include <QDateEdit>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "core/sun_graph.h"
#include "shell/app_state.h"
#include "shell/colours.h"
#include "shell/main_window.h"
#include "sky/sun_tab.h"
#include "support/fake_platform.h"
#include "support/startup_fixture.h"

using namespace qv;

namespace {

// The colour a style sheet gives, else the palette's.
QColor styledColour(const QWidget* w, const char* property, QPalette::ColorRole role)
{
    const QString sheet = w->styleSheet();
    const QRegularExpression pattern(QStringLiteral("(?<![-\\w])%1\\s*:\\s*([#\\w]+)").arg(QLatin1String(property)));
    if (const QRegularExpressionMatch m = pattern.match(sheet); m.hasMatch())
        return QColor(m.captured(1));
    return w->palette().color(role);
}

// WCAG 2 contrast ratio of two colours.
double contrast(const QColor& a, const QColor& b)
{
    auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    auto luminance = [&](const QColor& c) {
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The highest row of the picture that holds a pixel of the colour.
int topRowOf(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return y;
    return -1;
}

const QColor kSunYellow(255, 208, 0);

class SunTabLook : public test::StartupFixture {};

} // namespace

TEST(SunGraphScale, TheScaleReachesTheDaysHighestAltitude)
{
    // Highest altitude, highest mark of the scale.
    const struct {
        double highest;
        int top;
    } cases[] = {{-5, 60}, {45, 60}, {62.3, 60}, {62.4, 70}, {69.9, 70}, {79.6, 80}, {85, 90}, {89.9, 90}, {90, 90}};
    for (const auto& c : cases)
        EXPECT_EQ(SunGraphScaleTop(c.highest), c.top) << c.highest;
    // The highest mark stands on row 10 whatever the scale; the horizon stays on row 265.
    for (int top : {60, 70, 80, 90}) {
        EXPECT_EQ(SunGraphY(top, top), 10) << top;
        EXPECT_EQ(SunGraphY(0, top), 265) << top;
        EXPECT_GE(SunGraphY(top + 2.3, top), 0) << top;
    }
    EXPECT_EQ(SunGraphY(30), SunGraphY(30, 60));
}

TEST(SunGraphScale, SydneysSummerNoonSunStaysInsideTheGraph)
{
    test::FakePlatform platform;
    platform.clock.set(QDateTime(QDate(2015, 12, 21), QTime(9, 0)));
    ASSERT_EQ(State().AstroLib.Load(AstroLibraryPath(QV_WORK_DIR)), AstroLoadStatus::Loaded);
    HomeState& home = State().Home;
    home = HomeState{};
    home.HomeLatitude = -33.8688;
    home.HomeLongitude = -151.2093;
    home.HomeUtcOffset = 10;
    home.Use24HourClock = true;
    TForm1 form;
    SunTabPage& tab = *form.sunTab();
    tab.DateTimePicker8->setDate(QDate(2015, 12, 21));
    form.UpdateSunGraphButtonClick(nullptr);

    double highest = 0;
    for (const HorizonPosition& p : tab.SunAltitudeSamples)
        highest = std::max(highest, p.Altitude);
    ASSERT_NEAR(highest, 79.5, 0.5);
    EXPECT_EQ(tab.ScaleTop, 80);
    // The curve's highest point lies inside the picture, on the row of its altitude.
    const int top = topRowOf(tab.Graph, kSunYellow);
    EXPECT_GT(top, 0);
    EXPECT_NEAR(top, SunGraphY(highest, 80), 1);
    // The marks up to 80 degrees are shown at their rows, 90 is not.
    for (const QLabel* mark : tab.AltitudeScale) {
        const int degrees = mark->objectName().mid(13).toInt();
        EXPECT_EQ(!mark->isHidden(), degrees <= 80) << degrees;
        EXPECT_EQ(mark->y() + 6, 46 + SunGraphY(degrees, 80)) << degrees;
    }
    State().AstroLib.Unload();
    State().Home = HomeState{};
}

TEST_F(SunTabLook, TheTopBandReadsOnItsColourAndTheSwatchHasTheCurvesColour)
{
    TForm1 form;
    start(form);
    SunTabPage& tab = *form.sunTab();
    const QColor band = styledColour(tab.Shape78, "background", QPalette::Window);
    EXPECT_EQ(band, ColourFromBgr(form.Appearance.InUse.TopBack));
    for (const QLabel* line : {tab.Label6, tab.Label40, tab.Label50, tab.Label55})
        EXPECT_GE(contrast(styledColour(line, "color", QPalette::WindowText), band), 3.0) << line->objectName().toStdString();
    EXPECT_EQ(styledColour(tab.Shape82, "background", QPalette::Window), kSunYellow);
    // The start-up's graph is drawn when the Sun page first shows it.
    form.show();
    form.PageControl1->setCurrentIndex(PageSun);
    EXPECT_EQ(topRowOf(tab.Graph, kSunYellow) >= 0, true) << "the Sun's curve is drawn in the swatch's colour";
}
