#include <gtest/gtest.h>

#include <QPrinter>
#include <QTemporaryDir>

#include "printing/page_collector.h"
#include "printing/preview_form.h"
#include "printing/pdf_tools.h"
#include "support/fake_platform.h"

using namespace qv;

namespace {

// Pages recorded against the screen, and previews that are only recorded.
class PageCollectorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TPreviewPrinter::useScreenAsReference() = true;
        keptShower = TPreviewPrinter::showModal();
        TPreviewPrinter::showModal() = [this](TPreviewForm& form) { previewedPages.push_back(form.Printer.PageCount()); };
    }
    void TearDown() override { TPreviewPrinter::showModal() = keptShower; }

    test::FakePlatform platform;
    TPreviewPrinter printer;
    std::vector<int> previewedPages;
    std::function<void(TPreviewForm&)> keptShower;
};

} // namespace

TEST_F(PageCollectorTest, APageNeverDrawnOnIsDropped)
{
    printer.BeginDoc();
    EXPECT_TRUE(printer.documentOpen());
    printer.EndDoc();
    EXPECT_EQ(printer.PageCount(), 0);

    printer.BeginDoc();
    printer.PageCanvas().textOut(100, -100, QStringLiteral("one"));
    printer.NewPage();
    printer.PageCanvas().textOut(100, -100, QStringLiteral("two"));
    printer.EndDoc();
    EXPECT_EQ(printer.PageCount(), 2);
    EXPECT_EQ(printer.GetPageCount(), 2);

    // The next run frees every page of the one before.
    printer.BeginDoc();
    printer.PageCanvas().textOut(100, -100, QStringLiteral("three"));
    printer.EndDoc();
    EXPECT_EQ(printer.PageCount(), 1);
    EXPECT_FALSE(printer.GetPage(0).isNull());
}

TEST_F(PageCollectorTest, WithoutAPrinterThePageIsTheLocalesPaperAtScreenResolutionInsideAFilesBorder)
{
    const QLocale kept;
    const QMarginsF border = FileUnprintableBorder();
    EXPECT_GT(border.left(), 0.0) << "a PDF page layout keeps a border by default";
    const struct {
        QLocale Locale;
        double WidthInches, HeightInches;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), 8.5, 11.0},
        {QLocale(QLocale::French, QLocale::Canada), 8.5, 11.0},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), 210 / 25.4, 297 / 25.4},
        {QLocale(QLocale::German, QLocale::Germany), 210 / 25.4, 297 / 25.4},
        {QLocale(QLocale::Japanese, QLocale::Japan), 210 / 25.4, 297 / 25.4},
    };
    for (const auto& c : cases) {
        QLocale::setDefault(c.Locale);
        printer.BeginDoc();
        printer.PageCanvas();
        printer.EndDoc();
        const DeviceMetrics& m = printer.metrics();
        const std::string where = c.Locale.name().toStdString();
        EXPECT_GT(m.PixelsPerInchX, 0);
        EXPECT_NEAR(m.PageWidth, m.PixelsPerInchX * c.WidthInches, 1.0) << where;
        EXPECT_NEAR(m.PageHeight, m.PixelsPerInchY * c.HeightInches, 1.0) << where;
        const double pixelsPerPoint = m.PixelsPerInchX / 72.0;
        EXPECT_NEAR(m.OffsetX, border.left() * pixelsPerPoint, 1.0) << where;
        EXPECT_NEAR(m.OffsetY, border.top() * pixelsPerPoint, 1.0) << where;
        EXPECT_NEAR(m.PrintableWidth, m.PageWidth - (border.left() + border.right()) * pixelsPerPoint, 1.0) << where;
        EXPECT_NEAR(m.PrintableHeight, m.PageHeight - (border.top() + border.bottom()) * pixelsPerPoint, 1.0)
            << where;
    }
    QLocale::setDefault(kept);

    EXPECT_EQ(CompleteDeviceMetrics(0, 0, 0, 5000, 3, 4, 120), (DeviceMetrics{120, 120, 1020, 1320, 3, 4, 1014, 1312}));
    EXPECT_EQ(CompleteDeviceMetrics(600, 300, 4800, 6600, 50, 60, 96),
              (DeviceMetrics{600, 300, 4800, 6600, 50, 60, 4700, 6480}));
}

// A drawing that starts above or left of the printable corner moves in; one
// larger than the printable area shrinks as a whole; one that fits is left.
TEST(PageFitting, DrawingIsBroughtIntoThePrintableArea)
{
    const struct {
        QRectF Drawn;
        double Width, Height;
        double Scale, ShiftX, ShiftY;
    } cases[] = {
        {QRectF(0, 0, 1900, 2700), 2000, 2800, 1.0, 0, 0},         // fits
        {QRectF(100, -65, 1800, 2700), 2000, 2800, 1.0, 0, 65},    // a title above the corner
        {QRectF(-20, 0, 1800, 2700), 2000, 2800, 1.0, 20, 0},      // left of it
        {QRectF(200, 200, 1800, 3400), 2000, 2800, 2800.0 / 3600, 0, 0},  // too tall: bottom at 3600
        {QRectF(200, 0, 2800, 1000), 2000, 2800, 2000.0 / 3000, 0, 0},  // too wide: right at 3000
        {QRectF(), 2000, 2800, 1.0, 0, 0},                          // nothing drawn
    };
    for (const auto& c : cases) {
        const PageFit fit = FitPageToArea(c.Drawn, c.Width, c.Height);
        EXPECT_NEAR(fit.Scale, c.Scale, 1e-9);
        EXPECT_NEAR(fit.Shift.x(), c.ShiftX, 1e-9);
        EXPECT_NEAR(fit.Shift.y(), c.ShiftY, 1e-9);
        // Whatever was drawn ends inside the area.
        if (!c.Drawn.isEmpty()) {
            const QRectF placed((c.Drawn.left() + fit.Shift.x()) * fit.Scale, (c.Drawn.top() + fit.Shift.y()) * fit.Scale,
                                c.Drawn.width() * fit.Scale, c.Drawn.height() * fit.Scale);
            EXPECT_GE(placed.left(), -1e-9);
            EXPECT_GE(placed.top(), -1e-9);
            EXPECT_LE(placed.right(), c.Width + 1e-9);
            EXPECT_LE(placed.bottom(), c.Height + 1e-9);
        }
    }
}

TEST_F(PageCollectorTest, StatusOfARunAndOfItsPrinting)
{
    QStringList events;
    printer.OnStatus = [&](const QString& text, int page, TStatusType type) {
        events << QStringLiteral("%1|%2|%3").arg(text).arg(page).arg(int(type));
    };
    printer.BeginDoc();
    printer.PageCanvas().textOut(0, 0, QStringLiteral("x"));
    printer.EndDoc();
    EXPECT_EQ(events, (QStringList{"Paginating page 1|1|0", "Pagination Complete|-1|2"}));

    events.clear();
    QTemporaryDir dir;
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(dir.filePath("status.pdf"));
    printer.PrintRange(pdf, 0, 0);
    EXPECT_EQ(events, (QStringList{"Printing page 1|1|1", "Print Job Complete|-1|3"}));
}

TEST_F(PageCollectorTest, APrinterThatFailsIsAnErrorAndThePagesStay)
{
    printer.BeginDoc();
    printer.PageCanvas().textOut(0, 0, QStringLiteral("kept"));
    printer.EndDoc();
    QPrinter broken(QPrinter::HighResolution);
    broken.setOutputFormat(QPrinter::PdfFormat);
    broken.setOutputFileName(QStringLiteral("/nonexistent-folder/for/sure/out.pdf"));
    EXPECT_THROW(printer.PrintRange(broken, 0, 0), PrinterError);
    EXPECT_EQ(printer.PageCount(), 1);
}

TEST_F(PageCollectorTest, NoPreviewWhileADocumentIsOpen)
{
    printer.BeginDoc();
    printer.PageCanvas();
    printer.ShowPreview();
    ASSERT_EQ(platform.messages.shown.size(), 1);
    EXPECT_EQ(platform.messages.shown[0].text, "Error on getting preview form");
    EXPECT_EQ(platform.messages.shown[0].caption, "Error");
    EXPECT_TRUE(previewedPages.empty());
    printer.EndDoc();
    printer.ShowPreview();
    EXPECT_EQ(previewedPages, std::vector<int>{1});
}

TEST_F(PageCollectorTest, PrintingFollowsTheDialogsRangeAndCopies)
{
    for (int page = 0; page < 3; ++page) {
        if (page == 0)
            printer.BeginDoc();
        else
            printer.NewPage();
        printer.PageCanvas().textOut(100, -100, QStringLiteral("Page%1").arg(page + 1));
    }
    printer.EndDoc();

    QTemporaryDir dir;
    const QString file = dir.filePath("copies.pdf");
    const PrintDialogRunner kept = TPreviewPrinter::printDialog();
    struct Case {
        PrintChoice choice;
        int currentPage;
        int sheets;
    };
    const Case cases[] = {
        {{PrintChoice::Range::All, 1, 1, 1}, -1, 3},
        {{PrintChoice::Range::Pages, 2, 3, 3}, -1, 6},
        {{PrintChoice::Range::Selection, 1, 1, 2}, 2, 2},
        {{PrintChoice::Range::Selection, 1, 1, 1}, -1, 1},  // no page shown: the first
    };
    for (const Case& c : cases) {
        QFile::remove(file);
        TPreviewPrinter::printDialog() = [&](QPrinter& target, int pageCount, PrintChoice& choice) {
            EXPECT_EQ(pageCount, 3);
            target.setOutputFormat(QPrinter::PdfFormat);
            target.setOutputFileName(file);
            choice = c.choice;
            return true;
        };
        printer.CurrentPage = c.currentPage;
        EXPECT_TRUE(printer.PrintPages());
        EXPECT_EQ(test::PdfPageCount(file), c.sheets) << int(c.choice.range) << " " << c.choice.copies;
    }
    TPreviewPrinter::printDialog() = [](QPrinter&, int, PrintChoice&) { return false; };
    QFile::remove(file);
    EXPECT_FALSE(printer.PrintPages()) << "cancelled";
    EXPECT_FALSE(QFile::exists(file));
    TPreviewPrinter::printDialog() = kept;
}
