/*
 * Records a page's drawing as runs of QPicture commands separated by plain images, and plays them
 * back scaled onto any device. A PagePainter opens a run on its RecordedPage when constructed and
 * opens another each time stretchDraw stores an image, so later drawing lands in a fresh run and
 * plays over the picture. The drawing helpers negate page y into device coordinates and widen
 * drawn_ by what they cover. FitPageToArea turns that rectangle into a shift and a scale, which
 * PagePlayer::play applies, with origin and resolution, before replaying the runs in order.
 */
#include "printing/page_painter.h"

#include <cmath>

#include <QFontMetricsF>

#include "shell/colours.h"

namespace qv {

bool RecordedPage::isNull() const
{
    // A page whose runs hold neither commands nor a picture is null, such as one with only its
    // opening run and nothing drawn.
    for (const Run& run : runs_)
        if (!run.Commands.isNull() || !run.Picture.isNull())
            return false;
    return true;
}

QByteArray RecordedPage::commands() const
{
    QByteArray all;
    for (const Run& run : runs_)
        all.append(run.Commands.data(), qsizetype(run.Commands.size()));
    return all;
}

std::size_t RecordedPage::size() const
{
    std::size_t bytes = 0;
    for (const Run& run : runs_)
        bytes += run.Commands.size() + std::size_t(run.Picture.sizeInBytes());
    return bytes;
}

QRect RecordedPage::boundingRect() const
{
    QRect area;
    for (const Run& run : runs_) {
        if (!run.Commands.isNull())
            area |= run.Commands.boundingRect();
        if (!run.Picture.isNull())
            area |= run.PictureRect;
    }
    return area;
}

void RecordedPage::play(QPainter& painter) const
{
    for (const Run& run : runs_) {
        // Commands were recorded in device coordinates, so they play from (0, 0). A run's picture
        // follows its own commands and lies under every later run.
        painter.drawPicture(0, 0, run.Commands);
        if (!run.Picture.isNull())
            painter.drawImage(run.PictureRect, run.Picture);
    }
}

PagePainter::PagePainter(RecordedPage& page) : page_(page)
{
    // Outline fonts without hinting are not fitted to the recording device's pixel grid, so the
    // text scales with the page.
    font_ = QFont(QStringLiteral("Arial"));
    font_.setStyleStrategy(QFont::PreferOutline);
    font_.setHintingPreference(QFont::PreferNoHinting);
    // A width of 0 is Qt's cosmetic pen, one device pixel thick at any scale.
    pen_ = QPen(QColor(Qt::black), 0);
    brush_ = QBrush(Qt::NoBrush);
    beginRun();
}

// Starts a new run of commands with the tools of the canvas.
void PagePainter::beginRun()
{
    page_.runs_.emplace_back();
    // begin() resets the painter's state, so the pen, brush, hints and font are set again for
    // every run.
    painter_.begin(&page_.runs_.back().Commands);
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    painter_.setPen(pen_);
    painter_.setBrush(brush_);
    applyFont();
}

PagePainter::~PagePainter()
{
    finish();
}

void PagePainter::finish()
{
    // The isActive guard lets finish() and the destructor both call end().
    if (painter_.isActive())
        painter_.end();
}

// Example: 10 pt at the default 96 dpi is lround(10 * 96 / 72) = 13 page units. A size of 0 or
// below still gives 1.
void PagePainter::applyFont()
{
    // Page units are the painter's pixels, so the font is sized in pixels.
    font_.setPixelSize(std::max(1, int(std::lround(fontPoints_ * double(fontDpi_) / PointsPerInch))));
    painter_.setFont(font_);
}

void PagePainter::setFontDpi(int dpi)
{
    // A resolution of 0 or less is ignored and the previous one stays.
    if (dpi <= 0)
        return;
    fontDpi_ = dpi;
    applyFont();
}

void PagePainter::setFontName(const QString& family)
{
    if (family.isEmpty())
        return;
    font_.setFamily(family);
    applyFont();
}

void PagePainter::setFontSize(int points)
{
    fontPoints_ = points;
    applyFont();
}

void PagePainter::setFontStyle(bool bold, bool italic)
{
    font_.setBold(bold);
    font_.setItalic(italic);
    applyFont();
}

void PagePainter::setFontColour(std::uint32_t bgr)
{
    // Stored only; textOut sets it as the pen each time it draws.
    fontColour_ = bgr;
}

void PagePainter::copyToolsFrom(const PagePainter& other)
{
    font_ = other.font_;
    fontPoints_ = other.fontPoints_;
    fontDpi_ = other.fontDpi_;
    fontColour_ = other.fontColour_;
    pen_ = other.pen_;
    brush_ = other.brush_;
    painter_.setPen(pen_);
    painter_.setBrush(brush_);
    applyFont();
}

void PagePainter::textOut(int x, int y, const QString& text)
{
    const QFontMetricsF metrics(font_, painter_.device());
    // The line box's top is at the negated y and spans the font's full height, which is what the
    // solid brush fills.
    const QRectF line(x, -y, metrics.horizontalAdvance(text), metrics.height());
    if (brush_.style() == Qt::SolidPattern)
        painter_.fillRect(line, brush_.color());
    // The font colour is the pen only while drawing text; pen_ comes back for later shapes.
    painter_.setPen(ColourFromBgr(fontColour_));
    const QPointF baseline(x, -y + metrics.ascent());
    painter_.drawText(baseline, text);
    painter_.setPen(pen_);
    if (!text.isEmpty())
        // Glyph boxes come in whole units: one more on every side.
        noteDrawn(line.united(metrics.boundingRect(text).translated(baseline)).adjusted(-1, -1, 1, 1));
}

int PagePainter::textWidth(const QString& text) const
{
    return int(std::lround(QFontMetricsF(font_, painter_.device()).horizontalAdvance(text)));
}

int PagePainter::textHeight(const QString& /*text*/) const
{
    return int(std::lround(QFontMetricsF(font_, painter_.device()).height()));
}

int PagePainter::inkHeight(const QString& text) const
{
    return int(std::ceil(QFontMetricsF(font_, painter_.device()).tightBoundingRect(text).height()));
}

void PagePainter::setPen(std::uint32_t bgr, int width, Qt::PenStyle style)
{
    pen_ = QPen(ColourFromBgr(bgr), width, style);
    painter_.setPen(pen_);
}

void PagePainter::setBrush(std::uint32_t bgr)
{
    brush_ = QBrush(ColourFromBgr(bgr));
    painter_.setBrush(brush_);
}

void PagePainter::clearBrush()
{
    brush_ = QBrush(Qt::NoBrush);
    painter_.setBrush(brush_);
}

void PagePainter::moveTo(int x, int y)
{
    penPosition_ = QPointF(x, -y);
}

void PagePainter::lineTo(int x, int y)
{
    const QPointF to(x, -y);
    painter_.drawLine(penPosition_, to);
    // At least half a unit is counted, so a cosmetic width-0 pen still widens drawn_.
    const double half = std::max(1.0, pen_.widthF()) / 2;
    noteDrawn(QRectF(penPosition_, to).normalized().adjusted(-half, -half, half, half));
    penPosition_ = to;
}

QRect PagePainter::deviceRect(int x1, int y1, int x2, int y2) const
{
    // Example: (10, -20, 110, -70) gives the corners (10, 20) and (109, 69), a QRect 100 wide and
    // 50 high, matching the coordinate differences.
    return QRect(QPoint(std::min(x1, x2), std::min(-y1, -y2)), QPoint(std::max(x1, x2) - 1, std::max(-y1, -y2) - 1));
}

void PagePainter::rectangle(int x1, int y1, int x2, int y2)
{
    const QRect rect = deviceRect(x1, y1, x2, y2);
    painter_.drawRect(rect);
    const double half = std::max(1.0, pen_.widthF()) / 2;
    noteDrawn(QRectF(rect).adjusted(-half, -half, half + 1, half + 1));
}

void PagePainter::fillRect(int x1, int y1, int x2, int y2, std::uint32_t bgr)
{
    const QRect rect = deviceRect(x1, y1, x2, y2);
    painter_.fillRect(rect, ColourFromBgr(bgr));
    noteDrawn(QRectF(rect));
}

void PagePainter::fillPattern(int x1, int y1, int x2, int y2, const QImage& tile)
{
    if (tile.isNull())
        return;
    const QRect rect = deviceRect(x1, y1, x2, y2);
    painter_.fillRect(rect, QBrush(tile));
    noteDrawn(QRectF(rect));
}

void PagePainter::stretchDraw(int x1, int y1, int x2, int y2, const QImage& image)
{
    if (image.isNull())
        return;
    const QRect rect = deviceRect(x1, y1, x2, y2);
    // The picture ends the present run; what is drawn next goes over it.
    painter_.end();
    // The image belongs to the run just ended, which play draws after that run's commands.
    RecordedPage::Run& run = page_.runs_.back();
    run.Picture = image;
    run.PictureRect = rect;
    beginRun();
    noteDrawn(QRectF(rect));
}

PageFit FitPageToArea(const QRectF& drawn, double width, double height)
{
    PageFit fit;
    // An empty drawing or an area with no size gives the identity fit.
    if (drawn.isEmpty() || width <= 0 || height <= 0)
        return fit;
    // Example: drawn at left -20, top -10, 500 x 300 in a 400 x 600 area. The shift is (20, 10),
    // right becomes 500 and bottom 300, so scale = min(1, 0.8, 2) = 0.8.
    fit.Shift = QPointF(std::max(0.0, -drawn.left()), std::max(0.0, -drawn.top()));
    const double right = drawn.right() + fit.Shift.x();
    const double bottom = drawn.bottom() + fit.Shift.y();
    fit.Scale = std::min({1.0, right > 0 ? width / right : 1.0, bottom > 0 ? height / bottom : 1.0});
    return fit;
}

void PagePlayer::play(QPainter& painter, const RecordedPage& page, QPointF origin, double pixelsPerInchX,
                      double pixelsPerInchY, const PageFit& fit)
{
    // save/restore leave the caller's transform as it was.
    painter.save();
    painter.translate(origin);
    // At 300 dpi one page unit is 300 / 254, about 1.18 device pixels, before the fit's scale. The
    // shift that follows is in page units because it comes after the scale.
    painter.scale(pixelsPerInchX / PageUnitsPerInch * fit.Scale, pixelsPerInchY / PageUnitsPerInch * fit.Scale);
    painter.translate(fit.Shift);
    page.play(painter);
    painter.restore();
}

} // namespace qv
