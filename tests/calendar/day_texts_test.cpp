// The selected day's texts as the central refresh writes them on the Calendar and Mini tabs,
// for London with the astronomy library loaded: the sun, twilight and moon times against
// PyEphem (tests/calendar/data/london_day_texts.csv), the span from the reference date, the
// countdown, the forms chosen by the modifier keys, and a polar day.
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <QDateEdit>
#include <QLabel>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "calendar/calendar_window_fixture.h"
#include "calendar/select_date.h"
#include "core/astro_library.h"
#include "support/london_home.h"

namespace {

struct ReferenceDay {
    int Year = 0, Month = 0, Day = 0, Zone = 0;
    double SunRise = 0, Transit = 0, SunSet = 0, RiseAzimuth = 0, SetAzimuth = 0;
    double TwilightBegin = 0, TwilightEnd = 0;
    double MoonRise = -1, MoonTransit = -1, MoonSet = -1;  // -1: none that day
};

std::vector<ReferenceDay> referenceDays()
{
    std::vector<ReferenceDay> days;
    std::ifstream in(QV_SOURCE_DIR "/tests/calendar/data/london_day_texts.csv");
    std::string line;
    auto number = [](const std::string& field) { return field == "-" ? -1.0 : std::stod(field); };
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> f;
        std::stringstream fields(line);
        for (std::string field; std::getline(fields, field, ',');)
            f.push_back(field);
        if (f.size() != 14)
            continue;
        days.push_back({std::stoi(f[0]), std::stoi(f[1]), std::stoi(f[2]), std::stoi(f[3]), number(f[4]),
                        number(f[5]), number(f[6]), number(f[7]), number(f[8]), number(f[9]), number(f[10]),
                        number(f[11]), number(f[12]), number(f[13])});
    }
    return days;
}

// Hours of the first "hh:mm" after Name in Text, or -1.
double hoursAfter(const QString& text, const QString& name)
{
    const QRegularExpression time(QRegularExpression::escape(name) + QStringLiteral("(\\d\\d):(\\d\\d)"));
    const QRegularExpressionMatch match = time.match(text);
    if (!match.hasMatch())
        return -1;
    return match.captured(1).toInt() + match.captured(2).toInt() / 60.0;
}

// The library gives whole minutes; PyEphem's times are exact.
constexpr double kMinute = 1.0 / 60;

class DayTexts : public qv::test::CalendarWindowTest {
protected:
    void SetUp() override
    {
        CalendarWindowTest::SetUp();
        qv::State().Options.StartAtCurrentDate = true;
        ASSERT_EQ(qv::State().AstroLib.Load(qv::AstroLibraryPath(QV_WORK_DIR)), qv::AstroLoadStatus::Loaded)
            << qv::State().AstroLib.LoadError();
        // London with the 24-hour clock; the refresh takes the summer hour's days of each year
        // from the rule (the last Sundays of March and October).
        qv::State().Home = qv::test::LondonWithSummerTime();
    }
    void TearDown() override
    {
        CalendarWindowTest::TearDown();
        qv::State().AstroLib.Unload();
    }

    void select(int y, int m, int d) { qv::test::SelectAndRefresh(form, y, m, d); }
    QString sunLine() const { return form.Label487->text(); }
};

TEST_F(DayTexts, LondonDaysAgainstPyEphem)
{
    const std::vector<ReferenceDay> days = referenceDays();
    ASSERT_EQ(days.size(), 6u);
    for (const ReferenceDay& ref : days) {
        SCOPED_TRACE(testing::Message() << ref.Year << "-" << ref.Month << "-" << ref.Day);
        // No key held: rise, set and the civil twilight.
        platform.keyboard.held = {};
        select(ref.Year, ref.Month, ref.Day);
        const QString plain = sunLine();
        ASSERT_TRUE(plain.startsWith("Rise: ")) << plain.toStdString();
        EXPECT_NEAR(hoursAfter(plain, "Rise: "), ref.SunRise, kMinute) << plain.toStdString();
        EXPECT_NEAR(hoursAfter(plain, "Set: "), ref.SunSet, kMinute) << plain.toStdString();
        EXPECT_NEAR(hoursAfter(plain, "Twilight: "), ref.TwilightBegin, 2 * kMinute) << plain.toStdString();
        EXPECT_NEAR(hoursAfter(plain.section(", ", -1), ""), ref.TwilightEnd, 2 * kMinute) << plain.toStdString();

        // Shift: rise, transit and set.
        platform.keyboard.held.leftShift = true;
        select(ref.Year, ref.Month, ref.Day);
        EXPECT_NEAR(hoursAfter(sunLine(), "Transit: "), ref.Transit, kMinute) << sunLine().toStdString();

        // Ctrl: the azimuths at rise and set in whole degrees.
        platform.keyboard.held = {};
        platform.keyboard.held.rightCtrl = true;
        select(ref.Year, ref.Month, ref.Day);
        const QRegularExpressionMatch azimuths =
            QRegularExpression(QStringLiteral("^Rise: \\d\\d:\\d\\d \\( *(\\d+)\u00B0 [NESW]+\\), "
                                              "Set: \\d\\d:\\d\\d \\( *(\\d+)\u00B0 [NESW]+\\)$"))
                .match(sunLine());
        ASSERT_TRUE(azimuths.hasMatch()) << sunLine().toStdString();
        EXPECT_NEAR(azimuths.captured(1).toInt(), ref.RiseAzimuth, 1.0);
        EXPECT_NEAR(azimuths.captured(2).toInt(), ref.SetAzimuth, 1.0);

        // The Mini page's sun line and both moon lines.
        const QString miniSun = form.Mini.Label448->text();
        EXPECT_NEAR(hoursAfter(miniSun, "Rise: "), ref.SunRise, kMinute) << miniSun.toStdString();
        EXPECT_NEAR(hoursAfter(miniSun, "Transit: "), ref.Transit, kMinute) << miniSun.toStdString();
        EXPECT_NEAR(hoursAfter(miniSun, "Set: "), ref.SunSet, kMinute) << miniSun.toStdString();
        const QString moon = form.Label3New->text();
        const QString miniMoon = form.Mini.Label446->text();
        const struct {
            double Hours;
            const char* Long;
            const char* Compact;
        } moonEvents[] = {{ref.MoonRise, "Rise: ", "R: "}, {ref.MoonTransit, "Transit: ", "T: "},
                          {ref.MoonSet, "Set: ", "S: "}};
        for (const auto& event : moonEvents) {
            ASSERT_GE(event.Hours, 0);
            EXPECT_NEAR(hoursAfter(moon, event.Long), event.Hours, 2 * kMinute) << moon.toStdString();
            EXPECT_NEAR(hoursAfter(miniMoon, event.Compact), event.Hours, 2 * kMinute) << miniMoon.toStdString();
        }
    }
}

TEST_F(DayTexts, SpanFromTheReferenceDate)
{
    // Today is Wednesday 18 March 2015; Saturday the 21st is three days on.
    select(2015, 3, 21);
    EXPECT_EQ(form.Label109->text(), "[18/3/2015] Mon: 0, Tue: 0, Wed: 1, Thu: 1, Fri: 1, Sat: 1, Sun: 0 [21/3/2015]");
    EXPECT_EQ(form.Label102->text(), "Days: 3, Weekends: 1, Working Days: 3 (0 Weeks, 3 Days), Day: 80-285");

    // Back to Monday 2 March: 17 days, three weeks of working days less two.
    select(2015, 3, 2);
    EXPECT_EQ(form.Label102->text(), "Days: -16, Weekends: 2, Working Days: 13 (2 Weeks, 3 Days), Day: 61-304");

    // From a start date of the statistics: 1 January 2016, a Friday, to 31 December 2016, a
    // Saturday: 53 Fridays and Saturdays.
    qv::State().Options.StartAtCurrentDate = false;
    qv::State().Options.StartDate = qv::EncodeDate(2016, 1, 1);
    select(2016, 12, 31);
    EXPECT_EQ(form.Label102->text(),
              "Days: 365, Weekends: 53, Working Days: 261 (52 Weeks, 1 Day), Day: 366-0");
    select(2016, 1, 1);
    EXPECT_EQ(form.Label102->text(), "Days: 0, Weekends: 0, Working Days: 1 (0 Weeks, 1 Day), Day: 1-365");
}

TEST_F(DayTexts, CountdownOnTheReferenceDateInTodayMode)
{
    qv::State().Options.CountdownSolarEvent = true;
    qv::State().Selected.TodayMode = true;
    // 10:30 on 18 March: the transit is next.
    select(2015, 3, 18);
    const QRegularExpressionMatch countdown =
        QRegularExpression(
            QStringLiteral("^The sun is at Transit in (\\d+) hrs? (\\d+) mins? time \\((\\d\\d):(\\d\\d)\\)$"))
            .match(sunLine());
    ASSERT_TRUE(countdown.hasMatch()) << sunLine().toStdString();
    const int transitMinutes = countdown.captured(3).toInt() * 60 + countdown.captured(4).toInt();
    EXPECT_EQ(countdown.captured(1).toInt() * 60 + countdown.captured(2).toInt(), transitMinutes - (10 * 60 + 30));

    // After sunset the countdown counts back to it.
    platform.clock.set(QDateTime(QDate(2015, 3, 18), QTime(21, 0)));
    select(2015, 3, 18);
    EXPECT_TRUE(sunLine().startsWith("The sun set 2 hrs 5")) << sunLine().toStdString();

    // Another day shows the line of the keys held; a picked day leaves today mode, so the
    // reference date shows it too.
    select(2015, 3, 19);
    EXPECT_TRUE(sunLine().contains(", Twilight: ")) << sunLine().toStdString();
    qv::State().Selected.TodayMode = false;
    select(2015, 3, 18);
    EXPECT_TRUE(sunLine().contains(", Twilight: ")) << sunLine().toStdString();

    // Without the countdown the reference date in today mode keeps the azimuth line.
    qv::State().Options.CountdownSolarEvent = false;
    qv::State().Selected.TodayMode = true;
    select(2015, 3, 18);
    EXPECT_TRUE(sunLine().contains("\u00B0 E), Set: ")) << sunLine().toStdString();
}

TEST_F(DayTexts, PolarDayWithAnyKeyHeld)
{
    // Tromso at midsummer: the Sun never sets.
    qv::HomeState& home = qv::State().Home;
    home.HomeLatitude = 69.6492;
    home.HomeLongitude = -18.9553;
    home.HomeUtcOffset = 1;
    qv::HeldKeys keys[4] = {};
    keys[1].leftShift = true;
    keys[2].leftCtrl = true;
    keys[3].alt = true;
    for (const qv::HeldKeys& held : keys) {
        platform.keyboard.held = held;
        select(2015, 6, 21);
        EXPECT_EQ(sunLine(), "Sun constantly above horizon!");
        EXPECT_EQ(form.Mini.Label448->text(), "Sun constantly above horizon!");
    }
    select(2015, 12, 21);
    EXPECT_EQ(sunLine(), "Sun constantly below horizon!");
}

TEST_F(DayTexts, TwelveHourClockAndTheDayFactsKeptPerDay)
{
    qv::State().Home.Use24HourClock = false;
    select(2015, 12, 21);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Rise: 8:0\\d am, Set: 3:5\\d pm, Twilight: 7:2\\d am, 4:3\\d pm$"))
                    .match(sunLine())
                    .hasMatch())
        << sunLine().toStdString();

    // Stepping back and forth between two days computes each once.
    const int before = form.DayAstronomyCache.Computations();
    select(2015, 12, 22);
    select(2015, 12, 21);
    select(2015, 12, 22);
    EXPECT_EQ(form.DayAstronomyCache.Computations(), before + 1);
    // A new home computes again.
    qv::State().Home.HomeLatitude = 40.7128;
    select(2015, 12, 22);
    EXPECT_EQ(form.DayAstronomyCache.Computations(), before + 2);
}

} // namespace
