/*
 * Draws and drives the main window's page strip: a tab bar that wraps captions onto rows, puts the
 * current tab's row last (next to the page) and reports clicks and arrow keys through tabPicked
 * instead of letting QTabBar change the selection. naturalWidths measures the captions and caches
 * them in the mutable layout_, keyed by style, font and captions. layout builds the rows and
 * rectangles from those widths, keyed by strip width, current index and row mode, and painting,
 * hit-testing and size hints all read it. TPageControl installs the bar and turns tabPicked and
 * Ctrl+Tab into selectFromStrip, which wraps the index change in stripChanging and stripChanged.
 */
#include "shell/page_control.h"
#include "shell/tab_sheet.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

namespace qv {

namespace {
constexpr int TabPadding = 8;  // blank on each side of a caption
constexpr int DefaultStripWidth = 576;
} // namespace

MultiRowTabBar::MultiRowTabBar(QWidget* parent) : QTabBar(parent)
{
    // QTabBar's own scrolling, eliding, expanding and base line are turned off because this bar
    // places and draws every tab itself.
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
    setExpanding(false);
    setDrawBase(false);
}

int MultiRowTabBar::stripWidth() const
{
    // The strip spans its page control; before that is laid out, the
    // window's fixed width.
    if (const QWidget* owner = parentWidget(); owner && owner->width() > 0)
        return owner->width();
    return width() > 0 ? width() : DefaultStripWidth;
}

const std::vector<int>& MultiRowTabBar::naturalWidths() const
{
    // The cache is mutable so that const getters can refill it. Widths are measured again only
    // when the style pointer, the font or any caption differs.
    Layout& l = layout_;
    QStringList captions;
    captions.reserve(count());
    for (int i = 0; i < count(); ++i)
        captions << tabText(i);
    if (l.Style == style() && l.Font == font() && l.Captions == captions)
        return l.NaturalWidths;
    l.Style = style();
    l.Font = font();
    l.Captions = captions;
    // Resetting Width forces layout() to rebuild rows and rects on its next call, since its own
    // key does not include the widths.
    l.Width = -1;  // the rows follow the widths
    // The style's own margins around a caption, and a little air.
    const int styleSpace = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, this);
    const QFontMetrics metrics = fontMetrics();
    l.NaturalWidths.clear();
    for (const QString& caption : captions)
        l.NaturalWidths.push_back(metrics.horizontalAdvance(caption) + std::max(styleSpace, 2 * TabPadding) + 4);
    return l.NaturalWidths;
}

int MultiRowTabBar::rowHeight() const
{
    return fontMetrics().height() + 8;
}

void MultiRowTabBar::setMultiLine(bool on)
{
    if (multiLine_ == on)
        return;
    multiLine_ = on;
    tabLayoutChange();
}

std::vector<std::vector<int>> MultiRowTabBar::rowsForWidth(int width) const
{
    return rowsOfWidths(naturalWidths(), width);
}

std::vector<std::vector<int>> MultiRowTabBar::rowsOfWidths(const std::vector<int>& widths, int width) const
{
    std::vector<std::vector<int>> rows;
    const int tabs = int(widths.size());
    // In single-line mode there is one row holding every tab, or no row at all when there are no
    // tabs.
    if (!multiLine_) {
        if (tabs > 0)
            rows.emplace_back();
        for (int i = 0; i < tabs; ++i)
            rows.back().push_back(i);
        return rows;
    }
    int used = 0;
    for (int i = 0; i < tabs; ++i) {
        const int w = widths[std::size_t(i)];
        // Rows are filled greedily, and a row is never left empty, so a tab wider than the strip
        // sits alone. For example, widths 300, 200 and 100 at width 576 give {0,1} and {2},
        // because 500 + 100 = 600 exceeds 576.
        if (rows.empty() || (used + w > width && !rows.back().empty())) {
            rows.emplace_back();
            used = 0;
        }
        rows.back().push_back(i);
        used += w;
    }
    return rows;
}

const MultiRowTabBar::Layout& MultiRowTabBar::layout() const
{
    const std::vector<int>& widths = naturalWidths();
    Layout& l = layout_;
    const int width = stripWidth();
    const int current = currentIndex();
    // The rows and rects are reused unless the strip width, the current tab or the row mode has
    // changed since the last call.
    if (l.Width == width && l.Current == current && l.MultiLine == multiLine_)
        return l;
    l.Width = width;
    l.Current = current;
    l.MultiLine = multiLine_;

    auto rows = rowsOfWidths(widths, width);
    const auto found = std::find_if(rows.begin(), rows.end(), [current](const std::vector<int>& row) {
        return std::find(row.begin(), row.end(), current) != row.end();
    });
    // Rotating after the current row keeps the cyclic order and moves that row to the bottom: rows
    // A, B, C with the current tab in A become B, C, A. With no current tab (-1) the rows stay in
    // tab order.
    if (found != rows.end())
        std::rotate(rows.begin(), found + 1, rows.end());
    l.Rows = rows;

    l.Rects.assign(widths.size(), QRect());
    const int h = rowHeight();
    for (size_t r = 0; r < rows.size(); ++r) {
        const auto& row = rows[r];
        int natural = 0;
        for (int i : row)
            natural += widths[std::size_t(i)];
        // With several rows each row is stretched to the full width, the
        // extra pixels shared out evenly.
        const int extra = rows.size() > 1 ? std::max(0, width - natural) : 0;
        // A single row wider than the strip is scrolled just far enough for
        // the current tab to show.
        int x = 0;
        if (!multiLine_ && natural > width) {
            int currentRight = 0;
            for (int i : row) {
                currentRight += widths[std::size_t(i)];
                if (i == current)
                    break;
            }
            // For example, for a row 700 pixels wide whose current tab ends at 650 on a 576 strip,
            // x starts at -74.
            x = -std::max(0, currentRight - width);
        }
        for (size_t k = 0; k < row.size(); ++k) {
            // The share is cut from running totals, so the shares add up to exactly the extra
            // pixels: 10 spare pixels over 3 tabs give 3, 3 and 4.
            const int share = extra * int(k + 1) / int(row.size()) - extra * int(k) / int(row.size());
            const int w = widths[std::size_t(row[k])] + share;
            l.Rects[std::size_t(row[k])] = QRect(x, int(r) * h, w, h);
            x += w;
        }
    }
    return l;
}

std::vector<std::vector<int>> MultiRowTabBar::displayedRows() const
{
    return layout().Rows;
}

QRect MultiRowTabBar::tabRectInRows(int index) const
{
    const Layout& l = layout();
    // An index outside the tabs gives an empty rectangle, which contains no point.
    return index >= 0 && index < int(l.Rects.size()) ? l.Rects[std::size_t(index)] : QRect();
}

int MultiRowTabBar::tabAtPoint(const QPoint& point) const
{
    for (int i = 0; i < count(); ++i)
        if (tabRectInRows(i).contains(point))
            return i;
    return -1;
}

int MultiRowTabBar::heightForStripWidth(int width) const
{
    // There is always at least one row, so a strip without tabs keeps a row's height.
    return std::max<int>(1, int(rowsForWidth(width).size())) * rowHeight();
}

QSize MultiRowTabBar::sizeHint() const
{
    return {stripWidth(), heightForStripWidth(stripWidth())};
}

QSize MultiRowTabBar::minimumSizeHint() const
{
    // The minimum equals the hint so the tab widget cannot squeeze the strip below its rows.
    return sizeHint();
}

void MultiRowTabBar::changeEvent(QEvent* event)
{
    QTabBar::changeEvent(event);
    // naturalWidths notices the new font or style on its next call. This only asks for new
    // geometry and a repaint, and tells listeners the height may change.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        tabLayoutChange();
        emit metricsChanged();
    }
}

void MultiRowTabBar::tabLayoutChange()
{
    updateGeometry();
    update();
}

void MultiRowTabBar::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    const auto* pages = qobject_cast<const QTabWidget*>(parentWidget());
    const Layout& l = layout();
    const auto& rows = l.Rows;
    for (size_t r = 0; r < rows.size(); ++r) {
        const auto& row = rows[r];
        for (size_t k = 0; k < row.size(); ++k) {
            const int i = row[k];
            QStyleOptionTab option;
            initStyleOption(&option, i);
            option.rect = l.Rects[std::size_t(i)];
            // The style draws each tab's edges by its place within its own row.
            option.position = row.size() == 1         ? QStyleOptionTab::OnlyOneTab
                              : k == 0                ? QStyleOptionTab::Beginning
                              : k + 1 == row.size()   ? QStyleOptionTab::End
                                                      : QStyleOptionTab::Middle;
            // Only the row next to the page shows a tab as selected.
            if (r + 1 != rows.size())
                option.state &= ~QStyle::State_Selected;
            // Neighbours are never marked as adjacent to the selected tab, since the selected tab
            // may sit on another row.
            option.selectedPosition = QStyleOptionTab::NotAdjacent;
            painter.drawControl(QStyle::CE_TabBarTab, option);
            // The tab of the page last shown carries the highlight mark.
            if (const auto* sheet = qobject_cast<const TTabSheet*>(pages ? pages->widget(i) : nullptr);
                sheet && sheet->Highlighted) {
                QColor mark = palette().color(QPalette::Highlight);
                mark.setAlpha(56);
                // The mark is the palette's highlight colour at alpha 56, inset two pixels from
                // the tab's left, top and right edges.
                painter.fillRect(option.rect.adjusted(2, 2, -2, 0), mark);
            }
        }
    }
}

void MultiRowTabBar::mousePressEvent(QMouseEvent* event)
{
    // Other buttons are ignored so that they reach the parent.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const int index = tabAtPoint(event->position().toPoint());
    // The strip never changes the current tab itself; it only reports the pick, and the page
    // control decides.
    if (index >= 0 && isTabEnabled(index))
        emit tabPicked(index);
    event->accept();
}

void MultiRowTabBar::keyPressEvent(QKeyEvent* event)
{
    const int step = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
    if (step == 0) {
        QTabBar::keyPressEvent(event);
        return;
    }
    // The arrow keys skip disabled and hidden tabs and stop at either end without wrapping round.
    for (int i = currentIndex() + step; i >= 0 && i < count(); i += step)
        if (isTabEnabled(i) && isTabVisible(i)) {
            emit tabPicked(i);
            break;
        }
    event->accept();
}

void MultiRowTabBar::mouseReleaseEvent(QMouseEvent* event)
{
    // Release and move are taken here so that QTabBar's base handlers don't act on them.
    event->accept();
}

void MultiRowTabBar::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

} // namespace qv

TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent), bar_(new qv::MultiRowTabBar(this))
{
    setTabBar(bar_);
    // A change of page moves the current row next to the page, which may
    // change nothing in the strip's height but always its drawing.
    connect(this, &QTabWidget::currentChanged, bar_, [this] { bar_->update(); });
    // Picks on the strip go through selectFromStrip so that its signals bracket the change.
    connect(bar_, &qv::MultiRowTabBar::tabPicked, this, &TPageControl::selectFromStrip);
}

void TPageControl::selectFromStrip(int index)
{
    // Picking the current tab or an index out of range emits nothing.
    if (index == currentIndex() || index < 0 || index >= count())
        return;
    emit stripChanging();
    setCurrentIndex(index);
    emit stripChanged();
}

void TPageControl::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+Tab and Ctrl+Shift+Tab step through the pages as the strip does.
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // Ctrl+Backtab or Ctrl+Shift+Tab gives -1 and Ctrl+Tab gives +1. Any other key gives 0 and
    // goes to QTabWidget.
    const int step = !ctrl                                                          ? 0
                     : event->key() == Qt::Key_Backtab ||
                               (event->key() == Qt::Key_Tab && (event->modifiers() & Qt::ShiftModifier))
                         ? -1
                     : event->key() == Qt::Key_Tab ? 1
                                                   : 0;
    if (step == 0 || count() == 0) {
        QTabWidget::keyPressEvent(event);
        return;
    }
    // Adding count before the modulo wraps backwards steps: with 22 pages, stepping back from page
    // 0 picks page 21.
    selectFromStrip((currentIndex() + step + count()) % count());
    event->accept();
}

QSize TPageControl::sizeAroundPage(const QSize& page) const
{
    // The style places the page inside the frame below the strip; the
    // margins it leaves don't depend on the size, so one look at a larger
    // rectangle tells them. The width comes first: it decides the rows.
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    const QSize probe = page + QSize(100, 100);
    option.rect = QRect(QPoint(0, 0), probe);
    const auto contentsFor = [&](int stripWidth) {
        option.tabBarSize = QSize(stripWidth, bar_->heightForStripWidth(stripWidth));
        return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this).size();
    };
    // For example, a 576-wide page probed at 676 whose contents come out 672 wide needs a width of
    // 576 + 676 - 672 = 580.
    const int width = page.width() + probe.width() - contentsFor(probe.width()).width();
    option.rect.setWidth(width);
    // The height is measured with the strip at the final width, whose row count sets the strip's
    // height.
    const int height = page.height() + probe.height() - contentsFor(width).height();
    return {width, height};
}

void TPageControl::resizeEvent(QResizeEvent* event)
{
    // The number of rows follows the width: let the tab widget lay out the
    // strip again with its new height.
    bar_->updateGeometry();
    QTabWidget::resizeEvent(event);
}
