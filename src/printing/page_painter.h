#pragma once

#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QString>

// The canvas of one printed page. Layouts draw in page units of 0.1 mm:
// x grows to the right from the left edge of the printable area, y grows
// upwards from its top edge, so every point of the page has y <= 0 (a line
// 25 mm below the top is at y = -250). The canvas records the drawing once
// (a RecordedPage in 0.1 mm units with y growing downwards: the y of every
// coordinate is negated, the transform is never flipped, so text stays
// upright); PagePlayer below plays a recording on any device at any scale.
namespace qv {

inline constexpr double PageUnitsPerInch = 254.0;  // 0.1 mm
inline constexpr double PointsPerInch = 72.0;

// One page as drawn: runs of drawing commands with the pictures between
// them, in the order they were drawn. A picture is kept as it is beside
// the commands: a QPicture would encode every picture as PNG while
// recording, which costs more than all the rest of a page.
class RecordedPage {
public:
    bool isNull() const;
    // The recorded commands of every run, one after the other (the texts
    // drawn are in it as UTF-16).
    QByteArray commands() const;
    std::size_t size() const;
    // The device area the commands and pictures cover.
    QRect boundingRect() const;
    // Plays the page in its own device coordinates on the painter.
    void play(QPainter& painter) const;

private:
    friend class PagePainter;
    struct Run {
        QPicture Commands;
        QImage Picture;  // drawn after the commands, when not null
        QRect PictureRect;
    };
    std::vector<Run> runs_;
};

class PagePainter {
public:
    explicit PagePainter(RecordedPage& page);
    ~PagePainter();
    PagePainter(const PagePainter&) = delete;
    PagePainter& operator=(const PagePainter&) = delete;

    // Ends the recording (the destructor does it too).
    void finish();

    // The resolution font sizes are converted at: a font of s points is
    // round(s * dpi / 72) page units high (12 pt at 300 dpi is 5.0 mm).
    void setFontDpi(int dpi);
    int fontDpi() const { return fontDpi_; }
    // An empty name leaves the font as it is.
    void setFontName(const QString& family);
    void setFontSize(int points);
    void setFontStyle(bool bold, bool italic);
    // Colours are $00BBGGRR values.
    void setFontColour(std::uint32_t bgr);
    std::uint32_t fontColour() const { return fontColour_; }
    const QFont& font() const { return font_; }
    // Name, size, style and colour of another canvas (a new page keeps the
    // font, pen and brush of the page before).
    void copyToolsFrom(const PagePainter& other);

    // Text whose top-left corner is (x, y); on a box of the brush's colour
    // while the brush is solid, else transparent.
    void textOut(int x, int y, const QString& text);
    // The width and height of a text in page units, in the current font.
    int textWidth(const QString& text) const;
    int textHeight(const QString& text) const;
    // The height the glyphs of a text cover (capitals, parentheses,
    // descenders), page units, rounded up.
    int inkHeight(const QString& text) const;

    // Lines and shapes, page units; a width of 0 is the thinnest line.
    void setPen(std::uint32_t bgr, int width = 0, Qt::PenStyle style = Qt::SolidLine);
    void setBrush(std::uint32_t bgr);
    void clearBrush();  // shapes are outlined only; text has no background
    void moveTo(int x, int y);
    void lineTo(int x, int y);
    void rectangle(int x1, int y1, int x2, int y2);  // pen outline, brush fill
    void fillRect(int x1, int y1, int x2, int y2, std::uint32_t bgr);
    // The rectangle filled with `tile` repeated from the page's origin, one
    // picture pixel per page unit.
    void fillPattern(int x1, int y1, int x2, int y2, const QImage& tile);
    // A picture stretched into the rectangle from (x1, y1) to (x2, y2).
    void stretchDraw(int x1, int y1, int x2, int y2, const QImage& image);

    // For drawing the helpers above do not cover: device coordinates are
    // page units with y downwards (negate a page y before use).
    QPainter& painter() { return painter_; }

    // What the helpers above have drawn, in device coordinates (page units,
    // y downwards): texts with their glyphs' overhang, lines with their pen.
    const QRectF& drawnRect() const { return drawn_; }

private:
    void applyFont();
    QRect deviceRect(int x1, int y1, int x2, int y2) const;
    void noteDrawn(const QRectF& rect) { drawn_ = drawn_.isNull() ? rect : drawn_.united(rect); }

    void beginRun();

    RecordedPage& page_;
    QPainter painter_;
    QFont font_;
    int fontPoints_ = 10;
    int fontDpi_ = 96;
    std::uint32_t fontColour_ = 0;
    QPen pen_;
    QBrush brush_;
    QPointF penPosition_;
    QRectF drawn_;
};

// How a page's drawing is brought into a printable area of width x height
// page units: drawing left of or above the area's corner moves in, and a
// drawing larger than the area is made smaller as a whole (never larger),
// so nothing is printed off the printable area.
struct PageFit {
    double Scale = 1.0;
    QPointF Shift;  // page units, applied before the scale
};
PageFit FitPageToArea(const QRectF& drawn, double width, double height);

// Plays recorded pages on a device.
struct PagePlayer {
    // Draws the page with its origin at `origin` (device pixels) and
    // `pixelsPerInchX/Y` device pixels per inch: 0.1 mm of the page is
    // pixelsPerInch / 254 pixels on the device; `fit` moves and scales it.
    static void play(QPainter& painter, const RecordedPage& page, QPointF origin, double pixelsPerInchX,
                     double pixelsPerInchY, const PageFit& fit = {});
};

} // namespace qv
