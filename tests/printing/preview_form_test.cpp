#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

#include "printing/page_collector.h"
#include "printing/preview_form.h"
#include "printing/report_run.h"
#include "support/fake_platform.h"

using namespace qv;

namespace {

class PreviewFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        TPreviewPrinter::useScreenAsReference() = true;
        printer.BeginDoc();
        printer.PageCanvas().textOut(200, -200, QStringLiteral("2015"));
        printer.EndDoc();
        form = printer.CreatePreviewForm();
        ASSERT_NE(form, nullptr);
        form->setWindowState(Qt::WindowNoState);
        form->resize(1000, 800);
        form->show();
        form->ScrollBox1Resize();
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    void choose(const char* entry) { form->ZoomBox->setCurrentIndex(form->ZoomBox->findText(entry)); }
    QPoint middle() const { return form->PB1->rect().center(); }

    test::FakePlatform platform;
    TPreviewPrinter printer;
    std::unique_ptr<TPreviewForm> form;
};

} // namespace

TEST_F(PreviewFormTest, OpensFittingThePageWithTheZoomTool)
{
    EXPECT_EQ(form->windowTitle(), "Print Preview");
    EXPECT_EQ(form->ZoomBox->currentText(), "Fit To Page");
    EXPECT_TRUE(form->FitPageBut->isChecked());
    EXPECT_TRUE(form->ZoomCursorBut->isChecked());
    EXPECT_FALSE(form->GridBut->isChecked());
    EXPECT_EQ(form->CurPageLabel->text(), "Page 1 of 1");
    // The whole sheet's height fits the scroll area, 10 pixels free above and below.
    const int ch = form->ScrollBox1->viewport()->height();
    EXPECT_NEAR(form->PB1->height(), ch - 20, 1);
}

TEST_F(PreviewFormTest, ClickZoomStepsAndLimits)
{
    choose("400%");
    EXPECT_DOUBLE_EQ(form->Zoom, 4.0);
    const double expected[] = {6.0, 9.0, 13.5, 20.0};
    for (double zoom : expected) {
        form->PB1MouseDown(Qt::LeftButton, middle());
        EXPECT_DOUBLE_EQ(form->Zoom, zoom);
        EXPECT_EQ(form->ZoomBox->currentText(), "Custom");
    }
    EXPECT_EQ(form->ZoomLabel->text(), "2,000%");

    choose("25%");
    for (int click = 0; click < 6; ++click)
        form->PB1MouseDown(Qt::RightButton, middle());
    EXPECT_DOUBLE_EQ(form->Zoom, 0.15);
    EXPECT_EQ(form->ZoomLabel->text(), "15%");
}

TEST_F(PreviewFormTest, OneHundredPercentIsThePhysicalSize)
{
    choose("100%");
    const int p = form->logicalDpiY();
    EXPECT_EQ(form->PB1->width(), int(p * 8.5));
    EXPECT_EQ(form->PB1->height(), p * 11);
    EXPECT_FALSE(form->FitPageBut->isChecked());
    form->FitWidthButClick();
    EXPECT_EQ(form->ZoomBox->currentText(), "Fit To Width");
    EXPECT_TRUE(form->FitWidthBut->isChecked());
    EXPECT_NEAR(form->PB1->width(), form->ScrollBox1->viewport()->width() - 20, 1);
}

TEST_F(PreviewFormTest, ARectangleHalfTheViewWideZoomsToTwo)
{
    struct Case {
        int w, h, cw, ch;
    };
    const Case cases[] = {{500, 100, 1000, 600}, {500, 300, 1000, 600}, {300, 350, 600, 1000}};
    for (const Case& c : cases) {
        const double aspect = double(std::min(c.cw, c.ch)) / std::max(c.cw, c.ch);
        EXPECT_NEAR(TPreviewForm::rectangleZoom(c.w, c.h, c.cw, c.ch, aspect).zoom, 2.0, 0.05) << c.w << "x" << c.h;
    }
    // Wider than the view: the view itself.
    EXPECT_NEAR(TPreviewForm::rectangleZoom(3000, 100, 1000, 600, 0.6).zoom, 1.0, 0.01);

    choose("50%");
    form->spdNewZoom->click();
    const int cw = form->ScrollBox1->viewport()->width();
    form->PB1MouseDown(Qt::LeftButton, QPoint(10, 10));
    form->PB1MouseMove(QPoint(10 + cw / 2, 40));
    form->PB1MouseUp(QPoint(10 + cw / 2, 40));
    EXPECT_NEAR(form->Zoom, 2.0, 0.05);
    form->PB1MouseDown(Qt::RightButton, QPoint(10, 10));
    EXPECT_EQ(form->ZoomBox->currentText(), "Fit To Page");
}

TEST_F(PreviewFormTest, PrintingFromThePreviewWarnsWhenThePrinterFails)
{
    const PrintDialogRunner kept = TPreviewPrinter::printDialog();
    TPreviewPrinter::printDialog() = [](QPrinter& target, int, PrintChoice&) {
        target.setOutputFormat(QPrinter::PdfFormat);
        target.setOutputFileName(QStringLiteral("/nonexistent-folder/for/sure/out.pdf"));
        return true;
    };
    form->PrintBut->click();
    TPreviewPrinter::printDialog() = kept;
    EXPECT_EQ(platform.messages.texts(), QStringList{NoPrinterWarning()});
    EXPECT_TRUE(form->isVisible()) << "the window stays open";
}

TEST(PreviewFormEmpty, ADocumentWithoutPages)
{
    test::FakePlatform platform;
    TPreviewPrinter::useScreenAsReference() = true;
    TPreviewPrinter printer;
    printer.BeginDoc();
    printer.EndDoc();
    auto form = printer.CreatePreviewForm();
    form->show();
    EXPECT_EQ(form->CurPageLabel->text(), "Page 1 of 0");
    const QImage picture = form->PB1->grab().toImage();
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(Qt::white));
}
