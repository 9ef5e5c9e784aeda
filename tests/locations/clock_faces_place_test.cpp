// The Clock Faces box takes the first free place on the Clocks page, row by
// row on a four-pixel grid, that covers none of the page's controls.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>

#include "shell/main_window.h"
#include "shell/pages.h"
#include "support/fake_platform.h"

namespace {

// Every place of the grid tried in turn.
QPoint FirstFreePlaceTriedInTurn(QWidget* page, const QSize& size, const QWidget* self)
{
    QList<QRect> taken;
    for (QWidget* other : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (other != self && !other->isHidden())
            taken.append(qobject_cast<QCheckBox*>(other) ? QRect(other->pos(), other->sizeHint()) : other->geometry());
    const QSize area = TForm1::PageClientSize(PageClocks, false);
    for (int y = 4; y + size.height() <= area.height(); y += 4)
        for (int x = 4; x + size.width() <= area.width(); x += 4) {
            bool free = true;
            for (const QRect& r : taken)
                free = free && !r.intersects(QRect(QPoint(x, y), size));
            if (free)
                return {x, y};
        }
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
