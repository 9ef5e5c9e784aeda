/*
 * Checks the layer reader three ways. ReadGlobeLayer parses the header, objects, parts and point
 * lines of the text form, and refuses damaged text promptly while leaving no objects behind.
 * ReadLayerNumber must read each number exactly as std::from_chars does, checked on fixed cases,
 * 200000 generated decimals and every coordinate of a shipped layer. TGlobe::ObjectTitleAt decides
 * which area holds a place, including across the date line, and every shipped layer under
 * QV_DATA_DIR must load with at least one object.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <memory>
#include <string>

#include <QElapsedTimer>
#include <QFile>

#include "shell/globe.h"

using namespace qv;

TEST(GlobeLayer, ReadsAreasWithHolesAndUnfilledLayers)
{
    // The text uses CR LF line ends, and the second part's three points run over two lines, so the
    // reader must count points rather than lines; the second object's first and last points sit
    // either side of the date line.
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
    // Pen is written in $-prefixed hexadecimal, and Brush: None leaves Filled false.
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
    // Every body below is appended to this header; with Objects: 0 after it the text forms a valid
    // empty layer, as the last check shows.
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
        // Objects must stay empty even for bodies whose first object parsed whole before the
        // damage was found.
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

namespace {

// The layer reader's number against the standard library's, to the bit and
// to the end of the number.
void ExpectReadAsFromChars(const std::string& text)
{
    const char* b = text.data();
    const char* f = b + text.size();
    double expected = 0;
    // std::from_chars for a double uses the general format: it accepts no leading +, reads 0x1A as
    // 0 and stops before the x, and reports 1e999 as out of range; wherever it reports an error,
    // the layer reader must return null.
    const auto r = std::from_chars(b, f, expected);
    double value = 0;
    const char* end = ReadLayerNumber(b, f, value);
    if (r.ec != std::errc()) {
        EXPECT_EQ(end, nullptr) << text;
        return;
    }
    ASSERT_NE(end, nullptr) << text;
    // The end pointer must match too: "37.27 69.1" stops after 37.27 at offset 5, and "1.2.3"
    // stops after "1.2" at offset 3.
    EXPECT_EQ(end - b, r.ptr - b) << text;
    // Comparing bit patterns rather than doubles tells -0 from 0 and catches a last-bit rounding
    // difference, which == on doubles would miss.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected)) << text;
}

} // namespace

TEST(GlobeLayer, NumbersReadAsTheStandardLibraryReadsThem)
{
    for (const char* text : {"0",       "-0",         "0.0",        "-0.000",     "1",          "-1",
                             "180",     "-180",       "90.",        ".5",         "-.5",        "12.34",
                             "-179.99", "0.1",        "0.3",        "69.05",      "37.27 69.1", "1.2.3",
                             "1.5e3",   "1.5E-3",     "2e",         "-",          ".",          "-.",
                             "+1",      "nan",        "-nan",       "inf",        "1e999",      "0x1A",
                             "12abc",   "9007199254740993", "123456789012345", "1234567890123456",
                             "0.000000000000001", "0.0000000000000001", "999999999999999.", "-45.123456789012",
                             ""}) {
        ExpectReadAsFromChars(text);
    }

    // Decimals of every shape the layer files use, and a few more digits.
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    // A fixed seed and an xorshift step make the 200000 strings the same on every run.
    const auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    for (int i = 0; i < 200000; ++i) {
        const int digits = 1 + int(next() % 17);
        std::string text = next() % 2 ? "-" : "";
        // point runs from 0 to digits: at 0 the text starts with the point, as in .5, and at
        // digits the loop never meets it, so the number is whole; for digits 3 and point 1 the
        // text is d.dd.
        const int point = int(next() % (digits + 1));
        for (int d = 0; d < digits; ++d) {
            if (d == point)
                text += '.';
            text += char('0' + next() % 10);
        }
        ExpectReadAsFromChars(text);
    }
}

TEST(GlobeLayer, TheShippedLayersNumbersReadAsTheStandardLibraryReadsThem)
{
    QFile file(QString(QV_DATA_DIR) + "/Data/TGWorld_Green.lyr");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    int numbers = 0;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // Only lines beginning with a digit or minus are coordinate lines; header lines such as
        // Points: 4 start with a letter and are skipped, and trimmed() drops a trailing CR before
        // the split on spaces.
        if (line.isEmpty() || !(line[0] == '-' || (line[0] >= '0' && line[0] <= '9')))
            continue;
        for (const QByteArray& word : line.trimmed().split(' ')) {
            ExpectReadAsFromChars(word.toStdString());
            ++numbers;
        }
    }
    // A floor on the count shows the filter really reached the file's coordinates rather than
    // skipping every line.
    EXPECT_GT(numbers, 100000);
}

// An area holds the places inside it, on its lower edge's latitude too, and
// none at or beyond its upper edge's latitude or off its sides; a part that
// crosses the date line holds the places on either side of it.
TEST(GlobeLayer, AnAreaHoldsThePlacesWithinItsEdges)
{
    auto layer = std::make_shared<GlobeLayer>();
    layer->Kind = GlobeLayerKind::Area;
    // Points are longitude, latitude: Square spans 10 to 20 both ways, and Across runs from 170
    // over the date line to -170 at latitudes -40 to -30.
    GlobeObject square{QStringLiteral("Square"), {{{10, 10}, {20, 10}, {20, 20}, {10, 20}}}};
    GlobeObject across{QStringLiteral("Across"), {{{170, -40}, {-170, -40}, {-170, -30}, {170, -30}}}};
    layer->Objects = {square, across};
    TGlobe globe;
    globe.AddLayer(layer);
    const struct {
        double latitude, longitude;
        const char* title;
    } cases[] = {
        {15, 15, "Square"}, {10, 15, "Square"}, {19.99, 10.01, "Square"}, {20, 15, ""},   {25, 15, ""},
        {9.99, 15, ""},     {15, 21, ""},       {15, 9, ""},              {-35, 175, "Across"},
        {-35, -175, "Across"}, {-35, 180, "Across"}, {-29, 175, ""},      {-41, -175, ""},
    };
    // A tolerance of 0 tests the edges exactly: latitude 10 is held and 20 is not, longitude 180
    // falls inside Across, and -29 and -41 lie beyond its latitudes.
    for (const auto& c : cases)
        EXPECT_EQ(globe.ObjectTitleAt(c.latitude, c.longitude, 0).toStdString(), c.title)
            << c.latitude << " " << c.longitude;
}
