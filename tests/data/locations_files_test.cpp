// The city lists, the time-zone list and the favourites files of the shipped
// work folder, read back field by field.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <cmath>

#include "work_files.h"

using namespace qvtest;

namespace {

const QStringList kRegionLists = {"UK", "Europe", "North America", "South America", "Africa",
                                  "Middle East", "Asia", "Australasia", "Caribbean"};

QList<double> zoneOffsets()
{
    QList<double> offsets;
    for (const QString& line : readLines("Data/TimeZones.TXT")) {
        bool ok = false;
        offsets << line.mid(1, 6).toDouble(&ok);
        EXPECT_TRUE(ok) << "zone line without an offset: " << line.toStdString();
    }
    return offsets;
}

bool isTime(const QString& s)
{
    static const QRegularExpression re("^([01][0-9]|2[0-3]):[0-5][0-9]$");
    return re.match(s).hasMatch();
}

// Fields 1-16 of a city record.
void checkCityFields(const QStringList& f, int zoneCount, const QString& where)
{
    const std::string w = where.toStdString();
    ASSERT_GE(f.size(), 16) << w;
    EXPECT_FALSE(f[0].isEmpty()) << w;
    EXPECT_FALSE(f[1].isEmpty()) << w;
    EXPECT_LE(f[0].size(), 255) << w;
    bool ok = false;
    const double lat = f[2].toDouble(&ok);
    EXPECT_TRUE(ok && lat >= 0 && lat <= 90) << w << " latitude " << f[2].toStdString();
    EXPECT_TRUE(f[3] == "N" || f[3] == "S") << w;
    const double lon = f[4].toDouble(&ok);
    EXPECT_TRUE(ok && lon >= 0 && lon <= 180) << w << " longitude " << f[4].toStdString();
    EXPECT_TRUE(f[5] == "E" || f[5] == "W") << w;
    const int zone = f[6].toInt(&ok);
    EXPECT_TRUE(ok && zone >= 1 && zone <= zoneCount) << w << " zone " << f[6].toStdString();
    if (f[7] == "No") {
        EXPECT_EQ(f.mid(8, 8), QStringList({"0", "0", "0", "00:00", "0", "0", "0", "00:00"})) << w;
        return;
    }
    ASSERT_EQ(f[7], "Yes") << w;
    for (int at : {8, 12}) {
        const int code = f[at].toInt(&ok);
        EXPECT_TRUE(ok) << w;
        const int weekday = f[at + 1].toInt(&ok);
        EXPECT_TRUE(ok && weekday >= 0 && weekday <= 7) << w;
        if (weekday == 7) {
            EXPECT_TRUE(code >= 1 && code <= 31) << w;
        } else {
            EXPECT_TRUE(code >= 0 && code <= 4) << w;
        }
        const int month = f[at + 2].toInt(&ok);
        EXPECT_TRUE(ok && month >= 1 && month <= 12) << w;
        EXPECT_TRUE(isTime(f[at + 3])) << w << " time " << f[at + 3].toStdString();
    }
}

struct CityList {
    QString file;
    RecordFile data;
};

// A list file: the count, an empty line, then `stride`-line records.
CityList readList(const QString& name, int stride, int trailingMissing = 0)
{
    CityList list{name, {}};
    list.data.lines = readLines("Data/" + name);
    list.data.stride = stride;
    bool ok = false;
    list.data.count = list.data.lines.value(0).toInt(&ok);
    EXPECT_TRUE(ok) << name.toStdString() << " count line";
    EXPECT_EQ(list.data.lines.value(1), "") << name.toStdString();
    EXPECT_EQ(list.data.lines.size(), 2 + stride * list.data.count - trailingMissing)
        << name.toStdString() << ": line count does not match the record count";
    return list;
}

// Region, capitals and alphabetical lists: 16 fields, the weather code and an
// empty line.
void checkPlainList(const CityList& list, int zoneCount)
{
    for (int i = 0; i < list.data.count; ++i) {
        const QStringList r = list.data.record(i, 18);
        const QString where = list.file + " record " + QString::number(i + 1);
        checkCityFields(r, zoneCount, where);
        EXPECT_EQ(r.value(16).size(), 8) << where.toStdString() << " weather code";
        EXPECT_EQ(r.value(17), "") << where.toStdString();
    }
}

// Favourites and user-defined files: eight records with a rank each.
void checkSlotFile(const CityList& list, int zoneCount)
{
    ASSERT_EQ(list.data.count, 8);
    QSet<QString> ranks;
    QString previous;
    for (int i = 0; i < 8; ++i) {
        const QStringList r = list.data.record(i, 19);
        const QString where = list.file + " record " + QString::number(i + 1);
        checkCityFields(r, zoneCount, where);
        ranks << r.value(16);
        EXPECT_EQ(r.value(17).size(), 8) << where.toStdString();
        EXPECT_EQ(r.value(18), "") << where.toStdString();
        EXPECT_LT(previous, r[0]) << where.toStdString() << " is out of name order";
        previous = r[0];
    }
    EXPECT_EQ(ranks, QSet<QString>({"1", "2", "3", "4", "5", "6", "7", "8"}));
}

}  // namespace

// The zone list: a line for each standard offset, ascending, then the
// lines of the offsets' other summer-time rules, ascending too, each at an
// offset of the first lines (a record keeps its zone as a line number, so
// the list grows only at its end).
TEST(LocationFiles, TimeZoneListHasAscendingRealOffsets)
{
    const QList<double> offsets = zoneOffsets();
    ASSERT_GE(offsets.size(), 30);
    int firstRun = 1;  // the lines of the first run, one per offset
    while (firstRun < offsets.size() && offsets[firstRun - 1] < offsets[firstRun])
        ++firstRun;
    ASSERT_GE(firstRun, 30);
    const QList<double> perOffset = offsets.mid(0, firstRun);
    for (int i = 0; i < offsets.size(); ++i) {
        EXPECT_GE(offsets[i], -12.0);
        EXPECT_LE(offsets[i], 14.0);
        // quarter hours at most
        EXPECT_DOUBLE_EQ(offsets[i] * 4, std::round(offsets[i] * 4));
        if (i >= firstRun) {
            EXPECT_TRUE(perOffset.contains(offsets[i])) << "line " << i + 1;
            if (i > firstRun) {
                EXPECT_LE(offsets[i - 1], offsets[i]) << "line " << i + 1;
            }
        }
    }
}

TEST(LocationFiles, EveryListReadsBackWithZonesInRange)
{
    const int zones = static_cast<int>(zoneOffsets().size());
    int regionTotal = 0;
    for (const QString& name : kRegionLists) {
        const CityList list = readList(name + "_3.TXT", 18);
        EXPECT_GT(list.data.count, 0) << name.toStdString();
        checkPlainList(list, zones);
        regionTotal += list.data.count;
    }
    const CityList alpha = readList("ALPHA_3.TXT", 18);
    checkPlainList(alpha, zones);
    EXPECT_GE(alpha.data.count, 5000) << "several thousand cities";
    EXPECT_EQ(alpha.data.count, regionTotal) << "every city in exactly one region";

    // Cities that share a name stay distinguishable: names are unique.
    QSet<QString> names;
    for (int i = 0; i < alpha.data.count; ++i) {
        const QString name = alpha.data.record(i, 1).value(0);
        EXPECT_FALSE(names.contains(name)) << "duplicate name " << name.toStdString();
        names << name;
    }

    const CityList capitals = readList("CAPITALS_3.TXT", 18);
    checkPlainList(capitals, zones);
    EXPECT_GE(capitals.data.count, 150);
    QSet<QString> countries;
    for (int i = 0; i < capitals.data.count; ++i) {
        const QStringList r = capitals.data.record(i, 2);
        EXPECT_FALSE(countries.contains(r[0])) << "country twice: " << r[0].toStdString();
        countries << r[0];
        EXPECT_TRUE(names.contains(r[1])) << "capital not a listed city: " << r[1].toStdString();
    }
    EXPECT_TRUE(countries.contains("United Kingdom"));

    checkSlotFile(readList("Memorised Locations_3.TXT", 19), zones);
    checkSlotFile(readList("User Defined_3.TXT", 19, 1), zones);
}

TEST(LocationFiles, DownloadedLocationDatabaseMatchesTheLists)
{
    const QStringList lines = readLines("Data/ALL_LOCATIONS_3.TXT");
    ASSERT_GE(lines.size(), 4);
    EXPECT_FALSE(lines[0].isEmpty()) << "release date";
    EXPECT_FALSE(lines[1].isEmpty()) << "version";
    const int count = lines[2].toInt();
    EXPECT_EQ(lines[3], "");
    ASSERT_EQ(lines.size(), 4 + 18 * count);
    const int zones = static_cast<int>(zoneOffsets().size());
    QString previous;
    for (int i = 0; i < count; ++i) {
        const QStringList r = lines.mid(4 + 18 * i, 18);
        checkCityFields(r, zones, "ALL_LOCATIONS record " + QString::number(i + 1));
        // one forward pass of the synchronisation needs name order
        EXPECT_LT(previous, r[0]);
        previous = r[0];
    }
    EXPECT_EQ(count, readList("ALPHA_3.TXT", 18).data.count);
}

TEST(LocationFiles, ReferencePlacesHaveTheirCoordinatesZoneAndRule)
{
    const QList<double> offsets = zoneOffsets();
    int checked = 0;
    bool southern = false, halfHour = false;
    for (const QStringList& ref : readReference("reference_places.csv", 15)) {
        if (ref.size() != 15)
            continue;
        const CityList list = readList(ref[0] + "_3.TXT", 18);
        QStringList found;
        for (int i = 0; i < list.data.count && found.isEmpty(); ++i) {
            const QStringList r = list.data.record(i, 18);
            if (r[0] == ref[1] && r[1] == ref[2])
                found = r;
        }
        ASSERT_FALSE(found.isEmpty()) << ref[1].toStdString() << " missing from " << ref[0].toStdString();
        const std::string name = ref[1].toStdString();
        const double lat = found[2].toDouble() * (found[3] == "S" ? -1 : 1);
        const double lon = found[4].toDouble() * (found[5] == "W" ? -1 : 1);
        EXPECT_NEAR(lat, ref[3].toDouble(), 0.2) << name;
        EXPECT_NEAR(lon, ref[4].toDouble(), 0.2) << name;
        EXPECT_DOUBLE_EQ(offsets.value(found[6].toInt() - 1, 99), ref[5].toDouble()) << name;
        EXPECT_EQ(found.mid(7, 9), ref.mid(6, 9)) << name << " daylight-saving rule";
        southern |= lat < 0 && found[7] == "Yes";
        halfHour |= std::fmod(std::abs(ref[5].toDouble()), 1.0) != 0;
        ++checked;
    }
    EXPECT_GE(checked, 6);
    EXPECT_TRUE(southern);
    EXPECT_TRUE(halfHour);
}
