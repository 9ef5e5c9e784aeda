#include <gtest/gtest.h>

#include <QCheckBox>
#include <QSlider>
#include <QTimer>

#include "wintools/magnifier.h"
#include "wintools/magnifier_geometry.h"

using namespace qv;

TEST(MagnifierGeometry, TheSourceAreaStaysOnTheScreen)
{
    const QSize screen(1024, 768);
    struct Case {
        QPoint pointer;
        int w, h, position;
        QRect expected;
    } cases[] = {
        {{500, 400}, 150, 150, 1, QRect(462, 362, 76, 76)},   // 37.5 rounds to 38 (even)
        {{500, 400}, 142, 146, 1, QRect(464, 364, 72, 72)},   // 35.5 -> 36, 36.5 -> 36
        {{0, 0}, 150, 150, 1, QRect(0, 0, 76, 76)},           // the top-left corner
        {{1023, 767}, 150, 150, 1, QRect(948, 692, 76, 76)},  // the bottom-right corner
        {{500, 400}, 344, 323, 4, QRect(478, 380, 44, 40)},   // 21.5 -> 22, 20.19 -> 20
        {{10, 760}, 150, 150, 2, QRect(0, 730, 38, 38)},      // 18.75 -> 19
    };
    for (const Case& c : cases)
        EXPECT_EQ(MagnifierSourceRect(c.pointer, c.w, c.h, c.position, screen), c.expected)
            << c.pointer.x() << "," << c.pointer.y();
}

namespace {

// A screen of 8 x 8 pixel squares, each its own colour.
QImage PatternScreen(QSize size)
{
    QImage screen(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            screen.setPixel(x, y, qRgb((x / 8) * 9 % 256, (y / 8) * 7 % 256, ((x + y) % 2) * 200));
    return screen;
}

} // namespace

TEST(MagnifierGeometry, EachScreenPixelBecomesABlockOfTheZoom)
{
    const QImage screen = PatternScreen({320, 240});
    for (int position : {1, 2, 3, 4}) {
        const int zoom = 2 * position;
        QImage picture(96, 96, QImage::Format_RGB32);
        const QPoint pointer(100, 90);
        const QRect source = MagnifierSourceRect(pointer, picture.width(), picture.height(), position, screen.size());
        ASSERT_EQ(source.width() * zoom, 96) << position;
        DrawMagnified(picture, screen.copy(source), source, pointer, position, false);
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 96; ++x)
                ASSERT_EQ(picture.pixel(x, y), screen.pixel(source.left() + x / zoom, source.top() + y / zoom))
                    << "zoom " << zoom << " at " << x << "," << y;
    }
}

TEST(MagnifierGeometry, TheCrosshairCrossesAtThePointer)
{
    const QImage screen(200, 200, QImage::Format_RGB32);
    QImage white(200, 200, QImage::Format_RGB32);
    white.fill(Qt::white);
    QImage picture(96, 96, QImage::Format_RGB32);
    const QPoint pointer(0, 0);  // the corner: the cross at the picture's corner
    const QRect source = MagnifierSourceRect(pointer, 96, 96, 1, screen.size());
    DrawMagnified(picture, white.copy(source), source, pointer, 1, true);
    EXPECT_EQ(picture.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(23, 0), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(24, 0), qRgb(255, 255, 255));  // the end point is left out
    EXPECT_EQ(picture.pixel(0, 23), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(1, 1), qRgb(255, 255, 255));

    QImage middle(96, 96, QImage::Format_RGB32);
    const QPoint centre(100, 100);
    const QRect around = MagnifierSourceRect(centre, 96, 96, 1, screen.size());
    DrawMagnified(middle, white.copy(around), around, centre, 1, true);
    EXPECT_EQ(middle.pixel(48, 48), qRgb(0, 0, 0));
    EXPECT_EQ(middle.pixel(24, 48), qRgb(0, 0, 0));
    EXPECT_EQ(middle.pixel(23, 48), qRgb(255, 255, 255));
    EXPECT_EQ(middle.pixel(48, 71), qRgb(0, 0, 0));
    EXPECT_EQ(middle.pixel(48, 72), qRgb(255, 255, 255));
}

TEST(Magnifier, TheWindowZoomsAroundThePointerAndShowsItsSettingsOverItself)
{
    const QImage screen = PatternScreen({800, 600});
    TForm11 form;
    EXPECT_EQ(form.windowTitle(), "Zoom");
    EXPECT_EQ(form.Timer11->interval(), 25);
    QPoint pointer(300, 200);
    form.PointerPos = [&pointer] { return pointer; };
    form.ScreenSize = [&screen] { return screen.size(); };
    form.GrabScreen = [&screen](const QRect& r) { return screen.copy(r); };
    form.resize(192, 192);  // at 6 times: 32 screen pixels across
    form.move(600, 400);
    form.show();
    EXPECT_TRUE(form.Timer11->isActive());
    form.Slider->setValue(3);  // 6 times
    form.Timer11Timer();
    EXPECT_TRUE(form.Image11->isVisible());
    EXPECT_FALSE(form.Panel11->isVisible());
    const QImage& picture = form.Picture();
    ASSERT_EQ(picture.size(), form.Image11->size());
    const QRect source = MagnifierSourceRect(pointer, picture.width(), picture.height(), 3, screen.size());
    ASSERT_EQ(source.size(), QSize(32, 32));
    for (int y = 0; y < picture.height(); y += 5)
        for (int x = 0; x < picture.width(); x += 5)
            ASSERT_EQ(picture.pixel(x, y), screen.pixel(source.left() + x / 6, source.top() + y / 6));

    // Over the window: the settings.
    pointer = form.frameGeometry().center();
    form.Timer11Timer();
    EXPECT_TRUE(form.Panel11->isVisible());
    EXPECT_FALSE(form.Image11->isVisible());

    // A screen that can't be read says so instead of showing a picture.
    form.GrabScreen = [](const QRect&) { return QImage(); };
    pointer = {10, 10};
    form.Timer11Timer();
    EXPECT_FALSE(form.ScreenReadable());

    form.hide();
    EXPECT_FALSE(form.Timer11->isActive());
}
