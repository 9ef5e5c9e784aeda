#include <functional>

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <gtest/gtest.h>

#include "shell/covering_picture.h"

namespace qv {
namespace {

// A picture of `size` with a different colour at every pixel, so that a
// piece drawn from the wrong place or scale shows; with `alpha` partly
// transparent.
QPixmap testPicture(const QSize& size, int seed, bool alpha)
{
    QImage image(size, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgba((x * 7 + seed) & 0xff, (y * 5 + seed * 3) & 0xff, (x * y + seed) & 0xff,
                                       alpha ? (x * 3 + y) & 0xff : 0xff));
    return QPixmap::fromImage(image);
}

// What a plain label of the same make draws.
QImage plainRender(const QLabel& like)
{
    QLabel plain;
    plain.resize(like.size());
    plain.setScaledContents(like.hasScaledContents());
    plain.setMargin(like.margin());
    plain.setAlignment(like.alignment());
    plain.setEnabled(like.isEnabled());
    plain.setPixmap(like.pixmap());
    return plain.grab().toImage();
}

// The picture label draws every picture, size and margin as a plain label
// does, and what it scaled last never stands in for a new picture or size.
TEST(PagePictureLabel, DrawsEveryPictureAsAPlainLabelDoes)
{
    struct Case {
        const char* what;
        std::function<void(PagePictureLabel&)> change;
    };
    const Case cases[] = {
        {"an opaque picture of the label's size", [](PagePictureLabel& l) { l.setPixmap(testPicture({120, 80}, 1, false)); }},
        {"another picture of that size", [](PagePictureLabel& l) { l.setPixmap(testPicture({120, 80}, 2, false)); }},
        {"a larger picture, scaled down", [](PagePictureLabel& l) { l.setPixmap(testPicture({300, 170}, 3, false)); }},
        {"the label made smaller", [](PagePictureLabel& l) { l.resize(90, 61); }},
        {"a margin", [](PagePictureLabel& l) { l.setMargin(3); }},
        {"a picture with transparency", [](PagePictureLabel& l) { l.setPixmap(testPicture({90, 61}, 4, true)); }},
        {"an opaque one again", [](PagePictureLabel& l) { l.setPixmap(testPicture({45, 30}, 5, false)); }},
        {"not scaled", [](PagePictureLabel& l) { l.setScaledContents(false); }},
        {"scaled and disabled", [](PagePictureLabel& l) {
             l.setScaledContents(true);
             l.setEnabled(false);
         }},
    };
    PagePictureLabel label;
    label.resize(120, 80);
    label.setScaledContents(true);
    for (const Case& c : cases) {
        c.change(label);
        EXPECT_EQ(label.grab().toImage(), plainRender(label)) << c.what;
    }
}

} // namespace
} // namespace qv
