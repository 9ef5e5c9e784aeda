// The world clocks: local times and dates of the eight locations, their
// offsets from the PC clock, their differences from the selected location,
// the light states with their colours, and the Clocks tab showing them.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>

#include "locations/analog_clock.h"
#include "locations/label_text.h"
#include "locations/world_clock_times.h"
#include "locations/world_locations_panel.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "support/fake_platform.h"

using namespace qv;

namespace {

PcClockReading At(int day, int month, int year, int hour, int minute)
{
    // The reading keeps hour and minute first, so At reorders its day-first arguments: At(14, 12,
    // 2015, 20, 30) gives {20, 30, 14, 12, 2015}.
    return {hour, minute, day, month, year};
}

// At 20:30 on 14 December 2015 at home in universal time: eight places at
// home's time but the fifth (morning twilight, daylight saving in force) and
// the sixth (day); the second is selected.
class WorldClocksTab : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The 15 seconds matter only to the analog clock, which later shows slot 5 at 07:30:15.
        platform.clock.set(QDateTime(QDate(2015, 12, 14), QTime(20, 30, 15)));
        state.Home.HomeUtcOffset = 0;
        state.Home.HomeDstActive = false;
        state.Home.Use24HourClock = true;
        WorldLocationSlots& world = state.Locations.World;
        // Slots are numbered from 1, but the tab's label arrays start at 0, so slot 2 is index 1
        // in ClockZoneLabels and the other per-clock arrays.
        world.SelectedLocation = 2;
        for (int i = 1; i <= WorldClockCount; ++i) {
            LocationSlot& slot = world.Slots[i];
            slot.SlotLabel = QStringLiteral("Place %1").arg(i);
            slot.SlotUtcOffset = 0;
            slot.SlotDstActive = false;
            slot.SlotZoneText = "+00.00";
            // Fractions of a day: dawn 06:00, sunrise 08:00, sunset 16:00, dusk 16:30. Home's
            // 20:30 is therefore night, and slot 6's 15:30 is day.
            slot.SlotDawnFraction = 6.0 / 24;
            slot.SlotSunriseFraction = 8.0 / 24;
            slot.SlotSunsetFraction = 16.0 / 24;
            slot.SlotDuskFraction = 16.5 / 24;
        }
        world.Slots[5].SlotUtcOffset = 10;  // 06:30 tomorrow: morning twilight there
        world.Slots[5].SlotZoneText = "+10.00";
        // The extra hour makes 07:30, still between the 06:00 dawn and the 08:00 sunrise, so slot
        // 5 stays in morning twilight.
        world.Slots[5].SlotDstActive = true;  // and an hour more
        world.Slots[6].SlotUtcOffset = -5;    // 15:30: day
    }

    void TearDown() override
    {
        // State() returns one object that every test edits, so the copies taken at construction
        // are put back here.
        state.Locations = savedLocations;
        state.Home = savedHome;
    }

    test::FakePlatform platform;
    AppState& state = State();
    // Members are set up in declaration order, before SetUp runs, so these copies hold the state
    // as it was before the fixture's edits.
    const LocationsState savedLocations = state.Locations;
    const HomeState savedHome = state.Home;
};

} // namespace

// Weekdays from the published calendar: 14 December 2015 was a Monday,
// 1 January 2016 a Friday.
TEST(WorldClockTimes, LocalTimesOffsetsAndDifferences)
{
    struct Case {
        const char* what;
        PcClockReading now;
        bool homeDst;
        double placeOffset;
        bool placeDst;
        const char* date;
        int year;
        const char* time;
        // The offset from the PC clock is kept in 0..23 hours. Eight hours behind gives -8 + 24 =
        // 16, and -5 with an hour of summer time gives -4 + 24 = 20.
        int offsetHours, offsetMinutes;
        const char* difference;
    } cases[] = {
        {"ten hours ahead", At(14, 12, 2015, 20, 30), false, 10, false, "Tue 15 Dec", 2015, "06:30", 10, 0,
         "+10 hrs 0 mins"},
        {"eight hours behind", At(14, 12, 2015, 3, 0), false, -8, false, "Sun 13 Dec", 2015, "19:00", 16, 0,
         "-8 hrs 0 mins"},
        {"into the new year", At(31, 12, 2015, 20, 0), false, 5, false, "Fri 1 Jan", 2016, "01:00", 5, 0,
         "+5 hrs 0 mins"},
        {"home on summer time", At(14, 6, 2015, 14, 0), true, 1, false, "Sun 14 Jun", 2015, "14:00", 0, 0,
         "0 hrs 0 mins"},
        {"a half-hour zone", At(14, 12, 2015, 12, 0), false, 5.5, false, "Mon 14 Dec", 2015, "17:30", 5, 30,
         "+5 hrs 30 mins"},
        {"the place on summer time", At(14, 6, 2015, 12, 0), false, -5, true, "Sun 14 Jun", 2015, "08:00", 20, 0,
         "-4 hrs 0 mins"},
    };
    for (const Case& c : cases) {
        WorldClockPlaces places{};
        // Home has UTC offset 0 and takes the case's home DST. With home on summer time (UTC+1), a
        // UTC+1 place reads the PC's own 14:00, so both offset and difference are zero.
        places[1] = {0, c.homeDst};  // home, selected
        for (int i = 2; i <= WorldClockCount; ++i)
            places[i] = {c.placeOffset, c.placeDst};
        WorldClockTimes times;
        // The true flag gives the 24-hour form "06:30". The next test passes false and gets "4:00
        // pm".
        ComputeWorldClocks(EnglishLocaleNames(), c.now, c.homeDst, 0, true, places, 1, times);
        // Slots 2 to 8 all get the same place, so slot 3 stands for any of them.
        const WorldClockTime& t = times[3];
        EXPECT_EQ(t.Local.DayDateText, c.date) << c.what;
        EXPECT_EQ(t.Local.Year, c.year) << c.what;
        EXPECT_EQ(t.Local.TimeText, c.time) << c.what;
        EXPECT_EQ(t.OffsetHours, c.offsetHours) << c.what;
        EXPECT_EQ(t.OffsetMinutes, c.offsetMinutes) << c.what;
        EXPECT_EQ(t.Difference, c.difference) << c.what;
        EXPECT_EQ(times[1].Difference, "0 hrs 0 mins") << c.what << ": the selected location itself";
    }
}

TEST(WorldClockTimes, TheSelectedLocationIsTheReference)
{
    WorldClockPlaces places{};
    for (int i = 1; i <= WorldClockCount; ++i)
        places[i] = {double(i - 1), false};
    WorldClockTimes times;
    // Slot i has offset i - 1, and slot 4 (offset 3) is the reference. Slot 1 is then 0 - 3 = -3
    // hours from it, and slot 8 is 7 - 3 = +4. Slot 8 shows 09:00 + 7 = 16:00, which reads as 4:00
    // pm.
    ComputeWorldClocks(EnglishLocaleNames(), At(1, 3, 2026, 9, 0), false, 0, false, places, 4, times);
    EXPECT_EQ(times[4].Difference, "0 hrs 0 mins");
    EXPECT_EQ(times[1].Difference, "-3 hrs 0 mins");
    EXPECT_EQ(times[8].Difference, "+4 hrs 0 mins");
    EXPECT_EQ(times[8].Local.TimeText, "4:00 pm");
}

TEST(WorldClockLight, StatesAtTheEdgesOfTheDay)
{
    const SunDayFractions sun{5.5 / 24, 6.0 / 24, 18.0 / 24, 18.5 / 24};
    struct Case {
        // Dawn (05:30) and both sunrise and sunset (06:00, 18:00) count on the later state's side.
        // Dusk (18:30) is still twilight, and 18:31 is night.
        int h, m, state;
    } cases[] = {
        {5, 29, LightNight},           {5, 30, LightMorningTwilight}, {5, 59, LightMorningTwilight},
        {6, 0, LightDay},              {12, 0, LightDay},             {18, 0, LightDay},
        {18, 1, LightEveningTwilight}, {18, 30, LightEveningTwilight}, {18, 31, LightNight},
        {0, 0, LightNight},            {23, 59, LightNight},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LightStateAt(sun, c.h, c.m, false), c.state) << c.h << ":" << c.m;
}

TEST(WorldClockLight, DaysWithoutSunriseOrSunsetAndSunTimesNotYetKnown)
{
    // Sunrise and sunset lie beyond one whole day. The last argument then decides: true reads the
    // whole day as day, false as night.
    const SunDayFractions noRise{0.2, 88.0 / 24, 88.0 / 24, 0.8};
    EXPECT_EQ(LightStateAt(noRise, 12, 0, true), LightDay);
    EXPECT_EQ(LightStateAt(noRise, 0, 0, true), LightDay);
    EXPECT_EQ(LightStateAt(noRise, 12, 0, false), LightNight);
    // Fractions left at zero, as before any sun times are known, read as day.
    EXPECT_EQ(LightStateAt(SunDayFractions{}, 3, 0, false), LightDay);
    // Polar day: the north from the March to the September equinox, the south the other half.
    EXPECT_TRUE(IsPolarDaySeason(78, 172));
    EXPECT_FALSE(IsPolarDaySeason(78, 355));
    EXPECT_TRUE(IsPolarDaySeason(-75, 355));
    EXPECT_FALSE(IsPolarDaySeason(-75, 172));
}

TEST(WorldClockLight, Colours)
{
    // The packed values put red in the lowest byte. The 0x800000 called navy here is the QColor(0,
    // 0, 128) the tab shows for morning twilight.
    constexpr std::uint32_t white = 0xFFFFFF, black = 0, grey = 0x808080, navy = 0x800000, maroon = 0x000080;
    struct Case {
        int state;
        bool selected;
        std::uint32_t background, text;
    } cases[] = {
        {LightDay, false, white, black},           {LightDay, true, grey, white},
        {LightNight, false, black, white},         {LightNight, true, grey, black},
        {LightMorningTwilight, false, navy, white}, {LightMorningTwilight, true, grey, navy},
        {LightEveningTwilight, false, maroon, white}, {LightEveningTwilight, true, grey, maroon},
    };
    // A selected clock always gets the grey background, and its text takes the state's own
    // unselected background. Day's white becomes white text on grey, and night's black becomes
    // black text.
    for (const Case& c : cases) {
        const LightColours colours = LightStateColours(c.state, c.selected);
        EXPECT_EQ(colours.Background, c.background) << c.state << c.selected;
        EXPECT_EQ(colours.Text, c.text) << c.state << c.selected;
    }
}

// A slot that a favourites file of fewer sound records leaves empty shows
// no zone, difference, date or time of a place at 0 N 0 E.
TEST_F(WorldClocksTab, AnEmptySlotShowsNothing)
{
    // Slot 8 is index 7 on the tab. Slot 7 (index 6) is checked alongside it to show that the
    // other slots still fill.
    state.Locations.World.Slots[8] = LocationSlot{};
    TForm1 form;
    form.DesktopLocale = EnglishLocaleNames();
    form.UpdateWorldClocks();
    EXPECT_EQ(form.ClockZoneLabels[7]->text(), "");
    EXPECT_EQ(form.ClockTimeLabels[7]->text(), "");
    EXPECT_EQ(form.ClockDateLabels[7]->text(), "");
    // The zone line is "TZ: ", the slot's zone text, "; ", and then the difference from the
    // selected slot 2.
    EXPECT_EQ(form.ClockZoneLabels[6]->text(), "TZ: +00.00; 0 hrs 0 mins");
    EXPECT_EQ(form.ClockTimeLabels[6]->text(), "20:30");
}

TEST_F(WorldClocksTab, TheEightClocksShowTheirPlaces)
{

    TForm1 form;
    form.DesktopLocale = EnglishLocaleNames();
    form.UpdateWorldClocks();

    // Slot 5 (index 4): 20:30 + 10 hours + 1 hour of daylight saving gives 07:30 on the next day.
    // Its difference from the UTC+0 selected slot is +11 hours.
    EXPECT_EQ(form.ClockTimeLabels[4]->text(), "07:30");
    EXPECT_EQ(form.ClockDateLabels[4]->text(), "Tue 15 Dec 2015");
    EXPECT_EQ(form.ClockZoneLabels[4]->text(), "TZ: +10.00; +11 hrs 0 mins");
    EXPECT_EQ(form.AnalogClocks[4]->DifHour(), 11);
    EXPECT_EQ(form.AnalogClocks[4]->DifMinute(), 0);
    EXPECT_EQ(form.ClockZoneLabels[5]->text(), "TZ: +00.00; -5 hrs 0 mins");
    // Slot 6 at -5 hours has a PC offset of 19 hours, and the analog clock keeps it modulo 12.
    EXPECT_EQ(form.AnalogClocks[5]->DifHour(), 19 % 12);
    EXPECT_EQ(form.ClockZoneLabels[1]->text(), "TZ: +00.00; 0 hrs 0 mins");
    EXPECT_EQ(form.ClockTimeLabels[0]->text(), "20:30");

    auto background = [&](int i) { return form.ClockShapesA[i]->palette().color(QPalette::Window); };
    auto text = [&](int i) { return form.ClockCityLabels[i]->palette().color(QPalette::WindowText); };
    EXPECT_EQ(background(0), QColor(0, 0, 0)) << "night at home";
    EXPECT_EQ(text(0), QColor(255, 255, 255));
    // Slot 2 is selected, and its night state gives black text on the grey.
    EXPECT_EQ(background(1), QColor(128, 128, 128)) << "the selected location is grey";
    EXPECT_EQ(text(1), QColor(0, 0, 0)) << "in the night's text colour";
    EXPECT_EQ(background(4), QColor(0, 0, 128)) << "morning twilight";
    EXPECT_EQ(background(5), QColor(255, 255, 255)) << "day";
    EXPECT_EQ(form.ClockShapesB[4]->palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_TRUE(form.ClockCityLabels[4]->font().underline()) << "daylight saving in force";
    EXPECT_FALSE(form.ClockCityLabels[5]->font().underline());

    // The analog clock of slot 5 shows 07:30:15.
    form.PageControl1->setCurrentIndex(PageClocks);
    form.show();
    // The Clocks page is made current and the form shown first, and then one step is driven
    // directly. The reading it takes comes from the fixture's fake clock.
    form.AnalogClocks[4]->TimerStep();
    EXPECT_EQ(form.AnalogClocks[4]->ShownReading(), (ClockReading{31, 30, 15}));
}

// Once the world locations view has made the favourites' rows, the clocks
// colour and fill those rows on the Location, Sundial and Weather tabs.
TEST_F(WorldClocksTab, TheFavouritesRowsTakeTheLightColoursAndTimes)
{

    TForm1 form;
    form.DesktopLocale = EnglishLocaleNames();
    // Rows are indexed by slot number, so 5 is the twilight place and 6 the day place. The rows
    // exist once the form is built, before any clock update.
    const WorldLocationControls& twilight = form.worldLocationsView().Rows[5];
    const WorldLocationControls& day = form.worldLocationsView().Rows[6];
    form.UpdateWorldClocks();

    const QColor navy(0, 0, 128), white(255, 255, 255), black(0, 0, 0);
    // One row's shapes on the Location, Sundial and Weather tabs, plus its time box, all take the
    // state's background.
    for (const QWidget* shape : {static_cast<const QWidget*>(twilight.RowShape),
                                 static_cast<const QWidget*>(twilight.PanelShape),
                                 static_cast<const QWidget*>(twilight.WeatherShape),
                                 static_cast<const QWidget*>(twilight.TimeB)}) {
        // This stops the case before a missing shape would be dereferenced.
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->palette().color(QPalette::Window), navy) << shape->objectName().toStdString();
    }
    for (const QLabel* label : {twilight.City, twilight.DateTime, twilight.CityB, twilight.Weather[2]})
        EXPECT_EQ(label->palette().color(QPalette::WindowText), white) << label->objectName().toStdString();
    EXPECT_EQ(day.PanelShape->palette().color(QPalette::Window), white);
    EXPECT_EQ(day.City->palette().color(QPalette::WindowText), black);
    EXPECT_TRUE(twilight.City->font().underline()) << "daylight saving in force";
    EXPECT_TRUE(twilight.Weather[0]->font().underline());
    EXPECT_FALSE(day.CityB->font().underline());

    // The date and time text has the form "ddd d MMM, HH:mm", and the same text is copied into
    // TimeB and Weather[3].
    EXPECT_EQ(twilight.DateTime->text(), "Tue 15 Dec, 07:30");
    EXPECT_EQ(twilight.TimeB->text(), twilight.DateTime->text());
    EXPECT_EQ(twilight.Weather[3]->text(), twilight.DateTime->text());
    EXPECT_EQ(twilight.Difference->text(), "+11 hrs 0 mins");
    EXPECT_EQ(twilight.TimeZoneB->text(), "TZ: +10.00; +11 hrs 0 mins");
}

namespace {

// WCAG contrast of two colours.
double ContrastOf(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto channel = [](int value) {
            const double v = value / 255.0;
            // Each 0..255 channel is turned into linear light, and values at or below 0.04045 take
            // the straight-line part.
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    const double la = luminance(a), lb = luminance(b);
    // The ratio runs from 1 to 21. White on black gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

TEST_F(WorldClocksTab, TheWeatherPanelsLinesStandOutFromEveryPanelColour)
{
    TForm1 form;
    form.DesktopLocale = EnglishLocaleNames();
    // The selected location's grey at night (2), by day (6) and in the
    // morning twilight (5): white or navy on it reads at 3.9 or 4.3:1 only.
    for (int selected : {2, 6, 5}) {
        state.Locations.World.SelectedLocation = selected;
        // Each selection recolours the same form, so every slot's panel is checked against the new
        // grey or light colour.
        form.UpdateWorldClocks();
        for (int slot = 1; slot <= WorldClockCount; ++slot) {
            const WorldLocationControls& row = form.worldLocationsView().Rows[std::size_t(slot)];
            const QColor ground = row.WeatherShape->palette().color(QPalette::Window);
            // Every weather line of every slot must reach 4.5:1 against its own panel.
            for (const QLabel* line : row.Weather)
                EXPECT_GE(ContrastOf(line->palette().color(QPalette::WindowText), ground), 4.5)
                    << "selected " << selected << ": " << line->objectName().toStdString();
        }
    }
}

TEST(ZoneLineFit, ALongLineTakesASmallerFaceThenAnEllipsisWithTheWholeLineAsItsHint)
{
    const struct {
        const char* text;
        bool smaller;  // drawn in a smaller face than the label's own
        bool cut;      // ends in an ellipsis
    } rows[] = {
        {"TZ: +01.00; 0 hrs", false, false},
        {"TZ: -09.30; -18 hrs 30 mins", true, false},
        {"TZ: -09.30; -18 hrs 30 mins and a good deal more besides", true, true},
    };
    // Point-sized and pixel-sized faces are both tried. QFontInfo resolves each to the pixel size
    // actually drawn, which the width is computed from.
    for (bool inPoints : {false, true}) {
        for (const auto& row : rows) {
            QLabel label;
            QFont face = label.font();
            if (inPoints)
                face.setPointSize(9);
            else
                face.setPixelSize(12);
            label.setFont(face);
            // As wide as the second line needs two pixels below the face's
            // own size, whatever face the desktop gives.
            QFont smaller = face;
            smaller.setPixelSize(QFontInfo(face).pixelSize() - 2);
            // One pixel more than the second line needs at two pixels smaller, so that line fits
            // only in a smaller face, and the longer third line cannot fit without cutting.
            label.resize(QFontMetrics(smaller).horizontalAdvance(QString::fromLatin1(rows[1].text)) + 1, 15);
            const int own = QFontInfo(face).pixelSize();
            const QString text = QString::fromLatin1(row.text);
            // The last argument is the smallest pixel size the face may shrink to, as the check
            // below against 8 confirms.
            SetTextWithin(&label, text, 8);
            // Whether shrunk, cut or left alone, the tooltip always holds the whole line.
            EXPECT_EQ(label.toolTip(), text);
            EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(label.text()), label.width()) << row.text;
            EXPECT_EQ(QFontInfo(label.font()).pixelSize() < own, row.smaller) << row.text;
            EXPECT_GE(QFontInfo(label.font()).pixelSize(), 8) << row.text;
            // U+2026 is the horizontal ellipsis that ends a cut line.
            EXPECT_EQ(label.text().endsWith(QChar(0x2026)), row.cut) << row.text;
            EXPECT_EQ(label.text() == text, !row.cut) << row.text;
            // The same line again measures nothing and changes nothing.
            const QString shown = label.text();
            // Giving the same line again must leave the shown text, size and cut exactly as they
            // were.
            SetTextWithin(&label, text, 8);
            EXPECT_EQ(label.text(), shown);
        }
    }
}
