// Window rectangles from a store placed on the screens that exist.
#include <limits>

#include <gtest/gtest.h>

#include "shell/screen_placement.h"

using namespace qv;

TEST(ScreenPlacement, AnyStoredRectangleLandsWhollyOnAScreen)
{
    constexpr long long lo = std::numeric_limits<int>::min();
    constexpr long long hi = std::numeric_limits<int>::max();
    const QList<QRect> screens = {QRect(0, 0, 1600, 1000), QRect(1600, 200, 1280, 800)};
    struct Case {
        long long left, top, width, height;
        QRect placed;
    };
    const Case cases[] = {
        {10, 20, 300, 200, QRect(10, 20, 300, 200)},                 // already on the first screen
        {1700, 300, 300, 200, QRect(1700, 300, 300, 200)},          // already on the second
        {lo, lo, hi, hi, QRect(0, 0, 1600, 1000)},                   // the ends of int
        {hi, hi, hi, hi, QRect(1600, 200, 1280, 800)},               // far right and below: the nearest
        {lo, 0, lo, -5, QRect(0, 0, 1, 1)},                          // no size: the smallest
        {99999, -99999, 300, 200, QRect(2580, 200, 300, 200)},       // far right and above
        {1400, 900, 300, 200, QRect(1300, 800, 300, 200)},           // over the first screen's corner
        {5000, 500, 2000, 2000, QRect(1600, 200, 1280, 800)},        // larger than its screen
        {-300, -300, 100, 100, QRect(0, 0, 100, 100)},
        {std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max(), 50, 50, QRect(0, 950, 50, 50)},
    };
    for (const Case& c : cases) {
        const QRect placed = PlacedOnScreens(c.left, c.top, c.width, c.height, screens);
        EXPECT_EQ(placed, c.placed) << c.left << ' ' << c.top << ' ' << c.width << ' ' << c.height;
        EXPECT_TRUE(screens[0].contains(placed) || screens[1].contains(placed));
    }
    // Without a screen the rectangle stays within a sane area.
    EXPECT_EQ(PlacedOnScreens(lo, lo, hi, hi, {}), QRect(0, 0, 16384, 16384));
}
