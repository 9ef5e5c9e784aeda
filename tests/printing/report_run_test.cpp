#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

#include <QPrinter>

#include "printing/page_collector.h"
#include "printing/preview_form.h"
#include "printing/report_run.h"
#include "support/fake_platform.h"

using namespace qv;

TEST(ReportRun, MarginTexts)
{
    struct Case {
        const char* text;
        int units;
    };
    const Case cases[] = {
        {"1.5", 150}, {"2", 200}, {"", 0}, {"  0.75 ", 75}, {"1.255", 125}, {"0.29", 29},
        {"2.00", 200}, {"1,5", 150}, {"2cm", 200}, {"abc", 0}, {".5", 50}, {"20", 2000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReportMarginUnits(ReportMarginCentimetres(QString::fromLatin1(c.text))), c.units) << c.text;
}

TEST(ReportRun, MarginsOutsideTheBoxesRangeAreRefusedAndNeverOverflow)
{
    struct Case {
        const char* text;
        double centimetres;  // as read
        bool taken;
    };
    const Case cases[] = {
        {"99999999999", 99999999999.0, false}, {"-1", -1.0, false},        {"20.01", 20.01, false},
        {"-2147483648", -2147483648.0, false}, {"0", 0.0, true},          {"20", 20.0, true},
        {"19.999", 19.999, true},   {"abc", 0.0, false},          {"  ", 0.0, true},
        {"2cm", 2.0, true},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_DOUBLE_EQ(ReportMarginCentimetres(text), c.centimetres) << c.text;
        EXPECT_EQ(ReportMargin(text, ReportTopMarginBox).has_value(), c.taken) << c.text;
        EXPECT_EQ(ReportMargin(text, ReportLeftMarginBox).has_value(), c.taken) << c.text;
    }
    // Whatever reaches the page's origin stays within the boxes' range.
    const double extremes[] = {1e300, -1e300, 99999999999.0, -2147483648.0, 2147483648.0,
                               std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    for (double cm : extremes) {
        const int units = ReportMarginUnits(cm);
        EXPECT_GE(units, 0) << cm;
        EXPECT_LE(units, 2000) << cm;
    }
}

TEST(ReportRun, HeadingColoursAndTitles)
{
    EXPECT_EQ(ReportHeadingColour(true, 9), ReportNavy);
    EXPECT_EQ(ReportHeadingColour(false, 9), 0x0000FFu) << "\"Red\"";
    EXPECT_EQ(ReportHeadingColour(false, 19), 0x0098FFu) << "\"Orange\"";
    EXPECT_EQ(ReportTitleX(true, 2100, 301, {200, -100}), 899) << "centred, no margin added";
    EXPECT_EQ(ReportTitleX(false, 2100, 301, {200, -100}), 200);
}

namespace {

class ReportRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TPreviewPrinter::useScreenAsReference() = true;
        keptShower = TPreviewPrinter::showModal();
        keptDialog = TPreviewPrinter::printDialog();
        TPreviewPrinter::showModal() = [this](TPreviewForm& form) {
            previews.push_back(form.Printer.PageCount());
            previewWhileOpen = form.Printer.documentOpen();
        };
        options.LeftMargin = QStringLiteral("1.5");
        options.TopMargin = QStringLiteral("2");
        options.Dpi = 360;
        options.Italic = true;
        options.FontName = QStringLiteral("DejaVu Serif");
    }
    void TearDown() override
    {
        TPreviewPrinter::showModal() = keptShower;
        TPreviewPrinter::printDialog() = keptDialog;
    }

    test::FakePlatform platform;
    TPreviewPrinter printer;
    ReportOptions options;
    ReportRunState run;
    std::vector<int> previews;
    bool previewWhileOpen = true;
    std::function<void(TPreviewForm&)> keptShower;
    PrintDialogRunner keptDialog;
};

} // namespace

TEST_F(ReportRunTest, ThePageIsOpenedAsEveryLayoutExpects)
{
    const ReportOrigin origin = OpenReportPage(printer, options, run);
    EXPECT_EQ(origin.Left, 150);
    EXPECT_EQ(origin.Top, -200);
    EXPECT_DOUBLE_EQ(run.ReportLeftMargin, 1.5);
    EXPECT_DOUBLE_EQ(run.ReportTopMargin, 2.0);
    PagePainter& canvas = printer.PageCanvas();
    EXPECT_EQ(canvas.fontDpi(), 360);
    EXPECT_EQ(canvas.font().family(), "DejaVu Serif");
    EXPECT_TRUE(canvas.font().bold());
    EXPECT_TRUE(canvas.font().italic());
    canvas.setFontSize(12);
    EXPECT_EQ(canvas.font().pixelSize(), 60);
    EndReportPage(printer, run);
    EXPECT_EQ(previews, std::vector<int>{1});
}

TEST_F(ReportRunTest, ALayoutThatThrowsLeavesNothingChanged)
{
    int month = 5;
    int year = 2015;
    int viewMode = 3;
    std::vector<std::pair<int, int>> spinners;
    EXPECT_THROW(
        {
            ReportRunScope keep(month, year, [&](int m, int y) { spinners.emplace_back(m, y); });
            keep.forceThreeMonthView(viewMode);
            EXPECT_EQ(viewMode, 2);
            RunReportLayout(printer, options, run, [&](PagePainter& canvas, const ReportOrigin&) {
                canvas.textOut(0, 0, QStringLiteral("half a page"));
                month = 12;  // a layout steps through months and years
                year = 2099;
                throw std::runtime_error("layout failed");
            });
        },
        std::runtime_error);
    EXPECT_EQ(month, 5);
    EXPECT_EQ(year, 2015);
    EXPECT_EQ(viewMode, 3);
    EXPECT_EQ(spinners, (std::vector<std::pair<int, int>>{{5, 2015}}));
    // The document was ended and the partial page previewed.
    EXPECT_FALSE(printer.documentOpen());
    EXPECT_EQ(previews, std::vector<int>{1});
    EXPECT_FALSE(previewWhileOpen);

    // A view mode of 1 or 2 is kept for the three-month layouts.
    for (int kept : {1, 2}) {
        int mode = kept;
        {
            ReportRunScope keep(month, year);
            keep.forceThreeMonthView(mode);
            EXPECT_EQ(mode, kept);
        }
        EXPECT_EQ(mode, kept);
    }
}

TEST_F(ReportRunTest, PrintingWithoutAUsablePrinterGivesOneWarning)
{
    run.PrintToPrinter = true;
    TPreviewPrinter::printDialog() = [](QPrinter& target, int, PrintChoice&) {
        target.setOutputFormat(QPrinter::PdfFormat);
        target.setOutputFileName(QStringLiteral("/nonexistent-folder/for/sure/out.pdf"));
        return true;
    };
    RunReportLayout(printer, options, run, [](PagePainter& canvas, const ReportOrigin& origin) {
        canvas.textOut(origin.Left, origin.Top, QStringLiteral("2015"));
    });
    EXPECT_EQ(platform.messages.texts(), QStringList{NoPrinterWarning()});
    EXPECT_EQ(platform.messages.shown[0].kind, MessageKind::Warning);
    EXPECT_TRUE(previews.empty());

    // A cancelled dialog ends the run silently.
    platform.messages.clear();
    TPreviewPrinter::printDialog() = [](QPrinter&, int, PrintChoice&) { return false; };
    RunReportLayout(printer, options, run, [](PagePainter&, const ReportOrigin&) {});
    EXPECT_TRUE(platform.messages.shown.isEmpty());

    // A dialog that fails is a failing printer too.
    TPreviewPrinter::printDialog() = [](QPrinter&, int, PrintChoice&) -> bool { throw PrinterError("gone"); };
    RunReportLayout(printer, options, run, [](PagePainter&, const ReportOrigin&) {});
    EXPECT_EQ(platform.messages.texts(), QStringList{NoPrinterWarning()});
}

TEST_F(ReportRunTest, AnOverlongMarginTextOpensThePageWithinTheBoxesRange)
{
    options.LeftMargin = QStringLiteral("99999999999");
    options.TopMargin = QStringLiteral("99999999999");
    const ReportOrigin origin = OpenReportPage(printer, options, run);
    EXPECT_EQ(origin.Left, 2000);
    EXPECT_EQ(origin.Top, -2000);
    EndReportPage(printer, run);
}
