// The Planets tab: its lines for London against PyEphem
// (tests/sky/data/planets_tab_reference.csv, made by tools/gen_planets_tab_reference.py),
// the line forms, the picture's click regions, the two modes and the handlers.
#include <cmath>
#include <map>
#include <regex>

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>

#include <gtest/gtest.h>

#include "core/sky_texts.h"
#include "reference_csv.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/pages.h"
#include "sky/planets_tab.h"
#include "sky/planets_tab_texts.h"
#include "sky/sky_refresh.h"
#include "sky_tab_support.h"
#include "support/fake_platform.h"

using namespace qv;
using qv::test::LondonWithSummerTime;
using qv::test::Press;

namespace {

// Shortest distance between two values on a circle of the given period. For example, 1430 and 5
// with a period of 1440 give d = 1425, and the result is min(1425, 15) = 15.
double CircularGap(double a, double b, double period)
{
    const double d = std::fmod(std::fabs(a - b), period);
    return std::fmin(d, period - d);
}

int ClockMinutes(const std::string& text)
{
    // Same two-digit "hh:mm" parse as in the moon phase tests; any text after the fifth character
    // is ignored.
    return std::stoi(text.substr(0, 2)) * 60 + std::stoi(text.substr(3, 2));
}

// "123° 45´" with FormatDegMin's sign rule.
double DegMinValue(const std::string& degrees, const std::string& minutes, bool negative)
{
    // The separate negative flag covers forms such as "-  0° 15´", where the degree digits are 0
    // and the sign stands apart. For example, ("0", "15", true) gives -0.25 and ("-12", "30",
    // false) gives -12.5.
    const double d = std::stod(degrees);
    const double value = std::fabs(d) + std::stod(minutes) / 60.0;
    return (negative || d < 0) ? -value : value;
}

int BodyIndex(const std::string& name)
{
    // The index follows the PlanetTable order, the same order the tolerance arrays use. Pluto is
    // index 7, matching the "PLUTO (Dwarf)" caption.
    static const char* const kNames[PlanetCount] = {"MERCURY", "VENUS",  "MARS",    "JUPITER",
                                                    "SATURN",  "URANUS", "NEPTUNE", "PLUTO"};
    for (int k = 0; k < PlanetCount; ++k)
        if (name == kNames[k])
            return k;
    // An unknown name gives -1, which the caller asserts against.
    return -1;
}

} // namespace

// Rise, transit and set come from one position at midnight, so a body's own motion during the
// day moves them by up to several minutes for the fast inner planets (both 3 minutes of the
// engine's own accuracy); angles within a fifth of a degree, Pluto's mean elements a little more.
TEST(ComputePlanetTable, LondonAgainstPyEphem)
{
    const auto rows = test::skyReferenceRows("planets_tab_reference.csv");
    // Reference columns: 0 to 4 hold the moment (year, month, day, hour, minute) and 5 the body
    // name. Columns 6 and 7 hold rise and set in minutes, 8 and 9 the rise and set azimuths, 10
    // the transit minute, 11 the transit altitude, and 12 and 13 the present azimuth and altitude.
    ASSERT_EQ(rows.size(), 16u);
    const HomeState home = LondonWithSummerTime();
    const double timeTolerance[PlanetCount] = {9, 9, 6, 3, 3, 3, 3, 4};
    const double angleTolerance[PlanetCount] = {0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.6};
    // Rise and Set may appear in either order, so both labels are captured.
    const std::regex riseSet(R"(^(Rise|Set): (\d\d:\d\d), (Set|Rise): (\d\d:\d\d)$)");
    const std::regex azimuths("^AzRise: (\\d+)\u00B0, AzSet: (\\d+)\u00B0$");
    // The transit altitude may have a detached "-" sign and padding inside the brackets, as in "[-
    // 0° 15´ ]".
    const std::regex transit("^Transit: (\\d\\d:\\d\\d), Alt: \\[ *(-?) *(-?\\d+)\u00B0 (\\d\\d)\u00B4 \\]$");
    const std::regex position("^Az: *(\\d+)\u00B0 (\\d\\d)\u00B4 \\(([NSEW]+)\\), Alt: *(-?) *(-?\\d+)\u00B0 (\\d\\d)\u00B4$");
    TAstronomy engine;
    for (const auto& row : rows) {
        PlanetsMoment moment{std::stoi(row[0]), std::stoi(row[1]), std::stoi(row[2]), std::stoi(row[3]),
                             std::stoi(row[4])};
        PlanetTable table;
        ComputePlanetTable(engine, home, EnglishLocaleNames(), moment, table);
        const int k = BodyIndex(row[5]);
        ASSERT_GE(k, 0);
        const PlanetLines& lines = table[std::size_t(k)];
        const std::string where = row[5] + " " + row[0] + "-" + row[1] + "-" + row[2];
        const double rise = std::stod(row[6]), set = std::stod(row[7]), transitAt = std::stod(row[10]);

        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines.RiseSet, m, riseSet)) << lines.RiseSet;
        const bool setFirst = m[1] == "Set";
        // Set must be listed first exactly when the reference set time falls earlier in the day
        // than the rise time, taking both modulo 1440.
        EXPECT_EQ(setFirst, std::fmod(set, 1440.0) < std::fmod(rise, 1440.0)) << where << " " << lines.RiseSet;
        // Which capture group holds rise and which holds set depends on the order just detected.
        const int shownRise = ClockMinutes(setFirst ? m[4] : m[2]);
        const int shownSet = ClockMinutes(setFirst ? m[2] : m[4]);
        EXPECT_LT(CircularGap(shownRise, rise, 1440), timeTolerance[k]) << where << " rise " << lines.RiseSet;
        EXPECT_LT(CircularGap(shownSet, set, 1440), timeTolerance[k]) << where << " set " << lines.RiseSet;

        ASSERT_TRUE(std::regex_match(lines.Azimuths, m, azimuths)) << lines.Azimuths;
        // Azimuths are shown in whole degrees, so 1.5 degrees covers half a degree of rounding
        // plus the engine's error.
        EXPECT_LE(std::fabs(std::stod(m[1]) - std::stod(row[8])), 1.5) << where << " " << lines.Azimuths;
        EXPECT_LE(std::fabs(std::stod(m[2]) - std::stod(row[9])), 1.5) << where << " " << lines.Azimuths;

        ASSERT_TRUE(std::regex_match(lines.Transit, m, transit)) << lines.Transit;
        EXPECT_LT(CircularGap(ClockMinutes(m[1]), transitAt, 1440), timeTolerance[k]) << where << " " << lines.Transit;
        EXPECT_LT(std::fabs(DegMinValue(m[3], m[4], m[2] == "-") - std::stod(row[11])), angleTolerance[k])
            << where << " " << lines.Transit;

        ASSERT_TRUE(std::regex_match(lines.Position, m, position)) << lines.Position;
        const double az = DegMinValue(m[1], m[2], false);
        // Compared circularly over 360 degrees, so a shown 359.9 against a reference 0.1 counts as
        // 0.2.
        EXPECT_LT(CircularGap(az, std::stod(row[12]), 360), angleTolerance[k]) << where << " " << lines.Position;
        EXPECT_LT(std::fabs(DegMinValue(m[5], m[6], m[4] == "-") - std::stod(row[13])), angleTolerance[k])
            << where << " " << lines.Position;
        std::string compass;
        // The compass text must match CompassPoint applied to the shown azimuth, not to the
        // reference azimuth.
        CompassPoint(compass, az);
        EXPECT_EQ(m[3].str(), compass);
    }
}

TEST(PlanetLines, Forms)
{
    const LocaleNames& en = EnglishLocaleNames();
    EXPECT_EQ(PlanetRiseSetLine(en, true, 6 * 60 + 5, 18 * 60 + 40), "Rise: 06:05, Set: 18:40");
    EXPECT_EQ(PlanetRiseSetLine(en, true, 600, 600), "Rise: 10:00, Set: 10:00");
    // A body that sets before it rises on the date.
    EXPECT_EQ(PlanetRiseSetLine(en, true, 22 * 60, 11 * 60 + 24), "Set: 11:24, Rise: 22:00");
    EXPECT_EQ(PlanetRiseSetLine(en, false, 22 * 60, 11 * 60 + 24), "Set: 11:24 am, Rise: 10:00 pm");
    // Minute 5 is "12:05 am" and minute 721 is "12:01 pm".
    EXPECT_EQ(PlanetRiseSetLine(en, false, 5, 12 * 60 + 1), "Rise: 12:05 am, Set: 12:01 pm");
    // Halves to the even degree.
    EXPECT_EQ(PlanetAzimuthLine(90.5, 91.5), "AzRise: 90\u00B0, AzSet: 92\u00B0");
    EXPECT_EQ(PlanetAzimuthLine(89.49, 270.51), "AzRise: 89\u00B0, AzSet: 271\u00B0");
    EXPECT_EQ(PlanetTransitLine(en, true, 13 * 60 + 7, 45.5), "Transit: 13:07, Alt: [ 45\u00B0 30\u00B4 ]");
    // An altitude between 0 and -1 degree keeps its sign as a separate "-" before the padded zero.
    EXPECT_EQ(PlanetTransitLine(en, true, 0, -0.25), "Transit: 00:00, Alt: [-  0\u00B0 15\u00B4 ]");
    EXPECT_EQ(PlanetPositionLine(123.75, -12.5), "Az: 123\u00B0 45\u00B4 (SE), Alt: -12\u00B0 30\u00B4");
    EXPECT_EQ(PlanetPositionLine(350, 5.0), "Az: 350\u00B0 00\u00B4 (N), Alt:   5\u00B0 00\u00B4");
}

TEST(PlanetClockMinutes, SummerHourOnTheDate)
{
    const HomeState home = LondonWithSummerTime();
    // The time argument is a fraction of a day. 20 March 2015 is before the summer hour starts, so
    // 10.5 / 24 stays at 10:30.
    EXPECT_EQ(PlanetClockMinutes(home, 10.5 / 24, 2015, 3, 20), 10 * 60 + 30);
    EXPECT_EQ(PlanetClockMinutes(home, 10.5 / 24, 2015, 8, 15), 11 * 60 + 30);
    // 23:15 plus the summer hour is 00:15, which reduces to minute 15.
    EXPECT_EQ(PlanetClockMinutes(home, 23.25 / 24, 2015, 8, 15), 15) << "wraps past midnight";
    HomeState none = home;
    none.HomeDaylightType = 2;
    // A daylight type of 2 adds no summer hour, even in August.
    EXPECT_EQ(PlanetClockMinutes(none, 10.5 / 24, 2015, 8, 15), 10 * 60 + 30);
}

TEST(PlanetArticlePath, ClickRegions)
{
    struct Case {
        int X, Y;
        std::string_view Path;
    };
    // The left column spans x from 0 to 92 and the right column from 285 to 383. The rows are y
    // 9–88, 103–182, from 199, and up to 372. Each edge is tested on both sides, and every point
    // outside these regions gives an empty path.
    const Case cases[] = {
        {0, 9, "/wiki/Mercury_%28planet%29"}, {92, 88, "/wiki/Mercury_%28planet%29"}, {40, 103, "/wiki/Venus"},
        {40, 182, "/wiki/Venus"}, {40, 199, "/wiki/Mars"}, {40, 372, "/wiki/Jupiter"},
        {285, 9, "/wiki/Saturn"}, {383, 150, "/wiki/Uranus"}, {300, 250, "/wiki/Neptune"}, {383, 293, "/wiki/Pluto"},
        // Between the columns, right of them, between the rows, above and below them.
        {93, 50, ""}, {284, 50, ""}, {384, 50, ""}, {500, 50, ""}, {40, 89, ""}, {40, 190, ""},
        {40, 8, ""}, {40, 373, ""}, {300, 400, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlanetArticlePath(c.X, c.Y), c.Path) << c.X << "," << c.Y;
}

namespace {

// The home is kept in the global State(), so SetUp reassigns it for each test, undoing changes
// such as Use24HourClock = false. The fake clock starts at 20 March 2015, 21:30:12.
struct PlanetsFixture : ::testing::Test {
    test::FakePlatform platform;
    void SetUp() override
    {
        State().Home = LondonWithSummerTime();
        platform.clock.set(QDateTime(QDate(2015, 3, 20), QTime(21, 30, 12)));
    }
};

std::array<QString, 4> RowTexts(const PlanetsTabPage& tab, int k)
{
    std::array<QString, 4> texts;
    for (int line = 0; line < 4; ++line)
        texts[std::size_t(line)] = tab.Rows[std::size_t(k)][std::size_t(line)]->text();
    return texts;
}

} // namespace

TEST_F(PlanetsFixture, ControlsAndCaptions)
{
    TForm1 form;
    PlanetsTabPage& tab = *form.planetsTab();
    EXPECT_EQ(tab.Label12->parent(), form.PlanetsTabSheet);
    EXPECT_EQ(tab.Label11->objectName(), "Label11");
    EXPECT_TRUE(tab.DateTimePicker6->isHidden());
    EXPECT_TRUE(tab.DateTimePicker7->isHidden());
    EXPECT_TRUE(tab.Button2->isHidden());
    EXPECT_EQ(tab.Button2->text(), "NOW");
    EXPECT_EQ(tab.DateTimePicker7->displayFormat(), "h:mm");
    EXPECT_EQ(tab.PlanetsImg->geometry(), QRect(0, 24, 568, 408));
    EXPECT_EQ(tab.Captions[7]->text(), "PLUTO (Dwarf)");
    // Label59 and Label15 are the object names of Pluto's last line and Mercury's first line.
    EXPECT_EQ(form.findChild<QLabel*>("Label59"), tab.Rows[7][3]);
    EXPECT_EQ(form.findChild<QLabel*>("Label15"), tab.Rows[0][0]);
    // DisplayPlanets lies wholly outside the 576 × 432 rectangle at the origin.
    EXPECT_FALSE(QRect(0, 0, 576, 432).intersects(tab.DisplayPlanets->geometry()));
    // The pickers and "NOW" sit side by side in the top band, right of the two lines.
    EXPECT_LE(tab.Button2->geometry().right(), 575);
    EXPECT_LT(tab.DateTimePicker7->geometry().right(), tab.Button2->x());
    EXPECT_LT(tab.DateTimePicker6->geometry().right(), tab.DateTimePicker7->x());
    EXPECT_LT(tab.Label11->geometry().right(), tab.DateTimePicker6->x());
    EXPECT_LE(tab.Button2->fontMetrics().horizontalAdvance("NOW"), tab.Button2->width());
    EXPECT_GE(tab.DateTimePicker7->width(), tab.DateTimePicker7->sizeHint().width());
}

// Each line fits its label in the label's own font, for long forms of every line.
TEST_F(PlanetsFixture, LinesFitTheirLabels)
{
    TForm1 form;
    PlanetsTabPage& tab = *form.planetsTab();
    const LocaleNames& en = EnglishLocaleNames();
    // These inputs give the long forms: twelve-hour times with am and pm, three-digit azimuths and
    // negative two-digit altitudes.
    const std::string longest[4] = {PlanetRiseSetLine(en, false, 10 * 60 + 58, 12 * 60 + 58),
                                    PlanetAzimuthLine(128, 308),
                                    PlanetTransitLine(en, false, 23 * 60 + 58, -38.9),
                                    PlanetPositionLine(348.7, -58.99)};
    for (int k = 0; k < PlanetCount; ++k) {
        QLabel* caption = tab.Captions[std::size_t(k)];
        caption->ensurePolished();
        EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()), caption->width());
        for (int line = 0; line < 4; ++line) {
            QLabel* label = tab.Rows[std::size_t(k)][std::size_t(line)];
            label->ensurePolished();
            const QString text = QString::fromStdString(longest[line]);
            EXPECT_LE(label->fontMetrics().horizontalAdvance(text), label->width()) << text.toStdString();
        }
    }
}

TEST_F(PlanetsFixture, DisplayFillsEveryBodyAsTheTableGives)
{
    TForm1 form;
    PlanetsTabPage& tab = *form.planetsTab();
    tab.setMoment(QDateTime(QDate(2015, 3, 20), QTime(21, 30)));
    // Runs the display as a click with a null sender. The rows must then equal a table computed
    // separately for the same moment and locale.
    form.DisplayPlanetsClick(nullptr);
    TAstronomy engine;
    PlanetTable table;
    ComputePlanetTable(engine, State().Home, form.DesktopLocale, {2015, 3, 20, 21, 30}, table);
    for (int k = 0; k < PlanetCount; ++k) {
        const auto texts = RowTexts(tab, k);
        EXPECT_EQ(texts[0].toStdString(), table[std::size_t(k)].RiseSet);
        EXPECT_EQ(texts[1].toStdString(), table[std::size_t(k)].Azimuths);
        EXPECT_EQ(texts[2].toStdString(), table[std::size_t(k)].Transit);
        EXPECT_EQ(texts[3].toStdString(), table[std::size_t(k)].Position);
    }
    EXPECT_TRUE(tab.Label12->text().isEmpty()) << "the date line is the clock's in this mode";
}

// In summer, a chosen 00:30 is 23:30 standard time of the day before; the time picker keeps
// 00:30 and the date line shows the chosen moment.
TEST_F(PlanetsFixture, ChosenTimeAfterMidnightInSummer)
{
    TForm1 form;
    PlanetsTabPage& tab = *form.planetsTab();
    // The click switches the tab into chosen-time mode.
    form.Label11Click(tab.Label11);
    ASSERT_TRUE(tab.chosenTimeMode());
    {
        // Blocking the date picker's signals keeps its change handler from running the display
        // before the time is set.
        const QSignalBlocker quiet(tab.DateTimePicker6);
        tab.DateTimePicker6->setDate(QDate(2015, 8, 15));
    }
    tab.DateTimePicker7->setTime(QTime(0, 30));  // its change handler runs the display
    EXPECT_EQ(tab.DateTimePicker7->time(), QTime(0, 30));
    EXPECT_EQ(tab.DateTimePicker6->date(), QDate(2015, 8, 15));
    EXPECT_EQ(tab.Label12->text(), "Saturday, 15 August 2015 at 00:30");

    HomeState winter = State().Home;
    winter.HomeDaylightType = 2;
    TAstronomy engine;
    PlanetTable before;
    // The expected positions are those for 23:30 standard time on 14 August. This shows that the
    // chosen 00:30 on the 15th has the summer hour taken off across the date change.
    ComputePlanetTable(engine, winter, form.DesktopLocale, {2015, 8, 14, 23, 30}, before);
    for (int k = 0; k < PlanetCount; ++k)
        EXPECT_EQ(RowTexts(tab, k)[3].toStdString(), before[std::size_t(k)].Position) << k;
}

TEST_F(PlanetsFixture, ModeSwitchAndNow)
{
    TForm1 form;
    PlanetsTabPage& tab = *form.planetsTab();
    // A marker text that shows whether entering chosen-time mode rewrites the date line.
    tab.Label12->setText("kept");
    // Into the chosen-time mode: the pickers and "NOW" appear, nothing else changes.
    Press(tab.Label11, Qt::LeftButton);
    EXPECT_FALSE(tab.DateTimePicker6->isHidden());
    EXPECT_FALSE(tab.DateTimePicker7->isHidden());
    EXPECT_FALSE(tab.Button2->isHidden());
    EXPECT_EQ(tab.Label12->text(), "kept");
    // Entering the mode computes nothing, so the row labels stay empty.
    EXPECT_TRUE(tab.Rows[0][0]->text().isEmpty());

    // "NOW" takes the clock's moment.
    {
        const QSignalBlocker quiet(tab.DateTimePicker6);
        // Sets an old date quietly so that "NOW" visibly replaces it.
        tab.DateTimePicker6->setDate(QDate(2001, 1, 1));
    }
    platform.clock.set(QDateTime(QDate(2015, 3, 20), QTime(21, 31, 40)));
    tab.Button2->click();
    EXPECT_EQ(tab.DateTimePicker6->date(), QDate(2015, 3, 20));
    // The clock's seconds are dropped: 21:31:40 becomes 21:31.
    EXPECT_EQ(tab.DateTimePicker7->time(), QTime(21, 31));
    EXPECT_EQ(tab.Label12->text(), "Friday, 20 March 2015 at 21:31");
    EXPECT_FALSE(tab.Rows[7][3]->text().isEmpty());

    // Back to following the clock: everything hidden, the present moment shown.
    platform.clock.set(QDateTime(QDate(2015, 3, 21), QTime(6, 2)));
    // Switched to the twelve-hour form before leaving the mode, so the date line shows "6:02 am".
    State().Home.Use24HourClock = false;
    Press(tab.Label11, Qt::LeftButton);
    EXPECT_TRUE(tab.DateTimePicker6->isHidden());
    EXPECT_TRUE(tab.DateTimePicker7->isHidden());
    EXPECT_TRUE(tab.Button2->isHidden());
    EXPECT_EQ(tab.DateTimePicker6->date(), QDate(2015, 3, 21));
    EXPECT_EQ(tab.Label12->text(), "Saturday, 21 March 2015 at 6:02 am");
    TAstronomy engine;
    PlanetTable table;
    ComputePlanetTable(engine, State().Home, form.DesktopLocale, {2015, 3, 21, 6, 2}, table);
    EXPECT_EQ(tab.Rows[2][0]->text().toStdString(), table[2].RiseSet);
    EXPECT_EQ(tab.Rows[2][3]->text().toStdString(), table[2].Position);
}

TEST_F(PlanetsFixture, PictureClicksOpenTheArticles)
{
    TForm1 form;
    PlanetsTabPage& tab = *form.planetsTab();
    const char* const names[PlanetCount] = {"Mercury_%28planet%29", "Venus", "Mars", "Jupiter",
                                            "Saturn", "Uranus", "Neptune", "Pluto"};
    const int rowMiddles[4] = {50, 140, 240, 330};
    for (int k = 0; k < PlanetCount; ++k) {
        // Cleared on each pass so that each click must produce exactly one request.
        platform.shell.requests.clear();
        const QPoint at(k < 4 ? 45 : 330, rowMiddles[k % 4]);
        // Left and right buttons alternate by body, so both buttons open the article.
        Press(tab.PlanetsImg, k % 2 ? Qt::RightButton : Qt::LeftButton, at);
        ASSERT_EQ(platform.shell.requests.size(), 1) << k;
        EXPECT_EQ(platform.shell.requests[0].target, QStringLiteral("https://en.wikipedia.org/wiki/") + names[k]);
    }
    platform.shell.requests.clear();
    // Points in the gaps between and below the regions must open nothing.
    for (const QPoint at : {QPoint(93, 50), QPoint(200, 240), QPoint(284, 330), QPoint(45, 380), QPoint(330, 400)})
        Press(tab.PlanetsImg, Qt::LeftButton, at);
    EXPECT_TRUE(platform.shell.requests.isEmpty());
}

namespace {

// The labels a heartbeat sky step writes, by name.
class SkyLineRecorder : public SkyLabels {
public:
    // Keyed by label name, so a later write to the same label replaces the earlier one.
    std::map<std::string, std::string> texts;
    void Show(const char* Name, const std::string& Text) override { texts[Name] = Text; }
};

} // namespace

TEST_F(PlanetsFixture, FollowsTheClockEachMinuteWhileShown)
{
    TForm1 form;
    form.show();
    form.PageControl1->setCurrentIndex(PageCalendar);
    PlanetsTabPage& tab = *form.planetsTab();
    SkyLineRecorder lines;
    // Turning off RefreshAll makes each step an ordinary minute.
    State().Run.RefreshAll = false;  // ordinary minutes, no full refresh

    // A minute while another page is in front: nothing is computed for the hidden tab,
    // but its date line follows.
    const QDateTime first(QDate(2015, 3, 20), QTime(21, 31));
    form.SkyTextsStep(TForm1::SkyStep::Planets, first, lines);
    EXPECT_TRUE(tab.Rows[0][0]->text().isEmpty());
    EXPECT_EQ(lines.texts["Label12"], "Friday, 20 March 2015 at 21:31");
    // The date line text also goes to AstroLabel4.
    EXPECT_EQ(lines.texts["AstroLabel4"], lines.texts["Label12"]);

    // Showing the tab brings it up to the clock's minute at once.
    platform.clock.set(QDateTime(QDate(2015, 3, 20), QTime(21, 32, 5)));
    // Bringing the tab to the front updates it to the clock's minute at once, with seconds
    // dropped: 21:32:05 shows as 21:32.
    form.PageControl1->setCurrentIndex(PagePlanets);
    EXPECT_EQ(tab.DateTimePicker7->time().hour() * 60 + tab.DateTimePicker7->time().minute(), 21 * 60 + 32);
    EXPECT_FALSE(tab.Rows[0][0]->text().isEmpty());

    // While shown, every minute takes the present moment.
    const QDateTime later(QDate(2015, 3, 20), QTime(21, 45));
    form.SkyTextsStep(TForm1::SkyStep::Planets, later, lines);
    EXPECT_EQ(tab.DateTimePicker7->time(), QTime(21, 45));
    TAstronomy engine;
    PlanetTable table;
    ComputePlanetTable(engine, State().Home, form.DesktopLocale, {2015, 3, 20, 21, 45}, table);
    EXPECT_EQ(tab.Rows[4][3]->text().toStdString(), table[4].Position);

    // In the chosen-time mode a minute leaves the pickers alone.
    Press(tab.Label11, Qt::LeftButton);
    ASSERT_TRUE(tab.chosenTimeMode());
    // The minute after 21:45 is passed in, but the picker must keep 21:45.
    form.SkyTextsStep(TForm1::SkyStep::Planets, later.addSecs(60), lines);
    EXPECT_EQ(tab.DateTimePicker7->time(), QTime(21, 45));
}
