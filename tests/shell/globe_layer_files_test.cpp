// The start-up's reading of the map layer files: a damaged layer is refused
// with a line in the error log, and nothing is sized by its counts.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "shell/globe.h"
#include "support/file_checks.h"

using namespace qv;

namespace {

// QV_SOURCE_DIR must expand to a string literal so that it joins the path text at compile time.
QString LayerFixture(const char* name)
{
    return QStringLiteral(QV_SOURCE_DIR "/tests/shell/data/layers/") + QLatin1String(name);
}

} // namespace

TEST(GlobeLayerFiles, GoodLayerLoadsWithoutALogLine)
{
    QTemporaryDir dir;
    // A fresh temporary folder per test means the log cannot exist beforehand, so the final check
    // shows that the good load never created it.
    const QString log = dir.filePath("QVERRLOG.TXT");
    const auto layer = LoadGlobeLayerFile(LayerFixture("good.lyr"), log);
    ASSERT_TRUE(layer);
    ASSERT_EQ(layer->Objects.size(), 1u);
    EXPECT_EQ(layer->Objects[0].Parts.at(0).size(), 4u);
    EXPECT_FALSE(QFile::exists(log));
}

TEST(GlobeLayerFiles, DamagedLayersAreRefusedWithALogLine)
{
    struct Case {
        const char* file;
        const char* reason;
    } cases[] = {
        {"objects_beyond_file.lyr", "bad object"},     // 40 objects, one in the file
        {"huge_object_count.lyr", "bad header"},       // a count past any integer
        {"huge_point_count.lyr", "points missing"},    // 2147483647 points, four in the file
        {"huge_part_count.lyr", "bad part"},           // two thousand million parts, one in the file
        {"truncated_points.lyr", "points missing"},
        {"negative_count.lyr", "bad part"},
        {"no_such_file.lyr", "can't be read"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        // The DIAGNOSTICS folder does not exist in the fresh temporary folder, so the expected log
        // line can only appear if the loader creates that folder before writing.
        const QString log = dir.filePath("DIAGNOSTICS/QVERRLOG.TXT");
        EXPECT_FALSE(LoadGlobeLayerFile(LayerFixture(c.file), log)) << c.file;
        const QString line = QString::fromUtf8(test::fileBytes(log)).trimmed();
        EXPECT_TRUE(line.startsWith("Map layer " + LayerFixture(c.file) + " left out: ")) << line.toStdString();
        EXPECT_TRUE(line.contains(QLatin1String(c.reason))) << c.file << ": " << line.toStdString();
        // After trimming, no newline may remain: each refusal writes exactly one line to a log
        // that started empty.
        EXPECT_EQ(line.count('\n'), 0) << "one line per refused layer";
    }
}

TEST(GlobeLayerFiles, ObjectUnderAPlace)
{
    const auto square = LoadGlobeLayerFile(LayerFixture("good.lyr"), QString());
    ASSERT_TRUE(square);
    auto town = std::make_shared<GlobeLayer>();
    town->Kind = GlobeLayerKind::Point;
    town->Objects.push_back({QStringLiteral("TOWN"), {{QPointF(5, 5)}}});
    auto island = std::make_shared<GlobeLayer>();  // across the date line
    island->Kind = GlobeLayerKind::Area;
    island->Objects.push_back({QStringLiteral("ISLAND"), {{QPointF(179, -10), QPointF(-179, -10), QPointF(-179, -12), QPointF(179, -12)}}});
    TGlobe globe;
    globe.AddLayer(square);
    globe.AddLayer(town);
    globe.AddLayer(island);
    // TOWN sits at 5,5 on a layer added after good.lyr's; the expected title shows that the
    // later-added layer is searched first.
    EXPECT_EQ(globe.ObjectTitleAt(5.1, 5.1, 0.5), "TOWN") << "the top layer first";
    EXPECT_EQ(globe.ObjectTitleAt(2, 8, 0.5), "Square");
    // Points are given as longitude, latitude while ObjectTitleAt takes latitude first; the
    // island's edge runs from 179 east across 180 to -179, so both 179.5 and -179.5 fall inside.
    EXPECT_EQ(globe.ObjectTitleAt(-11, 179.5, 0.5), "ISLAND");
    EXPECT_EQ(globe.ObjectTitleAt(-11, -179.5, 0.5), "ISLAND");
    EXPECT_EQ(globe.ObjectTitleAt(-11, 178.5, 0.5), "");
    EXPECT_EQ(globe.ObjectTitleAt(20, 5, 0.5), "");
    EXPECT_EQ(globe.ObjectTitleAt(5, -175, 0.5), "") << "nothing on the far side of the globe";
    // 185 lies past the 180 limit; it names the meridian of -175 and must miss just as that one
    // does.
    EXPECT_EQ(globe.ObjectTitleAt(5, 185, 0.5), "");
}
