// The daylight-saving days of a year from a city's rule, checked against the
// transitions of the system's time-zone database.
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>

#include "core/calendar.h"
#include "core/daylight_saving.h"
#include "core/dst_rules.h"

using namespace qv;

namespace {

struct CityRule {
    std::string name;
    QByteArray zone;
    DstRule start;
    double startHour = 0;
    DstRule end;
    double endHour = 0;
};

double hoursOf(const QString& hhmm)
{
    return hhmm.section(':', 0, 0).toInt() + hhmm.section(':', 1, 1).toInt() / 60.0;
}

std::vector<CityRule> loadCities()
{
    QFile file(QStringLiteral(QV_SOURCE_DIR "/tests/locations/data/dst_rule_cities.csv"));
    std::vector<CityRule> cities;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return cities;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList f = line.split(',');
        if (f.size() != 10)
            continue;
        CityRule c;
        c.name = f[0].toStdString();
        c.zone = f[1].toLatin1();
        c.start = {f[3].toInt(), f[4].toInt(), f[2].toInt()};
        c.startHour = hoursOf(f[5]);
        c.end = {f[7].toInt(), f[8].toInt(), f[6].toInt()};
        c.endHour = hoursOf(f[9]);
        cities.push_back(c);
    }
    return cities;
}

// A change of the database in a year: the day of the year and the hour of
// local standard time at which it happens.
struct Change {
    int dayOfYear = 0;
    double standardHour = 0;
};

void transitionsOf(const QTimeZone& zone, int year, std::vector<Change>& starts, std::vector<Change>& ends)
{
    const QDateTime from(QDate(year, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime to(QDate(year + 1, 1, 1), QTime(0, 0), Qt::UTC);
    int previousOffset = zone.offsetFromUtc(from.addSecs(-1));
    for (const QTimeZone::OffsetData& t : zone.transitions(from, to)) {
        const int offset = t.offsetFromUtc;
        const QDateTime standard = t.atUtc.addSecs(t.standardTimeOffset).toUTC();
        if (offset != previousOffset && standard.date().year() == year) {
            const QTime time = standard.time();
            const Change change{standard.date().dayOfYear(), time.hour() + time.minute() / 60.0};
            (offset > previousOffset ? starts : ends).push_back(change);
        }
        previousOffset = offset;
    }
}

// Years in which Chile's clock law was not the rule of the city list: summer
// time all through 2015; May and August changes in 2016-2018; the start on
// the Sunday on or after 2 September, which is the second Sunday when the 1st
// is a Sunday (2019, 2024, 2030); the start postponed to 11 September in 2022.
const std::map<std::string, std::set<int>> kStartExceptions = {
    {"Santiago", {2015, 2016, 2017, 2018, 2019, 2022, 2024, 2030}}};
const std::map<std::string, std::set<int>> kEndExceptions = {{"Santiago", {2015, 2016, 2017, 2018}}};

bool excepted(const std::map<std::string, std::set<int>>& table, const std::string& city, int year)
{
    const auto it = table.find(city);
    return it != table.end() && it->second.count(year) != 0;
}

} // namespace

TEST(DstRuleDay, WeekdayOccurrencesAndFixedDays)
{
    JulianMode = false;
    // 2015: last Sunday of March = 29 March (day 88); first Sunday of
    // November = 1 November (305); the "fourth" for any occurrence above 3.
    EXPECT_EQ(DstRuleDay({6, 3, 0}, 2015), 88);
    EXPECT_EQ(DstRuleDay({6, 11, 1}, 2015), 305);
    EXPECT_EQ(DstRuleDay({6, 3, 2}, 2015), 67);  // 8 March
    EXPECT_EQ(DstRuleDay({6, 3, 3}, 2015), 74);  // 15 March
    EXPECT_EQ(DstRuleDay({6, 3, 4}, 2015), 81);  // 22 March
    EXPECT_EQ(DstRuleDay({6, 3, 9}, 2015), 81);
    // A fixed day: 31 December of a leap year, 1 January.
    EXPECT_EQ(DstRuleDay({DstFixedDay, 12, 31}, 2016), 366);
    EXPECT_EQ(DstRuleDay({DstFixedDay, 1, 1}, 2016), 1);
}

TEST(DstRuleDay, ARuleThatNamesNoDateGivesNoSwitch)
{
    JulianMode = false;
    constexpr int Max = std::numeric_limits<int>::max();
    constexpr int Min = std::numeric_limits<int>::min();
    // Rules as damaged location files hold them: each would overflow the
    // weekday or day arithmetic, or index past the months.
    const DstRule rules[] = {
        {Max, 3, 0}, {Min, 3, 0}, {-1, 3, 0}, {8, 3, 0},           // weekdays
        {6, 0, 0}, {6, 13, 0}, {6, Max, 0}, {6, Min, 0},           // months
        {DstFixedDay, 3, 0}, {DstFixedDay, 3, 32}, {DstFixedDay, 3, Max}, {DstFixedDay, 3, Min},  // days
    };
    for (const DstRule& r : rules) {
        EXPECT_FALSE(IsValidDstRule(r)) << r.Weekday << " " << r.Month << " " << r.Occurrence;
        EXPECT_EQ(DstRuleDay(r, 2015), 0) << r.Weekday << " " << r.Month << " " << r.Occurrence;
    }
    // Any occurrence of a weekday rule is a date (the fourth above 3).
    EXPECT_EQ(DstRuleDay({6, 3, Max}, 2015), 81);
    EXPECT_EQ(DstRuleDay({6, 3, Min}, 2015), 81);
    int start = -1, end = -1;
    DstDaysOfYear(0, {Max, 3, 0}, {6, 10, 0}, 2015, start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 298);
}

TEST(DstDaysOfYear, NoneGivesNoWindow)
{
    JulianMode = false;
    int start = -1, end = -1;
    DstDaysOfYear(2, {6, 3, 0}, {6, 10, 0}, 2015, start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 0);
    DstDaysOfYear(0, {6, 3, 0}, {6, 10, 0}, 2015, start, end);
    EXPECT_EQ(start, 88);
    EXPECT_EQ(end, 298);
}

TEST(DstRuleDay, CityRulesMatchTheSystemTimeZoneDatabase2015To2030)
{
    JulianMode = false;
    const std::vector<CityRule> cities = loadCities();
    ASSERT_EQ(cities.size(), 4u);
    for (const CityRule& city : cities) {
        const QTimeZone zone(city.zone);
        ASSERT_TRUE(zone.isValid()) << "time-zone database lacks " << city.zone.constData();
        for (int year = 2015; year <= 2030; ++year) {
            SCOPED_TRACE(city.name + " " + std::to_string(year));
            std::vector<Change> starts, ends;
            transitionsOf(zone, year, starts, ends);
            int startDay = 0, endDay = 0;
            DstDaysOfYear(0, city.start, city.end, year, startDay, endDay);
            if (!excepted(kStartExceptions, city.name, year)) {
                ASSERT_EQ(starts.size(), 1u);
                EXPECT_EQ(startDay, starts[0].dayOfYear);
                EXPECT_DOUBLE_EQ(city.startHour, starts[0].standardHour);
            }
            if (!excepted(kEndExceptions, city.name, year)) {
                ASSERT_EQ(ends.size(), 1u);
                EXPECT_EQ(endDay, ends[0].dayOfYear);
                EXPECT_DOUBLE_EQ(city.endHour, ends[0].standardHour);
            }
        }
    }
}

// The window of each year applied to local standard times gives the clock of
// the time-zone database: every hour of the days around the changes, and
// noon of every day, at the hour and half past.
TEST(DaylightSavingWindow, CityWindowsGiveTheDatabaseClock2015To2030)
{
    JulianMode = false;
    const std::vector<CityRule> cities = loadCities();
    ASSERT_EQ(cities.size(), 4u);
    for (const CityRule& city : cities) {
        const QTimeZone zone(city.zone);
        ASSERT_TRUE(zone.isValid());
        for (int year = 2015; year <= 2030; ++year) {
            if (excepted(kStartExceptions, city.name, year) || excepted(kEndExceptions, city.name, year))
                continue;
            int startDay = 0, endDay = 0;
            DstDaysOfYear(0, city.start, city.end, year, startDay, endDay);
            const QDate jan1(year, 1, 1);
            const int standardOffset = zone.standardTimeOffset(QDateTime(jan1, QTime(12, 0), Qt::UTC));
            for (int dayOfYear = 1; dayOfYear <= jan1.daysInYear(); ++dayOfYear) {
                const QDate date = jan1.addDays(dayOfYear - 1);
                const bool nearChange = std::abs(dayOfYear - startDay) <= 1 || std::abs(dayOfYear - endDay) <= 1;
                for (int hour = nearChange ? 0 : 12; hour <= (nearChange ? 23 : 12); ++hour)
                    for (int minute : {0, 30}) {
                        const QDateTime utc =
                            QDateTime(date, QTime(hour, minute), Qt::UTC).addSecs(-standardOffset);
                        int clockHour = hour, day = date.day(), month = date.month(), y = year;
                        bool dayChanged = false;
                        ApplyDaylightSaving(startDay, endDay, 0, city.startHour, city.endHour, clockHour, minute,
                                            day, month, y, dayChanged);
                        // The local clock of the database, as a date and hour.
                        const QDateTime local = utc.addSecs(zone.offsetFromUtc(utc)).toUTC();
                        ASSERT_EQ(QDate(y, month, day), local.date())
                            << city.name << " " << date.toString(Qt::ISODate).toStdString() << " " << hour << ":"
                            << minute;
                        ASSERT_EQ(clockHour, local.time().hour())
                            << city.name << " " << date.toString(Qt::ISODate).toStdString() << " " << hour << ":"
                            << minute;
                    }
            }
        }
    }
}
