#include <set>

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QStyle>
#include <QApplication>

#include "shell/main_window.h"

namespace {

// Every tab lies inside the strip, no two overlap, each caption fits its tab.
void ExpectReadableRows(const qv::MultiRowTabBar& bar, int stripWidth)
{
    std::set<int> seen;
    for (const auto& row : bar.displayedRows())
        for (int i : row)
            EXPECT_TRUE(seen.insert(i).second) << "tab " << i << " twice";
    EXPECT_EQ(int(seen.size()), bar.count());
    for (int i = 0; i < bar.count(); ++i) {
        const QRect r = bar.tabRectInRows(i);
        EXPECT_GE(r.left(), 0) << i;
        EXPECT_LE(r.right(), stripWidth - 1) << i;
        // The caption and the style's margins around it.
        const int space = bar.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &bar);
        EXPECT_GE(r.width(), bar.fontMetrics().horizontalAdvance(bar.tabText(i)) + space)
            << bar.tabText(i).toStdString();
        for (int j = i + 1; j < bar.count(); ++j)
            EXPECT_FALSE(r.intersects(bar.tabRectInRows(j))) << i << " and " << j;
    }
}

} // namespace

TEST(PageControl, TwentyTwoTabsWrapOntoRowsThatFitTheWindow)
{
    TForm1 form;
    form.resize(576, 454);
    form.show();
    auto* bar = form.PageControl1->rowBar();
    ASSERT_EQ(bar->count(), 22);
    EXPECT_GT(bar->rowCount(), 1);
    EXPECT_EQ(bar->height(), bar->rowCount() * bar->rowHeight());
    ExpectReadableRows(*bar, form.PageControl1->width());
    // The page sits below the last row.
    EXPECT_GE(form.PageControl1->currentWidget()->mapTo(form.PageControl1, QPoint(0, 0)).y(), bar->height());
}

TEST(PageControl, CurrentRowIsDrawnNextToThePageAndClicksSelectTabs)
{
    TForm1 form;
    form.resize(576, 454);
    form.show();
    auto* bar = form.PageControl1->rowBar();
    for (int page : {0, 12, 21}) {
        form.PageControl1->setCurrentIndex(page);
        QApplication::processEvents();
        const auto rows = bar->displayedRows();
        ASSERT_FALSE(rows.empty());
        EXPECT_NE(std::find(rows.back().begin(), rows.back().end(), page), rows.back().end()) << page;
        if (page == PageMini) {
            // The narrow Mini window: one row, scrolled so that its tab shows whole.
            EXPECT_EQ(rows.size(), 1u);
            const QRect tab = bar->tabRectInRows(page);
            EXPECT_GE(tab.left(), 0);
            EXPECT_LE(tab.right(), form.PageControl1->width() - 1);
            continue;
        }
        ExpectReadableRows(*bar, form.PageControl1->width());
    }
    // A click on a tab in the top row opens its page.
    const int target = bar->displayedRows().front().front();
    const QPointF at = bar->tabRectInRows(target).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(bar, &press);
    EXPECT_EQ(form.PageControl1->currentIndex(), target);
    EXPECT_EQ(bar->tabAtPoint(QPoint(-5, -5)), -1);
}

TEST(PageControl, RowsFollowTheWidth)
{
    TForm1 form;
    auto* bar = form.PageControl1->rowBar();
    int total = 0;
    for (int i = 0; i < bar->count(); ++i)
        total += bar->tabRectInRows(i).width() > 0 ? 1 : 0;
    EXPECT_EQ(total, 22);
    EXPECT_EQ(bar->rowsForWidth(100000).size(), 1u);
    EXPECT_GT(bar->rowsForWidth(260).size(), bar->rowsForWidth(576).size());
    // Rows keep the tab order.
    int next = 0;
    for (const auto& row : bar->rowsForWidth(576))
        for (int i : row)
            EXPECT_EQ(i, next++);
}

// The strip's measurements are kept between paints and taken again when a
// caption, the font or the width changes.
TEST(PageControl, TheRowsFollowCaptionsFontAndWidth)
{
    TForm1 form;
    form.resize(576, 454);
    form.show();
    QApplication::processEvents();
    auto* bar = form.PageControl1->rowBar();
    const int tab = 3;
    const QRect before = bar->tabRectInRows(tab);
    const auto rowsBefore = bar->displayedRows();

    const QString caption = bar->tabText(tab);
    bar->setTabText(tab, caption + QStringLiteral(" with a much longer caption"));
    EXPECT_NE(bar->displayedRows(), rowsBefore);
    ExpectReadableRows(*bar, form.PageControl1->width());
    bar->setTabText(tab, caption);
    EXPECT_EQ(bar->tabRectInRows(tab), before);

    QFont larger = bar->font();
    larger.setPixelSize(larger.pixelSize() > 0 ? larger.pixelSize() * 2 : 22);
    bar->setFont(larger);
    QApplication::processEvents();
    EXPECT_GT(bar->tabRectInRows(tab).height(), before.height());
    EXPECT_GT(bar->rowCount(), int(rowsBefore.size()));
    ExpectReadableRows(*bar, form.PageControl1->width());
    bar->setFont(form.font());
    QApplication::processEvents();

    // The window keeps its width; a page control of its own with the same
    // captions is made wider.
    TPageControl pages;
    for (int i = 0; i < bar->count(); ++i)
        pages.addTab(new QWidget, bar->tabText(i));
    pages.setFont(form.font());
    pages.resize(form.PageControl1->width(), 300);
    pages.show();
    QApplication::processEvents();
    const int rowsNarrow = pages.rowBar()->rowCount();
    pages.resize(2000, 300);
    QApplication::processEvents();
    EXPECT_LT(pages.rowBar()->rowCount(), rowsNarrow);
    ExpectReadableRows(*pages.rowBar(), pages.width());
}
