// The home's clock: universal time from the system's clock turned into the
// home's local time by the home's own zone and daylight-saving rule, checked
// against the system time-zone database, and the started window showing the
// home's time whatever zone the process runs in.
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QLabel>
#include <QTimeZone>

#include "locations/world_clock_times.h"
#include "locations/world_locations_panel.h"
#include "platform/services.h"
#include "platform/text_file.h"
#include "shell/app_state.h"
#include "shell/pages.h"
#include "shell/startup_locations.h"
#include "support/process_zone.h"
#include "support/startup_fixture.h"

using namespace qv;

namespace {

QStringList DataLines(const QString& name)
{
    return readTextLines(QString(QV_DATA_DIR) + "/Data/" + name);
}

// The home as the start-up reads it from a continent list.
HomeState HomeOf(const char* list, const char* name)
{
    const QStringList lines = DataLines(QString::fromLatin1(list));
    int index = -1;
    for (qsizetype at = 2, k = 0; at + CityRecordFields <= lines.size(); at += CityRecordFields, ++k)
        if (lines[at] == QLatin1String(name)) {
            index = int(k);
            break;
        }
    EXPECT_GE(index, 0) << name;
    AppState state;
    state.Home.HomeDaylightType = 0;
    state.Options.HomeContinent = 0;
    state.Options.HomeCityIndex = index;
    LoadHomeCityLocationFromLines(state, QString::fromLatin1(list), lines, DataLines("TimeZones.TXT"),
                                  QDateTime(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC));
    return state.Home;
}

struct Place {
    const char* list;
    const char* name;
    const char* zone;
};

const std::vector<Place> Places = {
    {"UK_3.TXT", "London", "Europe/London"},
    {"Australasia_3.TXT", "Sydney", "Australia/Sydney"},     // a window across the new year
    {"North America_3.TXT", "New York", "America/New_York"},
    {"Asia_3.TXT", "Kathmandu", "Asia/Kathmandu"},           // a quarter-hour zone without a window
};

} // namespace

// Every quarter hour of 2026: the home's time has the offset the zone database
// gives, but for the hour after a switch (the rules' switch hours are standard
// time, the database's the clock's), and the value keeps the moment.
TEST(HomeClock, TheHomeTimeFollowsTheHomesZoneAndRuleAllYear)
{
    const QDateTime first(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    for (const Place& place : Places) {
        const HomeState home = HomeOf(place.list, place.name);
        const QTimeZone zone(place.zone);
        ASSERT_TRUE(zone.isValid()) << place.zone;
        std::vector<qint64> switches;
        for (const QTimeZone::OffsetData& t : zone.transitions(first, first.addDays(366)))
            switches.push_back(t.atUtc.toMSecsSinceEpoch());
        int offByASwitch = 0;
        for (qint64 q = 0; q < 366 * 96; ++q) {
            const QDateTime moment = first.addSecs(q * 900);
            const QDateTime local = HomeTime(moment, home);
            ASSERT_EQ(local.toMSecsSinceEpoch(), moment.toMSecsSinceEpoch());
            const int expected = zone.offsetFromUtc(moment);
            if (local.offsetFromUtc() == expected)
                continue;
            bool nearSwitch = false;
            for (qint64 s : switches)
                nearSwitch |= moment.toMSecsSinceEpoch() >= s && moment.toMSecsSinceEpoch() < s + 3600 * 1000;
            EXPECT_TRUE(nearSwitch) << place.name << " at " << moment.toString(Qt::ISODate).toStdString() << ": "
                                    << local.offsetFromUtc() << " for " << expected;
            ++offByASwitch;
        }
        EXPECT_LE(offByASwitch, 8) << place.name;  // at most the hour after each of the two switches
    }
}

TEST(HomeClock, TheDaylightModeOptionOverridesTheRule)
{
    HomeState home = HomeOf("UK_3.TXT", "London");
    const QDateTime summer(QDate(2026, 7, 1), QTime(12, 0), Qt::UTC);
    const QDateTime winter(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC);
    EXPECT_EQ(HomeTime(summer, home).time(), QTime(13, 0));
    EXPECT_EQ(HomeTime(winter, home).time(), QTime(12, 0));
    home.HomeDaylightType = 1;  // always
    EXPECT_EQ(HomeTime(winter, home).time(), QTime(13, 0));
    home.HomeDaylightType = 2;  // never
    EXPECT_EQ(HomeTime(summer, home).time(), QTime(12, 0));
}

namespace {

class HomeClockWindow : public test::StartupFixture, public ::testing::WithParamInterface<const char*> {};

} // namespace

// Sydney made home on a machine whose zone is UTC, Sydney or New York: at
// 01:30 universal time on 5 March 2026 it is 12:30 in Sydney (summer time),
// 01:30 in London and 20:30 on 4 March in New York, on every clock.
TEST_P(HomeClockWindow, EveryClockIsRightWhateverTheSystemsZone)
{
    const char* system = GetParam();
    const test::ProcessZone zone(system);
    const QDateTime moment(QDate(2026, 3, 5), QTime(1, 30), Qt::UTC);
    // The process's zone really is the one named.
    ASSERT_EQ(moment.toLocalTime().offsetFromUtc(), QTimeZone(system).offsetFromUtc(moment));

    platform.clock.set(moment);
    TForm1 form;
    start(form);
    AppState& state = State();
    ASSERT_EQ(state.Locations.Home.Name, "London");
    EXPECT_EQ(Now().toString("yyyy-MM-dd HH:mm"), "2026-03-05 01:30");

    platform.messages.answers = {mrOk, mrNo};  // the notice; keep the desktop's zone
    form.Test71Click(nullptr);                 // the seventh favourite: Sydney
    ASSERT_EQ(state.Locations.Home.Name, "Sydney");
    EXPECT_TRUE(state.Home.HomeDstActive);
    const QDateTime now = Now();
    EXPECT_EQ(now.toString("yyyy-MM-dd HH:mm"), "2026-03-05 12:30");
    EXPECT_EQ(now.toUTC(), moment);

    // The world clocks count from the home's time, and the heartbeat's day is the home's.
    form.Timer1Timer(nullptr);
    const WorldLocationSlots& world = state.Locations.World;
    int checked = 0;
    for (int n = 1; n <= WorldClockCount; ++n) {
        const QString name = world.Slots[n].SlotName;
        const QString text = form.ClockTimeLabels[std::size_t(n - 1)]->text();
        const QString date = form.ClockDateLabels[std::size_t(n - 1)]->text();
        const char* expectedTime = name.startsWith("Sydney") ? "12:30" : name.startsWith("London") ? "01:30"
                                   : name.startsWith("New York")  ? "20:30" : nullptr;
        if (!expectedTime)
            continue;
        ++checked;
        EXPECT_TRUE(text.startsWith(QLatin1String(expectedTime))) << name.toStdString() << ": " << text.toStdString();
        EXPECT_TRUE(date.contains(name.startsWith("New York") ? " 4 " : " 5 ") || date.contains(name.startsWith("New York") ? "04" : "05"))
            << name.toStdString() << ": " << date.toStdString();
    }
    EXPECT_EQ(checked, 3);
    EXPECT_EQ(state.Beat.TodayDay, 5);
    EXPECT_EQ(state.Beat.TodayMonth, 3);

    // QV_SCREENSHOT_DIR=folder: the Location and Clocks tabs, to look at.
    if (!qEnvironmentVariableIsEmpty("QV_SCREENSHOT_DIR")) {
        const QString folder = qEnvironmentVariable("QV_SCREENSHOT_DIR");
        const QString zoneName = QString::fromLatin1(system).replace('/', '_');
        for (const auto& [page, name] : {std::pair{PageLocation, "location"}, {PageClocks, "clocks"}}) {
            form.PageControl1->setCurrentIndex(page);
            form.Timer1Timer(nullptr);
            form.grab().save(folder + "/sydney_home_" + name + "_" + zoneName + ".png");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SystemZones, HomeClockWindow,
                         ::testing::Values("UTC", "Australia/Sydney", "America/New_York"));
