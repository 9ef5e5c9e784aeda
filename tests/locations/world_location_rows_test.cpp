// The world-location rows: each favourite's daylight saving at the day
// change and its local date and time (checked against the system time-zone
// database), the sun and twilight texts, the zone-and-distance caption.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QTimeZone>

#include "core/calendar.h"
#include "core/home_state.h"
#include "locations/world_location_rows.h"
#include "locations/world_locations_panel.h"
#include "platform/text_file.h"
#include "shell/startup_locations.h"

using namespace qv;

namespace {

QStringList DataLines(const QString& name)
{
    return readTextLines(QString(QV_DATA_DIR) + "/Data/" + name);
}

// The 18 lines of a city's record in a continent list.
QStringList CityRecord(const QString& list, const QString& name)
{
    const QStringList lines = DataLines(list);
    for (qsizetype at = 2; at + CityRecordFields <= lines.size(); at += CityRecordFields)
        if (lines[at] == name)
            return lines.mid(at, CityRecordFields);
    return {};
}

struct Place {
    const char* list;
    const char* name;
    const char* zone;  // the system time-zone database's zone of the city
};

// The favourites as the memorised locations file holds them; the first is
// home and the selected location.
WorldLocationSlots Favourites(const std::vector<Place>& places, const QDateTime& now)
{
    QStringList file{QString::number(places.size()), ""};
    for (std::size_t k = 0; k < places.size(); ++k) {
        QStringList record = CityRecord(places[k].list, places[k].name);
        EXPECT_EQ(record.size(), CityRecordFields) << places[k].name;
        record[16] = k == 0 ? "8" : QString::number(k);
        file << record << "";
    }
    LocationReadContext context;
    context.HomeSlot = 1;
    context.HomeDaylightType = 0;
    context.Now = now;
    context.TimeZoneLines = DataLines("TimeZones.TXT");
    return ReadMemorisedLocations(file, context);
}

const std::vector<Place> Places = {
    {"UK_3.TXT", "London", "Europe/London"},
    {"Australasia_3.TXT", "Sydney", "Australia/Sydney"},       // southern window
    {"Australasia_3.TXT", "Adelaide", "Australia/Adelaide"},   // half-hour zone, southern window
    {"North America_3.TXT", "New York", "America/New_York"},   // northern window
    {"Asia_3.TXT", "Kolkata", "Asia/Kolkata"},                 // half-hour zone, no window
    {"Asia_3.TXT", "Kathmandu", "Asia/Kathmandu"},             // quarter-hour zone
};

} // namespace

TEST(WorldLocationRows, LocalTimesFollowTheZonesAndDaylightSavingOfEachPlace)
{
    // PC times at home in London, away from every switch day: summer and
    // winter, late in the evening (places ahead pass midnight), just after
    // midnight (places behind are still on the day before) and the turn of
    // the year.
    const QDateTime moments[] = {
        QDateTime(QDate(2026, 7, 1), QTime(23, 40)),  QDateTime(QDate(2026, 1, 15), QTime(0, 20)),
        QDateTime(QDate(2026, 12, 31), QTime(23, 30)), QDateTime(QDate(2027, 1, 1), QTime(0, 5)),
        QDateTime(QDate(2026, 5, 20), QTime(12, 0)),   QDateTime(QDate(2026, 11, 20), QTime(18, 45)),
    };
    const QTimeZone london("Europe/London");
    for (const QDateTime& pcTime : moments) {
        const QDateTime homeTime(pcTime.date(), pcTime.time(), london);
        WorldLocationSlots world = Favourites(Places, pcTime);
        HomeState home;
        home.HomeDaylightType = 0;
        home.HomeUtcOffset = 0;
        // The day change works the slots out again for the date.
        ApplySlotDaylightSaving(world, home, pcTime.time().hour(), pcTime.time().minute(), pcTime.date().day(),
                                pcTime.date().month(), pcTime.date().year());
        EXPECT_EQ(home.HomeDstActive, london.isDaylightTime(homeTime)) << pcTime.toString().toStdString();

        WorldLocationRowContext context;
        context.Locale = &EnglishLocaleNames();
        context.Now = {pcTime.time().hour(), pcTime.time().minute(), pcTime.date().day(), pcTime.date().month(),
                       pcTime.date().year()};
        context.HomeUtcOffset = 0;
        context.HomeDstActive = home.HomeDstActive;
        context.Use24HourClock = true;
        for (std::size_t k = 0; k < Places.size(); ++k) {
            const LocationSlot& slot = world.Slots[k + 1];
            const QDateTime expected = homeTime.toTimeZone(QTimeZone(Places[k].zone));
            const std::string label = std::string(Places[k].name) + " at " + pcTime.toString().toStdString();
            EXPECT_EQ(slot.SlotDstActive, QTimeZone(Places[k].zone).isDaylightTime(homeTime)) << label;

            WorldLocationRowInput input;
            const std::string zone = slot.SlotZoneText.toStdString();
            input.UtcOffset = slot.SlotUtcOffset;
            input.DstActive = slot.SlotDstActive;
            input.ZoneText = zone;
            WorldLocationRow row;
            ComputeWorldLocationRow(context, input, row);
            EXPECT_EQ(row.Clock.Hour, expected.time().hour()) << label;
            EXPECT_EQ(row.Clock.Minute, expected.time().minute()) << label;
            EXPECT_EQ(row.Clock.Year, expected.date().year()) << label;
            EXPECT_EQ(row.Clock.DayOfYear, expected.date().dayOfYear()) << label;
            const std::string dateTime =
                QLocale(QLocale::English).toString(expected, "ddd d MMM, HH:mm").toStdString();
            EXPECT_EQ(row.DateTimeText, dateTime) << label;
        }
    }
}

TEST(WorldLocationRows, DaylightSavingAtTheDayChange)
{
    WorldLocationSlots world = Favourites(Places, QDateTime(QDate(2026, 6, 1), QTime(12, 0)));
    struct Case {
        int mode;
        QDate date;
        bool london, sydney, newYork, kolkata;
    } cases[] = {
        {0, QDate(2026, 6, 1), true, false, true, false},
        {0, QDate(2026, 12, 1), false, true, false, false},
        // The next year's window comes from the rule: New York starts on
        // 14 March 2027, so 12 March is still standard time.
        {0, QDate(2027, 3, 12), false, true, false, false},
        {0, QDate(2027, 3, 16), false, true, true, false},
        // "Always": every place with a window, never one without; "None":
        // none, home included.
        {1, QDate(2026, 12, 1), true, true, true, false},
        {2, QDate(2026, 6, 1), false, false, false, false},
    };
    for (const Case& c : cases) {
        HomeState home;
        home.HomeDaylightType = c.mode;
        home.HomeDstActive = !c.london;
        ApplySlotDaylightSaving(world, home, 12, 0, c.date.day(), c.date.month(), c.date.year());
        const std::string label = c.date.toString().toStdString() + " mode " + std::to_string(c.mode);
        EXPECT_EQ(world.Slots[1].SlotDstActive, c.london) << label;
        EXPECT_EQ(home.HomeDstActive, c.london) << label << ": the selected location's state is home's";
        EXPECT_EQ(world.Slots[2].SlotDstActive, c.sydney) << label;
        EXPECT_EQ(world.Slots[4].SlotDstActive, c.newYork) << label;
        EXPECT_EQ(world.Slots[5].SlotDstActive, c.kolkata) << label;
    }
    // The last day change was in 2026: New York's window of that year.
    EXPECT_EQ(world.Slots[4].SlotDstStartDay, QDate(2026, 3, 8).dayOfYear());
    EXPECT_EQ(world.Slots[4].SlotDstEndDay, QDate(2026, 11, 1).dayOfYear());
    EXPECT_EQ(world.Slots[5].SlotDstStartDay, 0);
}

TEST(WorldLocationRows, SunAndTwilightTexts)
{
    struct Case {
        SlotSunDay sun;
        bool use24;
        int kind;
        const char* sunText;
        const char* twilightText;
        double dawn, dusk;  // -1: kept from before
    } cases[] = {
        // Dawn at 03:28; a dusk after midnight is not a time of that day.
        {{4, 10, 14, 0, 23, 50, 0, 0, 0, 0, 0, false, 3, 28, 88, 0}, true, 2, "04:10  14:00  23:50",
         "Twilight: 03:28, N/A", 3 + 28 / 60.0, -1},
        // The 12-hour form: dawn at 00:40 and dusk at 21:05.
        {{1, 10, 11, 0, 20, 35, 0, 0, 0, 0, 0, false, 0, 40, 21, 5}, false, 3, "Sunrise: 1:10 am, Sunset: 8:35 pm",
         "Twilight: 12:40 am, 9:05 pm", 40 / 60.0, 21 + 5 / 60.0},
        // The Sun does not reach the depth at all: no text and both fractions kept.
        {{6, 0, 12, 0, 18, 0}, true, 2, "06:00  12:00  18:00", "", -1, -1},
        // The sun stays up, or down; the polar night still has its twilight around noon.
        {{88, 0, 12, 0, 88, 0, 0, 0, 0, 0, 1, true}, true, 2, "Above", "", -1, -1},
        {{88, 0, 88, 0, 88, 0, 0, 0, 0, 0, 1, false, 9, 27, 14, 9}, true, 1, "Sun always below the horizon!",
         "Twilight: 09:27, 14:09", 9 + 27 / 60.0, 14 + 9 / 60.0},
        // A day whose transit the library does not give.
        {{8, 5, 88, 0, 15, 55}, true, 2, "08:05  N/A  15:55", "", -1, -1},
    };
    for (const Case& c : cases) {
        SlotSunFractions fractions{0, 0, 0.11, 0.99};
        SlotSunTexts texts;
        SlotSunTimesFromDay(EnglishLocaleNames(), c.use24, c.kind, c.sun, "", fractions, texts);
        EXPECT_EQ(texts.SunText, c.sunText);
        EXPECT_EQ(texts.TwilightText, c.twilightText) << c.sunText;
        EXPECT_EQ(texts.HasRiseSet, c.sun.Status == 0) << c.sunText;
        EXPECT_NEAR(fractions.Sunrise, (c.sun.RiseHour + c.sun.RiseMinute / 60.0) / 24, 1e-12) << c.sunText;
        EXPECT_NEAR(fractions.Dawn, c.dawn < 0 ? 0.11 : c.dawn / 24, 1e-12) << c.sunText;
        EXPECT_NEAR(fractions.Dusk, c.dusk < 0 ? 0.99 : c.dusk / 24, 1e-12) << c.sunText;
    }
}

TEST(WorldLocationRows, ZoneAndDistanceCaption)
{
    struct Case {
        double distance;
        int unit;
        const char* text;
    } cases[] = {
        {213.6, 0, "TZ: +01.00, 214 miles"},
        {343.49, 1, "TZ: +01.00, 343 km"},
        {53.9, 2, "TZ: +01.00, 54 km"},  // every unit but miles reads "km"
        {0.2, 3, "TZ: +01.00, 0 km"},
    };
    for (const Case& c : cases) {
        WorldLocationRowContext context;
        context.DistanceUnit = c.unit;
        WorldLocationRowInput input;
        input.ZoneText = "+01.00";
        input.Distance = c.distance;
        WorldLocationRow row;
        ComputeWorldLocationRow(context, input, row);
        EXPECT_EQ(row.ZoneDistanceText, c.text);
    }
}
