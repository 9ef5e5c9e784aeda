// The brightness arithmetic of the tab pictures and the month picture file
// names of the picture sets.
#include <gtest/gtest.h>

#include <QImage>

#include "shell/month_pictures.h"
#include "shell/picture_brightness.h"

using namespace qv;

TEST(PictureBrightness, EachByteMovesByTheSliderAndStaysInsideTheByteRange)
{
    struct Case {
        int value, shift, expected;
    } cases[] = {
        {200, 75, 255}, {50, -75, 0}, {128, 0, 128}, {180, 75, 255}, {181, 74, 255}, {75, -75, 0},
        {76, -75, 1},   {0, 75, 75},  {255, -75, 180}, {10, 5, 15},  {255, 1, 255},  {0, -1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShiftedColourByte(std::uint8_t(c.value), c.shift), c.expected) << c.value << " " << c.shift;
}

TEST(PictureBrightness, AllThreeChannelsOfEveryPixelShiftAlikeIntoA24BitPicture)
{
    // Three pixels a row (nine bytes, so each row has padding) in a 32-bit
    // picture, as a loaded JPEG is.
    QImage source(3, 2, QImage::Format_RGB32);
    const QRgb pixels[2][3] = {{qRgb(200, 50, 0), qRgb(10, 20, 30), qRgb(255, 255, 255)},
                               {qRgb(0, 0, 0), qRgb(70, 128, 180), qRgb(1, 254, 100)}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            source.setPixel(x, y, pixels[y][x]);

    const QRgb brighter[2][3] = {{qRgb(255, 125, 75), qRgb(85, 95, 105), qRgb(255, 255, 255)},
                                 {qRgb(75, 75, 75), qRgb(145, 203, 255), qRgb(76, 255, 175)}};
    const QRgb darker[2][3] = {{qRgb(180, 30, 0), qRgb(0, 0, 10), qRgb(235, 235, 235)},
                               {qRgb(0, 0, 0), qRgb(50, 108, 160), qRgb(0, 234, 80)}};
    for (const auto& [shift, expected] : {std::pair{75, &brighter}, std::pair{-20, &darker}}) {
        const QImage result = ShiftedBrightness(source, shift);
        ASSERT_EQ(result.format(), QImage::Format_RGB888);
        ASSERT_EQ(result.size(), source.size());
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(result.pixel(x, y), (*expected)[y][x]) << shift << " at " << x << "," << y;
    }

    // No shift: the same colours.
    const QImage same = ShiftedBrightness(source, 0);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(same.pixel(x, y), pixels[y][x]);
    EXPECT_TRUE(ShiftedBrightness(QImage(), 10).isNull());
}

TEST(MonthPictures, FileNamesByMonthSetAndHemisphere)
{
    struct Case {
        int month, set;
        double latitude;
        const char* expected;
    } cases[] = {
        {1, 1, 51.5, "Seasons_Nature_01\\January.JPG"},
        {3, 2, 0.0, "Seasons_Nature_02\\March.JPG"},     // the equator keeps its own month
        {3, 2, -0.1, "Seasons_Nature_02\\September.JPG"},  // south: six months on
        {1, 3, -33.9, "Seasons_Nature_03\\July.JPG"},
        {7, 3, -33.9, "Seasons_Nature_03\\January.JPG"},
        {12, 1, -41.3, "Seasons_Nature_01\\June.JPG"},
        {6, 1, -41.3, "Seasons_Nature_01\\December.JPG"},
        {1, 4, 10.0, "\\January.JPG"},  // no such set: no folder
        {9, 0, 10.0, "\\September.JPG"},
    };
    for (const Case& c : cases) {
        QString name = "unchanged";
        MonthPictureFileName(c.month, name, 255, c.set, c.latitude);
        EXPECT_EQ(name, c.expected) << c.month << " " << c.set << " " << c.latitude;
    }
}

TEST(MonthPictures, AMonthOutsideTheYearLeavesTheNameAndLongNamesAreCut)
{
    for (int month : {0, 13, -1}) {
        QString name = "kept";
        MonthPictureFileName(month, name, 255, 1, 50);
        EXPECT_EQ(name, "kept") << month;
    }
    QString name;
    MonthPictureFileName(9, name, 22, 1, 50);
    EXPECT_EQ(name, "Seasons_Nature_01\\Sept");
}

TEST(MonthPictures, SetFoldersNamesAndCatalogues)
{
    EXPECT_EQ(PictureSetFolder(1), "Seasons_Nature_01");
    EXPECT_EQ(PictureSetFolder(3), "Seasons_Nature_03");
    EXPECT_EQ(PictureSetFolder(0), "");
    EXPECT_EQ(PictureSetName(2), "Nature 2");
    EXPECT_EQ(PictureSetName(4), "");
    EXPECT_EQ(TemplatePictureFileName(2), "Seasons_Nature_02\\Template.jpg");
}
