#include "shell/screen_placement.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>

namespace qv {
namespace {

// The distance from a point to a rectangle, squared, in 64 bits.
long long DistanceToScreen(long long x, long long y, const QRect& screen)
{
    const long long dx = x < screen.left() ? screen.left() - x : x > screen.right() ? x - screen.right() : 0;
    const long long dy = y < screen.top() ? screen.top() - y : y > screen.bottom() ? y - screen.bottom() : 0;
    // Both are below 2^26, so the squares and their sum fit.
    return dx * dx + dy * dy;
}

} // namespace

QRect PlacedOnScreens(long long left, long long top, long long width, long long height, const QList<QRect>& screens)
{
    constexpr long long kNoScreenLimit = 16384;
    QRect target(0, 0, int(kNoScreenLimit), int(kNoScreenLimit));
    // Every value is bounded (far beyond any desktop) before the middle is
    // taken, so nothing overflows.
    constexpr long long kBound = 1LL << 24;
    left = std::clamp(left, -kBound, kBound);
    top = std::clamp(top, -kBound, kBound);
    width = std::clamp(width, 1LL, kBound);
    height = std::clamp(height, 1LL, kBound);
    if (!screens.isEmpty()) {
        const long long middleX = left + width / 2;
        const long long middleY = top + height / 2;
        target = screens.front();
        long long nearest = DistanceToScreen(middleX, middleY, target);
        for (const QRect& screen : screens) {
            const long long distance = DistanceToScreen(middleX, middleY, screen);
            if (distance < nearest) {
                nearest = distance;
                target = screen;
            }
        }
    }
    width = std::min<long long>(width, std::max(1, target.width()));
    height = std::min<long long>(height, std::max(1, target.height()));
    left = std::clamp<long long>(left, target.left(), target.left() + target.width() - width);
    top = std::clamp<long long>(top, target.top(), target.top() + target.height() - height);
    return QRect(int(left), int(top), int(width), int(height));
}

QRect PlacedOnDesktop(long long left, long long top, long long width, long long height)
{
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    return PlacedOnScreens(left, top, width, height, screens);
}

} // namespace qv
