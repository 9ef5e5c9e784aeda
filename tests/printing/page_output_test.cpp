// Recorded pages played back: the same picture at every zoom, and on paper
// (a PDF file) at the size and place the page asks for.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include "printing/page_collector.h"
#include "printing/page_painter.h"
#include "printing/pdf_tools.h"

using namespace qv;

namespace {

// A page of text, lines and a filled band, everything `shift` units right.
RecordedPage samplePage(int shift = 0)
{
    RecordedPage page;
    PagePainter canvas(page);
    canvas.setFontDpi(300);
    canvas.setFontName(QStringLiteral("DejaVu Sans"));
    canvas.setFontStyle(true, false);
    canvas.setFontSize(24);
    canvas.textOut(100 + shift, -50, QStringLiteral("2015"));
    canvas.setFontSize(12);
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 7; ++col)
            canvas.textOut(100 + shift + col * 105, -200 - row * 48, QString::number(row * 7 + col + 1));
    canvas.setPen(0x800000, 3);
    canvas.moveTo(100 + shift, -460);
    canvas.lineTo(900 + shift, -460);
    canvas.fillRect(100 + shift, -480, 500 + shift, -560, 0xC0C0C0);
    canvas.finish();
    return page;
}

// The page's top-left 100 x 60 mm at `ppi` pixels per inch, in grey.
QImage render(const RecordedPage& page, double ppi)
{
    const int width = int(std::lround(100.0 / 25.4 * ppi));
    const int height = int(std::lround(60.0 / 25.4 * ppi));
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    PagePlayer::play(painter, page, QPointF(0, 0), ppi, ppi);
    painter.end();
    return image.convertToFormat(QImage::Format_Grayscale8);
}

struct Difference {
    double mean = 0;     // mean absolute difference, 0..255
    double share = 0;    // share of pixels more than 64 apart
};

Difference compare(const QImage& a, const QImage& b)
{
    Difference d;
    if (a.size() != b.size()) {
        ADD_FAILURE() << "sizes differ";
        return d;
    }
    long long sum = 0;
    long long far = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* ra = a.constScanLine(y);
        const uchar* rb = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x) {
            const int delta = std::abs(int(ra[x]) - int(rb[x]));
            sum += delta;
            far += delta > 64;
        }
    }
    const double n = double(a.width()) * a.height();
    d.mean = sum / n;
    d.share = far / n;
    return d;
}

int inkPixels(const QImage& image)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += image.constScanLine(y)[x] < 128;
    return ink;
}

} // namespace

TEST(PagePlayback, TwoZoomsGiveTheSamePictureScaled)
{
    const RecordedPage page = samplePage();
    const QImage small = render(page, 150);
    const QImage large = render(page, 300);
    ASSERT_NEAR(large.width(), 2 * small.width(), 1);
    EXPECT_GT(inkPixels(small), 2000) << "the page is drawn";
    const QImage scaledDown = large.scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const Difference same = compare(small, scaledDown);
    EXPECT_LT(same.mean, 6.0);
    EXPECT_LT(same.share, 0.02);

    // The tolerance tells pictures apart: the same page half a millimetre
    // to the right is well beyond it.
    const Difference shifted = compare(small, render(samplePage(5), 150));
    EXPECT_GT(shifted.mean, 3 * same.mean + 2.0);
    EXPECT_GT(shifted.share, 3 * same.share + 0.01);
}

TEST(PagePlayback, TheNewPageFontAndSizes)
{
    RecordedPage page;
    PagePainter canvas(page);
    canvas.setFontName(QStringLiteral("DejaVu Sans"));
    canvas.setFontDpi(300);
    canvas.setFontSize(12);
    EXPECT_EQ(canvas.font().pixelSize(), 50) << "12 pt at 300 dpi is 5.0 mm";
    canvas.setFontSize(24);
    EXPECT_EQ(canvas.font().pixelSize(), 100);
    canvas.setFontDpi(360);
    EXPECT_EQ(canvas.font().pixelSize(), 120);
    canvas.setFontSize(12);
    EXPECT_EQ(canvas.font().pixelSize(), 60);
    const int w360 = canvas.textWidth(QStringLiteral("September 2015"));
    canvas.setFontDpi(300);
    const int w300 = canvas.textWidth(QStringLiteral("September 2015"));
    EXPECT_NEAR(double(w360) / w300, 1.2, 0.03);
}

// A picture keeps its place in the drawing order: what was drawn before it
// lies under it, what comes after lies over it, and the tools set before it
// still hold after it. The picture itself is kept beside the commands, not
// encoded into them.
TEST(PagePlayback, APictureKeepsItsPlaceInTheDrawingOrder)
{
    QImage noise(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb(0, 0, 128 + int((x * 7919u + y * 104729u) % 128u)));
    RecordedPage page;
    PagePainter canvas(page);
    canvas.setFontDpi(300);
    canvas.setFontName(QStringLiteral("DejaVu Sans"));
    canvas.setFontColour(0x0000FF);  // red, $00BBGGRR
    canvas.fillRect(0, 0, 1000, -600, 0x00FFFF);              // yellow ground
    canvas.stretchDraw(100, -100, 900, -500, noise);          // blue picture over most of it
    canvas.fillRect(450, -250, 550, -350, 0x00FF00);          // green square on the picture
    canvas.textOut(120, -120, QStringLiteral("W"));           // a red letter on the picture
    canvas.finish();
    EXPECT_LT(page.commands().size(), 4000) << "the picture is not encoded into the commands";

    QImage shown(1000, 600, QImage::Format_RGB32);  // one pixel per page unit
    shown.fill(Qt::white);
    QPainter painter(&shown);
    PagePlayer::play(painter, page, QPointF(0, 0), 254, 254);
    painter.end();
    auto colourAt = [&](int x, int y) { return QColor(shown.pixel(x, y)); };
    EXPECT_EQ(colourAt(50, 50), QColor(Qt::yellow)) << "the ground outside the picture";
    EXPECT_EQ(colourAt(500, 300), QColor(Qt::green)) << "drawn after the picture, so over it";
    const QColor picture = colourAt(800, 450);
    EXPECT_EQ(picture.red(), 0);
    EXPECT_GE(picture.blue(), 128) << "the picture covers the ground drawn before it";
    int redInk = 0;
    for (int y = 120; y < 200; ++y)
        for (int x = 120; x < 220; ++x)
            redInk += colourAt(x, y).red() > 200 && colourAt(x, y).green() < 60 ? 1 : 0;
    EXPECT_GT(redInk, 50) << "the text colour set before the picture still holds after it";
}

namespace {

struct PaperCase {
    QPageSize::PageSizeId size;
    QPageLayout::Orientation orientation;
    double widthPoints;
    double heightPoints;
    int dpi;
};

} // namespace

TEST(PageOutput, PdfHasThePaperSizeAndTheMargins)
{
    TPreviewPrinter::useScreenAsReference() = true;
    const PaperCase cases[] = {
        {QPageSize::A4, QPageLayout::Portrait, 595.28, 841.89, 300},
        {QPageSize::Letter, QPageLayout::Portrait, 612.0, 792.0, 300},
        {QPageSize::A4, QPageLayout::Landscape, 841.89, 595.28, 360},
    };
    QTemporaryDir dir;
    for (const PaperCase& c : cases) {
        TPreviewPrinter collector;
        collector.BeginDoc();
        PagePainter& canvas = collector.PageCanvas();
        canvas.setFontName(QStringLiteral("DejaVu Sans"));
        canvas.setFontDpi(c.dpi);
        canvas.setFontSize(12);
        canvas.textOut(200, -300, QStringLiteral("Marker"));   // 20 mm from the left, 30 mm from the top
        canvas.textOut(1000, -1500, QStringLiteral("Second"));  // 100 mm, 150 mm
        collector.EndDoc();

        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        const QString file = dir.filePath(QStringLiteral("paper%1.pdf").arg(int(c.size) * 10 + c.orientation));
        pdf.setOutputFileName(file);
        pdf.setPageSize(QPageSize(c.size));
        pdf.setPageOrientation(c.orientation);
        collector.Orientation = c.orientation == QPageLayout::Landscape ? TPrinterOrientation::poLandscape
                                                                        : TPrinterOrientation::poPortrait;
        collector.PrintRange(pdf, 0, 0);

        const QSizeF paper = test::PdfPageSize(file);
        EXPECT_NEAR(paper.width(), c.widthPoints, 0.5) << file.toStdString();
        EXPECT_NEAR(paper.height(), c.heightPoints, 0.5) << file.toStdString();
        const std::vector<test::PdfWord> words = test::PdfWords(file);
        const test::PdfWord* marker = test::FindPdfWord(words, QStringLiteral("Marker"));
        const test::PdfWord* second = test::FindPdfWord(words, QStringLiteral("Second"));
        ASSERT_NE(marker, nullptr);
        ASSERT_NE(second, nullptr);
        const double mm = test::PointsPerMillimetre;
        // The page starts at the corner of the printable area a printer
        // would have: inside the border the file keeps.
        const QMarginsF border = FileUnprintableBorder();
        EXPECT_GT(border.left(), 0.0);
        EXPECT_NEAR(marker->xMin, border.left() + 20 * mm, 1.0);
        EXPECT_NEAR(marker->yMin, border.top() + 30 * mm, 1.5);
        EXPECT_NEAR(second->xMin, border.left() + 100 * mm, 1.0);
        EXPECT_NEAR(second->yMin, border.top() + 150 * mm, 1.5);
        // 12 pt converted at the report's resolution: 5 mm (6 mm at 360 dpi)
        // from the top of the line to the bottom of the em.
        const double em = (c.dpi == 300 ? 5.0 : 6.0) * mm;
        EXPECT_GT(marker->yMax - marker->yMin, em * 0.95);
        EXPECT_LT(marker->yMax - marker->yMin, em * 1.35);
    }
}
