#pragma once

#include <vector>

#include <QFont>
#include <QStringList>

#include <QTabBar>
#include <QTabWidget>

// The main window's page control: a tab widget whose tabs wrap onto as many
// rows as the window's width needs, so all 22 captions stay readable at the
// window's fixed width. The row of the current tab is drawn next to the page,
// the other rows keep their cyclic order above it (as multi-row tab controls
// do). Everything else is QTabWidget's: index, count, current page, captions.
namespace qv {

class MultiRowTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit MultiRowTabBar(QWidget* parent = nullptr);

    // The tab indices of each row for a strip of the given width, in tab
    // order (row 0 holds the first tabs), before the current row is moved.
    std::vector<std::vector<int>> rowsForWidth(int width) const;
    // The rows as drawn, top to bottom (the current tab's row last).
    std::vector<std::vector<int>> displayedRows() const;
    int rowCount() const { return int(displayedRows().size()); }
    // The strip's height when it spans this width.
    int heightForStripWidth(int width) const;
    // Off: all tabs on one row, scrolled so that the current tab shows.
    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool on);
    int rowHeight() const;
    // Where a tab is drawn and answers clicks.
    QRect tabRectInRows(int index) const;
    // The tab drawn at a point, -1 for none.
    int tabAtPoint(const QPoint& point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The font or style changed: the rows may need another height.
    void metricsChanged();
    // The user picked a tab on the strip (a click or the arrow keys).
    void tabPicked(int index);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void tabLayoutChange() override;

private:
    // The strip as drawn, kept until the font, the style, a caption, the
    // width, the current tab or the row mode changes: measuring 22 captions
    // at every paint would cost more than drawing them.
    struct Layout {
        QFont Font;
        const QStyle* Style = nullptr;
        QStringList Captions;
        std::vector<int> NaturalWidths;
        int Width = -1;
        int Current = -1;
        bool MultiLine = true;
        std::vector<std::vector<int>> Rows;  // as drawn, top to bottom
        std::vector<QRect> Rects;            // by tab index
    };

    int stripWidth() const;
    // The captions' widths of the current font, style and captions.
    const std::vector<int>& naturalWidths() const;
    const Layout& layout() const;
    std::vector<std::vector<int>> rowsOfWidths(const std::vector<int>& widths, int width) const;

    bool multiLine_ = true;
    mutable Layout layout_;
};

} // namespace qv

class TPageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TPageControl(QWidget* parent = nullptr);
    qv::MultiRowTabBar* rowBar() const { return bar_; }
    bool MultiLine() const { return bar_->multiLine(); }
    void setMultiLine(bool on) { bar_->setMultiLine(on); }
    // The size the page control needs to show a page of this size whole:
    // the page, the rows of tabs it then has above it and the frame around.
    QSize sizeAroundPage(const QSize& page) const;
    // A change of page made on the tab strip: stripChanging while the page
    // being left is still the current one, then the change (the new page's
    // show), then stripChanged. Setting the current index from code runs
    // neither signal.
    void selectFromStrip(int index);

signals:
    void stripChanging();
    void stripChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    qv::MultiRowTabBar* bar_;
};
