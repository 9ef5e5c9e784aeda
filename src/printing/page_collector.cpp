#include "printing/page_collector.h"

#include <cmath>

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>

#include "platform/dialog_place.h"
#include "platform/services.h"
#include "printing/page_setup_form.h"
#include "printing/preview_form.h"

namespace qv {

namespace {

int screenPixelsPerInch()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int ppi = screen ? int(std::lround(screen->logicalDotsPerInchY())) : 0;
    return ppi > 0 ? ppi : 96;
}

bool runQtPrintDialog(QPrinter& printer, int pageCount, PrintChoice& choice)
{
    QPrintDialog dialog(&printer);
    dialog.setMinMax(1, std::max(1, pageCount));
    printer.setFromTo(1, std::max(1, pageCount));
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintSelection |
                      QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (RunDialog(dialog) != QDialog::Accepted)
        return false;
    switch (printer.printRange()) {
    case QPrinter::Selection:
        choice.range = PrintChoice::Range::Selection;
        break;
    case QPrinter::PageRange:
        choice.range = PrintChoice::Range::Pages;
        choice.fromPage = printer.fromPage();
        choice.toPage = printer.toPage();
        break;
    default:
        choice.range = PrintChoice::Range::All;
        break;
    }
    choice.copies = std::max(1, printer.copyCount());
    // The copies are printed by repeating the pages, not by the printer too.
    printer.setCopyCount(1);
    return true;
}

// Restores the cursor however printing ends.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

TTextOptions::TTextOptions()
    : BodyFont(QStringLiteral("Arial"), 10),
      HeaderFont(QStringLiteral("Times New Roman"), 18, QFont::Bold),
      FooterFont(QStringLiteral("Times New Roman"), 10, QFont::Normal, true),
      PageNumFont(FooterFont)
{
}

DeviceMetrics CompleteDeviceMetrics(int ppiX, int ppiY, int width, int height, int offsetX, int offsetY,
                                    int screenPpi)
{
    DeviceMetrics m;
    m.PixelsPerInchX = ppiX > 0 ? ppiX : screenPpi;
    m.PixelsPerInchY = ppiY > 0 ? ppiY : screenPpi;
    if (width <= 0) {
        m.PageWidth = int(std::lround(screenPpi * 8.5));
        m.PageHeight = int(std::lround(screenPpi * 11.0));
    } else {
        m.PageWidth = width;
        m.PageHeight = height;
    }
    m.OffsetX = offsetX;
    m.OffsetY = offsetY;
    m.PrintableWidth = std::max(1, m.PageWidth - 2 * offsetX);
    m.PrintableHeight = std::max(1, m.PageHeight - 2 * offsetY);
    return m;
}

QPageSize LocalePaperSize(const QLocale& locale)
{
    const bool letter = locale.territory() == QLocale::UnitedStates || locale.territory() == QLocale::Canada ||
                        locale.measurementSystem() == QLocale::ImperialUSSystem;
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

QMarginsF FileUnprintableBorder()
{
    static const QMarginsF border = [] {
        QBuffer sink;
        QPdfWriter writer(&sink);
        return writer.pageLayout().margins(QPageLayout::Point);
    }();
    return border;
}

DeviceMetrics PaperDeviceMetrics(const QPageSize& paper, QPageLayout::Orientation orientation,
                                 const QMarginsF& border, int ppi)
{
    const QPageLayout layout(paper, orientation, border, QPageLayout::Point);
    const QRect sheet = layout.fullRectPixels(ppi);
    const QRect printable = layout.paintRectPixels(ppi);
    DeviceMetrics m = CompleteDeviceMetrics(ppi, ppi, sheet.width(), sheet.height(), printable.left() - sheet.left(),
                                            printable.top() - sheet.top(), ppi);
    m.PrintableWidth = printable.width();
    m.PrintableHeight = printable.height();
    return m;
}

QPageLayout::Orientation QtOrientation(TPrinterOrientation orientation)
{
    return orientation == TPrinterOrientation::poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

TPreviewPrinter::TPreviewPrinter(QObject* owner) : QObject(owner) {}

TPreviewPrinter::~TPreviewPrinter()
{
    ClearPages();
}

PrintDialogRunner& TPreviewPrinter::printDialog()
{
    static PrintDialogRunner runner = &runQtPrintDialog;
    return runner;
}

std::function<void(TPreviewForm&)>& TPreviewPrinter::showModal()
{
    static std::function<void(TPreviewForm&)> shower = [](TPreviewForm& form) { RunDialog(form, form.parentWidget()); };
    return shower;
}

bool& TPreviewPrinter::useScreenAsReference()
{
    static bool screen = false;
    return screen;
}

void TPreviewPrinter::setUnits(TUnits units)
{
    units_ = units;
    unitFactor_ = units == TUnits::unCentimeters ? 2.54 : 1.0;
}

void TPreviewPrinter::Loaded()
{
    TPageSetupForm setup(this);
    setup.LoadPageDefaults();
}

void TPreviewPrinter::status(const QString& text, int page, TStatusType type)
{
    if (OnStatus)
        OnStatus(text, page, type);
}

void TPreviewPrinter::BeginDoc()
{
    documentOpen_ = true;
    ClearPages();
    NewPage();
}

void TPreviewPrinter::readReferenceDevice()
{
    const int screenPpi = screenPixelsPerInch();
    if (!useScreenAsReference()) {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (!info.isNull()) {
            QPrinter printer(info, QPrinter::HighResolution);
            printer.setPageOrientation(QtOrientation(Orientation));
            if (printer.isValid()) {
                const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
                const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
                metrics_ = CompleteDeviceMetrics(printer.logicalDpiX(), printer.logicalDpiY(), paper.width(),
                                                 paper.height(), page.left() - paper.left(),
                                                 page.top() - paper.top(), screenPpi);
                metrics_.PrintableWidth = std::max(1, page.width());
                metrics_.PrintableHeight = std::max(1, page.height());
                return;
            }
        }
    }
    // No printer: the screen's resolution, the paper of the user's locale,
    // printable inside the border a file keeps.
    metrics_ = PaperDeviceMetrics(LocalePaperSize(QLocale()), QtOrientation(Orientation), FileUnprintableBorder(),
                                  screenPpi);
}

void TPreviewPrinter::NewPage()
{
    pages_.push_back(std::make_unique<RecordedPage>());
    drawn_.emplace_back();
    if (pages_.size() == 1 || !canvas_)
        readReferenceDevice();
    auto canvas = std::make_unique<PagePainter>(*pages_.back());
    canvas->setFontDpi(metrics_.PixelsPerInchY);
    if (canvas_) {
        canvas->copyToolsFrom(*canvas_);
        canvas_->finish();
        drawn_[drawn_.size() - 2] = canvas_->drawnRect();
    } else {
        canvas->setFontName(QStringLiteral("Arial"));
        canvas->setFontSize(10);
        canvas->clearBrush();
    }
    canvas_ = std::move(canvas);
    pageDrawn_ = false;
    status(QStringLiteral("Paginating page %1").arg(pages_.size()), int(pages_.size()), TStatusType::stPaginating);
}

PagePainter& TPreviewPrinter::PageCanvas()
{
    if (!canvas_)
        throw std::logic_error("no page is open: BeginDoc first");
    pageDrawn_ = true;
    return *canvas_;
}

void TPreviewPrinter::EndDoc()
{
    documentOpen_ = false;
    if (canvas_ && !drawn_.empty())
        drawn_.back() = canvas_->drawnRect();
    canvas_.reset();
    if (!pageDrawn_ && !pages_.empty()) {
        pages_.pop_back();
        drawn_.pop_back();
    }
    status(QStringLiteral("Pagination Complete"), -1, TStatusType::stPaginationFinished);
}

void TPreviewPrinter::ClearPages()
{
    canvas_.reset();
    pages_.clear();
    drawn_.clear();
    pageOrientations_.clear();
    pageTitles_.clear();
}

std::unique_ptr<TPreviewForm> TPreviewPrinter::CreatePreviewForm(QWidget* parent)
{
    if (documentOpen_)
        return nullptr;
    auto form = std::make_unique<TPreviewForm>(*this, parent);
    form->GridBut->setChecked(ShowGrid);
    switch (ZoomOption) {
    case TZoomOption::zoFitToWidth:
        form->selectZoomEntry(TPreviewForm::FitToWidthEntry);
        break;
    case TZoomOption::zoTwoPages:
        form->setTwoPages(true);
        break;
    case TZoomOption::zoCustom:
        form->Zoom = std::clamp(ZoomVal / 100.0, TPreviewForm::MinimumZoom, TPreviewForm::MaximumZoom);
        form->selectZoomEntry(TPreviewForm::CustomEntry);
        break;
    case TZoomOption::zoFitToPage:
        form->selectZoomEntry(TPreviewForm::FitToPageEntry);
        break;
    }
    form->ScrollBox1Resize();
    return form;
}

void TPreviewPrinter::ShowPreview(QWidget* parent)
{
    std::unique_ptr<TPreviewForm> form = CreatePreviewForm(parent);
    if (!form) {
        services().messages->show(
            {QStringLiteral("Error on getting preview form"), MessageKind::Error, mbOK, QStringLiteral("Error"), {}});
        return;
    }
    showModal()(*form);
}

void TPreviewPrinter::playPage(QPainter& painter, int index, QPointF printableCorner, double pixelsPerInchX,
                               double pixelsPerInchY, double printableWidth, double printableHeight) const
{
    const RecordedPage& page = GetPage(index);
    const QRectF drawn = drawn_[std::size_t(index)];
    const PageFit fit =
        FitPageToArea(drawn.isNull() ? QRectF(page.boundingRect()) : drawn,
                      printableWidth * PageUnitsPerInch / pixelsPerInchX,
                      printableHeight * PageUnitsPerInch / pixelsPerInchY);
    PagePlayer::play(painter, page, printableCorner, pixelsPerInchX, pixelsPerInchY, fit);
}

bool TPreviewPrinter::PrintPages()
{
    QPrinter printer(QPrinter::HighResolution);
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        // No printer on this system: the dialog still offers a PDF file, on
        // the paper of the user's locale, as the preview showed.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(LocalePaperSize(QLocale()));
        const QString name = Title.isEmpty() ? QStringLiteral("Report") : Title;
        printer.setOutputFileName(QDir::home().filePath(name + QStringLiteral(".pdf")));
    }
    printer.setDocName(Title);
    printer.setPageOrientation(QtOrientation(Orientation));

    PrintChoice choice;
    if (!printDialog()(printer, PageCount(), choice))
        return false;

    int first = 0;
    int last = PageCount() - 1;
    if (choice.range == PrintChoice::Range::Selection) {
        first = last = std::max(0, CurrentPage);
    } else if (choice.range == PrintChoice::Range::Pages) {
        first = choice.fromPage - 1;
        last = choice.toPage - 1;
    }
    first = std::max(0, first);
    last = std::min(PageCount() - 1, last);
    if (first > last)
        return true;
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        PrintRange(printer, first, last, choice.copies);
    } else {
        for (int copy = 0; copy < choice.copies; ++copy)
            PrintRange(printer, first, last);
    }
    return true;
}

void TPreviewPrinter::PrintRange(QPrinter& printer, int first, int last, int copies)
{
    BusyCursor busy;
    // A recorded page scales its fonts by the ratio of the device's
    // resolution to the screen's when it is played, on top of the scale the
    // player sets: the printer works at the screen's nominal resolution, so
    // that only the player scales. Printing on this system is vector output
    // (PDF, also on the way to a CUPS printer), so nothing is lost by it.
    printer.setResolution(screenPixelsPerInch());
    const bool pdf = printer.outputFormat() == QPrinter::PdfFormat;
    if (pdf)
        printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);

    auto printPage = [this, &printer, pdf](QPainter& painter, int index) {
        status(QStringLiteral("Printing page %1").arg(index + 1), index + 1, TStatusType::stPrinting);
        const double dpiX = printer.logicalDpiX();
        const double dpiY = printer.logicalDpiY();
        if (pdf) {
            // A file has no unprintable border: the page keeps the one a
            // printer would, so the file prints as the preview shows.
            const QMarginsF border = FileUnprintableBorder();
            const QRectF sheet = printer.paperRect(QPrinter::DevicePixel);
            playPage(painter, index, QPointF(border.left() * dpiX / PointsPerInch, border.top() * dpiY / PointsPerInch),
                     dpiX, dpiY, sheet.width() - (border.left() + border.right()) * dpiX / PointsPerInch,
                     sheet.height() - (border.top() + border.bottom()) * dpiY / PointsPerInch);
        } else {
            // The painter's origin is the corner of the printer's printable area.
            const QRectF area = printer.pageRect(QPrinter::DevicePixel);
            playPage(painter, index, QPointF(0, 0), dpiX, dpiY, area.width(), area.height());
        }
    };
    auto startJob = [&printer](QPainter& painter, const QString& title, TPrinterOrientation orientation) {
        printer.setDocName(title);
        printer.setPageOrientation(QtOrientation(orientation));
        if (!painter.begin(&printer))
            throw PrinterError("The printer could not start the print job");
    };

    if (BundlePrint || pdf) {
        QPainter painter;
        startJob(painter, Title, Orientation);
        bool firstSheet = true;
        for (int copy = 0; copy < copies; ++copy) {
            for (int index = first; index <= last; ++index) {
                if (!firstSheet && !printer.newPage()) {
                    painter.end();
                    throw PrinterError("The printer could not start a new sheet");
                }
                firstSheet = false;
                printPage(painter, index);
            }
        }
        if (!painter.end())
            throw PrinterError("The printer could not finish the print job");
    } else {
        for (int index = first; index <= last; ++index) {
            const std::size_t i = std::size_t(index);
            QPainter painter;
            startJob(painter, i < pageTitles_.size() ? pageTitles_[i] : Title,
                     i < pageOrientations_.size() ? pageOrientations_[i] : Orientation);
            printPage(painter, index);
            if (!painter.end())
                throw PrinterError("The printer could not finish the print job");
        }
    }
    status(QStringLiteral("Print Job Complete"), -1, TStatusType::stPrintFinished);
}

} // namespace qv
