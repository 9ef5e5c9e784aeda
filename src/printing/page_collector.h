#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include <QFont>
#include <QObject>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

#include <QString>

#include "printing/page_painter.h"

class QPrinter;

// The page collector: every printable page of the program is drawn through
// it. A layout opens a document (BeginDoc), draws on PageCanvas(), closes it
// (EndDoc) and then shows the pages in the preview window (ShowPreview) or
// prints them (PrintPages). Pages are vector recordings made against a
// reference device, the default printer or, when no printer can be used, the
// screen: one recording serves every zoom of the preview and the printer's
// full resolution.
namespace qv {

enum class TUnits { unInches = 0, unCentimeters = 1 };
enum class TZoomOption { zoFitToPage, zoFitToWidth, zoTwoPages, zoCustom };
enum class TStatusType { stPaginating, stPrinting, stPaginationFinished, stPrintFinished };
enum class TDrawStyle { dsStandard, dsOwnerDrawFixed, dsOwnerDrawVariable };
enum class TPrintPageNumber { pnBottom = 0, pnTop = 1, pnNone = 2 };
// The tags of the page setup dialog's alignment buttons.
enum class TTextAlign { Left = 0, Right = 1, Centre = 2 };
enum class TPrinterOrientation { poPortrait = 0, poLandscape = 1 };

// The page texts, fonts and margins the page setup dialog edits. Nothing of
// the page collector draws them: this is their store.
struct TTextOptions {
    TTextOptions();
    TDrawStyle DrawStyle = TDrawStyle::dsStandard;
    double MarginLeft = 0, MarginTop = 0, MarginRight = 0, MarginBottom = 0;  // in Units
    QFont BodyFont, HeaderFont, FooterFont, PageNumFont;
    QString Header, Footer;
    double HeaderMargin = 0.5;
    double FooterMargin = 0.75;
    TTextAlign HeaderAlign = TTextAlign::Centre;
    TTextAlign FooterAlign = TTextAlign::Centre;
    TPrintPageNumber PrintPageNumber = TPrintPageNumber::pnBottom;
    TTextAlign PageNumAlign = TTextAlign::Right;
    QString PageNumText = QStringLiteral("Page %d");
};

// The reference device in its own pixels: resolution, the whole sheet, the
// offset of the printable area from the sheet's corner and its size. Page
// coordinates start at the printable area's corner, so a report margin is
// measured from where the printer can print.
struct DeviceMetrics {
    int PixelsPerInchX = 96;
    int PixelsPerInchY = 96;
    int PageWidth = 816;   // 8.5 inches at 96 dpi
    int PageHeight = 1056; // 11 inches
    int OffsetX = 0;
    int OffsetY = 0;
    int PrintableWidth = 816;
    int PrintableHeight = 1056;
    bool operator==(const DeviceMetrics&) const = default;
};

// The metrics of a device as a layout sees them: a resolution that reads 0
// becomes the screen's; a sheet whose width reads 0 becomes 8.5 x 11 inches
// at the screen's resolution. The printable area is the sheet less the
// offsets on both sides.
DeviceMetrics CompleteDeviceMetrics(int ppiX, int ppiY, int width, int height, int offsetX, int offsetY,
                                    int screenPpi);

// The paper of the user's locale: US Letter in the United States and
// Canada (and wherever the locale measures in US units), A4 elsewhere.
QPageSize LocalePaperSize(const QLocale& locale);
// The border a file (PDF) leaves unprinted around its sheet: the margins a
// PDF page layout has by default, which a typical printer cannot print on
// either. A report printed to a file keeps it, so the file and the paper
// agree.
QMarginsF FileUnprintableBorder();  // points
// A sheet of `paper` in `orientation` at `ppi`, printable inside `border`
// (points).
DeviceMetrics PaperDeviceMetrics(const QPageSize& paper, QPageLayout::Orientation orientation,
                                 const QMarginsF& border, int ppi);


// A printer that can't be used: no printer to print on, or one that failed.
class PrinterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the print dialog answered.
struct PrintChoice {
    enum class Range { All, Selection, Pages };
    Range range = Range::All;
    int fromPage = 1;  // 1-based, with Range::Pages
    int toPage = 1;
    int copies = 1;
};

// The print dialog: shown on `printer` (where the user picks a printer or a
// PDF file); returns false when cancelled. Tests put their own in place.
using PrintDialogRunner = std::function<bool(QPrinter& printer, int pageCount, PrintChoice& choice)>;

class TPreviewForm;

class TPreviewPrinter : public QObject {
    Q_OBJECT
public:
    explicit TPreviewPrinter(QObject* owner = nullptr);
    ~TPreviewPrinter() override;

    // Properties.
    bool BundlePrint = true;  // all printed pages in one job; false: a job per page
    TPrinterOrientation Orientation = TPrinterOrientation::poPortrait;
    QString Title;            // the print job's name
    TTextOptions TextOptions;
    bool ShowGrid = false;    // the preview opens with its inch grid
    TZoomOption ZoomOption = TZoomOption::zoFitToPage;
    int ZoomVal = 100;        // the opening zoom of zoCustom, in percent
    // Progress: status text, page number (-1 when none), kind.
    std::function<void(const QString&, int, TStatusType)> OnStatus;

    TUnits Units() const { return units_; }
    void setUnits(TUnits units);
    double unitFactor() const { return unitFactor_; }

    // Loads the saved page setup defaults (orientation, units, page texts)
    // from the page setup store.
    void Loaded();

    // A document.
    void BeginDoc();
    void NewPage();
    PagePainter& PageCanvas();
    void EndDoc();
    void ClearPages();
    bool documentOpen() const { return documentOpen_; }

    const RecordedPage& GetPage(int index) const { return *pages_.at(std::size_t(index)); }
    // Plays page `index` on a device whose printable area has its corner
    // at `printableCorner` (device pixels) and is `printableWidth` x
    // `printableHeight` device pixels, at `pixelsPerInchX/Y`: the page is
    // brought into that area (FitPageToArea). The preview and printing both
    // play pages through here.
    void playPage(QPainter& painter, int index, QPointF printableCorner, double pixelsPerInchX,
                  double pixelsPerInchY, double printableWidth, double printableHeight) const;
    int PageCount() const { return int(pages_.size()); }
    int GetPageCount() const { return PageCount(); }

    // The reference device of the pages.
    const DeviceMetrics& metrics() const { return metrics_; }
    int CurrentPage = -1;  // the page the preview shows, 0-based

    // The preview window, or null while a document is open.
    std::unique_ptr<TPreviewForm> CreatePreviewForm(QWidget* parent = nullptr);
    // Shows the preview modally; while a document is open says "Error on
    // getting preview form".
    void ShowPreview(QWidget* parent = nullptr);

    // The print dialog, then the chosen pages: false when the dialog was
    // cancelled. Throws PrinterError when the printer can't be used.
    bool PrintPages();
    // Prints the 0-based pages first..last on `printer` as one job (a job
    // per page without BundlePrint), `copies` times when the printer writes
    // a PDF file (which each further job would overwrite).
    void PrintRange(QPrinter& printer, int first, int last, int copies = 1);

    // The print dialog in force (QPrintDialog unless a test replaced it).
    static PrintDialogRunner& printDialog();
    // Shows a preview window modally (tests put their own in place).
    static std::function<void(TPreviewForm&)>& showModal();
    // Where the reference device comes from: the default printer when there
    // is one, else the screen. Tests force the screen.
    static bool& useScreenAsReference();

private:
    void readReferenceDevice();
    void status(const QString& text, int page, TStatusType type);

    std::vector<std::unique_ptr<RecordedPage>> pages_;
    std::vector<QRectF> drawn_;  // what each page's canvas drew (PagePainter::drawnRect)
    std::unique_ptr<PagePainter> canvas_;
    bool documentOpen_ = false;
    bool pageDrawn_ = false;
    DeviceMetrics metrics_;
    TUnits units_ = TUnits::unInches;
    double unitFactor_ = 1.0;
    std::vector<TPrinterOrientation> pageOrientations_;
    std::vector<QString> pageTitles_;
};

// The page rectangle of a printer, for tests and the preview: origin and
// resolution the pages are played at on that device.
QPageLayout::Orientation QtOrientation(TPrinterOrientation orientation);

} // namespace qv
