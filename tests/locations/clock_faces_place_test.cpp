// The Clock Faces box takes the first free place on the Clocks page, row by
// row on a four-pixel grid, that covers none of the page's controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QPainter>

#include "shell/main_window.h"
#include "shell/pages.h"
#include "support/fake_platform.h"

namespace {

// Every place of the grid tried in turn against a map of the pixels the
// page's other shown controls cover (a check box at its natural size).
QPoint FirstFreePlaceTriedInTurn(QWidget* page, const QSize& size, const QWidget* self)
{
    const QSize area = TForm1::PageClientSize(PageClocks, false);
    QImage covered(area.width() + 1, area.height() + 1, QImage::Format_Grayscale8);
    covered.fill(0);
    QPainter marks(&covered);
    for (QObject* child : page->children()) {
        auto* other = qobject_cast<QWidget*>(child);
        if (!other || other == self || other->isHidden())
            continue;
        const QSize extent = qobject_cast<QCheckBox*>(other) ? other->sizeHint() : other->size();
        marks.fillRect(QRect(other->pos(), extent), Qt::white);
    }
    marks.end();
    // Covered pixels summed over each rectangle from the top left corner.
    const int w = covered.width(), h = covered.height();
    std::vector<int> sums(std::size_t((w + 1) * (h + 1)), 0);
    const auto at = [w](int x, int y) { return std::size_t(y * (w + 1) + x); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            sums[at(x + 1, y + 1)] = (qGray(covered.pixel(x, y)) ? 1 : 0) + sums[at(x, y + 1)] + sums[at(x + 1, y)] -
                                     sums[at(x, y)];
    const auto free = [&](const QRect& place) {
        const int l = std::max(place.left(), 0), t = std::max(place.top(), 0);
        const int r = std::min(place.right() + 1, w), b = std::min(place.bottom() + 1, h);
        return sums[at(r, b)] - sums[at(l, b)] - sums[at(r, t)] + sums[at(l, t)] == 0;
    };
    for (int y = 4; y + size.height() <= area.height(); y += 4)
        for (int x = 4; x + size.width() <= area.width(); x += 4)
            if (free(QRect(QPoint(x, y), size)))
                return {x, y};
    return {4, area.height() - size.height()};
}

} // namespace

TEST(ClockFacesPlace, TheFirstFreePlaceOfTheGrid)
{
    qv::test::FakePlatform platform;
    // Controls of odd sizes and edges off the grid across the page's top,
    // with gaps too narrow for the box between them.
    const QRect blocks[][3] = {
        {{0, 0, 577, 350}, {}, {}},
        {{0, 0, 130, 361}, {133, 0, 97, 357}, {233, 2, 350, 349}},
        {{5, 3, 571, 301}, {1, 310, 101, 55}, {105, 305, 17, 70}},
    };
    for (const auto& set : blocks) {
        TForm1 form;
        for (const QRect& block : set) {
            if (block.isNull())
                continue;
            auto* frame = new QFrame(form.ClockFacesTabSheet);
            frame->setGeometry(block);
        }
        form.CreateClockFaceOptions();
        auto* group = form.ClockFacesTabSheet->findChild<QGroupBox*>(QStringLiteral("ClockFacesGroup"));
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->pos(), FirstFreePlaceTriedInTurn(form.ClockFacesTabSheet, group->size(), group))
            << set[0].width() << " " << set[1].width();
    }
}
