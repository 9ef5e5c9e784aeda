#pragma once

// A paint device of the tests' own that keeps every text drawn on it with
// the box its glyphs cover, in millimetres from the sheet's top-left corner:
// recorded pages are played onto it exactly as they are played on a printer,
// and the tests then look at where the texts landed.
#include <algorithm>
#include <cmath>
#include <vector>

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPaintEngine>
#include <QRectF>
#include <QString>
#include <QTransform>

#include "printing/page_painter.h"

namespace qv::test {

struct DrawnText {
    QString Text;
    QRectF Box;           // mm, the glyphs' tight box
    double FontPixels = 0; // the font's size as drawn, device pixels
};

class TextRecordingEngine : public QPaintEngine {
public:
    explicit TextRecordingEngine(double pixelsPerMm) : QPaintEngine(AllFeatures), pixelsPerMm_(pixelsPerMm) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & DirtyTransform)
            transform_ = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        const QString text = item.text();
        if (text.trimmed().isEmpty())
            return;
        // The glyphs' box measured in the item's font made 16 times larger
        // (glyph boxes come in whole pixels of the font's size), then scaled
        // to the item's own advance.
        QFont large = item.font();
        if (large.pixelSize() > 0)
            large.setPixelSize(large.pixelSize() * 16);
        else
            large.setPointSizeF(large.pointSizeF() * 16);
        const QFontMetricsF metrics(large);
        QRectF tight = metrics.tightBoundingRect(text);
        const double advance = metrics.horizontalAdvance(text);
        const double stretch = advance > 0 ? item.width() / advance : 1.0 / 16;
        tight = QRectF(tight.left() * stretch, tight.top() * stretch, tight.width() * stretch,
                       tight.height() * stretch);
        const QRectF device = transform_.mapRect(tight.translated(p));
        texts_.push_back({text,
                          QRectF(device.left() / pixelsPerMm_, device.top() / pixelsPerMm_,
                                 device.width() / pixelsPerMm_, device.height() / pixelsPerMm_),
                          item.font().pixelSize() > 0 ? item.font().pixelSize() * transform_.m22()
                                                      : item.font().pointSizeF() * transform_.m22()});
    }
    Type type() const override { return QPaintEngine::User; }

    std::vector<DrawnText>& texts() { return texts_; }

private:
    double pixelsPerMm_;
    QTransform transform_;
    std::vector<DrawnText> texts_;
};

// A sheet of `widthMm` x `heightMm` at `pixelsPerInch`.
class TextRecordingSheet : public QPaintDevice {
public:
    TextRecordingSheet(double widthMm, double heightMm, int pixelsPerInch)
        : engine_(pixelsPerInch / 25.4), widthMm_(widthMm), heightMm_(heightMm), ppi_(pixelsPerInch)
    {
    }
    ~TextRecordingSheet() override = default;

    QPaintEngine* paintEngine() const override { return &engine_; }
    const std::vector<DrawnText>& texts() const { return engine_.texts(); }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return int(std::lround(widthMm_ / 25.4 * ppi_));
        case PdmHeight: return int(std::lround(heightMm_ / 25.4 * ppi_));
        case PdmWidthMM: return int(std::lround(widthMm_));
        case PdmHeightMM: return int(std::lround(heightMm_));
        case PdmNumColors: return 256;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return ppi_;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    mutable TextRecordingEngine engine_;
    double widthMm_;
    double heightMm_;
    int ppi_;
};

// The texts of a recorded page in the order they were drawn, played on an
// A4 sheet at one pixel per page unit.
inline std::vector<DrawnText> RecordedTexts(const RecordedPage& page)
{
    TextRecordingSheet sheet(210.0, 297.0, int(PageUnitsPerInch));
    QPainter painter(&sheet);
    PagePlayer::play(painter, page, QPointF(0, 0), PageUnitsPerInch, PageUnitsPerInch);
    painter.end();
    return sheet.texts();
}

// Two texts that cover each other by more than `hairlineMm` both across and
// down.
inline bool TextsCollide(const DrawnText& a, const DrawnText& b, double hairlineMm)
{
    if (a.Text == b.Text)
        return false;
    const QRectF both = a.Box.intersected(b.Box);
    return both.width() > hairlineMm && both.height() > hairlineMm;
}

// Every pair of colliding texts (a sweep over the boxes' left edges).
inline std::vector<std::pair<DrawnText, DrawnText>> CollidingTexts(std::vector<DrawnText> texts, double hairlineMm)
{
    std::sort(texts.begin(), texts.end(),
              [](const DrawnText& a, const DrawnText& b) { return a.Box.left() < b.Box.left(); });
    std::vector<std::pair<DrawnText, DrawnText>> found;
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size() && texts[j].Box.left() < texts[i].Box.right() - hairlineMm; ++j)
            if (TextsCollide(texts[i], texts[j], hairlineMm))
                found.emplace_back(texts[i], texts[j]);
    return found;
}

} // namespace qv::test
