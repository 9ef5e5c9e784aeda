// The heartbeat's sky texts on the fake clock: which labels each tick writes (per second,
// per minute, on a full refresh), the texts for London (and a polar night at 69.6 N)
// against PyEphem and the NASA eclipse catalogue (tests/sky/data/sky_texts_reference.csv,
// made by tools/gen_sky_texts_reference.py), and the sky state with the tray icon.
#include <cmath>
#include <functional>
#include <map>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "core/astro_library_abi.h"
#include "core/calendar.h"
#include "reference_csv.h"
#include "shell/app_state.h"
#include "sky/sky_refresh.h"
#include "support/london_home.h"
#include "support/recording_heartbeat_steps.h"

using namespace qv;

namespace {

// Every label a tick writes, with its last text.
class LabelRecorder : public SkyLabels {
public:
    std::map<std::string, std::string> texts;
    std::set<std::string> written;  // since the last clear()

    void Show(const char* Name, const std::string& Text) override
    {
        texts[Name] = Text;
        written.insert(Name);
    }
    void clear() { written.clear(); }
    const std::string& operator[](const char* name) { return texts[name]; }
};

// The heartbeat's sky hooks handed to the sky texts, as the window does.
class SkySteps : public test::RecordingSteps {
public:
    SkySteps(AppState& state, SkyRefresh& sky, LabelRecorder& labels) : state_(state), sky_(sky), labels_(labels) {}
    bool distancePage = false;
    bool orbitOnScreen = true;
    QDateTime moonMoment;  // the moon box's chosen moment, or none

    void SunTexts() override { sky_.SunTexts(tick(), labels_); }
    void PositionTexts() override { sky_.PositionTexts(tick(), labels_); }
    void LocationsAndMoon() override { sky_.MoonTexts(tick(), labels_); }
    void MoreSkyTexts() override { sky_.MoreSkyTexts(tick(), labels_); }
    void EveryTickSkyTexts() override { sky_.EveryTick(tick(), labels_); }
    double GregToJul(int Month, int Year, double Day, bool& Found) override
    {
        auto* gregToJul = state_.AstroLib.Find<GregToJulFn>("GregToJul");
        Found = gregToJul != nullptr;
        double jd = 0;
        if (gregToJul)
            gregToJul(Month, Year, &jd, Day);
        return jd;
    }

private:
    SkyTick tick() const { return SkyTick{now, state_.Run.RefreshAll, distancePage, orbitOnScreen, moonMoment}; }
    AppState& state_;
    SkyRefresh& sky_;
    LabelRecorder& labels_;
};

// A home, the real astronomy library, the sky texts and a heartbeat on a fake clock.
struct SkyRig {
    AppState state;
    SkyRefresh sky{state, EnglishLocaleNames()};
    LabelRecorder labels;
    SkySteps steps{state, sky, labels};
    Heartbeat beat{state, EnglishLocaleNames()};

    SkyRig(const HomeState& home, const QDateTime& start)
    {
        state.Home = home;
        state.Run.TrayIconAdded = true;
        state.Options.NightDayIconEnabled = true;
        state.Beat.ScreenSaverEnabled = true;
        EXPECT_EQ(state.AstroLib.Load(AstroLibraryPath(QV_WORK_DIR)), AstroLoadStatus::Loaded);
        select(start.date());
        beat.Start(start);
    }
    void select(const QDate& date)
    {
        state.Selected.SelectedYear = date.year();
        state.Selected.SelectedMonth = date.month();
        state.Selected.SelectedDay = date.day();
    }
    void tick(const QDateTime& at, bool refreshAll = false)
    {
        labels.clear();
        state.Run.RefreshAll = state.Run.RefreshAll || refreshAll;
        steps.now = at;
        beat.Tick(at, steps);
    }
};

QDateTime at(int y, int mo, int d, int h, int mi, int s = 0) { return QDateTime(QDate(y, mo, d), QTime(h, mi, s)); }

// The labels of a set the rig's last tick wrote.
std::set<std::string> WrittenAmong(const SkyRig& rig, const std::set<std::string>& names)
{
    std::set<std::string> written;
    for (const std::string& name : rig.labels.written)
        if (names.count(name))
            written.insert(name);
    return written;
}

const std::set<std::string> kPerMinute = {
    "AstroLabel6", "Label493_2010", "Label448",     "SazText_2010",  "SaltText_2010",     "AstroLabel23",
    "MazText_2010", "MaltText_2010", "AstroLabel9", "AstroLabel16",  "MoonFraction_2010", "RXAstroLabel22",
    "RXMoonLabel198", "AstroLabel17", "AstroLabel644", "Label446"};
const std::set<std::string> kDaily = {"AstroLabel8",      "AstroLabel10",      "AstroLabel11",  "AstroLabel12",
                                      "AstroLabel13",     "AstroLabel18",      "AstroLabel642", "AstroLabel643",
                                      "AstroLabel528",    "AstroLabel641",     "SolarEclipseLabel",
                                      "LunarEclipseLabel", "Label490_2010",    "EventLabel194", "MoonLabel197"};
const std::set<std::string> kDistancePage = {"AstroLabel7", "Label492_2010", "AstroLabel565"};

bool contains(const std::set<std::string>& set, const std::string& name) { return set.count(name) != 0; }

} // namespace

TEST(SkyRefreshRates, EachBlockWritesAtItsRateOnly)
{
    SkyRig rig(test::LondonWithSummerTime(), at(2015, 12, 21, 11, 58, 58));
    rig.state.Options.CountdownSolarEvent = true;

    // A full refresh writes every label.
    rig.tick(at(2015, 12, 21, 11, 58, 58), true);
    for (const auto* set : {&kPerMinute, &kDaily})
        for (const std::string& name : *set)
            EXPECT_TRUE(rig.labels.written.count(name)) << name;
    EXPECT_TRUE(rig.labels.written.count("Label487"));

    // An ordinary second writes nothing.
    rig.tick(at(2015, 12, 21, 11, 58, 59));
    EXPECT_TRUE(rig.labels.written.empty()) << *rig.labels.written.begin();

    // Second 0: the per-minute labels and the countdown, none of the daily ones.
    rig.tick(at(2015, 12, 21, 11, 59, 0));
    for (const std::string& name : kPerMinute)
        EXPECT_TRUE(rig.labels.written.count(name)) << name;
    for (const std::string& name : rig.labels.written)
        EXPECT_TRUE(contains(kPerMinute, name) || name == "Label487") << name;

    // The distances and the season only while a page shows them.
    rig.steps.distancePage = true;
    rig.tick(at(2015, 12, 21, 11, 59, 30));
    EXPECT_TRUE(rig.labels.written.empty());
    rig.tick(at(2015, 12, 21, 12, 0, 0));
    for (const std::string& name : kDistancePage)
        EXPECT_TRUE(rig.labels.written.count(name)) << name;

    // Real-time astronomy: the distance line every second.
    rig.state.Options.RealTimeAstronomy = true;
    rig.tick(at(2015, 12, 21, 12, 0, 1));
    EXPECT_EQ(rig.labels.written, std::set<std::string>{"Label492_2010"});
    EXPECT_EQ(rig.labels["Label492_2010"].rfind("JD: ", 0), 0u);
    rig.state.Options.RealTimeAstronomy = false;

    // A selected day other than today keeps the countdown as it was.
    rig.select(QDate(2015, 12, 24));
    rig.tick(at(2015, 12, 21, 12, 1, 0));
    EXPECT_FALSE(rig.labels.written.count("Label487"));
    EXPECT_FALSE(rig.labels.written.count("Label446"));
}

// With real-time astronomy the Calendar tab's line shows the Julian date of each second, as
// the distances beside it are; the Astronomy tab's line keeps to the minute.
TEST(SkyRefreshRates, TheRealTimeLinesJulianDateFollowsTheSecond)
{
    SkyRig rig(test::LondonWithSummerTime(), at(2015, 12, 21, 11, 59, 58));
    rig.state.Options.RealTimeAstronomy = true;
    rig.tick(at(2015, 12, 21, 11, 59, 58), true);
    for (const QDateTime& moment : {at(2015, 12, 21, 11, 59, 59), at(2015, 12, 21, 12, 0, 0), at(2015, 12, 21, 12, 0, 1),
                                    at(2015, 12, 21, 12, 0, 2)}) {
        rig.tick(moment);
        // The Julian date of the clock moment: days since 1970 in the home's clock time.
        const QDateTime asUniversal(moment.date(), moment.time(), Qt::UTC);
        const double jd = double(asUniversal.toMSecsSinceEpoch()) / 86400000.0 + 2440587.5;
        const std::string lead = "JD: " + QString::number(jd, 'f', 6).toStdString() + ", Sun: ";
        EXPECT_EQ(rig.labels["Label492_2010"].rfind(lead, 0), 0u)
            << moment.toString().toStdString() << ": " << rig.labels["Label492_2010"];
    }
    EXPECT_EQ(rig.steps.julianTexts.size(), 2u) << "the Astronomy tab's line at the full refresh and at 12:00";
}

TEST(SkyRefreshRates, APassedApogeeIsRecomputedOnTheNextTick)
{
    // The apogee of 2 January 2016 11:46 UT (PyEphem; 11:5x by the lunar series).
    SkyRig rig(test::LondonWithSummerTime(), at(2016, 1, 2, 11, 0, 0));
    rig.tick(at(2016, 1, 2, 11, 0, 0), true);
    const std::string before = rig.labels["AstroLabel641"];
    EXPECT_NE(before.find("2 January 2016"), std::string::npos) << before;
    // Ordinary seconds (no second 0) until the stored apogee has passed: the tick after it
    // writes the four event lines.
    QDateTime t = at(2016, 1, 2, 11, 0, 0);
    while (t < at(2016, 1, 2, 13, 0, 0)) {
        t = t.addSecs(1);
        if (t.time().second() == 0)
            continue;
        rig.tick(t);
        if (!rig.labels.written.empty())
            break;
    }
    EXPECT_GT(t, at(2016, 1, 2, 11, 40, 0));
    EXPECT_EQ(rig.labels.written, (std::set<std::string>{"AstroLabel642", "AstroLabel643", "AstroLabel528",
                                                         "AstroLabel641"}));
    EXPECT_NE(t.time().second(), 0);
    EXPECT_NE(rig.labels["AstroLabel641"].find("January 2016"), std::string::npos);
    EXPECT_EQ(rig.labels["AstroLabel641"].find(" 2 January"), std::string::npos) << rig.labels["AstroLabel641"];
    // The next apogee is stored: the following seconds do nothing again.
    rig.tick(t.addSecs(1));
    EXPECT_TRUE(rig.labels.written.empty());
}

// Labels whose search runs only while they are on screen: off screen, a full
// refresh and the ticks after it (`gap` seconds apart) write none of them; the
// first tick on screen writes what the full refresh would have, once; a full
// refresh at `refreshAt` seconds for the setting `other` changes, off screen,
// waits too and is made when they come back. `rig` starts at SearchStart.
const QDateTime SearchStart = at(2016, 1, 2, 11, 0, 0);

void ExpectSearchedOnlyOnScreen(SkyRig& rig, const std::set<std::string>& names, int gap, int refreshAt,
                                const std::function<void(HomeState&, const HomeState&)>& other)
{
    const auto written = [&](const SkyRig& r) { return WrittenAmong(r, names); };
    const QDateTime start = SearchStart;
    SkyRig shown(test::LondonWithSummerTime(), start);
    shown.tick(start, true);
    EXPECT_EQ(written(shown), names);

    rig.steps.orbitOnScreen = false;
    rig.tick(start, true);
    EXPECT_TRUE(written(rig).empty());
    rig.tick(start.addSecs(gap));
    EXPECT_TRUE(written(rig).empty());
    rig.steps.orbitOnScreen = true;
    rig.tick(start.addSecs(gap + 1));
    EXPECT_EQ(written(rig), names);
    for (const std::string& name : names)
        EXPECT_EQ(rig.labels[name.c_str()], shown.labels[name.c_str()]) << name;
    rig.tick(start.addSecs(gap + 2));
    EXPECT_TRUE(written(rig).empty()) << "searched once";

    rig.steps.orbitOnScreen = false;
    other(rig.state.Home, shown.state.Home);
    rig.tick(start.addSecs(refreshAt), true);
    EXPECT_TRUE(written(rig).empty());
    rig.steps.orbitOnScreen = true;
    rig.tick(start.addSecs(refreshAt + 1));
    EXPECT_EQ(written(rig), names);
    SkyRig otherSetting(test::LondonWithSummerTime(), start);
    other(otherSetting.state.Home, shown.state.Home);
    otherSetting.tick(start.addSecs(refreshAt), true);
    for (const std::string& name : names) {
        EXPECT_EQ(rig.labels[name.c_str()], otherSetting.labels[name.c_str()]) << name;
        EXPECT_NE(rig.labels[name.c_str()], shown.labels[name.c_str()]) << name;
    }
}

TEST(SkyRefreshRates, TheOrbitEventsAreSearchedOnlyWithTheirLabelsOnScreen)
{
    // The other distance unit.
    SkyRig rig(test::LondonWithSummerTime(), SearchStart);
    ExpectSearchedOnlyOnScreen(rig, {"AstroLabel642", "AstroLabel643", "AstroLabel528", "AstroLabel641"}, 1, 4,
                               [](HomeState& home, const HomeState& shown) {
                                   home.DistanceUnit = shown.DistanceUnit == 0 ? 1 : 0;
                               });
}

TEST(SkyRefreshTexts, CountdownForms)
{
    const std::string r = "06:41", t = "12:00", s = "20:10";
    auto f = [](int h, int m) { return (h + m / 60.0) / 24; };
    EXPECT_EQ(SkyRefresh::SolarCountdown(f(6, 41), f(12, 0), f(20, 10), f(6, 0), r, t, s),
              "The sun will rise in 0 hrs 41 mins time (06:41)");
    EXPECT_EQ(SkyRefresh::SolarCountdown(f(7, 0), f(12, 0), f(20, 10), f(6, 0), "07:00", t, s),
              "The sun will rise in 1 hr 0 mins time (07:00)");
    EXPECT_EQ(SkyRefresh::SolarCountdown(f(6, 41), f(12, 0), f(20, 10), f(21, 11), r, t, s),
              "The sun set 1 hr 1 min ago (20:10)");
    EXPECT_EQ(SkyRefresh::SolarCountdown(f(6, 41), f(12, 0), f(20, 10), f(11, 0), r, t, s),
              "The sun is at Transit in 1 hr 0 mins time (12:00)");
}

namespace {

using Reference = std::map<std::string, std::map<std::string, std::string>>;

const Reference& reference()
{
    static const Reference rows = [] {
        Reference r;
        for (const auto& row : test::skyReferenceRows("sky_texts_reference.csv"))
            r[row[0]][row[1]] = row[2];
        return r;
    }();
    return rows;
}

double hoursOf(const std::string& hhmm) { return std::stoi(hhmm.substr(0, 2)) + std::stoi(hhmm.substr(3, 2)) / 60.0; }

// "2015-03-20 22:45" as minutes since 2000.
double minutesOfStamp(const std::string& stamp)
{
    const QDateTime t = QDateTime::fromString(QString::fromStdString(stamp), QStringLiteral("yyyy-MM-dd HH:mm"));
    return QDateTime(QDate(2000, 1, 1), QTime(0, 0)).secsTo(t) / 60.0;
}

// "Friday, 20 March 2015 at 09:46" and "Fri, 3 January 2016 at 00:45" as minutes since 2000.
double minutesOfText(const std::string& text)
{
    static const std::regex when(R"((\d{1,2}) ([A-Z][a-z]+),? (\d{4}) at (\d{2}):(\d{2}))");
    std::smatch m;
    if (!std::regex_search(text, m, when))
        return -1e9;
    const QDate date = QDate::fromString(QString::fromStdString(m[1].str() + " " + m[2].str() + " " + m[3].str()),
                                         QStringLiteral("d MMMM yyyy"));
    const QDateTime t(date, QTime(std::stoi(m[4]), std::stoi(m[5])));
    return QDateTime(QDate(2000, 1, 1), QTime(0, 0)).secsTo(t) / 60.0;
}

double number(const std::string& text, const std::string& pattern)
{
    std::smatch m;
    const std::regex re(pattern);
    if (!std::regex_search(text, m, re))
        return -1e9;
    return std::stod(m[1]);
}

double circular(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360 - d);
}

struct Case {
    const char* Name;
    double Latitude, LongitudeWest, Zone;
    QDateTime Local;
};

const Case kCases[] = {
    {"eclipse", 51.5074, 0.1278, 0, at(2015, 3, 20, 9, 45)},
    {"midsummer", 51.5074, 0.1278, 0, at(2015, 6, 21, 12, 0)},
    {"midwinter", 51.5074, 0.1278, 0, at(2015, 12, 21, 12, 0)},
    {"polarnight", 69.6, -18.9553, 1, at(2015, 12, 21, 12, 0)},
};

HomeState homeOf(const Case& c)
{
    HomeState home = test::LondonWithSummerTime();
    home.HomeLatitude = c.Latitude;
    home.HomeLongitude = c.LongitudeWest;
    home.HomeUtcOffset = c.Zone;
    home.DistanceUnit = DistanceKilometres;
    if (c.Zone != 0)
        home.HomeDaylightType = 2;  // no summer time away from London
    return home;
}

} // namespace

class SkyRefreshReference : public ::testing::TestWithParam<Case> {};

TEST_P(SkyRefreshReference, TextsMatchPyEphemAndTheEclipseCatalogue)
{
    const Case& c = GetParam();
    const auto& ref = reference().at(c.Name);
    SkyRig rig(homeOf(c), c.Local);
    rig.steps.distancePage = true;
    rig.tick(c.Local, true);
    LabelRecorder& l = rig.labels;
    const double minute = 1 / 60.0;

    // Sunrise, transit and sunset, or the polar night's line.
    if (ref.at("sunrise") == "-") {
        EXPECT_EQ(l["AstroLabel6"], "The Sun is constantly below the horizon!");
        EXPECT_EQ(l["AstroLabel10"], "Azimuth at rise: N/A, Azimuth at set: N/A");
        EXPECT_EQ(l["AstroLabel8"].rfind(", Time Eq: ", 0), 0u) << l["AstroLabel8"];
    } else {
        std::smatch m;
        const std::string line = l["AstroLabel6"];
        ASSERT_TRUE(std::regex_search(line, m, std::regex(R"(^Sunrise: (\d\d:\d\d), Transit: (\d\d:\d\d) .*, Sunset: (\d\d:\d\d)$)")))
            << line;
        EXPECT_NEAR(hoursOf(m[1]), std::stod(ref.at("sunrise")), 1.6 * minute) << line;
        EXPECT_NEAR(hoursOf(m[2]), std::stod(ref.at("suntransit")), 1.6 * minute) << line;
        EXPECT_NEAR(hoursOf(m[3]), std::stod(ref.at("sunset")), 1.6 * minute) << line;
        EXPECT_EQ(l["Label493_2010"], line);
        const std::string twilight = l["AstroLabel11"];
        ASSERT_TRUE(std::regex_search(twilight, m,
                                      std::regex(R"(^Twilight Start: (\d\d:\d\d), Civil Twilight: .*Twilight End: (\d\d:\d\d)$)")))
            << twilight;
        EXPECT_NEAR(hoursOf(m[1]), std::stod(ref.at("twilightstart")), 2.6 * minute) << twilight;
        EXPECT_NEAR(hoursOf(m[2]), std::stod(ref.at("twilightend")), 2.6 * minute) << twilight;
    }
    // The day fractions of the sky state, twilight also on the polar night.
    EXPECT_NEAR(rig.state.Beat.TwilightStartFraction * 24, std::stod(ref.at("twilightstart")), 4 * minute);
    EXPECT_NEAR(rig.state.Beat.TwilightEndFraction * 24, std::stod(ref.at("twilightend")), 4 * minute);

    // Positions now.
    const std::string sun = l["AstroLabel23"];
    EXPECT_LT(circular(number(sun, R"(Sun's Azimuth: +(-?[\d.]+)°)"), std::stod(ref.at("sunaz"))), 0.3) << sun;
    EXPECT_NEAR(number(sun, R"(Sun's Altitude: +(-?[\d.]+)°)"), std::stod(ref.at("sunalt")), 0.3) << sun;
    const std::string moon = l["AstroLabel9"];
    EXPECT_LT(circular(number(moon, R"(Moon's Azimuth: +(-?[\d.]+)°)"), std::stod(ref.at("moonaz"))), 0.3) << moon;
    EXPECT_NEAR(number(moon, R"(Moon's Altitude: +(-?[\d.]+)°)"), std::stod(ref.at("moonalt")), 0.3) << moon;
    EXPECT_NEAR(number(l["AstroLabel16"], R"(Fraction: +([\d.]+)%)"), std::stod(ref.at("moonillum")), 0.3)
        << l["AstroLabel16"];
    EXPECT_EQ(l["MoonFraction_2010"], l["AstroLabel16"].substr(29, l["MoonFraction_2010"].size()));

    // Distances in km ("," thousands separators).
    std::string distances = l["AstroLabel7"];
    distances.erase(std::remove(distances.begin(), distances.end(), ','), distances.end());
    EXPECT_NEAR(number(distances, R"(Sun's Distance to Earth: ([\d.]+) km)") / std::stod(ref.at("sunkm")), 1, 2e-4)
        << l["AstroLabel7"];
    EXPECT_NEAR(number(distances, R"(Moon's Distance to Earth: ([\d.]+) km)") / std::stod(ref.at("moonkm")), 1, 1e-3)
        << l["AstroLabel7"];

    // The next season and the orbit events.
    EXPECT_NEAR(minutesOfText(l["AstroLabel565"]), minutesOfStamp(ref.at("season")), 2) << l["AstroLabel565"];
    EXPECT_NEAR(minutesOfText(l["AstroLabel642"]), minutesOfStamp(ref.at("perihelion")), 6 * 60) << l["AstroLabel642"];
    EXPECT_NEAR(minutesOfText(l["AstroLabel643"]), minutesOfStamp(ref.at("aphelion")), 6 * 60) << l["AstroLabel643"];
    EXPECT_NEAR(minutesOfText(l["AstroLabel528"]), minutesOfStamp(ref.at("perigee")), 30) << l["AstroLabel528"];
    EXPECT_NEAR(minutesOfText(l["AstroLabel641"]), minutesOfStamp(ref.at("apogee")), 30) << l["AstroLabel641"];

    // The eclipses (the catalogue's greatest eclipse), with their kinds.
    const std::string solar = ref.at("solar"), lunar = ref.at("lunar");
    const std::map<std::string, std::string> solarKinds = {{"T", "Total Solar Eclipse: "}, {"P", "Partial Solar Eclipse: "}};
    const std::map<std::string, std::string> lunarKinds = {{"T", "Total Lunar Eclipse: "}, {"N", "Penumbral Lunar Eclipse: "}};
    EXPECT_EQ(l["SolarEclipseLabel"].rfind(solarKinds.at(solar.substr(0, 1)), 0), 0u) << l["SolarEclipseLabel"];
    EXPECT_NEAR(minutesOfText(l["SolarEclipseLabel"]), minutesOfStamp(solar.substr(2)), 3) << l["SolarEclipseLabel"];
    // A lunar eclipse total by less than 0.01 of the umbral magnitude ("T~") may be taken for a
    // partial one by the series' magnitude.
    const std::string lunarKind = lunar.substr(0, lunar.find(' '));
    const std::string lunarLine = l["LunarEclipseLabel"];
    if (lunarKind == "T~")
        EXPECT_TRUE(lunarLine.rfind("Total Lunar Eclipse: ", 0) == 0 || lunarLine.rfind("Partial Lunar Eclipse: ", 0) == 0)
            << lunarLine;
    else
        EXPECT_EQ(lunarLine.rfind(lunarKinds.at(lunarKind), 0), 0u) << lunarLine;
    EXPECT_NEAR(minutesOfText(lunarLine), minutesOfStamp(lunar.substr(lunar.find(' ') + 1)), 5) << lunarLine;

    // The moon phase lines.
    const std::string next = ref.at("nextphase");
    const std::string kind = next.substr(0, next.size() - 17);
    EXPECT_EQ(l["RXAstroLabel22"].rfind("Next Phase-" + kind + ":  ", 0), 0u) << l["RXAstroLabel22"];
    std::smatch m;
    const std::string phase = l["RXAstroLabel22"];
    ASSERT_TRUE(std::regex_search(phase, m, std::regex(R"(,  (\d+)  [A-Z][a-z]{2}  at  (\d\d):(\d\d))"))) << phase;
    const QDateTime expected = QDateTime::fromString(QString::fromStdString(next.substr(next.size() - 16)),
                                                     QStringLiteral("yyyy-MM-dd HH:mm"));
    EXPECT_EQ(std::stoi(m[1]), expected.date().day()) << phase;
    EXPECT_NEAR(std::stoi(m[2]) * 60 + std::stoi(m[3]), expected.time().hour() * 60 + expected.time().minute(), 3)
        << phase;
    ASSERT_TRUE(std::regex_search(l["AstroLabel644"], m,
                                  std::regex(R"(^Age of Moon: (\d+) days? (\d+) hours? (\d+) mins? $)")))
        << l["AstroLabel644"];
    const double age = std::stoi(m[1]) + std::stoi(m[2]) / 24.0 + std::stoi(m[3]) / 1440.0;
    EXPECT_NEAR(age, std::stod(ref.at("moonage")), 4.0 / 1440) << l["AstroLabel644"];

    // The calendar statistics, by Qt's own week number and day count.
    const QDate today = c.Local.date();
    const std::string statistics = l["Label490_2010"];
    EXPECT_EQ(statistics.rfind("Week: " + std::to_string(today.weekNumber()) + ", Days Gone: " +
                                   std::to_string(today.dayOfYear()) + ", Days Left: " +
                                   std::to_string(today.daysInYear() - today.dayOfYear()) + "; Star Sign: ",
                               0),
              0u)
        << statistics;
    EXPECT_EQ(l["EventLabel194"], statistics);
    EXPECT_EQ(l["MoonLabel197"], statistics);
}

INSTANTIATE_TEST_SUITE_P(FixedInstants, SkyRefreshReference, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.Name); });

// The Astronomy tab a week after the new moon of 9 December 2026: the Moon is a waxing
// crescent, the first quarter comes the next day (the dates of the published calendar in
// tests/sky/data/moon_phase_days_december_2026.csv).
TEST(SkyRefreshTexts, TheCurrentPhaseAWeekAfterTheNewMoon)
{
    SkyRig rig(test::LondonWithSummerTime(), at(2026, 12, 16, 13, 23));
    rig.tick(at(2026, 12, 16, 13, 23), true);
    EXPECT_EQ(rig.labels["AstroLabel17"], "Current Phase: Waxing Crescent");
    EXPECT_EQ(rig.labels["RXAstroLabel22"].rfind("Next Phase-First Quarter:  Thu,  17  Dec  at ", 0), 0u)
        << rig.labels["RXAstroLabel22"];
    EXPECT_EQ(rig.labels["AstroLabel644"].rfind("Age of Moon: 7 days ", 0), 0u) << rig.labels["AstroLabel644"];
}

TEST(SkyRefreshTexts, EclipseDayAndSummerTimeForms)
{
    SkyRig rig(homeOf(kCases[0]), kCases[0].Local);
    rig.tick(kCases[0].Local, true);
    EXPECT_EQ(rig.labels["SolarEclipseLabel"].substr(rig.labels["SolarEclipseLabel"].size() - 8), " (Today)");
    EXPECT_EQ(rig.labels["AstroLabel565"].substr(rig.labels["AstroLabel565"].size() - 26),
              " - Spring Equinox (0 days)");

    // Midsummer in London: times in summer time, and the equation of time's form.
    SkyRig summer(homeOf(kCases[1]), kCases[1].Local);
    summer.tick(kCases[1].Local, true);
    EXPECT_NE(summer.labels["AstroLabel565"].find("21 June 2015 at 17:3"), std::string::npos)
        << summer.labels["AstroLabel565"];
    EXPECT_TRUE(std::regex_search(summer.labels["AstroLabel8"],
                                  std::regex(R"(^Sun's Altitude at Transit: 6\d\.\d° \(180\.0°\), Time Eq: -?\d mins? \d+ secs?$)")))
        << summer.labels["AstroLabel8"];
}

namespace {

// The minute of a day at which the sky state changes, scanning by the minute.
struct StateChange {
    int Minute;
    int State;
    QString Icon;
};

std::vector<StateChange> dayOfStates(SkyRig& rig, const QDate& day)
{
    std::vector<StateChange> changes;
    int last = -1;
    for (int minute = 0; minute < 1440; ++minute) {
        rig.tick(QDateTime(day, QTime(minute / 60, minute % 60)), minute == 0);
        if (rig.state.Beat.SkyStateNow != last) {
            last = rig.state.Beat.SkyStateNow;
            changes.push_back({minute, last, rig.steps.trayIcons.back()});
        }
    }
    return changes;
}

int minuteOf(double hours) { return int(std::lround(hours * 60)); }

} // namespace

TEST(SkyRefreshSkyState, LondonDayTwilightAndNightAtTheirMinutes)
{
    const Case& c = kCases[2];  // 21 December 2015
    const auto& ref = reference().at(c.Name);
    SkyRig rig(homeOf(c), c.Local);
    const std::vector<StateChange> changes = dayOfStates(rig, c.Local.date());
    ASSERT_EQ(changes.size(), 5u);
    const int expectedStates[5] = {0, 2, 1, 2, 0};
    const char* const icons[3] = {"NQVICON", "PQVDAY", "PQVTWI"};
    const char* const keys[5] = {nullptr, "twilightstart", "sunrise", "sunset", "twilightend"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(changes[std::size_t(i)].State, expectedStates[i]) << i;
        EXPECT_EQ(changes[std::size_t(i)].Icon, QString::fromLatin1(icons[expectedStates[i]])) << i;
        if (keys[i]) {
            EXPECT_NEAR(changes[std::size_t(i)].Minute, minuteOf(std::stod(ref.at(keys[i]))), 3) << keys[i];
        }
    }
}

TEST(SkyRefreshSkyState, PolarNightHasTwilightAroundNoonOnly)
{
    const Case& c = kCases[3];
    const auto& ref = reference().at(c.Name);
    SkyRig rig(homeOf(c), c.Local);
    rig.state.Beat.ScreenSaverEnabled = false;  // the screen-saver-off icons
    const std::vector<StateChange> changes = dayOfStates(rig, c.Local.date());
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].State, 0);
    EXPECT_EQ(changes[0].Icon, QStringLiteral("ZNIGHT"));
    EXPECT_EQ(changes[1].State, 2);
    EXPECT_EQ(changes[1].Icon, QStringLiteral("ZTWI"));
    EXPECT_NEAR(changes[1].Minute, minuteOf(std::stod(ref.at("twilightstart"))), 4);
    EXPECT_EQ(changes[2].State, 0);
    EXPECT_NEAR(changes[2].Minute, minuteOf(std::stod(ref.at("twilightend"))), 4);
}

TEST(SkyRefreshSkyState, MidnightSunIsDayAllDay)
{
    HomeState home = homeOf(kCases[3]);
    SkyRig rig(home, at(2015, 6, 21, 0, 0));
    rig.tick(at(2015, 6, 21, 0, 0), true);
    EXPECT_EQ(rig.labels["AstroLabel6"], "The Sun is constantly above the horizon!");
    EXPECT_EQ(rig.labels["Label487"], "Sun constantly above the horizon!");
    for (int hour : {0, 6, 12, 23}) {
        rig.tick(at(2015, 6, 21, hour, 30));
        EXPECT_EQ(rig.state.Beat.SkyStateNow, 1) << hour;
        EXPECT_EQ(rig.steps.trayIcons.back(), QStringLiteral("PQVDAY"));
    }
}

TEST(SkyRefreshRates, TheEclipsesAreSearchedOnlyWithTheirLabelsOnScreen)
{
    const std::set<std::string> eclipseLabels = {"SolarEclipseLabel", "LunarEclipseLabel"};
    // The other clock.
    SkyRig rig(test::LondonWithSummerTime(), SearchStart);
    ExpectSearchedOnlyOnScreen(rig, eclipseLabels, 60, 120, [](HomeState& home, const HomeState& shown) {
        home.Use24HourClock = !shown.Use24HourClock;
    });

    // A new day on screen searches again at its first tick.
    rig.tick(SearchStart.addDays(1));
    EXPECT_EQ(WrittenAmong(rig, eclipseLabels), eclipseLabels);
}

// The perihelion, aphelion, perigee and apogee are on the home's clock like every other time
// of the Astronomy tab: at one universal moment a home ten hours east of Greenwich reads
// each of them ten hours later than a home on universal time, counted down from its own date.
TEST(SkyRefreshTexts, TheOrbitEventsAreOnTheHomesClock)
{
    HomeState greenwich = test::LondonWithSummerTime();
    greenwich.HomeDaylightType = 2;  // universal time all year
    greenwich.Use24HourClock = true;
    HomeState east = greenwich;
    east.HomeUtcOffset = 10;
    SkyRig onGreenwich(greenwich, at(2016, 1, 2, 11, 0));
    onGreenwich.tick(at(2016, 1, 2, 11, 0), true);
    SkyRig onEast(east, at(2016, 1, 2, 21, 0));
    onEast.tick(at(2016, 1, 2, 21, 0), true);
    for (const char* name : {"AstroLabel642", "AstroLabel643", "AstroLabel528", "AstroLabel641"}) {
        const std::string& utc = onGreenwich.labels[name];
        const std::string& local = onEast.labels[name];
        EXPECT_EQ(minutesOfText(local) - minutesOfText(utc), 10 * 60) << utc << " / " << local;
        // The time says which clock it is on.
        EXPECT_NE(local.find(" home time, Distance: "), std::string::npos) << local;
        // The countdown counts the days from the home's date to the event's date on its clock.
        const QDateTime event = QDateTime(QDate(2000, 1, 1), QTime(0, 0)).addSecs(qint64(minutesOfText(local)) * 60);
        const qint64 days = QDate(2016, 1, 2).daysTo(event.date());
        const std::string countdown =
            days == 0 ? " (Today)" : days == 1 ? " (1 day)" : " (" + std::to_string(days) + " days)";
        EXPECT_TRUE(local.ends_with(countdown)) << local;
    }
}


// Each orbit event is the next one until its own instant has passed, also in the minutes (for the
// Sun, the hours) between its first estimate and the instant the distance search finds. On
// universal time: the perigee of 24 December 2026 at 08:35, the apogee of 13 November 2026 at
// 17:53, the perihelion of 5 January 2028 at 12:29 and the aphelion of 6 July 2026 at 17:32,
// whose estimates lie minutes (hours) before them.
TEST(SkyRefreshTexts, AnOrbitEventIsNextUntilItsInstantHasPassed)
{
    HomeState greenwich = test::LondonWithSummerTime();
    greenwich.HomeDaylightType = 2;  // universal time all year
    greenwich.Use24HourClock = true;
    struct Case {
        const char* label;
        QDateTime start;
        const char* shown;
    };
    const Case cases[] = {
        {"AstroLabel528", at(2026, 12, 24, 8, 15), "24 December 2026 at 08:35"},
        {"AstroLabel528", at(2026, 12, 24, 8, 31), "24 December 2026 at 08:35"},
        {"AstroLabel528", at(2026, 12, 24, 8, 34), "24 December 2026 at 08:35"},
        {"AstroLabel528", at(2026, 12, 24, 8, 36), "21 January 2027 at 21:48"},
        {"AstroLabel641", at(2026, 11, 13, 17, 45), "13 November 2026 at 17:53"},
        {"AstroLabel641", at(2026, 11, 13, 17, 50), "13 November 2026 at 17:53"},
        {"AstroLabel641", at(2026, 11, 13, 17, 52), "13 November 2026 at 17:53"},
        {"AstroLabel641", at(2026, 11, 13, 17, 54), "11 December 2026 at 06:47"},
        {"AstroLabel642", at(2028, 1, 4, 6, 0), "5 January 2028 at 12:29"},
        {"AstroLabel642", at(2028, 1, 4, 12, 0), "5 January 2028 at 12:29"},
        {"AstroLabel642", at(2028, 1, 5, 12, 28), "5 January 2028 at 12:29"},
        {"AstroLabel642", at(2028, 1, 5, 12, 30), "2 January 2029 at 18:15"},
        {"AstroLabel643", at(2026, 7, 5, 9, 0), "6 July 2026 at 17:32"},
        {"AstroLabel643", at(2026, 7, 5, 12, 0), "6 July 2026 at 17:32"},
        {"AstroLabel643", at(2026, 7, 6, 17, 31), "6 July 2026 at 17:32"},
        {"AstroLabel643", at(2026, 7, 6, 17, 33), "5 July 2027 at 05:07"},
    };
    for (const Case& c : cases) {
        SkyRig rig(greenwich, c.start);
        rig.tick(c.start, true);
        const std::string& line = rig.labels[c.label];
        EXPECT_NE(line.find(c.shown), std::string::npos) << c.start.toString(Qt::ISODate).toStdString() << ": " << line;
    }
}
