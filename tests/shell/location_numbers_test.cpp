// Counts, indexes and numbers of damaged location files: the readers read
// what the files hold, keep to the lists' bounds and give their fallbacks.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <QElapsedTimer>

#include "core/degrees_minutes.h"
#include "locations/location_records.h"
#include "platform/text_file.h"
#include "shell/app_state.h"
#include "shell/startup_locations.h"
#include "support/fake_platform.h"

using namespace qv;

namespace {

const QDateTime Summer2026(QDate(2026, 7, 1), QTime(12, 0));

LocationReadContext Context(int homeSlot)
{
    LocationReadContext c;
    c.HomeSlot = homeSlot;
    c.Now = Summer2026;
    c.TimeZoneLines = readTextLines(QString(QV_DATA_DIR) + "/Data/TimeZones.TXT");
    return c;
}

// One memorised record (19 lines) with the UK rule.
QStringList Record(const QString& name, const QString& lat = "51.5", const QString& lon = "0.1167",
                   const QString& zone = "14", const QString& startWeekday = "6")
{
    return {name, "United Kingdom", lat, "N", lon, "W", zone, "Yes", "0", startWeekday, "3", "01:00",
            "0", "6", "10", "01:00", "1", "XXXXXXXX", ""};
}

QStringList Memorised(const QString& count, int records)
{
    QStringList lines{count, ""};
    for (int k = 1; k <= records; ++k)
        lines << Record(QString("City %1").arg(k));
    return lines;
}

} // namespace

TEST(LocationNumbers, AFavouritesCountBeyondTheFileReadsWhatTheFileHolds)
{
    struct Case {
        const char* count;
        int records;
        int slotsRead;
    } cases[] = {
        {"2000000000", 1, 1}, {"2147483647", 3, 3}, {"2147483647", 12, 8},
        {"-1", 3, 0}, {"-2147483648", 3, 0}, {"99999999999", 3, 3}, {"nan", 3, 3}, {"8", 0, 0},
    };
    for (const Case& c : cases) {
        QElapsedTimer timer;
        timer.start();
        const WorldLocationSlots w = ReadMemorisedLocations(Memorised(c.count, c.records), Context(1));
        EXPECT_LT(timer.elapsed(), 1000) << c.count;
        for (int k = 1; k <= SlotCount; ++k)
            EXPECT_EQ(w.Slots[k].SlotLabel, k <= c.slotsRead ? QString("City %1").arg(k) : QString())
                << c.count << " slot " << k;
        EXPECT_GE(w.SelectedLocation, 0);
        EXPECT_LE(w.SelectedLocation, SlotCount);
        EXPECT_EQ(w.HomeRecord.size(), CityRecordFields);
    }
}

TEST(LocationNumbers, CoordinatesAndOffsetsThatAreNoneReadAsZeroAndAreNoted)
{
    struct Case {
        const char* lat;
        const char* lon;
        const char* zoneLine;
        int noted;
    } cases[] = {
        {"nan", "0.1", "(+00.00) UTC", 1},
        {"-nan", "inf", "(+00.00) UTC", 2},
        {"1e300", "-1e300", "(+00.00) UTC", 2},
        {"91", "180.5", "(+00.00) UTC", 2},
        {"abc", "1e999", "(+00.00) UTC", 2},
        {"90", "-180", "(+00.00) UTC", 0},
        {"1", "1", "(nan) UTC", 1},
        {"1", "1", "(+99.00) UTC", 1},
        {"1", "1", "(-inf) UTC", 1},
    };
    for (const Case& c : cases) {
        const std::string row = std::string(c.lat) + " " + c.lon + " " + c.zoneLine;
        LocationReadContext context = Context(1);
        context.TimeZoneLines = {c.zoneLine};
        const WorldLocationSlots w = ReadMemorisedLocations(
            QStringList{"1", ""} + Record("Here", c.lat, c.lon, "1"), context);
        const LocationSlot& slot = w.Slots[1];
        EXPECT_TRUE(std::isfinite(slot.SlotLatitude) && std::fabs(slot.SlotLatitude) <= 90) << row;
        EXPECT_TRUE(std::isfinite(slot.SlotLongitude) && std::fabs(slot.SlotLongitude) <= 180) << row;
        EXPECT_TRUE(std::isfinite(slot.SlotUtcOffset) && std::fabs(slot.SlotUtcOffset) <= 14) << row;
        EXPECT_EQ(int(w.Replaced.size()), c.noted) << row;

        const HomeCity city = ReadHomeCity(QStringList{"1", ""} + Record("Here", c.lat, c.lon, "1"), 10, 0, context);
        EXPECT_EQ(city.HomeLatitude, slot.SlotLatitude) << row;
        EXPECT_EQ(city.HomeLongitude, slot.SlotLongitude) << row;
        EXPECT_EQ(city.HomeUtcOffset, slot.SlotUtcOffset) << row;
        EXPECT_EQ(int(city.Replaced.size()), c.noted) << row;
    }
}

TEST(LocationNumbers, ACityCodeOutsideTheListReadsItsFirstCity)
{
    const QStringList uk = readTextLines(QString(QV_DATA_DIR) + "/Data/UK_3.TXT");
    const HomeCity first = ReadHomeCity(uk, 0, 0, Context(1));
    ASSERT_FALSE(first.CityNames.isEmpty());
    EXPECT_TRUE(first.Replaced.empty());
    const int size = int(first.CityNames.size());
    for (int code : {-1, -18, std::numeric_limits<int>::min(), size, size + 1, 99999,
                     std::numeric_limits<int>::max()}) {
        const HomeCity city = ReadHomeCity(uk, 0, code, Context(1));
        EXPECT_EQ(city.CityIndex, 0) << code;
        EXPECT_EQ(city.Name, first.Name) << code;
        EXPECT_EQ(city.HomeLatitude, first.HomeLatitude) << code;
        ASSERT_EQ(city.Replaced.size(), 1u) << code;
        EXPECT_EQ(city.Replaced[0].Key, "Location Code:");
        EXPECT_EQ(city.Replaced[0].Text, QString::number(code));
    }
    // A list that claims more cities than it holds lists those it holds.
    QStringList claims = uk;
    claims[0] = "2147483647";
    EXPECT_EQ(ReadHomeCity(claims, 0, size - 1, Context(1)).CityNames.size(), size);
}

TEST(LocationNumbers, DaylightSavingWeekdaysOutsideTheWeekGiveNoWindow)
{
    for (const char* weekday : {"2147483647", "-2147483648", "8", "-1"}) {
        QStringList lines{"1", ""};
        lines << Record("Here", "51.5", "0.1", "14", weekday);
        const WorldLocationSlots w = ReadMemorisedLocations(lines, Context(1));
        EXPECT_EQ(w.Slots[1].SlotDstStartDay, 0) << weekday;
        EXPECT_EQ(w.Slots[1].SlotDstEndDay, 298) << weekday;
        const HomeCity city = ReadHomeCity(lines, 10, 0, Context(1));
        EXPECT_EQ(city.HomeDstStartDay, 0) << weekday;
    }
}

TEST(LocationNumbers, TheHomeCityFallbackIsKeptAndNamesItsFile)
{
    test::FakePlatform platform;
    ASSERT_TRUE(platform.copyData({"Data"}));
    AppState state;
    state.Options.HomeContinent = 0;
    state.Options.HomeCityIndex = std::numeric_limits<int>::max();
    LoadHomeCityLocation(state, platform.workFolder(), Context(1).TimeZoneLines, Summer2026);
    EXPECT_EQ(state.Options.HomeCityIndex, 0);
    EXPECT_EQ(state.Locations.Home.Name, "Aberdeen");
    ASSERT_EQ(state.Run.ReplacedValues.size(), 1u);
    EXPECT_TRUE(state.Run.ReplacedValues[0].File.endsWith("UK_3.TXT"));
    EXPECT_EQ(state.Run.ReplacedValues[0].Text, "2147483647");
}

TEST(LocationNumbers, DegreesAndMinutesOfNoAngleShowZero)
{
    for (double value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity(), 1e300, -1e300, 3e9})
        EXPECT_EQ(FormatDegreesMinutes(value), "0\u00B000'") << value;
    EXPECT_EQ(FormatDegreesMinutes(-179.5), "-179\u00B030'");
}

// The home's rank is one number however it is written: making the home the
// home again keeps it the home the start reads, and another favourite made
// home leaves one home.
TEST(LocationNumbers, TheHomeRankIsReadOneWay)
{
    for (const char* rank : {"8", "08", " 8", "8 ", "+8", "0008"}) {
        std::vector<CityFields> records;
        for (int k = 1; k <= 3; ++k) {
            QStringList record = Record(QString("City %1").arg(k));
            record.removeLast();  // the separator line
            record[16] = QString::number(k);
            records.push_back(record);
        }
        records[1][16] = rank;
        auto selected = [&] {
            const SeparatedRecords file{"3", records, {}, {}, {}};
            return ReadMemorisedLocations(SeparatedRecordLines(file, true), Context(2)).SelectedLocation;
        };
        EXPECT_EQ(selected(), 2) << rank;
        MoveHomeRank(records, "City 2");
        EXPECT_EQ(selected(), 2) << rank;
        MoveHomeRank(records, "City 3");
        EXPECT_EQ(selected(), 3) << rank;
        EXPECT_EQ(records[1][16], "3") << rank << ": City 2 took City 3's rank";
    }
}

// A favourites file whose numbers are too large for any count or rank keeps
// the home the settings name (slot 2, London, the second city of the
// list), as the start reads it: damaged records left out, then the slots,
// then the home city from the same list. A zone too large for the zone list
// falls back to the zone at UTC; the name and coordinates stay.
TEST(LocationNumbers, AFavouritesFileOfHugeNumbersKeepsItsHome)
{
    const QStringList zones = Context(1).TimeZoneLines;
    const QStringList factory = readTextLines(QString(QV_DATA_DIR) + "/Data/Memorised Locations_3.TXT");
    const QString huge = "99999999999999999999";
    const QList<int> wholeNumbers = {6, 8, 9, 10, 12, 13, 14, 16};
    struct Case {
        const char* what;
        QString number;
        QList<int> fields;  // of each record; the count line too
        QString home;
    } cases[] = {
        {"count", huge, {}, "London"},
        {"count and ranks", huge, {16}, "London"},
        {"every whole number", "2147483647", wholeNumbers, "London"},
        {"every whole number of 23 digits", "99999999999999999999999", wholeNumbers, "London"},
        {"every number, the coordinates too", huge, wholeNumbers + QList<int>{2, 4}, ""},
    };
    for (const Case& c : cases) {
        QStringList lines = factory;
        lines[0] = c.number;
        for (qsizetype at = 2; at + 17 < lines.size(); at += 19)
            for (int field : c.fields)
                lines[at + field] = c.number;
        AppState state;
        state.Options.HomeSlot = 2;
        state.Options.HomeContinent = ListMemorised;
        state.Options.HomeCityIndex = 1;
        const SeparatedRecords file = ReadSeparatedRecords(lines, int(zones.size()), DefaultZoneIndex(zones));
        const QStringList kept = SeparatedRecordLines(file, true);
        LoadFavouriteLocationsFromLines(state, "favourites", kept, zones, Summer2026);
        LoadHomeCityLocationFromLines(state, "favourites", kept, zones, Summer2026);
        EXPECT_EQ(state.Locations.World.HomeCityName, c.home) << c.what;
        EXPECT_EQ(state.Locations.Home.Name, c.home) << c.what;
        if (!c.home.isEmpty()) {
            EXPECT_EQ(state.Options.HomeCityIndex, 1) << c.what;
            EXPECT_EQ(state.Locations.World.Slots[8].SlotLabel, factory[2 + 7 * 19]) << c.what;
            EXPECT_TRUE(state.Run.ReplacedValues.empty()) << c.what;
            // London's coordinates as the file has them; its zone the one it
            // has in the factory file, or the first at UTC for a zone that
            // is no line of the list.
            EXPECT_EQ(state.Locations.Home.LatitudeText, "51.50") << c.what;
            EXPECT_EQ(state.Locations.Home.LongitudeText, "0.12") << c.what;
            ASSERT_EQ(factory[2 + 19], "London");
            const int londonZone = c.fields.contains(6) ? DefaultZoneIndex(zones) : factory[2 + 19 + 6].toInt();
            EXPECT_TRUE(zones.value(londonZone - 1).startsWith("(+00.00)")) << c.what;
            EXPECT_EQ(state.Locations.Home.TimeZoneIndex, londonZone) << c.what;
            EXPECT_TRUE(state.Locations.Home.HomeCaption.startsWith("London, United Kingdom [51.50° N, 0.12° W], TZ: +00.00"))
                << c.what << ": " << state.Locations.Home.HomeCaption.toStdString();
            // The count line, which names no number of records the file
            // holds, is said once; each zone outside the list once more.
            EXPECT_EQ(file.Replaced.size(), c.fields.contains(6) ? 9u : 1u) << c.what;
            continue;
        }
        // No city can be read: that is what the start says, not that the
        // city code was replaced.
        ASSERT_EQ(state.Run.ReplacedValues.size(), 1u) << c.what;
        const ReplacedValue& note = state.Run.ReplacedValues[0];
        EXPECT_EQ(note.Key + ": " + note.Text + ", now " + note.Used, "cities: none that can be read, now no home city");
    }
}
