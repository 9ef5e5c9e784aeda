// Bringing the favourites up to a downloaded location database: the file
// rewrite on its own, then both commands on a started window.
#include <gtest/gtest.h>

#include "locations/location_records.h"
#include "locations/location_sync.h"
#include "platform/ini_file.h"
#include "platform/text_file.h"
#include "shell/app_state.h"
#include "support/shipped_zones.h"
#include "support/startup_fixture.h"

using namespace qv;

namespace {

const int Zones = test::ShippedZoneCount();

QStringList ShippedFavourites()
{
    return readTextLines(QStringLiteral(QV_DATA_DIR "/Data/Memorised Locations_3.TXT"));
}

// The 18 lines of favourite i (0-based) of a favourites file.
QStringList FavouriteRecord(const QStringList& file, int i)
{
    return file.mid(2 + i * 19, 18);
}

// A database record: the favourite's fields 2-16 with new coordinates, zone
// and rule, and two lines of its own after them.
QStringList DatabaseRecord(const QString& name, const QString& latitude, const QString& zone)
{
    return {name, "New Country", latitude, "S", "12.3456", "E", zone, "Yes", "1", "6", "10",
            "02:00", "1", "6", "4", "03:00", "DBCODE00", ""};
}

QStringList Database(const QList<QStringList>& records, const QString& count = {})
{
    QStringList lines{"1 January 2030", "7", count.isEmpty() ? QString::number(records.size()) : count, ""};
    for (const QStringList& r : records)
        lines += r;
    return lines;
}

} // namespace

TEST(LocationSync, FoundFavouritesTakeTheDatabaseFieldsAndKeepNameRankAndWeatherCode)
{
    const QStringList favourites = ShippedFavourites();
    ASSERT_EQ(favourites.size(), 2 + 8 * 19);
    const QString cairo = FavouriteRecord(favourites, 0)[0];
    const QString london = FavouriteRecord(favourites, 1)[0];
    const QString tokyo = FavouriteRecord(favourites, 7)[0];
    ASSERT_EQ(cairo, "Cairo");
    ASSERT_EQ(london, "London");

    // Listed in another order than the favourites; "london" differs only in
    // case and is not London; Paris's record is damaged.
    const QString paris = FavouriteRecord(favourites, 5)[0];
    ASSERT_EQ(paris, "Paris");
    const LocationSyncResult result =
        SynchronizeFavourites(favourites,
                              Database({DatabaseRecord(tokyo, "35.7000", "30"), DatabaseRecord("london", "1.0", "3"),
                                        DatabaseRecord(cairo, "30.0444", "17"), DatabaseRecord(paris, "91.5", "15")}),
                              Zones);
    ASSERT_TRUE(result.Ok) << result.Problem.toStdString();
    EXPECT_EQ(result.Updated, QStringList({cairo, tokyo}));
    ASSERT_EQ(result.Skipped.size(), 1);
    EXPECT_TRUE(result.Skipped[0].contains("Paris")) << result.Skipped[0].toStdString();
    EXPECT_TRUE(result.Skipped[0].contains("latitude")) << result.Skipped[0].toStdString();

    // The header, an empty line between records and none after the eighth.
    ASSERT_EQ(result.Lines.size(), 2 + 8 * 19 - 1);
    EXPECT_EQ(result.Lines.mid(0, 2), favourites.mid(0, 2));
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(result.Lines[2 + i * 19 + 18], "") << i;

    for (int i : {0, 7}) {
        const QStringList before = FavouriteRecord(favourites, i);
        const QStringList after = FavouriteRecord(result.Lines, i);
        const QStringList database = DatabaseRecord(before[0], i == 0 ? "30.0444" : "35.7000", i == 0 ? "17" : "30");
        EXPECT_EQ(after[0], before[0]);                      // name
        EXPECT_EQ(after.mid(1, 15), database.mid(1, 15));    // coordinates, zone, rule
        EXPECT_EQ(after[16], before[16]);                    // recency rank
        EXPECT_EQ(after[17], before[17]);                    // weather code
    }
    // Not found, found only in another letter case, or damaged: unchanged.
    for (int i = 1; i < 7; ++i)
        EXPECT_EQ(FavouriteRecord(result.Lines, i), FavouriteRecord(favourites, i)) << i;
}

TEST(LocationSync, DamagedDatabaseRecordsAreSkippedAndTheRestIsUsed)
{
    const QStringList favourites = ShippedFavourites();
    const QString cairo = FavouriteRecord(favourites, 0)[0];
    struct Case {
        const char* what;
        QStringList record;
    } cases[] = {
        {"latitude", {cairo, "C", "north", "N", "1", "E", "16", "No", "0", "0", "0", "00:00", "0", "0", "0", "00:00"}},
        {"latitude side", {cairo, "C", "10", "X", "1", "E", "16", "No", "0", "0", "0", "00:00", "0", "0", "0", "00:00"}},
        {"longitude", {cairo, "C", "10", "N", "181", "E", "16", "No", "0", "0", "0", "00:00", "0", "0", "0", "00:00"}},
        // One past the zone list's last line.
        {"time zone", {cairo, "C", "10", "N", "1", "E", QString::number(Zones + 1), "No", "0", "0", "0", "00:00", "0",
                       "0", "0", "00:00"}},
        {"time zone", {cairo, "C", "10", "N", "1", "E", "0", "No", "0", "0", "0", "00:00", "0", "0", "0", "00:00"}},
        // A zone the favourites reader would not read: the text stops at no NUL.
        {"time zone", {cairo, "C", "10", "N", "1", "E", QString("1") + QChar(u'\0') + "6", "No", "0", "0", "0", "00:00",
                       "0", "0", "0", "00:00"}},
        {"rule", {cairo, "C", "10", "N", "1", "E", "16", "Yes", "0", "6", "3", "01:00", "0", "9", "10", "01:00"}},
        {"rule", {cairo, "C", "10", "N", "1", "E", "16", "Yes", "0", "6", "13", "01:00", "0", "6", "10", "01:00"}},
        {"rule", {cairo, "C", "10", "N", "1", "E", "16", "Yes", "0", "6", "3", "1:00", "0", "6", "10", "01:00"}},
    };
    for (const Case& c : cases) {
        QStringList record = c.record;
        record << "CODE" << "";
        // The damaged record first, then a sound one of the same name.
        const LocationSyncResult result =
            SynchronizeFavourites(favourites, Database({record, DatabaseRecord(cairo, "29.9", "16")}), Zones);
        ASSERT_TRUE(result.Ok) << c.what;
        ASSERT_EQ(result.Skipped.size(), 1) << c.what;
        EXPECT_TRUE(result.Skipped[0].contains(c.what)) << c.what << ": " << result.Skipped[0].toStdString();
        EXPECT_EQ(FavouriteRecord(result.Lines, 0)[2], "29.9") << c.what;
    }
}

TEST(LocationSync, TheSearchStopsAtTheEndOfTheDatabaseWhateverItsCountSays)
{
    const QStringList favourites = ShippedFavourites();
    const QString cairo = FavouriteRecord(favourites, 0)[0];
    const QList<QStringList> one{DatabaseRecord(cairo, "29.9", "16")};
    for (const char* count : {"500", "0", "-3", "many"}) {
        const LocationSyncResult result = SynchronizeFavourites(favourites, Database(one, count), Zones);
        ASSERT_TRUE(result.Ok) << count;
        EXPECT_EQ(result.Skipped.size(), 1) << count;  // the count line, once
        // A count larger than the file still finds what is there.
        EXPECT_EQ(result.Updated.size(), QString(count) == "500" ? 1 : 0) << count;
    }
    // A database cut inside its last record: that record is not read.
    QStringList cut = Database(one);
    cut.removeLast();
    cut.removeLast();
    cut.removeLast();
    EXPECT_TRUE(SynchronizeFavourites(favourites, cut, Zones).Updated.isEmpty());
}

// The favourites are the records the file holds, found by their shape as the
// favourites reader finds them: a ninth record, a record with an empty line
// inside, one that cannot be read, or seven records are all written back.
TEST(LocationSync, EveryFavouriteTheFileHoldsIsKept)
{
    const QStringList shipped = ShippedFavourites();
    const QString cairo = FavouriteRecord(shipped, 0)[0];
    const QString tokyo = FavouriteRecord(shipped, 7)[0];
    QStringList bergen = FavouriteRecord(shipped, 3);
    bergen[0] = "Bergen";
    const QStringList database = Database({DatabaseRecord(cairo, "29.9", "16"), DatabaseRecord(tokyo, "35.7", "30"),
                                           DatabaseRecord("Bergen", "60.4", "15")});
    struct Case {
        const char* what;
        QStringList favourites;
        QStringList names;  // read from the rewritten file, in order
        int skipped;        // records kept as they were read
    };
    QStringList nine = shipped;
    nine[0] = "9";
    nine << bergen << "";
    QStringList emptyInside = shipped;
    emptyInside.insert(2 + 19 * 0 + 9, "");  // inside Cairo's rule
    QStringList bad = shipped;
    bad[2 + 19 * 0 + 2] = "95";  // Cairo's latitude
    const QStringList seven = shipped.mid(0, shipped.size() - 20);
    const QStringList all{"Cairo", "London", "Los Angeles", "Moscow", "New York", "Paris", "Sydney", "Tokyo"};
    const Case cases[] = {
        {"a ninth record", nine, all + QStringList{"Bergen"}, 0},
        {"an empty line inside a record", emptyInside, all, 0},
        {"a record that cannot be read", bad, all.mid(1), 1},
        {"seven records", seven, all.mid(0, 7), 0},
    };
    for (const Case& c : cases) {
        const LocationSyncResult result = SynchronizeFavourites(c.favourites, database, Zones);
        ASSERT_TRUE(result.Ok) << c.what;
        const SeparatedRecords before = ReadSeparatedRecords(c.favourites, Zones);
        const SeparatedRecords after = ReadSeparatedRecords(result.Lines, Zones);
        QStringList names;
        for (const CityFields& record : after.Records)
            names << record[0];
        EXPECT_EQ(names, c.names) << c.what;
        EXPECT_EQ(int(after.Skipped.size()), c.skipped) << c.what;
        EXPECT_EQ(after.Skipped, before.Skipped) << c.what;
        EXPECT_EQ(result.Lines[0], QString::number(c.names.size() + c.skipped)) << c.what;
        // Nothing to say of the rewritten file but the record it could not read.
        EXPECT_EQ(after.Replaced.size(), std::size_t(c.skipped)) << c.what;
        // Each record read whole: the updated take the database's fields, the others are as they were.
        for (std::size_t k = 0; k < after.Records.size(); ++k) {
            const CityFields& record = after.Records[k];
            const bool updated = result.Updated.contains(record[0]);
            EXPECT_EQ(updated, record[0] == "Cairo" ? c.skipped == 0 : record[0] == "Tokyo" || record[0] == "Bergen")
                << c.what << " " << record[0].toStdString();
            if (updated) {
                EXPECT_EQ(record[1], "New Country") << c.what;
                EXPECT_EQ(record[15], "03:00") << c.what;
            } else {
                EXPECT_EQ(record, before.Records[k]) << c.what;
            }
            EXPECT_EQ(record[16], before.Records[k][16]) << c.what;  // the rank
            EXPECT_EQ(record[17], before.Records[k][17]) << c.what;  // the weather code
        }
    }

    // A file that holds no location is not rewritten.
    for (const QStringList& empty : {QStringList(), QStringList{"8", ""}, QStringList{"0", "", "", ""}}) {
        const LocationSyncResult result = SynchronizeFavourites(empty, database, Zones);
        EXPECT_FALSE(result.Ok);
        EXPECT_FALSE(result.Problem.isEmpty());
        EXPECT_TRUE(result.Lines.isEmpty());
    }
}

// A database record with an empty field is not used: the field would stand
// in the favourites file as a separator.
TEST(LocationSync, ADatabaseRecordWithAnEmptyFieldIsSkipped)
{
    const QStringList favourites = ShippedFavourites();
    QStringList record = DatabaseRecord("Cairo", "29.9", "16");
    record[1] = "";
    const LocationSyncResult result = SynchronizeFavourites(favourites, Database({record}), Zones);
    ASSERT_TRUE(result.Ok);
    EXPECT_TRUE(result.Updated.isEmpty());
    ASSERT_EQ(result.Skipped.size(), 1);
    EXPECT_TRUE(result.Skipped[0].contains("an empty field")) << result.Skipped[0].toStdString();
    EXPECT_EQ(ReadSeparatedRecords(result.Lines, Zones).Records.size(), 8u);
}

namespace {

class LocationSyncCommandTest : public test::StartupFixture {
protected:
    QString registryValue(const char* name)
    {
        QString value;
        platform.registry.readString(RegistryRoot::LocalMachine, "Software\\Vezozor Ederozev\\", name, value);
        return value;
    }
    QStringList favourites() { return readTextLines(platform.path("Data\\Memorised Locations_3.TXT")); }
    void writeDatabase()
    {
        const QStringList own = favourites();
        ASSERT_TRUE(writeTextLines(platform.path("Data\\ALL_LOCATIONS_3.TXT"),
                                   Database({DatabaseRecord(FavouriteRecord(own, 1)[0], "50.0", "15")})));
    }
};

} // namespace

TEST_F(LocationSyncCommandTest, AnsweringNoChangesNothing)
{
    TForm1 form;
    start(form);
    writeDatabase();
    const QStringList before = favourites();
    const QString released = IniFile(platform.path("OLDNEWS9.INI")).readString("Updates", "Released: ", "none");
    platform.registry.writeString(RegistryRoot::LocalMachine, "Software\\Vezozor Ederozev\\", "CRCFILEDATE", "1 May 2020");
    platform.messages.clear();
    platform.messages.answers = {mrNo};
    form.SynchronizeLocations();
    ASSERT_EQ(platform.messages.texts().size(), 1);
    EXPECT_EQ(platform.messages.texts()[0],
              "Last Data Synchronization: 1 May 2020\r\rCurrent Downloaded File Date: 1 January 2030\r\r"
              "Do you wish to synchonize your data to this date?");
    EXPECT_EQ(favourites(), before);
    EXPECT_EQ(registryValue("CRCFILEDATE"), "1 May 2020");
    EXPECT_EQ(IniFile(platform.path("OLDNEWS9.INI")).readString("Updates", "Released: ", "none"), released);
}

// Never synchronised: the question names the date of the data in use, the
// release's, as the Help page's line does; "Not Known" when none is known.
TEST_F(LocationSyncCommandTest, TheQuestionAlwaysNamesTheDateOfTheDataInUse)
{
    TForm1 form;
    start(form);
    writeDatabase();
    platform.registry.deleteValue(RegistryRoot::LocalMachine, "Software\\Vezozor Ederozev\\", "CRCFILEDATE");
    const struct {
        const char* released;  // news2014a.ini [Latest] "Released", nullptr: none
        const char* shown;
    } cases[] = {{"14 December 2026", "14 December 2026"}, {nullptr, "Not Known"}};
    for (const auto& c : cases) {
        IniFile news(platform.path("news2014a.ini"));
        if (c.released)
            news.writeString("Latest", "Released", c.released);
        else
            news.deleteKey("Latest", "Released");
        platform.messages.clear();
        platform.messages.answers = {mrNo};
        form.SynchronizeLocations();
        ASSERT_EQ(platform.messages.texts().size(), 1);
        EXPECT_TRUE(platform.messages.texts()[0].startsWith(QStringLiteral("Last Data Synchronization: ") +
                                                            QLatin1String(c.shown) + QStringLiteral("\r\r")))
            << platform.messages.texts()[0].toStdString();
    }
}

TEST_F(LocationSyncCommandTest, AnsweringYesRewritesTheFavouritesAndRecordsTheData)
{
    TForm1 form;
    start(form);
    writeDatabase();
    const QStringList before = favourites();
    State().Run.LocationUpdatePending = true;
    State().Run.DownloadedLocationsVersion = 6;
    platform.messages.clear();
    platform.messages.answers = {mrYes, mrOk};
    form.SynchronizeLocations();

    const QStringList after = favourites();
    EXPECT_EQ(FavouriteRecord(after, 1)[2], "50.0");
    EXPECT_EQ(FavouriteRecord(after, 1)[16], FavouriteRecord(before, 1)[16]);
    EXPECT_EQ(FavouriteRecord(after, 1)[17], FavouriteRecord(before, 1)[17]);
    EXPECT_EQ(FavouriteRecord(after, 0), FavouriteRecord(before, 0));
    EXPECT_EQ(registryValue("CRCAWAITINGUPDATE"), "0");
    EXPECT_EQ(registryValue("CRCFILEDATE"), "1 January 2030");
    EXPECT_EQ(registryValue("CRCFILEVERSION"), "7");
    const IniFile news(platform.path("OLDNEWS9.INI"));
    EXPECT_EQ(news.readString("Updates", "Released: ", ""), "1 January 2030");
    EXPECT_EQ(news.readString("Updates", "Locations: ", ""), "7");  // the announced version + 1
    EXPECT_EQ(State().Run.DownloadedLocationsVersion, 7);
    EXPECT_FALSE(State().Run.LocationUpdatePending);
    ASSERT_EQ(platform.messages.texts().size(), 2);
    EXPECT_EQ(platform.messages.texts()[1], "Update to Quen Vradik data files successful!\r\rRelease Date: 1 January 2030.");
}

TEST_F(LocationSyncCommandTest, TheSilentStartVariantTakesTheDatabaseVersion)
{
    TForm1 form;
    writeDatabase();
    form.SynchronizeLocationsSilently();
    EXPECT_TRUE(form.LocationsSynchronised);
    EXPECT_EQ(form.LocationDataReleaseDate, "1 January 2030");
    EXPECT_EQ(FavouriteRecord(favourites(), 1)[2], "50.0");
    EXPECT_EQ(IniFile(platform.path("OLDNEWS9.INI")).readString("Updates", "Locations: ", ""), "7");
    EXPECT_EQ(registryValue("CRCFILEVERSION"), "7");
    EXPECT_TRUE(platform.messages.texts().isEmpty());
}
