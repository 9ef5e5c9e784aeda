#include "printing/preview_form.h"

#include <cmath>

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRubberBand>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/services.h"
#include "printing/page_collector.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/program_font.h"

namespace qv {

namespace {

constexpr double kPercentZooms[] = {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};

QToolButton* newPreviewTool(QWidget* parent, const char* name, const QString& text, const QString& hint)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setToolTip(hint);
    button->setCheckable(true);
    button->setAutoRaise(true);
    return button;
}

QLabel* newStatusPanel(QWidget* parent, const char* name, const QString& hint)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setToolTip(hint);
    label->setFont(ProgramFont(12));
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    return label;
}

// "2,000%": the zoom in percent without decimals, with the locale's
// thousands separator.
QString zoomPercentText(double zoom)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(zoom * 100.0, 'f', 0) + QLatin1Char('%');
}

} // namespace

PageView::PageView(TPreviewForm& form, int pageOffset, QWidget* parent)
    : QWidget(parent), form_(form), pageOffset_(pageOffset)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
}

void PageView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    form_.paintPage(painter, *this, form_.CurrentPage + pageOffset_);
}

void PageView::mousePressEvent(QMouseEvent* event)
{
    if (pageOffset_ == 0)
        form_.PB1MouseDown(event->button(), event->position().toPoint());
}

void PageView::mouseMoveEvent(QMouseEvent* event)
{
    if (pageOffset_ == 0)
        form_.PB1MouseMove(event->position().toPoint());
}

void PageView::mouseReleaseEvent(QMouseEvent* event)
{
    if (pageOffset_ == 0)
        form_.PB1MouseUp(event->position().toPoint());
}

TPreviewForm::TPreviewForm(TPreviewPrinter& printer, QWidget* parent) : QDialog(parent), Printer(printer)
{
    setObjectName(QStringLiteral("PreviewForm"));
    setWindowTitle(QStringLiteral("Print Preview"));
    setWindowState(Qt::WindowMaximized);
    resize(900, 700);

    auto* tools = new QHBoxLayout;
    ZoomBox = new QComboBox(this);
    ZoomBox->setObjectName(QStringLiteral("ZoomBox"));
    ZoomBox->addItems({"Fit To Page", "Fit To Width", "Custom", "25%", "50%", "75%", "100%", "125%", "150%", "200%",
                       "300%", "400%"});
    GridBut = newPreviewTool(this, "GridBut", QStringLiteral("Grid"), QStringLiteral("Turns Grid On/Off"));
    FitPageBut = newPreviewTool(this, "FitPageBut", QStringLiteral("Page"), QStringLiteral("Fit to Page"));
    FitWidthBut = newPreviewTool(this, "FitWidthBut", QStringLiteral("Width"), QStringLiteral("Fit to Width"));
    spdNewZoom = newPreviewTool(this, "spdNewZoom", QStringLiteral("Zoom Area"),
                                QStringLiteral("Selects the Zoom Tool to zoom in or out"));
    ZoomCursorBut = newPreviewTool(this, "ZoomCursorBut", QStringLiteral("Zoom"),
                                   QStringLiteral("Selects the Zoom Tool to zoom in or out"));
    HandCursorBut = newPreviewTool(this, "HandCursorBut", QStringLiteral("Hand"),
                                   QStringLiteral("Selects the Hand Tool to pan across the Page"));
    auto* toolGroup = new QButtonGroup(this);
    toolGroup->setExclusive(true);
    for (QToolButton* tool : {spdNewZoom, ZoomCursorBut, HandCursorBut})
        toolGroup->addButton(tool);
    ZoomCursorBut->setChecked(true);
    PrintBut = new QPushButton(QStringLiteral("&Print ..."), this);
    PrintBut->setObjectName(QStringLiteral("PrintBut"));
    PrintBut->setAutoDefault(false);
    CloseBut = new QPushButton(QStringLiteral("&Close"), this);
    CloseBut->setObjectName(QStringLiteral("CloseBut"));
    CloseBut->setToolTip(QStringLiteral("Close the Print Preview window"));
    CloseBut->setAutoDefault(false);
    for (QWidget* w : std::initializer_list<QWidget*>{ZoomBox, GridBut, FitPageBut, FitWidthBut, spdNewZoom,
                                                      ZoomCursorBut, HandCursorBut, PrintBut, CloseBut})
        tools->addWidget(w);
    tools->addStretch(1);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->setBackgroundRole(QPalette::Base);
    ContainPanel = new QWidget;
    ContainPanel->setObjectName(QStringLiteral("ContainPanel"));
    ScrollBox1->setWidget(ContainPanel);
    // The sheet stands on the button-shadow colour.
    ContainPanel->setBackgroundRole(QPalette::Dark);
    ContainPanel->setAutoFillBackground(true);
    PagePanel = new QWidget(ContainPanel);
    PagePanel->setObjectName(QStringLiteral("PagePanel"));
    PagePanel2 = new QWidget(ContainPanel);
    PagePanel2->setObjectName(QStringLiteral("PagePanel2"));
    PagePanel2->hide();
    PB1 = new PageView(*this, 0, PagePanel);
    PB1->setObjectName(QStringLiteral("PB1"));
    PB2 = new PageView(*this, 1, PagePanel2);
    PB2->setObjectName(QStringLiteral("PB2"));
    ScrollBox1->viewport()->installEventFilter(this);

    auto* statusRow = new QHBoxLayout;
    CurPageLabel = newStatusPanel(this, "CurPageLabel", QStringLiteral("Displays the Current Page of the Document"));
    ZoomLabel = newStatusPanel(this, "ZoomLabel", QStringLiteral("Displays the Current Zoom Level (100% = normal)"));
    HintLabel = newStatusPanel(this, "HintLabel", QStringLiteral("Displays Help for the object beneath the mouse"));
    CurPageLabel->setMinimumWidth(110);
    ZoomLabel->setMinimumWidth(70);
    statusRow->addWidget(CurPageLabel);
    statusRow->addWidget(ZoomLabel);
    statusRow->addWidget(HintLabel, 1);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->addLayout(tools);
    column->addWidget(ScrollBox1, 1);
    column->addLayout(statusRow);

    // The hint line shows the hint of the control under the mouse.
    for (QWidget* w : findChildren<QWidget*>())
        if (!w->toolTip().isEmpty())
            w->installEventFilter(this);

    connect(ZoomBox, &QComboBox::currentIndexChanged, this, [this] { ZoomBoxChange(); });
    connect(FitPageBut, &QToolButton::clicked, this, [this] { FitPageButClick(); });
    connect(FitWidthBut, &QToolButton::clicked, this, [this] { FitWidthButClick(); });
    connect(GridBut, &QToolButton::clicked, this, [this] { GridButClick(); });
    connect(spdNewZoom, &QToolButton::clicked, this, [this] { ZoomCursorButClick(); });
    connect(ZoomCursorBut, &QToolButton::clicked, this, [this] { ZoomCursorButClick(); });
    connect(HandCursorBut, &QToolButton::clicked, this, [this] { HandCursorButClick(); });
    connect(PrintBut, &QPushButton::clicked, this, [this] { JvImgBtn1Click(); });
    connect(CloseBut, &QPushButton::clicked, this, [this] { CloseButClick(); });

    selectZoomEntry(FitToPageEntry);
    ZoomCursorButClick();
}

TPreviewForm::~TPreviewForm() = default;

QCursor TPreviewForm::zoomCursor() const
{
    return QCursor(Qt::CrossCursor);
}

void TPreviewForm::selectZoomEntry(int entry)
{
    if (ZoomBox->currentIndex() == entry)
        ZoomBoxChange();
    else
        ZoomBox->setCurrentIndex(entry);  // runs ZoomBoxChange
}

void TPreviewForm::setTwoPages(bool on)
{
    twoPages_ = on;
    if (on && ZoomBox->currentIndex() != FitToPageEntry)
        selectZoomEntry(FitToPageEntry);
    ScrollBox1Resize();
}

void TPreviewForm::ScrollBox1Resize()
{
    layingOut_ = true;
    const struct LayoutDone {
        bool& flag;
        ~LayoutDone() { flag = false; }
    } done{layingOut_};
    const QWidget* viewport = ScrollBox1->viewport();
    const int cw = viewport->width();
    const int ch = viewport->height();
    ViewAspect = cw > 0 && ch > 0 ? double(std::min(cw, ch)) / double(std::max(cw, ch)) : 1.0;

    if (ZoomBox->currentIndex() < 0) {
        const QSignalBlocker quiet(ZoomBox);
        ZoomBox->setCurrentIndex(FitToPageEntry);
    }
    const int entry = ZoomBox->currentIndex();
    FitPageBut->setChecked(entry == FitToPageEntry);
    FitWidthBut->setChecked(entry == FitToWidthEntry);

    const DeviceMetrics& m = Printer.metrics();
    const double p = logicalDpiY() > 0 ? logicalDpiY() : 96;
    const double sheetWidthInches = double(m.PageWidth) / m.PixelsPerInchX;
    const double sheetHeightInches = double(m.PageHeight) / m.PixelsPerInchY;
    double zoom = Zoom;
    if (entry == FitToPageEntry)
        zoom = (ch - 20) / p / sheetHeightInches;
    else if (entry == FitToWidthEntry)
        zoom = (cw - 20) / p / sheetWidthInches;
    else if (entry >= FirstPercentEntry)
        zoom = kPercentZooms[entry - FirstPercentEntry];
    zoom = std::clamp(zoom, MinimumZoom, MaximumZoom);
    if (entry != FitToPageEntry)
        twoPages_ = false;

    const int pageHeight = int(p * zoom * sheetHeightInches);
    const int pageWidth = int(p * zoom * sheetWidthInches);
    const int g = pageWidth + 20 + (twoPages_ ? pageWidth + 20 : 0);
    const int contentHeight = std::max(pageHeight + 20, ch - 1);
    const int contentWidth = std::max(g, cw - 1);
    const int top = pageHeight + 20 < contentHeight ? contentHeight / 2 - pageHeight / 2 : 10;
    const int left = g < contentWidth ? contentWidth / 2 - (g - 20) / 2 : 10;
    ContainPanel->resize(contentWidth, contentHeight);
    PagePanel->setGeometry(left, top, pageWidth, pageHeight);
    PB1->setGeometry(0, 0, pageWidth, pageHeight);
    PagePanel2->setGeometry(left + pageWidth + 20, top, pageWidth, pageHeight);
    PB2->setGeometry(0, 0, pageWidth, pageHeight);
    PagePanel2->setVisible(twoPages_);

    Zoom = zoom;
    ZoomLabel->setText(zoomPercentText(zoom));
    PB1->update();
    PB2->update();
}

void TPreviewForm::layoutOnce()
{
    ScrollBox1Resize();
}

void TPreviewForm::setCurrentPage(int page)
{
    CurrentPage = page;
    CurPageLabel->setText(QStringLiteral("Page %1 of %2").arg(page + 1).arg(Printer.PageCount()));
    PB1->update();
    PB2->update();
}

void TPreviewForm::ZoomBoxChange()
{
    layoutOnce();
    layoutOnce();  // the scroll bars may have come or gone with the first
}

void TPreviewForm::FitPageButClick()
{
    selectZoomEntry(FitToPageEntry);
}

void TPreviewForm::FitWidthButClick()
{
    selectZoomEntry(FitToWidthEntry);
}

void TPreviewForm::GridButClick()
{
    PB1->update();
    PB2->update();
}

void TPreviewForm::ZoomCursorButClick()
{
    PB1->setCursor(zoomCursor());
    PB2->setCursor(zoomCursor());
}

void TPreviewForm::HandCursorButClick()
{
    PB1->setCursor(Qt::PointingHandCursor);
    PB2->setCursor(Qt::PointingHandCursor);
}

void TPreviewForm::JvImgBtn1Click()
{
    Printer.CurrentPage = CurrentPage;
    try {
        Printer.PrintPages();
    } catch (const std::exception&) {
        services().messages->warning(
            QStringLiteral("There is no default printer currently selected!\rYou must install one before using this "
                           "feature."));
    }
    PB1->update();
    PB2->update();
}

void TPreviewForm::CloseButClick()
{
    close();
}

void TPreviewForm::paintPage(QPainter& painter, QWidget& view, int page)
{
    painter.fillRect(view.rect(), Qt::white);
    const DeviceMetrics& m = Printer.metrics();
    if (m.PageWidth <= 0 || m.PageHeight <= 0)
        return;
    const double sx = double(view.width()) / m.PageWidth;
    const double sy = double(view.height()) / m.PageHeight;
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    if (page >= 0 && page < Printer.PageCount())
        Printer.playPage(painter, page, QPointF(m.OffsetX * sx, m.OffsetY * sy), m.PixelsPerInchX * sx,
                         m.PixelsPerInchY * sy, m.PrintableWidth * sx, m.PrintableHeight * sy);
    if (GridBut->isChecked()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QColor(192, 192, 192));
        for (int i = 1; i <= m.PageWidth / m.PixelsPerInchX; ++i) {
            const int x = int(std::lround(i * m.PixelsPerInchX * sx));
            painter.drawLine(x, 0, x, view.height());
        }
        for (int j = 1; j <= m.PageHeight / m.PixelsPerInchY; ++j) {
            const int y = int(std::lround(j * m.PixelsPerInchY * sy));
            painter.drawLine(0, y, view.width(), y);
        }
    }
}

TPreviewForm::RectangleZoom TPreviewForm::rectangleZoom(int w, int h, int cw, int ch, double viewAspect)
{
    // A rectangle larger than the visible area counts as the visible area.
    w = std::min(w, cw);
    h = std::min(h, ch);
    int W = w > 0 ? cw / (cw / w) : cw;
    int H = h > 0 ? ch / (ch / h) : ch;
    if (cw >= ch) {
        if (W < H)
            W = int(std::lround(H / viewAspect));
        else
            H = int(std::lround(W * viewAspect));
    } else {
        if (H < W)
            H = int(std::lround(W / viewAspect));
        else
            W = int(std::lround(H * viewAspect));
    }
    const double scaleX = W != 0 ? double(cw) / W : 1.0;
    const double scaleY = H != 0 ? double(ch) / H : 1.0;
    double zoom = std::min(scaleX, scaleY);
    if (zoom == 0)
        zoom = 1.0;
    return {zoom, W, H, scaleX, scaleY};
}

void TPreviewForm::PB1MouseDown(Qt::MouseButton button, QPoint at)
{
    if (ZoomCursorBut->isChecked()) {
        const double fx = PB1->width() > 0 ? double(at.x()) / PB1->width() : 0.0;
        const double fy = PB1->height() > 0 ? double(at.y()) / PB1->height() : 0.0;
        if (button == Qt::LeftButton)
            Zoom *= 1.5;
        else if (button == Qt::RightButton)
            Zoom /= 1.5;
        selectZoomEntry(CustomEntry);
        const QWidget* viewport = ScrollBox1->viewport();
        ScrollBox1->horizontalScrollBar()->setValue(int(PB1->width() * fx) - viewport->width() / 2);
        ScrollBox1->verticalScrollBar()->setValue(int(PB1->height() * fy) - viewport->height() / 2);
    } else if (spdNewZoom->isChecked()) {
        if (button == Qt::LeftButton) {
            PB1->grabMouse();
            bandStart_ = bandCorner_ = at;
            rubberBandActive_ = true;
            if (!rubberBand_)
                rubberBand_ = new QRubberBand(QRubberBand::Rectangle, PB1);
            rubberBand_->setGeometry(QRect(at, at));
            rubberBand_->show();
        } else if (button == Qt::RightButton) {
            rubberBandActive_ = false;
            selectZoomEntry(FitToPageEntry);
            ScrollBox1->horizontalScrollBar()->setValue(0);
            ScrollBox1->verticalScrollBar()->setValue(0);
            ScrollBox1Resize();
        }
    } else if (HandCursorBut->isChecked()) {
        panning_ = true;
        panPoint_ = at;
    }
}

void TPreviewForm::PB1MouseMove(QPoint at)
{
    if (rubberBandActive_) {
        bandCorner_ = at;
        rubberBand_->setGeometry(QRect(bandStart_, bandCorner_).normalized());
    } else if (panning_) {
        const QPoint by = panPoint_ - at;
        ScrollBox1->horizontalScrollBar()->setValue(ScrollBox1->horizontalScrollBar()->value() + by.x());
        ScrollBox1->verticalScrollBar()->setValue(ScrollBox1->verticalScrollBar()->value() + by.y());
    }
}

void TPreviewForm::PB1MouseUp(QPoint at)
{
    if (panning_) {
        panning_ = false;
        return;
    }
    if (!rubberBandActive_)
        return;
    rubberBandActive_ = false;
    PB1->releaseMouse();
    if (rubberBand_)
        rubberBand_->hide();
    const QWidget* viewport = ScrollBox1->viewport();
    const RectangleZoom r = rectangleZoom(std::abs(at.x() - bandStart_.x()), std::abs(at.y() - bandStart_.y()),
                                          viewport->width(), viewport->height(), ViewAspect);
    const QPoint contentTopLeft = PagePanel->pos();
    Zoom = r.zoom;
    selectZoomEntry(CustomEntry);
    const int cx = int(std::lround((contentTopLeft.x() + bandStart_.x() + r.width / 2) * r.scaleX));
    const int cy = int(std::lround((contentTopLeft.y() + bandStart_.y() + r.height / 2) * r.scaleY));
    ScrollBox1->horizontalScrollBar()->setValue(cx - r.width / 2);
    ScrollBox1->verticalScrollBar()->setValue(cy - r.height / 2);
    PB1->update();
}

void TPreviewForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    setCurrentPage(0);
    ScrollBox1Resize();
    // The preview must come above the main window: "Always On Top" goes off
    // and stays off.
    if (State().Options.AlwaysOnTop) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* main = qobject_cast<TForm1*>(top); main && main->OnTopCheckBox) {
                main->OnTopCheckBox->setChecked(false);
                main->OnTopCheckBoxClick(main->OnTopCheckBox);
            }
    }
}

bool TPreviewForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ScrollBox1->viewport() && event->type() == QEvent::Resize) {
        if (!layingOut_)
            ScrollBox1Resize();
    }
    else if (event->type() == QEvent::Enter)
        if (auto* w = qobject_cast<QWidget*>(watched))
            HintLabel->setText(w->toolTip());
    return QDialog::eventFilter(watched, event);
}

void TPreviewForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        CloseButClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace qv
