#pragma once

#include <QCursor>
#include <QDialog>
#include <QPoint>

class QComboBox;
class QLabel;
class QPushButton;
class QRubberBand;
class QScrollArea;
class QToolButton;

// The print preview: a modal window that shows the pages of a page
// collector at a choice of zooms, with an inch grid, a click zoom tool, a
// rectangle zoom tool, a hand tool for panning, and printing. It draws the
// recorded pages; it never changes them.
namespace qv {

class TPreviewPrinter;
class TPreviewForm;

// One page view: the whole sheet of the reference device at the window's zoom.
class PageView : public QWidget {
    Q_OBJECT
public:
    PageView(TPreviewForm& form, int pageOffset, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TPreviewForm& form_;
    int pageOffset_;  // 0: the current page, 1: the page after it
};

class TPreviewForm : public QDialog {
    Q_OBJECT
public:
    // The entries of ZoomBox.
    enum ZoomEntry {
        FitToPageEntry = 0,
        FitToWidthEntry = 1,
        CustomEntry = 2,
        FirstPercentEntry = 3,  // "25%" .. "400%"
    };
    static constexpr double MinimumZoom = 0.15;
    static constexpr double MaximumZoom = 20.0;

    TPreviewForm(TPreviewPrinter& printer, QWidget* parent = nullptr);
    ~TPreviewForm() override;

    TPreviewPrinter& Printer;
    int CurrentPage = 0;
    double Zoom = 1.0;        // 1.0 shows the sheet at its physical size
    double ViewAspect = 1.0;  // min / max of the scroll area's client size

    QComboBox* ZoomBox = nullptr;
    QToolButton* GridBut = nullptr;
    QToolButton* FitPageBut = nullptr;
    QToolButton* FitWidthBut = nullptr;
    QToolButton* spdNewZoom = nullptr;
    QToolButton* ZoomCursorBut = nullptr;
    QToolButton* HandCursorBut = nullptr;
    QPushButton* PrintBut = nullptr;
    QPushButton* CloseBut = nullptr;
    QLabel* CurPageLabel = nullptr;
    QLabel* ZoomLabel = nullptr;
    QLabel* HintLabel = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QWidget* ContainPanel = nullptr;
    QWidget* PagePanel = nullptr;
    QWidget* PagePanel2 = nullptr;
    PageView* PB1 = nullptr;
    PageView* PB2 = nullptr;

    void selectZoomEntry(int entry);
    void setTwoPages(bool on);
    bool twoPages() const { return twoPages_; }
    // Lays the page views out for the zoom entry and the scroll area's size.
    void ScrollBox1Resize();
    void setCurrentPage(int page);

    // Handlers.
    void ZoomBoxChange();
    void FitPageButClick();
    void FitWidthButClick();
    void GridButClick();
    void ZoomCursorButClick();
    void HandCursorButClick();
    void JvImgBtn1Click();  // "&Print ..."
    void CloseButClick();
    void PB1MouseDown(Qt::MouseButton button, QPoint at);
    void PB1MouseMove(QPoint at);
    void PB1MouseUp(QPoint at);
    void paintPage(QPainter& painter, QWidget& view, int page);

    // The zoom a rectangle of w x h view pixels drawn with the rectangle
    // tool sets in a visible area of cw x ch pixels.
    struct RectangleZoom {
        double zoom;
        int width;   // the rectangle grown to the view's aspect
        int height;
        double scaleX;
        double scaleY;
    };
    static RectangleZoom rectangleZoom(int w, int h, int cw, int ch, double viewAspect);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void layoutOnce();
    QCursor zoomCursor() const;

    bool twoPages_ = false;
    bool layingOut_ = false;
    bool rubberBandActive_ = false;
    QPoint bandStart_;
    QPoint bandCorner_;
    QRubberBand* rubberBand_ = nullptr;
    bool panning_ = false;
    QPoint panPoint_;
};

} // namespace qv
