// The "12 Month Calendar" report from the Reports page's Preview and Print
// buttons to the page on paper.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include "printing/one_year_calendar.h"
#include "printing/page_collector.h"
#include "printing/pdf_tools.h"
#include "support/report_layout_render.h"
#include "printing/preview_form.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "support/fake_platform.h"

using namespace qv;

namespace {

class OneYearCalendarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(platform.copyData({"Backgrounds"}));
        State().Options = Settings{};
        State().Options.ReportDpi = 300;
        State().Selected.SelectedYear = 2015;
        State().Selected.SelectedMonth = 5;
        TPreviewPrinter::useScreenAsReference() = true;
        keptShower = TPreviewPrinter::showModal();
        keptDialog = TPreviewPrinter::printDialog();
        TPreviewPrinter::showModal() = [this](TPreviewForm& form) {
            previews.push_back(form.Printer.PageCount());
            // While the preview is open the run still has its own year.
            yearDuringPreview = State().Selected.SelectedYear;
        };
        form.createReportControls();
        form.ReportTypeButton(1)->click();
        form.XOffset->setText(QStringLiteral("0"));
        form.YOffset->setText(QStringLiteral("0"));
        form.dxfFontBox2->setCurrentFont(QFont(test::ShippedReportFont()));
    }
    void TearDown() override
    {
        TPreviewPrinter::showModal() = keptShower;
        TPreviewPrinter::printDialog() = keptDialog;
        State().Options = Settings{};
    }

    // Prints the chosen report to a PDF file and reads its words back.
    std::vector<test::PdfWord> printToPdf()
    {
        const QString file = dir.filePath(QStringLiteral("year%1.pdf").arg(++printed));
        TPreviewPrinter::printDialog() = [file](QPrinter& target, int pages, PrintChoice&) {
            EXPECT_EQ(pages, 1);
            target.setOutputFormat(QPrinter::PdfFormat);
            target.setOutputFileName(file);
            target.setPageSize(QPageSize(QPageSize::A4));
            return true;
        };
        form.PrintButton2010->click();
        EXPECT_EQ(test::PdfPageCount(file), 1);
        return test::PdfWords(file);
    }

    test::FakePlatform platform;
    TForm1 form;
    QTemporaryDir dir;
    int printed = 0;
    std::vector<int> previews;
    int yearDuringPreview = 0;
    std::function<void(TPreviewForm&)> keptShower;
    PrintDialogRunner keptDialog;
};

double lowestWordTop(const std::vector<test::PdfWord>& words)
{
    double lowest = 0;
    for (const test::PdfWord& w : words)
        lowest = std::max(lowest, w.yMin);
    return lowest;
}

} // namespace

TEST_F(OneYearCalendarTest, PreviewShowsOnePageAndTheSelectionComesBack)
{
    form.PreviewButton2010->click();
    EXPECT_EQ(previews, std::vector<int>{1});
    EXPECT_EQ(yearDuringPreview, 2015);
    EXPECT_EQ(form.PreviewPrinter1->PageCount(), 1);
    EXPECT_EQ(State().Selected.SelectedMonth, 5);
    EXPECT_EQ(State().Selected.SelectedYear, 2015);

    // No type chosen: nothing is drawn.
    TForm1 other;
    other.createReportControls();
    State().Options.FavouriteReport = 0;
    other.PreviewButton2010->click();
    EXPECT_EQ(previews.size(), 1u);
}

TEST_F(OneYearCalendarTest, AMarginTheBoxDoesNotTakeIsSaidAndNothingIsDrawn)
{
    struct Case {
        const char* left;
        const char* top;
        const char* message;  // empty: the page is drawn
    };
    const Case cases[] = {
        {"0", "99999999999", "Top Margin must be between 0 and 20"},
        {"-2147483648", "0", "Left Margin must be between 0 and 20"},
        {"100", "1", "Left Margin must be between 0 and 20"},
        {"20.5", "1", "Left Margin must be between 0 and 20"},
        {"1", "-0.5", "Top Margin must be between 0 and 20"},
        {"abc", "1", "Left Margin must be between 0 and 20"},
        {"1", "x2", "Top Margin must be between 0 and 20"},
        {"20", "20", ""},
        {"1.5", "", ""},
    };
    for (const Case& c : cases) {
        platform.messages.clear();
        previews.clear();
        form.XOffset->setText(QString::fromLatin1(c.left));
        form.YOffset->setText(QString::fromLatin1(c.top));
        form.PreviewButton2010->click();
        const QStringList expected = *c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList{};
        EXPECT_EQ(platform.messages.texts(), expected) << c.left << " / " << c.top;
        EXPECT_EQ(previews.size(), *c.message ? 0u : 1u) << c.left << " / " << c.top;
        EXPECT_EQ(State().Selected.SelectedYear, 2015);
    }
}

TEST_F(OneYearCalendarTest, ThePrintedPageHasItsMonthsWhereTheyBelong)
{
    const double mm = test::PointsPerMillimetre;
    // The page starts at the corner of the printable area: inside the
    // border a PDF file keeps (margins of 0 put nothing on the very edge).
    const QMarginsF border = FileUnprintableBorder();
    // 300 dpi: the title at the printable area's top edge, December's last
    // row 255.8 mm below it.
    std::vector<test::PdfWord> words = printToPdf();
    const test::PdfWord* title = test::FindPdfWord(words, QStringLiteral("2015"));
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->xMin, border.left(), 1.5);
    EXPECT_NEAR(title->yMin, border.top(), 1.5);
    EXPECT_NEAR(lowestWordTop(words), border.top() + 255.8 * mm, 1.5);
    const test::PdfWord* february = test::FindPdfWord(words, QStringLiteral("February"));
    ASSERT_NE(february, nullptr);
    EXPECT_NEAR(february->xMin, border.left() + 101.0 * mm, 1.0);
    EXPECT_NEAR(february->yMin, border.top() + (13.0 + 0.6) * mm, 1.5);
    // The week numbers of January 2015 from Monday: 1 to 6.
    for (const char* week : {"(1)", "(6)"})
        EXPECT_NE(test::FindPdfWord(words, QString::fromLatin1(week)), nullptr) << week;

    // 360 dpi: 281.9 mm; French names; a centred title with a 2 cm margin.
    State().Options.ReportDpi = 360;
    State().Options.ReportLanguage = 1;
    form.XOffset->setText(QStringLiteral("2"));
    form.ReportButtonCentered->click();
    words = printToPdf();
    EXPECT_NEAR(lowestWordTop(words), border.top() + 281.9 * mm, 1.5);
    EXPECT_NE(test::FindPdfWord(words, QStringLiteral("Fevrien")), nullptr);
    EXPECT_NE(test::FindPdfWord(words, QStringLiteral("Lu")), nullptr);
    const test::PdfWord* janvier = test::FindPdfWord(words, QStringLiteral("Janvier"));
    ASSERT_NE(janvier, nullptr);
    EXPECT_NEAR(janvier->xMin, border.left() + 20.0 * mm, 1.0) << "the months start at the margin";
    title = test::FindPdfWord(words, QStringLiteral("2015"));
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR((title->xMin + title->xMax) / 2, border.left() + 105.0 * mm, 2.0) << "centred on 21 cm, no margin added";
    EXPECT_EQ(State().Selected.SelectedYear, 2015);
}
