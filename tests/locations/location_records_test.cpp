// The location files as records: damaged records skipped, a city stored
// into a favourite slot, the home rank moved, user-defined locations added
// and amended, the New Location dialog's checks, the list export and the
// master files' conversion.
#include <functional>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "locations/location_records.h"
#include "locations/master_import.h"
#include "locations/new_city_entry.h"
#include "platform/text_file.h"
#include "shell/startup_locations.h"

using namespace qv;

namespace {

CityFields City(const QString& name, const QString& country, const QString& rank, const QString& lat = "51.5000",
                const QString& zone = "14")
{
    return {name, country, lat, "N", "0.1167", "W", zone, "Yes", "0", "6", "3", "01:00",
            "0", "6", "10", "01:00", rank, "XXXXXXXX"};
}

// A favourites file: count, empty line, records each followed by an empty line.
QStringList FileOf(const std::vector<CityFields>& records)
{
    SeparatedRecords file;
    file.CountLine = QString::number(records.size());
    file.Records = records;
    return SeparatedRecordLines(file, true);
}

QStringList Names(const std::vector<CityFields>& records)
{
    QStringList names;
    for (const CityFields& r : records)
        names << r[0];
    return names;
}

QStringList Ranks(const std::vector<CityFields>& records)
{
    QStringList ranks;
    for (const CityFields& r : records)
        ranks << r[16];
    return ranks;
}

std::vector<CityFields> EightFavourites()
{
    return {City("Cairo", "Egypt", "1"),          City("London", "United Kingdom", "8"),
            City("Los Angeles", "United States", "2"), City("Moscow", "Russia", "3"),
            City("New York", "United States", "4"), City("Paris", "France", "5"),
            City("Sydney", "Australia", "6"),       City("Tokyo", "Japan", "7")};
}

} // namespace

TEST(LocationRecords, EachKindOfBadRecordIsSkippedAndTheRestLoad)
{
    std::vector<CityFields> records = EightFavourites();
    records[1][2] = "fifty";   // text where a number belongs
    records[3][2] = "91.5";    // latitude beyond 90
    records[4][6] = "99";      // zone index outside the list
    records[6].removeAt(9);    // a line too few
    records[7][4] = "181";     // longitude beyond 180
    const SeparatedRecords file = ReadSeparatedRecords(FileOf(records), 37);
    EXPECT_EQ(Names(file.Records), QStringList({"Cairo", "Los Angeles", "Paris"}));
    ASSERT_EQ(file.Problems.size(), 5);
    EXPECT_TRUE(file.Problems[0].startsWith("record 2 (London): latitude \"fifty\" is not a number"));
    EXPECT_TRUE(file.Problems[1].contains("latitude 91.5 is beyond 90"));
    EXPECT_TRUE(file.Problems[2].contains("time zone \"99\""));
    EXPECT_TRUE(file.Problems[3].contains("17 fields where 18 belong"));
    EXPECT_TRUE(file.Problems[4].contains("longitude 181 is beyond 180"));
    // The record after the short one is read whole: records are what lies
    // between the empty lines.
    EXPECT_EQ(file.Records[2][16], "5");
}

// Whatever the count line says, the records are those the file holds; a
// count other than theirs is noted, and the file is written with their number.
TEST(LocationRecords, TheRecordsAreWhatTheFileHoldsWhateverItsCount)
{
    struct Case {
        const char* count;
        bool noted;
    } const cases[] = {
        {"8", false}, {"12", true}, {"x", true}, {"2147483648", true},
        {"3", true},  {"0", true},   {"-1", true}, {"-2147483649", true},
    };
    for (const Case& c : cases) {
        QStringList lines = FileOf(EightFavourites());
        lines[0] = c.count;
        const SeparatedRecords file = ReadSeparatedRecords(lines, 37);
        EXPECT_EQ(Names(file.Records), Names(EightFavourites())) << c.count;
        ASSERT_EQ(file.Replaced.size(), c.noted ? 1u : 0u) << c.count;
        if (c.noted) {
            EXPECT_EQ(file.Replaced[0], (ReplacedValue{{}, "number of locations on line 1", c.count,
                                                        "8, as many as the file holds"}));
        }
        const QStringList written = SeparatedRecordLines(file, true);
        EXPECT_EQ(written[0], "8") << c.count;
        EXPECT_EQ(written.mid(1), FileOf(EightFavourites()).mid(1)) << c.count;
    }
    // A count line that names the records is written as it was read.
    QStringList lines = FileOf(EightFavourites());
    lines[0] = "08";
    EXPECT_EQ(SeparatedRecordLines(ReadSeparatedRecords(lines, 37), true)[0], "08");
}

// A record that can't be read is left out of the records but not out of
// the file: the save writes it back as it was read, after the others.
TEST(LocationRecords, ARecordThatCannotBeReadIsWrittenBackAsItWasRead)
{
    std::vector<CityFields> records = EightFavourites();
    records[3][2] = "95";  // a latitude beyond the pole
    const SeparatedRecords file = ReadSeparatedRecords(FileOf(records), 37);
    ASSERT_EQ(file.Records.size(), 7u);
    ASSERT_EQ(file.Skipped.size(), 1u);
    EXPECT_EQ(file.Problems.size(), 1);
    for (const bool separatorAfterLast : {true, false}) {
        const QStringList written = SeparatedRecordLines(file, separatorAfterLast, true);
        EXPECT_EQ(written[0], "8");
        const SeparatedRecords again = ReadSeparatedRecords(written, 37);
        EXPECT_EQ(Names(again.Records), Names(file.Records));
        ASSERT_EQ(again.Skipped.size(), 1u);
        EXPECT_EQ(again.Skipped[0], records[3].mid(0, CityRecordFields));
    }
    // What the loaders are handed holds the good records only.
    EXPECT_EQ(SeparatedRecordLines(file, true)[0], "7");
}

// A zone outside the zone list takes the fallback zone given and is noted;
// without one the record is left out. A rule number too large for any rule
// leaves the record in.
TEST(LocationRecords, AZoneOutsideTheListTakesTheFallbackZone)
{
    for (const char* zone : {"2147483647", "99999999999999999999999", "0", "-2147483648", "38", "UTC", " "}) {
        std::vector<CityFields> records = EightFavourites();
        records[1][6] = zone;
        const SeparatedRecords kept = ReadSeparatedRecords(FileOf(records), 37, 14);
        EXPECT_EQ(Names(kept.Records), Names(EightFavourites())) << zone;
        EXPECT_EQ(kept.Records[1][6], "14") << zone;
        EXPECT_EQ(kept.Records[1][2], "51.5000") << zone;
        EXPECT_TRUE(kept.Problems.isEmpty()) << zone;
        ASSERT_EQ(kept.Replaced.size(), 1u) << zone;
        EXPECT_EQ(kept.Replaced[0], (ReplacedValue{{}, "time zone of London (record 2)", zone, "14"}));
        const SeparatedRecords left = ReadSeparatedRecords(FileOf(records), 37);
        EXPECT_EQ(left.Records.size(), 7u) << zone;
    }
    std::vector<CityFields> records = EightFavourites();
    for (int field : {8, 9, 10, 12, 13, 14})
        records[3][field] = "99999999999999999999999";
    const SeparatedRecords file = ReadSeparatedRecords(FileOf(records), 37, 14);
    EXPECT_EQ(Names(file.Records), Names(EightFavourites()));
    EXPECT_TRUE(file.Problems.isEmpty());
    EXPECT_TRUE(file.Replaced.empty());
}

TEST(LocationRecords, TheFavouritesFileEndsWithAnEmptyLineTheUserFileDoesNot)
{
    SeparatedRecords file{"8", EightFavourites(), {}, {}, {}};
    const QStringList favourites = SeparatedRecordLines(file, true);
    EXPECT_EQ(favourites.size(), 2 + 8 * 19);
    EXPECT_EQ(favourites.last(), "");
    const QStringList user = SeparatedRecordLines(file, false);
    EXPECT_EQ(user.size(), 2 + 8 * 19 - 1);
    EXPECT_EQ(user.last(), "XXXXXXXX");
    EXPECT_EQ(ReadSeparatedRecords(user, 37).Records.size(), 8u);
}

// Each kind of damage to one record of the favourites (the fourth, Moscow,
// on lines 59-76): every other record is read with its fields in place, the
// damaged lines are written back as they were read, and the count written is
// the number of records the file held.
TEST(LocationRecords, DamageToOneRecordSpoilsOnlyThatRecord)
{
    struct Case {
        const char* damage;
        std::function<void(QStringList&)> make;
        QStringList read;     // the names read
        qsizetype skipped;    // the records kept as read
        const char* noted;    // a word of the start's notice, or ""
    } const cases[] = {
        {"line deleted", [](QStringList& l) { l.removeAt(59 + 8); },
         {"Cairo", "London", "Los Angeles", "New York", "Paris", "Sydney", "Tokyo"}, 1, "a line missing"},
        {"line added", [](QStringList& l) { l.insert(59 + 8, "7"); },
         {"Cairo", "London", "Los Angeles", "New York", "Paris", "Sydney", "Tokyo"}, 1, "a line too many"},
        {"empty line added inside", [](QStringList& l) { l.insert(59 + 8, ""); },
         Names(EightFavourites()), 0, "an empty line inside the location"},
        {"empty line added first", [](QStringList& l) { l.insert(59 + 1, ""); },
         Names(EightFavourites()), 0, "an empty line inside the location"},
        {"empty line added last", [](QStringList& l) { l.insert(59 + 17, ""); },
         Names(EightFavourites()), 0, "an empty line inside the location"},
        {"empty line added between records", [](QStringList& l) { l.insert(59, ""); }, Names(EightFavourites()), 0,
         ""},
        {"separator removed", [](QStringList& l) { l.removeAt(58); }, Names(EightFavourites()), 0,
         "no empty line before the next location"},
        {"separator after the count removed", [](QStringList& l) { l.removeAt(1); }, Names(EightFavourites()), 0, ""},
        {"CR inside a field", [](QStringList& l) { l.replace(59 + 1, "Rus"), l.insert(59 + 2, "sia"); },
         {"Cairo", "London", "Los Angeles", "New York", "Paris", "Sydney", "Tokyo"}, 1, "a line too many"},
        {"empty line inside a bad record",
         [](QStringList& l) { l.replace(59 + 2, "95"), l.insert(59 + 8, ""); },
         {"Cairo", "London", "Los Angeles", "New York", "Paris", "Sydney", "Tokyo"}, 1,
         "an empty line inside the location, latitude 95 is beyond 90"},
        {"cut tail", [](QStringList& l) { l.erase(l.begin() + 2 + 7 * 19 + 5, l.end()); },
         {"Cairo", "London", "Los Angeles", "Moscow", "New York", "Paris", "Sydney"}, 1, "13 lines missing"},
    };
    for (const Case& c : cases) {
        QStringList lines = FileOf(EightFavourites());
        ASSERT_EQ(lines[59], "Moscow");
        c.make(lines);
        const SeparatedRecords file = ReadSeparatedRecords(lines, 37);
        EXPECT_EQ(Names(file.Records), c.read) << c.damage;
        for (const CityFields& record : file.Records)
            for (const CityFields& intact : EightFavourites()) {
                if (record[0] == intact[0]) {
                    EXPECT_EQ(record, intact) << c.damage;
                }
            }
        ASSERT_EQ(qsizetype(file.Skipped.size()), c.skipped) << c.damage;
        const QString notice = [&] {
            QStringList texts;
            for (const ReplacedValue& v : file.Replaced)
                texts << v.Key + ": " + v.Text + ", now " + v.Used;
            return texts.join(" | ");
        }();
        // The count line named eight records and the file holds eight.
        EXPECT_FALSE(notice.contains("number of locations")) << c.damage << ": " << notice.toStdString();
        EXPECT_EQ(notice.isEmpty(), *c.noted == 0) << c.damage << ": " << notice.toStdString();
        EXPECT_TRUE(notice.contains(c.noted)) << c.damage << ": " << notice.toStdString();

        const QStringList written = SeparatedRecordLines(file, true, true);
        EXPECT_EQ(written[0], "8") << c.damage;
        const SeparatedRecords again = ReadSeparatedRecords(written, 37);
        EXPECT_EQ(Names(again.Records), c.read) << c.damage;
        EXPECT_EQ(again.Skipped, file.Skipped) << c.damage;
        // The damaged lines stand in the written file as they were read.
        for (const CityFields& kept : file.Skipped) {
            const qsizetype at = written.indexOf(kept[0]);
            ASSERT_GE(at, 0) << c.damage;
            EXPECT_EQ(written.mid(at, kept.size()), kept) << c.damage;
            EXPECT_TRUE(lines.join('\n').contains(kept.join('\n'))) << c.damage;
        }
    }
}

// A record's number field as the item of a list: the least int, the
// greatest and text choose no item, whatever the list's first number.
TEST(LocationRecords, ANumberFieldChoosesAListItemOnlyInsideTheList)
{
    struct Case {
        const char* field;
        int first, count, item;
    } const cases[] = {
        {"1", 1, 37, 0},           {"37", 1, 37, 36},          {"38", 1, 37, -1},
        {"0", 1, 37, -1},          {"-2147483648", 1, 37, -1}, {"-2147483648", 0, 32, -1},
        {"2147483647", 1, 12, -1}, {"2147483647", 2147483647, 1, 0}, {"-2147483648", -2147483647 - 1, 2, 0},
        {" 12 ", 1, 12, 11},       {"0", 0, 32, 0},            {"x", 0, 8, -1},
        {"", 1, 37, -1},           {"5", 1, 0, -1},            {"99999999999999999999", 1, 37, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecordListItem(c.field, c.first, c.count), c.item) << c.field << " " << c.first << " " << c.count;
}

TEST(LocationRecords, StoringKeepsTheSlotsRankSortsAndRoundsTheOthers)
{
    std::vector<CityFields> records = EightFavourites();
    CityFields aberdeen = City("Aberdeen", "United Kingdom", "", "57.1704");
    ASSERT_TRUE(StoreFavourite(records, aberdeen, 5));  // Paris's slot, rank "5"
    EXPECT_EQ(Names(records),
              QStringList({"Aberdeen", "Cairo", "London", "Los Angeles", "Moscow", "New York", "Sydney", "Tokyo"}));
    EXPECT_EQ(records[0][16], "5");
    EXPECT_EQ(records[0][2], "57.1704");  // as the list gave it
    EXPECT_EQ(records[1][2], "51.50");    // the others with two decimals
    EXPECT_EQ(records[1][4], "0.12");
    EXPECT_EQ(Ranks(records), QStringList({"5", "1", "8", "2", "3", "4", "6", "7"}));

    // A name already among the favourites is refused (exactly, case and all),
    // whatever its country.
    const std::vector<CityFields> before = records;
    EXPECT_FALSE(StoreFavourite(records, City("Cairo", "Elsewhere", ""), 0));
    EXPECT_EQ(records, before);
    EXPECT_TRUE(StoreFavourite(records, City("cairo", "Elsewhere", ""), 1));
}

TEST(LocationRecords, NamesSortByCharacterCodesWithPrefixesFirst)
{
    std::vector<CityFields> records{City("ab", "x", "1"), City("B", "x", "2"), City("a", "x", "3"),
                                    City("Ab", "x", "4")};
    SortRecordsByName(records);
    EXPECT_EQ(Names(records), QStringList({"Ab", "B", "a", "ab"}));
}

TEST(LocationRecords, MakingHomeSwapsTheTwoRanks)
{
    std::vector<CityFields> records = EightFavourites();
    std::swap(records[0], records[7]);  // unsorted on purpose
    MoveHomeRank(records, "New York");
    EXPECT_EQ(Names(records), Names(EightFavourites()));
    // New York takes "8", London New York's former "4".
    EXPECT_EQ(Ranks(records), QStringList({"1", "4", "2", "3", "8", "5", "6", "7"}));
    // The home again: nothing changes.
    MoveHomeRank(records, "New York");
    EXPECT_EQ(Ranks(records), QStringList({"1", "4", "2", "3", "8", "5", "6", "7"}));
}

// A rank that is no rank 1-8, or one held twice, takes a rank nobody holds
// (the home's first for the home), and each change is said.
TEST(LocationRecords, EachFavouriteRankIsHeldOnce)
{
    struct Case {
        const char* name;
        QStringList ranks;
        int home;
        QStringList mended;
        int said;
    };
    const Case cases[] = {
        {"whole", {"1", "8", "2", "3", "4", "5", "6", "7"}, 1, {"1", "8", "2", "3", "4", "5", "6", "7"}, 0},
        {"written otherwise", {"01", " 8", "2", "3", "4", "5", "6", "7"}, 1, {"01", " 8", "2", "3", "4", "5", "6", "7"}, 0},
        {"the home's 9", {"1", "9", "2", "3", "4", "5", "6", "7"}, 1, {"1", "8", "2", "3", "4", "5", "6", "7"}, 1},
        {"the home's 9, home unknown", {"1", "9", "2", "3", "4", "5", "6", "7"}, -1, {"1", "8", "2", "3", "4", "5", "6", "7"}, 1},
        {"two damaged", {"x", "0", "2", "3", "4", "5", "6", "7"}, 1, {"1", "8", "2", "3", "4", "5", "6", "7"}, 2},
        {"the home's held twice", {"8", "8", "2", "3", "4", "5", "6", "7"}, 0, {"8", "1", "2", "3", "4", "5", "6", "7"}, 1},
        {"a rank held twice", {"1", "8", "2", "2", "4", "5", "6", "7"}, 1, {"1", "8", "2", "3", "4", "5", "6", "7"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeparatedRecords file;
        file.Records = EightFavourites();
        for (int k = 0; k < 8; ++k)
            file.Records[std::size_t(k)][16] = c.ranks[k];
        MendFavouriteRanks(file, c.home);
        EXPECT_EQ(Ranks(file.Records), c.mended);
        EXPECT_EQ(int(file.Replaced.size()), c.said);
    }
    // Nine favourites: the ninth keeps its rank as read, and it is said.
    SeparatedRecords nine;
    nine.Records = EightFavourites();
    nine.Records.push_back(City("Rome", "Italy", "3"));
    MendFavouriteRanks(nine, 1);
    EXPECT_EQ(nine.Records.back()[16], "3");
    ASSERT_EQ(nine.Replaced.size(), 1u);
    EXPECT_EQ(nine.Replaced[0].Key, "rank of Rome");
}

TEST(LocationRecords, ANewUserLocationReplacesTheOldestAndAmendingKeepsTheRank)
{
    std::vector<CityFields> records = EightFavourites();
    AddUserDefinedLocation(records, City("Bergen", "Norway", ""));
    // Cairo (rank 1) went; Bergen is the newest; the others moved down one.
    EXPECT_EQ(Names(records),
              QStringList({"Bergen", "London", "Los Angeles", "Moscow", "New York", "Paris", "Sydney", "Tokyo"}));
    EXPECT_EQ(Ranks(records), QStringList({"8", "7", "1", "2", "3", "4", "5", "6"}));

    // Two of one name: the later one is amended, in its place, with its rank.
    records[4][0] = "Moscow";
    CityFields amended = City("Moscow", "Russia", "", "55.75");
    AmendUserDefinedLocation(records, amended);
    EXPECT_EQ(records[4][2], "55.75");
    EXPECT_EQ(records[4][16], "3");
    EXPECT_EQ(records[3][2], "51.5000");
}

TEST(NewCityEntry, TheChecksInTheirOrder)
{
    auto entry = [](const QString& city, const QString& country, const QString& lat, const QString& lon) {
        NewCityEntry e;
        e.City = city;
        e.Country = country;
        e.Latitude = lat;
        e.Longitude = lon;
        return e;
    };
    struct Case {
        NewCityEntry e;
        const char* message;
    } cases[] = {
        {entry("", "Norway", "60", "5"), "You must enter a city name!"},
        {entry("Oslo", "", "60", "5"), "You must enter a country name!"},
        {entry("Oslo", "Oslo", "60", "5"), "Please ensure the name of your city and country differ!"},
        {entry("Oslo", "oslo", "60", "5"), ""},
        {entry("Oslo", "Norway", "", "5"), "Latitude must be between 0 and 90"},
        {entry("Oslo", "Norway", "60", "east"), "Longitude must be between 0 and 180"},
        {entry("Oslo", "Norway", "90", "180"), ""},
        {entry("Oslo", "Norway", "90.01", "5"), "Latitude must be between 0 and 90"},
        {entry("Oslo", "Norway", "60", "180.01"), "Longitude must be between 0 and 180"},
        {entry("Oslo", "Norway", "-1", "5"), "Latitude must be between 0 and 90"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NewCityProblem(c.e), QString::fromLatin1(c.message)) << c.e.City.toStdString() << " "
                                                                        << c.e.Latitude.toStdString();

    NewCityEntry sides = entry("Oslo", "Norway", "60", "5");
    sides.NorthSouth = -1;
    EXPECT_EQ(NewCityProblem(sides), "Latitude must be North or South!");
    sides.NorthSouth = 0;
    sides.WestEast = -1;
    EXPECT_EQ(NewCityProblem(sides), "Longitude must be West or East!");

    NewCityEntry rule = entry("Oslo", "Norway", "60", "5");
    rule.Dst = NewCityDst::Rule;
    rule.StartDay = 0;
    rule.StartWeekday = 6;
    rule.StartMonth = 2;
    EXPECT_EQ(NewCityProblem(rule), "You have not selected valid dates for Daylight Saving Time!");
}

TEST(NewCityEntry, DegreesAndMinutes)
{
    NewCityEntry e;
    e.City = "Oslo";
    e.Country = "Norway";
    e.DegreesMinutes = true;
    e.LatitudeDegrees = "51";
    e.LatitudeMinutes = "30";
    e.LongitudeDegrees = "10";
    e.LongitudeMinutes = "45";
    ApplyDegreesMinutes(e);
    EXPECT_EQ(e.Latitude, "51.50000");
    EXPECT_EQ(e.Longitude, "10.75000");
    EXPECT_EQ(NewCityProblem(e), "");
    e.LatitudeMinutes = "60";
    ApplyDegreesMinutes(e);
    EXPECT_EQ(NewCityProblem(e), "Latitude minutes must be in range 0 to 59!");
    e.LatitudeMinutes = "0";
    e.LongitudeDegrees = "181";
    ApplyDegreesMinutes(e);
    EXPECT_EQ(NewCityProblem(e), "Longitude must be between 0 and 180");
}

TEST(NewCityEntry, TheRecordWithAndWithoutARule)
{
    NewCityEntry e;
    e.City = "Bergen";
    e.Country = "Norway";
    e.Latitude = "60.39";
    e.Longitude = "5.32";
    e.WestEast = 1;
    e.TimeZoneItem = 14;
    EXPECT_EQ(NewCityRecord(e), QStringList({"Bergen", "Norway", "60.39", "N", "5.32", "E", "15", "No", "0", "0", "0",
                                             "00:00", "0", "0", "0", "00:00", "", "XXXXXXXX"}));
    e.Dst = NewCityDst::Rule;
    e.StartDay = 0, e.StartWeekday = 6, e.StartMonth = 2, e.StartHour = 2;
    e.EndDay = 0, e.EndWeekday = 6, e.EndMonth = 9, e.EndHour = 3, e.EndMinute = 5;
    EXPECT_EQ(NewCityRecord(e).mid(7, 9),
              QStringList({"Yes", "0", "6", "3", "02:00", "0", "6", "10", "03:05"}));
}

TEST(SlotDisplayName, WholeUpToTwentyOneCharactersElseTheCountryShortened)
{
    const struct {
        const char* name;
        const char* country;
        const char* shown;
    } cases[] = {
        {"Paris", "France", "Paris, France"},
        {"Ulaanbaatar", "Mongolia", "Ulaanbaatar, Mongolia"},  // 21 characters
        {"Port Moresby", "Papua New Guinea", "Port Moresby, PNG"},
        {"Ouagadougou", "Burkina Faso", "Ouagadougou, BF"},
        {"Antananarivo", "Madagascar", "Antananarivo, Mad"},
        {"Ulaanbaatarr", "Mongolia", "Ulaanbaatarr, Mon"},  // 22 characters
    };
    for (const auto& c : cases)
        EXPECT_EQ(SlotLabelText(c.name, c.country), QString::fromLatin1(c.shown));
}

TEST(CityLists, RegionListsCarryTheWeatherCodeOnTheirSeventeenthLine)
{
    QStringList lines{"2", ""};
    for (const char* name : {"Aberdeen", "Ayr"}) {
        CityFields record = City(name, "United Kingdom", "");
        lines += record.mid(0, 16);
        lines << "UKXX0001" << "";
    }
    const CityList list = ReadCityList(lines, 0, 37);
    EXPECT_EQ(list.Names, QStringList({"Aberdeen", "Ayr"}));
    ASSERT_EQ(list.Records.size(), 2u);
    EXPECT_EQ(list.Records[1][17], "UKXX0001");
    EXPECT_EQ(list.Records[1][16], "");

    // The export: the count line, then one line per city of its first 17 lines.
    const QStringList csv = ListExportLines(lines, 0);
    ASSERT_EQ(csv.size(), 3);
    EXPECT_EQ(csv[0], "2");
    EXPECT_TRUE(csv[2].startsWith("Ayr,United Kingdom,51.5000,N,"));
    EXPECT_TRUE(csv[2].endsWith(",01:00,UKXX0001"));

    // The favourites list: rank on line 17, weather code on 18.
    const CityList favourites = ReadCityList(FileOf(EightFavourites()), ListMemorised, 37);
    ASSERT_EQ(favourites.Records.size(), 8u);
    EXPECT_EQ(favourites.Records[1][16], "8");
    EXPECT_EQ(favourites.Records[1][17], "XXXXXXXX");
}

TEST(CityLists, MasterLinesBecomeListFileLines)
{
    const QStringList list = MasterListLines({"Ayr,UK,55.4,N,4.6,W", "", "Bath,UK,51.3,N,2.3,W"}, 4);
    EXPECT_EQ(list, QStringList({"2", "", "Ayr", "UK", "55.4", "N", "", "Bath", "UK", "51.3", "N"}));
}

// The zone list names, on each line, cities that keep one clock: every city a
// line names is listed with that line and with the same daylight-saving rule
// as every other city listed with it. A city's zone box then names places
// that keep its own clock (Sydney's line is not Brisbane's, which keeps no
// summer time; Tromsø's is not Kinshasa's).
TEST(LocationData, EachZoneLineNamesCitiesThatKeepTheClockOfTheCitiesListedWithIt)
{
    const QString data = QStringLiteral(QV_DATA_DIR "/Data/");
    const QStringList zones = readTextLines(data + "TimeZones.TXT");
    ASSERT_GT(zones.size(), 30);
    const CityList all = ReadCityList(readTextLines(data + "ALPHA_3.TXT"), 12, int(zones.size()));
    ASSERT_GT(all.Records.size(), 5000u);
    ASSERT_TRUE(all.Problems.isEmpty()) << all.Problems.value(0).toStdString();
    const auto clockOf = [](const CityFields& city) { return city.mid(7, 9).join('|').toStdString(); };
    std::map<QString, const CityFields*> byName;
    std::map<int, const CityFields*> firstOnLine;  // a city listed with each line
    std::set<int> mixedLines;  // lines whose cities keep different clocks
    QStringList mixed;         // each of them once, with two of its cities
    for (const CityFields& city : all.Records) {
        byName[city[0]] = &city;
        const int line = city[6].toInt();
        ASSERT_TRUE(line >= 1 && line <= zones.size()) << city[0].toStdString();
        const CityFields& first = *firstOnLine.emplace(line, &city).first->second;
        if (clockOf(first) != clockOf(city) && mixedLines.insert(line).second)
            mixed << zones[line - 1] + ": " + first[0] + " and " + city[0];
    }
    EXPECT_TRUE(mixed.isEmpty()) << mixed.join('\n').toStdString();
    int checked = 0;
    for (qsizetype i = 0; i < zones.size(); ++i) {
        // "(+10.00) UTC+10:00 Canberra, Melbourne, Newcastle, Sydney"
        const QString names = zones[i].section(' ', 2);
        for (const QString& name : names.split(QStringLiteral(", "))) {
            const auto found = byName.find(name);
            if (found == byName.end())
                continue;  // a place of the tz database that no list holds
            ++checked;
            // The line names the zone and its offset: a city named on one
            // line and listed with another is wrong whatever the offsets.
            const CityFields& city = *found->second;
            EXPECT_EQ(city[6].toInt(), i + 1) << name.toStdString() << " is named on " << zones[i].toStdString()
                                              << " but listed with "
                                              << zones.value(city[6].toInt() - 1).toStdString();
        }
    }
    EXPECT_GT(checked, 100);
}
