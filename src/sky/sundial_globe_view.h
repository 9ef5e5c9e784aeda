#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

namespace qv {

class TGlobe;
class GlobeProjector;
struct GlobeLayer;

// What the Sundial overlay shows on one drawing of the globe.
struct SundialScene {
    bool Shade = true;              // night and twilight shading and the "S"
    double ShadeJulianDateUT = 0;   // the moment shaded
    double HomeLatitude = 0;        // north positive
    double HomeLongitude = 0;       // WEST positive
    QString HomeName;
    bool TimeControlShown = false;  // the slider captions
    bool FullScreen = false;
    // How the place is marked: two circles about it (km, sides; a side count
    // outside 3..360 draws 36), its name just east of it at 16 pixels or,
    // with NameHeightDegrees, at that height of arc (left out below 6
    // pixels), and the scale bar.
    QColor MarkColour = Qt::white;
    double OuterKm = 150, InnerKm = 10;
    int OuterSides = 25, InnerSides = 1;
    QColor NameColour = Qt::white;
    double NameHeightDegrees = 0;
    bool ScaleBar = true;
};

// The left end of the home's name: Gap pixels east of its point, or as far west of it when
// the name would pass the view's right edge; a name that fits on neither side is moved
// inside the view (from its left edge when wider than the view), so it is never cut.
double HomeNameLeft(double PointX, double Gap, double TextWidth, int ViewWidth);

// How dark the shading is at a sine of the Sun's altitude: nothing by day,
// twilight down to 12 degrees below the horizon, then night (0..255).
int SundialShadeAlpha(double SinAltitude);

// The sine of the Sun's altitude at a place (longitude east positive) when
// the Sun stands overhead at the subsolar point.
double SunSineAltitude(double Latitude, double EastLongitude, double SubsolarLatitude, double SubsolarLongitude);

// Draws a globe: the sea, the graticule and the map layers (kept as a picture
// until the projection or the size changes), then the Sundial overlay for the
// scene its source gives at that moment. Mouse events go to the handlers.
class SundialGlobeView : public QWidget {
    Q_OBJECT
public:
    SundialGlobeView(TGlobe& globe, std::function<SundialScene()> scene, QWidget* parent);
    ~SundialGlobeView() override;

    std::function<void(QMouseEvent*)> MouseMoved;
    std::function<void(QMouseEvent*)> MousePressed;
    std::function<void(QMouseEvent*)> MouseDoubleClicked;

    // The subsolar point of the last drawing (east positive).
    double SubsolarLatitude = 0, SubsolarLongitude = 0;
    // The whole drawing as a picture (tests and snapshots).
    QImage Render();
    // The scene the next drawing shows, as its source gives it now.
    SundialScene Scene() const { return scene_ ? scene_() : SundialScene{}; }

    struct MapShape;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void draw(QPainter& painter);
    void renderLayers();
    // Night and twilight for the subsolar point of this drawing.
    void shade(QPainter& painter);
    void overlay(QPainter& painter, const SundialScene& scene);
    struct PointMarks;
    // The map shapes of the area and line layers, in drawing order.
    std::vector<const MapShape*> mapShapes();
    // The marks of a point layer's colours, made on first use.
    const PointMarks& pointMarks(const GlobeLayer& layer);
    void drawPointMarks(QPainter& p, const GlobeProjector& projector, const std::vector<QPointF>& part,
                        const PointMarks& marks);

    TGlobe& globe_;
    std::function<SundialScene()> scene_;
    QImage layers_;
    QString layersKey_;
    QImage shading_;
    std::map<quint64, std::unique_ptr<PointMarks>> pointMarks_;
    std::vector<std::shared_ptr<const GlobeLayer>> shapeLayers_;
    std::vector<MapShape> mapShapes_;
    // What shading_ was worked out for: the layers' key and the subsolar point.
    QString shadingKey_;
    double shadingLatitude_ = 0, shadingLongitude_ = 0;
};

} // namespace qv
