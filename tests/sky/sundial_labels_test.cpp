// Where the maps mark cities: the Sundial's clock-city labels, the Location
// tab's map label, and the readouts' texts. The expected pixels are worked by
// hand from the maps' scales (Sundial 1.40555 px per degree of latitude and
// 1.57222 of longitude; Location map 1.5444 and 1.068), halves to even.
#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

#include "locations/location_map.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/pages.h"
#include "sky/sundial_labels.h"
#include "sky/sundial_tab.h"
#include "support/fake_platform.h"

using namespace qv;

namespace {

struct LabelCity {
    const char* name;
    double latitude, longitude;  // north and WEST positive
};
constexpr LabelCity kLabelLondon{"London", 51.50, 0.12};
constexpr LabelCity kLabelSydney{"Sydney", -33.92, -151.19};
constexpr LabelCity kLabelSuva{"Suva", -18.14, -178.44};    // just west of the date line
constexpr LabelCity kLabelApia{"Apia", -13.83, 171.76};     // just east of it

} // namespace

TEST(CalculateLabelXY, LondonSydneyAndTheDateLine)
{
    struct Case {
        LabelCity city;
        const char* text;
        int width, x, y;
    } cases[] = {
        // London: y (87 - 51.5) x 1.40555 + 83 = 132.90 -> 133 - 2; x 179.88 x 1.57222 = 282.81 -> 283 - 3 - 3.
        {kLabelLondon, "' London", 57, 277, 131},
        // Sydney: y 33.92 x 1.40555 + 209.5 = 257.18 -> 257 - 2; x 151.19 x 1.57222 + 283 = 520.70 -> 521 - 3,
        // 518 + 58 passes 566, so the label flips: 518 - 58 + 12.
        {kLabelSydney, "Sydney'", 58, 472, 255},
        // Suva at the right edge: x 563.55 -> 564 - 3 = 561, flips: 561 - 44 + 12.
        {kLabelSuva, "Suva'", 44, 529, 233},
        // Apia at the left edge: x 8.24 x 1.57222 = 12.96 -> 13 - 6.
        {kLabelApia, "' Apia", 40, 7, 227},
        // 87 degrees north is the map's top: y 83 - 2.
        {{"Pole", 87, 90}, "' Pole", 39, 135, 81},
    };
    for (const Case& c : cases) {
        QString text;
        int width = 0, x = 0, y = 0;
        CalculateLabelXY(c.city.name, QStringLiteral("12:00"), c.city.longitude, c.city.latitude, text, width, x, y);
        EXPECT_EQ(text, c.text) << c.city.name;
        EXPECT_EQ(width, c.width) << c.city.name;
        EXPECT_EQ(x, c.x) << c.city.name;
        EXPECT_EQ(y, c.y) << c.city.name;
    }
}

TEST(CalculateLabelXYZ, LondonSydneyAndTheDateLine)
{
    struct Case {
        LabelCity city;
        int y, x;
        const char* caption;
        int left, top, width;
    } cases[] = {
        // London: y 35.5 x 1.5444 + 125 = 179.83; x 179.88 x 1.068 = 192.11.
        {kLabelLondon, 180, 192, "' London", 190, 181, 55},
        // Sydney: y 33.92 x 1.5444 + 264 = 316.39; x 151.19 x 1.068 + 195 = 356.47; 56 + 356 > 390 flips.
        {kLabelSydney, 316, 356, "Sydney '", 308, 317, 56},
        // Suva's label flipped would end 4 pixels past the map's right edge: it ends on the edge.
        {kLabelSuva, 292, 386, "Suva '", 348, 293, 42},
        {kLabelApia, 285, 9, "' Apia", 7, 286, 38},
        // The map's own examples: 180 degrees west is x 0 (the label starts on the map's left
        // edge, not 2 pixels past it); Tokyo at 150 east is x 355 and 47 wide.
        {{"Date Line", 0, 180}, 259, 0, "' Date Line", 0, 260, 68},
        {{"Tokyo", 35.69, -150}, 204, 355, "Tokyo '", 316, 205, 47},
    };
    for (const Case& c : cases) {
        int y = 0, x = 0;
        CalculateLabelXYZ(y, x, c.city.latitude, c.city.longitude);
        EXPECT_EQ(y, c.y) << c.city.name;
        EXPECT_EQ(x, c.x) << c.city.name;
        const MapLabelPlacement label = PlaceMapLabel(c.city.name, c.city.latitude, c.city.longitude);
        EXPECT_EQ(label.Caption, c.caption) << c.city.name;
        EXPECT_EQ(label.Left, c.left) << c.city.name;
        EXPECT_EQ(label.Top, c.top) << c.city.name;
        EXPECT_EQ(label.Width, c.width) << c.city.name;
    }
}

TEST(CapitalizeWords, EveryWordStartsInUpperCase)
{
    EXPECT_EQ(CapitalizeWords("NEW SOUTH WALES"), "New South Wales");
    EXPECT_EQ(CapitalizeWords("united kingdom"), "United Kingdom");
    EXPECT_EQ(CapitalizeWords("BOSNIA-HERZEGOVINA  x"), "Bosnia-herzegovina  X");
    EXPECT_EQ(CapitalizeWords(""), "");
}

TEST(FlatMapReadout, DegreesWithHemispheres)
{
    EXPECT_EQ(FlatMapReadout(0, 0), QString::fromUtf8("87.00\u00b0 N, 180.00\u00b0 W"));
    // 87 - 200 x 0.7015 = -53.30; 180 - 400 x 0.636 = -74.40.
    EXPECT_EQ(FlatMapReadout(400, 200), QString::fromUtf8("53.30\u00b0 S, 74.40\u00b0 E"));
}

TEST(DisplayLabel, PlacesTheEightClockCityLabels)
{
    test::FakePlatform platform;
    TForm1 form;
    WorldLocationSlots& world = State().Locations.World;
    const LabelCity cities[8] = {kLabelLondon, kLabelSydney, kLabelSuva, kLabelApia, kLabelLondon, kLabelSydney, kLabelSuva, kLabelApia};
    for (int slot = 1; slot <= 8; ++slot) {
        world.Slots[size_t(slot)].SlotLabel = cities[slot - 1].name;
        world.Slots[size_t(slot)].SlotLatitude = cities[slot - 1].latitude;
        world.Slots[size_t(slot)].SlotLongitude = cities[slot - 1].longitude;
    }
    form.DisplayLabel();
    const auto* london = form.findChild<QLabel*>("City659");
    const auto* sydney = form.findChild<QLabel*>("City660");
    const auto* apia = form.findChild<QLabel*>("City666");
    ASSERT_TRUE(london && sydney && apia);
    EXPECT_EQ(london->text(), "' London");
    EXPECT_EQ(london->geometry().topLeft(), QPoint(277, 131));
    EXPECT_EQ(london->width(), 57);
    EXPECT_EQ(sydney->text(), "Sydney'");
    EXPECT_EQ(sydney->geometry().topLeft(), QPoint(472, 255));
    EXPECT_EQ(apia->geometry().topLeft(), QPoint(7, 227));
}

TEST(JvToolButton49Click, CompassFollowsTheButton)
{
    test::FakePlatform platform;
    TForm1 form;
    SundialTabPage& tab = *form.sundialTab();
    for (bool down : {true, false}) {
        tab.JvToolButton49->setChecked(down);
        form.JvToolButton49Click(tab.JvToolButton49);
        EXPECT_EQ(!tab.Compass->isHidden(), down);
        EXPECT_EQ(State().Options.ShowCursorPosition, down);
    }
    // The map readout shows only while the button is down.
    form.WorldmapImgMouseMove(400, 200);
    EXPECT_EQ(tab.Compass->text(), "");
    tab.JvToolButton49->setChecked(true);
    form.JvToolButton49Click(tab.JvToolButton49);
    form.WorldmapImgMouseMove(400, 200);
    EXPECT_EQ(tab.Compass->text(), QString::fromUtf8("53.30\u00b0 S, 74.40\u00b0 E"));
}

// The strip above the map runs with the clock, but shows the time control's moment from the
// moving of a slider until the control is closed: the heartbeat's seconds leave it alone.
TEST(SundialTimeControl, TheStripKeepsTheChosenMomentUntilTheControlCloses)
{
    test::FakePlatform platform;
    platform.clock.set(QDateTime(QDate(2026, 12, 15), QTime(9, 30, 5)));
    State().Home.Use24HourClock = true;
    State().Options.ShowCursorPosition = false;
    TForm1 form;
    SundialTabPage& tab = *form.sundialTab();
    form.ResetSundialTime();  // as the start-up does
    form.PageControl1->setCurrentIndex(PageSundial);
    form.show();
    form.heartbeat().Start(platform.clock.now());
    form.Timer1Timer(&form);
    EXPECT_EQ(tab.Label488New->text().toStdString(), "Tuesday, 15 December 2026 at 09:30:05");

    tab.JvtoolButton50->setChecked(true);
    form.JvtoolButton50Click(tab.JvtoolButton50);
    tab.sbtime->setValue(15 * 60);
    const QString chosen = tab.Label488New->text();
    EXPECT_EQ(chosen.toStdString(), "Tuesday, 15 December 2026 at 15:00:00");
    for (int second : {6, 7}) {
        platform.clock.set(QDateTime(QDate(2026, 12, 15), QTime(9, 30, second)));
        form.Timer1Timer(&form);
        EXPECT_EQ(tab.Label488New->text().toStdString(), chosen.toStdString()) << second;
    }

    tab.JvtoolButton50->setChecked(false);
    form.JvtoolButton50Click(tab.JvtoolButton50);
    platform.clock.set(QDateTime(QDate(2026, 12, 15), QTime(9, 30, 8)));
    form.Timer1Timer(&form);
    EXPECT_EQ(tab.Label488New->text().toStdString(), "Tuesday, 15 December 2026 at 09:30:08");
}
