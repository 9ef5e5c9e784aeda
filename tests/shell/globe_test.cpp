#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>

#include "shell/globe.h"

using namespace qv;

TEST(GlobeLayer, ReadsAreasWithHolesAndUnfilledLayers)
{
    const QByteArray file =
        "QVLAYER 1\r\nTitle: Lakes\r\nKind: Area\r\nPen: $00FF0000\r\nBrush: None\r\n"
        "Font: Arial,7,$00404040\r\nObjects: 2\r\n"
        "Object: Ring\r\nParts: 2\r\nPoints: 4\r\n-10 -10 10 -10 10 10 -10 10\r\n"
        "Points: 3\r\n-1 -1 1 -1\r\n0 1\r\n"
        "Object: Date line\r\nParts: 1\r\nPoints: 3\r\n179.9 1.5 -179.9 1.5 -179.9 -1.25\r\n";
    GlobeLayer layer;
    QString error;
    ASSERT_TRUE(ReadGlobeLayer(file, layer, &error)) << error.toStdString();
    EXPECT_EQ(layer.Title, "Lakes");
    EXPECT_EQ(layer.Kind, GlobeLayerKind::Area);
    EXPECT_EQ(layer.Pen, 0x00FF0000u);
    EXPECT_FALSE(layer.Filled);
    EXPECT_EQ(layer.FontFace, "Arial");
    EXPECT_EQ(layer.FontPoints, 7);
    ASSERT_EQ(layer.Objects.size(), 2u);
    ASSERT_EQ(layer.Objects[0].Parts.size(), 2u);
    EXPECT_EQ(layer.Objects[0].Parts[1].size(), 3u);  // points run on over two lines
    EXPECT_EQ(layer.Objects[0].Parts[1][2], QPointF(0, 1));
    EXPECT_EQ(layer.Objects[1].Title, "Date line");
    EXPECT_EQ(layer.Objects[1].Parts[0][2], QPointF(-179.9, -1.25));
}

TEST(GlobeLayer, RejectsMalformedFiles)
{
    const QByteArray header = "QVLAYER 1\nTitle: T\nKind: Point\nPen: $0\nBrush: $0\nFont: A,7,$0\n";
    const char* bodies[] = {
        "Objects: 1\nObject: A\nParts: 1\nPoints: 2\n1 1\n",   // points missing
        "Objects: 1\nObject: A\nParts: 1\nPoints: 1\n1 1 2\n",  // odd coordinates
        "Objects: 1\nObject: A\nParts: 1\nPoints: 1\n1 95\n",   // latitude out of range
        "Objects: 1\nObject: A\nParts: 1\nPoints: 1\n1,5 2\n",  // decimal comma
        "Objects: 2\nObject: A\nParts: 1\nPoints: 1\n1 2\n",    // object missing
    };
    for (const char* body : bodies) {
        GlobeLayer layer;
        EXPECT_FALSE(ReadGlobeLayer(header + body, layer)) << body;
    }
    GlobeLayer layer;
    EXPECT_FALSE(ReadGlobeLayer("QVLAYER 2\n", layer));
    EXPECT_TRUE(ReadGlobeLayer(header + "Objects: 0\n", layer));
}

TEST(GlobeLayer, CountsBeyondTheFileAndCoordinatesThatAreNoNumbersAreRejectedPromptly)
{
    // Each count claims far more than the few bytes hold: sizing a list by it
    // first would ask for tens of gigabytes; walking it would take minutes.
    const QByteArray header = "QVLAYER 1\nTitle: T\nKind: Point\nPen: $0\nBrush: $0\nFont: A,7,$0\n";
    const char* bodies[] = {
        "Objects: 2000000000\nObject: A\nParts: 1\nPoints: 1\n1 2\n",
        "Objects: 2147483647\n",
        "Objects: 1\nObject: A\nParts: 2147483647\nPoints: 1\n1 2\n",
        "Objects: 1\nObject: A\nParts: 1\nPoints: 2000000000\n1 2\n",
        "Objects: -1\n",
        "Objects: 99999999999\n",
        "Objects: 1\nObject: A\nParts: 1\nPoints: 1\nnan 2\n",
        "Objects: 1\nObject: A\nParts: 1\nPoints: 1\n1 nan\n",
        "Objects: 1\nObject: A\nParts: 1\nPoints: 1\n-nan -nan\n",
        "Objects: 1\nObject: A\nParts: 1\nPoints: 1\ninf 0\n",
        "Objects: 1\nObject: A\nParts: 1\nPoints: 1\n0 1e999\n",
    };
    for (const char* body : bodies) {
        QElapsedTimer timer;
        timer.start();
        GlobeLayer layer;
        EXPECT_FALSE(ReadGlobeLayer(header + body, layer)) << body;
        EXPECT_LT(timer.elapsed(), 1000) << body;
        EXPECT_TRUE(layer.Objects.empty()) << "a damaged layer draws nothing: " << body;
    }
}

TEST(GlobeLayer, TheShippedLayersLoad)
{
    for (const char* name : {"TGWorld_Green.lyr", "TGStates_Green.lyr", "TGCities_80G.lyr",
                             "Statecap_Black_72.lyr", "Other_Capitals76.lyr", "Other_Cities64.lyr",
                             "Australasia5.lyr", "Can_Caps3.lyr", "Mx_Caps4.lyr"}) {
        QFile file(QString(QV_DATA_DIR) + "/Data/" + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        GlobeLayer layer;
        QString error;
        EXPECT_TRUE(ReadGlobeLayer(file.readAll(), layer, &error)) << name << ": " << error.toStdString();
        EXPECT_FALSE(layer.Objects.empty()) << name;
    }
}
