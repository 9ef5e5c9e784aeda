/*
 * Draws the Sundial's globe or flat map in a widget, or into an image through Render, in three
 * passes. draw() first paints a cached image of the graticule and the layer shapes, which
 * renderLayers rebuilds only when the projection, centre, scale, size, layer count or selected
 * object changes. It then paints the day and night shading, which has its own cache keyed by that
 * image's key and the subsolar point. Last, it paints the home circles and name, the subsolar "S"
 * and the scale bar over everything. On the flat map each layer part is unwrapped across the date
 * line once per set of layers and drawn at up to three copies one map width apart, and the point
 * layers are stamped from small images rendered in advance.
 */
#include "sky/sundial_globe_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include "core/sun_moon_horizon.h"
#include "shell/colours.h"
#include "shell/globe.h"
#include "shell/globe_projection.h"

namespace qv {

namespace {

// Degrees to radians.
constexpr double Rad = std::numbers::pi / 180.0;
constexpr double EarthRadiusKm = 6371.0;
const QColor kSea(70, 110, 200);
const QColor kSelectedOutline(255, 255, 0);
const QColor kGraticule(192, 192, 192);

// Points of a shape closer than this (in pixels, along x plus along y) to
// the last point kept are left out: at the scales of a whole map a coast
// has many points to the pixel, and leaving them out moves no edge by more
// than a fraction of a pixel.
constexpr double kShapeStepPixels = 0.3;

// Distance is measured along x plus along y: after (10, 10), the point (10.1, 10.1) is 0.2 away
// and dropped, while (10.2, 10.2) is 0.4 away and kept. The first point is always kept.
void KeepPoint(QPolygonF& out, const QPointF& at)
{
    if (!out.isEmpty()) {
        const QPointF d = at - out.constLast();
        if (std::fabs(d.x()) + std::fabs(d.y()) < kShapeStepPixels)
            return;
    }
    out.append(at);
}

// The points of a part in the view; on the map the longitudes run on across
// the date line, so a shape is drawn whole and again one map width away.
void ProjectPart(const GlobeProjector& projector, const std::vector<QPointF>& points, QPolygonF& out)
{
    // The flat branch reads points.front(), so it needs at least one point; the callers never pass
    // an empty part.
    out.clear();
    out.reserve(int(points.size()));
    QPointF at, last;
    if (projector.Spherical()) {
        for (const QPointF& p : points) {
            if (!projector.ToView(p.y(), p.x(), at)) {
                // A point on the far side is pulled onto the rim.
                const QPointF c = projector.ViewCentre();
                // The point ToView gave is moved along its direction from the view centre out to
                // the rim's radius; a point exactly at the centre stays where it is.
                QPointF d = at - c;
                const double len = std::hypot(d.x(), d.y());
                if (len > 0)
                    d *= projector.Radius() / len;
                at = c + d;
            }
            last = at;
            KeepPoint(out, last);
        }
    } else {
        // Only the first point's x comes from ToView. Each later x adds the unwrapped longitude
        // step times the pixels per degree, so 179 followed by -179 is a step of +2, not -358, and
        // the shape runs on past the map's edge.
        projector.ToView(points.front().y(), points.front().x(), last);
        out.append(last);
        double previousLon = points.front().x();
        double x = last.x();
        for (size_t i = 1; i < points.size(); ++i) {
            double step = points[i].x() - previousLon;
            if (step > 180)
                step -= 360;
            else if (step < -180)
                step += 360;
            previousLon = points[i].x();
            x += step * projector.PixelsPerDegree();
            projector.ToView(points[i].y(), points[i].x(), at);
            last = QPointF(x, at.y());
            KeepPoint(out, last);
        }
    }
    // A line ends at its own last point.
    if (!out.isEmpty() && out.constLast() != last)
        out.append(last);
}

} // namespace

// A part of a map shape in the map's own degrees: longitudes run on from
// the first point across the date line, latitudes are Mercator degrees.
// They depend on the layer alone, so they are worked out once.
struct SundialGlobeView::MapShape {
    // The first point's longitude, where FirstX places the shape in the view.
    double FirstLongitude = 0;
    std::vector<QPointF> Points;  // (longitude - FirstLongitude, Mercator y)
    // The bounds in the same units as Points; MapShapeNearView tests them before any point is
    // projected.
    double West = 0, East = 0, South = 0, North = 0;  // of Points
};

namespace {

// Needs a non-empty part; mapShapes calls it only for those. The x values add up the unwrapped
// steps from 0, so the first point's x is 0 and later points may pass ±180.
SundialGlobeView::MapShape MakeMapShape(const std::vector<QPointF>& points)
{
    SundialGlobeView::MapShape shape;
    shape.FirstLongitude = points.front().x();
    shape.Points.reserve(points.size());
    double previousLon = points.front().x();
    double x = 0;
    for (const QPointF& at : points) {
        double step = at.x() - previousLon;
        if (step > 180)
            step -= 360;
        else if (step < -180)
            step += 360;
        previousLon = at.x();
        x += step;
        shape.Points.emplace_back(x, GlobeProjector::MercatorY(at.y()));
    }
    // West and East start at 0 because the first point's x is 0.
    shape.West = shape.East = 0;
    shape.South = shape.North = shape.Points.front().y();
    for (const QPointF& at : shape.Points) {
        shape.West = std::min(shape.West, at.x());
        shape.East = std::max(shape.East, at.x());
        shape.South = std::min(shape.South, at.y());
        shape.North = std::max(shape.North, at.y());
    }
    return shape;
}

// Where the map's degrees go in the view: the same for every shape of one drawing.
struct MapFrame {
    // Pixels per degree, the view centre's y, the Mercator y of the centre latitude, and the
    // view's size.
    double ppd, cy, centreY, width, height;
};

MapFrame FrameOf(const TGlobe& globe, const GlobeProjector& projector)
{
    return {projector.PixelsPerDegree(), projector.ViewCentre().y(), GlobeProjector::MercatorY(globe.CentreLatitude),
            double(globe.ViewWidth), double(globe.ViewHeight)};
}

// The view's x of a shape's first point.
double FirstX(const GlobeProjector& projector, const SundialGlobeView::MapShape& shape)
{
    QPointF first;
    // Latitude 0 is passed because only the x of the result is used.
    projector.ToView(0, shape.FirstLongitude, first);
    return first.x();
}

void ProjectMapShape(const MapFrame& m, double x0, const SundialGlobeView::MapShape& shape, QPolygonF& out)
{
    out.clear();
    out.reserve(int(shape.Points.size()));
    QPointF last;
    for (const QPointF& at : shape.Points) {
        // With ppd 2, centreY 0 and cy 100, a Mercator y of 10 lands at 100 - 20 = 80: north is
        // up.
        last = QPointF(x0 + at.x() * m.ppd, m.cy - (at.y() - m.centreY) * m.ppd);
        KeepPoint(out, last);
    }
    // Points is never empty, so out holds at least the first point here.
    if (out.constLast() != last)
        out.append(last);
}

bool MapShapeNearView(const MapFrame& m, double x0, const SundialGlobeView::MapShape& shape)
{
    // A two-pixel margin keeps shapes whose edges or antialiasing touch the view.
    constexpr double margin = 2;
    const double top = m.cy - (shape.North - m.centreY) * m.ppd, bottom = m.cy - (shape.South - m.centreY) * m.ppd;
    // The vertical test needs no shifts, because the map repeats only along x.
    if (bottom < -margin || top > m.height + margin)
        return false;
    const double mapWidth = 360 * m.ppd;
    // Tests the same three copies (one map width left, in place, one right) that drawShifted
    // draws.
    for (int shift = -1; shift <= 1; ++shift) {
        const double left = x0 + shape.West * m.ppd + shift * mapWidth, right = x0 + shape.East * m.ppd + shift * mapWidth;
        if (right >= -margin && left <= m.width + margin)
            return true;
    }
    return false;
}

// A circle of a radius in km about a place, as a polygon of Segments sides
// (3..360; other counts give 36).
QPolygonF CirclePolygon(const GlobeProjector& projector, double latitude, double eastLongitude, double radiusKm,
                        int segments, bool& visible)
{
    // A count outside 3 to 360 falls back to 36 sides.
    if (segments < 3 || segments > 360)
        segments = 36;
    QPolygonF polygon;
    visible = false;
    // The radius as an angle at the Earth's centre: 500 km gives about 0.0785 radians.
    const double d = radiusKm / EarthRadiusKm;
    const double phi = latitude * Rad, lambda = eastLongitude * Rad;
    // Each vertex is the destination from the place along a bearing. Running i up to segments
    // repeats the first vertex and closes the ring. Visible becomes true when any vertex lies on
    // the near side, while far-side vertices are still appended as ToView left them.
    for (int i = 0; i <= segments; ++i) {
        const double bearing = 2 * std::numbers::pi * i / segments;
        const double p2 = std::asin(std::sin(phi) * std::cos(d) + std::cos(phi) * std::sin(d) * std::cos(bearing));
        const double l2 = lambda + std::atan2(std::sin(bearing) * std::sin(d) * std::cos(phi),
                                              std::cos(d) - std::sin(phi) * std::sin(p2));
        QPointF at;
        if (projector.ToView(p2 / Rad, l2 / Rad, at))
            visible = true;
        polygon.append(at);
    }
    return polygon;
}

} // namespace

// The alpha is 0 with the Sun at or above the horizon and rises linearly from 40 toward 130 as its
// sine falls to that of 12 degrees below, then jumps to 150. A sine of -0.104, about half of sin
// 12°, gives depth 0.5 and alpha 40 + 45 = 85.
int SundialShadeAlpha(double SinAltitude)
{
    if (SinAltitude >= 0)
        return 0;
    static const double kTwilightDepth = std::sin(12 * Rad);
    const double depth = -SinAltitude / kTwilightDepth;
    if (depth >= 1)
        return 150;
    return int(40 + depth * 90);
}

// The sine of the Sun's altitude at a place from the subsolar point, by the spherical law of
// cosines; both longitudes are taken east-positive, as the shading passes them.
double SunSineAltitude(double Latitude, double EastLongitude, double SubsolarLatitude, double SubsolarLongitude)
{
    return std::sin(Latitude * Rad) * std::sin(SubsolarLatitude * Rad) +
           std::cos(Latitude * Rad) * std::cos(SubsolarLatitude * Rad) *
               std::cos((EastLongitude - SubsolarLongitude) * Rad);
}

SundialGlobeView::SundialGlobeView(TGlobe& globe, std::function<SundialScene()> scene, QWidget* parent)
    : QWidget(parent), globe_(globe), scene_(std::move(scene))
{
    // Tracking sends moves without a pressed button to MouseMoved. The widget is opaque because
    // draw covers it whole with the layer image.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The globe may outlive or predecease the view: the window's members go
    // before its child widgets.
    globe_.RedrawRequested = [view = QPointer<SundialGlobeView>(this)] {
        if (view)
            view->update();
    };
}

SundialGlobeView::~SundialGlobeView() = default;

void SundialGlobeView::resizeEvent(QResizeEvent* event)
{
    // The new size changes the layer key, so the next paint renders the layers again.
    globe_.SetViewSize(width(), height());
    QWidget::resizeEvent(event);
}

void SundialGlobeView::mouseMoveEvent(QMouseEvent* event)
{
    // Each mouse event is only passed on, and only when its handler is set.
    if (MouseMoved)
        MouseMoved(event);
}

void SundialGlobeView::mousePressEvent(QMouseEvent* event)
{
    if (MousePressed)
        MousePressed(event);
}

void SundialGlobeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (MouseDoubleClicked)
        MouseDoubleClicked(event);
}

void SundialGlobeView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    draw(painter);
}

QImage SundialGlobeView::Render()
{
    // The same three passes drawn offscreen at the globe's view size.
    QImage image(globe_.ViewWidth, globe_.ViewHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    draw(painter);
    return image;
}

void SundialGlobeView::draw(QPainter& painter)
{
    // The order matters: shading goes over the shapes, and the overlay goes over both.
    renderLayers();
    painter.drawImage(0, 0, layers_);
    const SundialScene scene = scene_ ? scene_() : SundialScene{};
    if (scene.Shade) {
        // Sets the subsolar members that shade and the overlay's "S" read.
        SubsolarPoint(scene.ShadeJulianDateUT, SubsolarLatitude, SubsolarLongitude);
        shade(painter);
    }
    overlay(painter, scene);
}

void SundialGlobeView::renderLayers()
{
    // Centre and scale keep 12 significant digits, so a small pan or zoom still counts as a
    // change.
    const QString key = QStringLiteral("%1 %2 %3 %4 %5x%6 %7")
                            .arg(globe_.ProjectionClass)
                            .arg(globe_.CentreLatitude, 0, 'g', 12)
                            .arg(globe_.CentreLongitude, 0, 'g', 12)
                            .arg(globe_.ScaleFactor(), 0, 'g', 12)
                            .arg(globe_.ViewWidth)
                            .arg(globe_.ViewHeight)
                            .arg(globe_.Layers().size())
                            + QStringLiteral(" %1").arg(quintptr(globe_.SelectedObject));
    if (key == layersKey_ && !layers_.isNull())
        return;
    layersKey_ = key;
    layers_ = QImage(globe_.ViewWidth, globe_.ViewHeight, QImage::Format_RGB32);
    // Black surrounds the sphere's disc; the flat map is sea throughout.
    layers_.fill(globe_.IsSpherical() ? Qt::black : kSea);
    QPainter p(&layers_);
    p.setRenderHint(QPainter::Antialiasing);
    const GlobeProjector projector(globe_);
    const double mapWidth = 360 * projector.PixelsPerDegree();
    if (projector.Spherical()) {
        p.setPen(Qt::NoPen);
        p.setBrush(kSea);
        // Paints the sea disc, then clips to it so no shape is drawn outside the globe.
        p.drawEllipse(projector.ViewCentre(), projector.Radius(), projector.Radius());
        QPainterPath rim;
        rim.addEllipse(projector.ViewCentre(), projector.Radius(), projector.Radius());
        p.setClipPath(rim);
    }

    // The map shapes are drawn once and, on the map, one map width to each
    // side; a copy that falls wholly outside the view (or the globe's disc)
    // is not drawn.
    const QRectF viewRect(0, 0, globe_.ViewWidth, globe_.ViewHeight);
    // On the sphere the single copy is drawn when its box, grown by 2 pixels, meets the view. On
    // the map each of the three shifted copies is tested and drawn under its own translation.
    const auto drawShifted = [&](const QRectF& box, auto&& drawOnce) {
        const QRectF margin = box.adjusted(-2, -2, 2, 2);
        if (projector.Spherical()) {
            if (margin.intersects(viewRect))
                drawOnce();
            return;
        }
        for (int shift = -1; shift <= 1; ++shift) {
            if (!margin.translated(shift * mapWidth, 0).intersects(viewRect))
                continue;
            p.save();
            p.translate(shift * mapWidth, 0);
            drawOnce();
            p.restore();
        }
    };

    // The graticule every 30 degrees.
    p.setPen(QPen(kGraticule, 0.5));
    p.setBrush(Qt::NoBrush);
    QPolygonF line;
    std::vector<QPointF> points;
    // Meridians every 30 degrees from 85 south to 85 north in 5-degree steps, then the parallels
    // from 60 south to 60 north.
    for (int lon = -180; lon < 180; lon += 30) {
        points.clear();
        for (int lat = -85; lat <= 85; lat += 5)
            points.emplace_back(lon, lat);
        ProjectPart(projector, points, line);
        drawShifted(line.boundingRect(), [&] { p.drawPolyline(line); });
    }
    for (int lat = -60; lat <= 60; lat += 30) {
        points.clear();
        for (int lon = -180; lon <= 180; lon += 5)
            points.emplace_back(lon, lat);
        ProjectPart(projector, points, line);
        drawShifted(line.boundingRect(), [&] { p.drawPolyline(line); });
    }

    QPolygonF polygon;
    // Only the map uses the shapes. shapeIndex walks them in the order mapShapes built them
    // (non-point layers, then objects, then non-empty parts), which is the order this loop reaches
    // them after skipping point layers and empty parts.
    const std::vector<const MapShape*> shapes = projector.Spherical() ? std::vector<const MapShape*>{} : mapShapes();
    size_t shapeIndex = 0;
    const MapFrame frame = FrameOf(globe_, projector);
    for (const GlobeLayerEntry& entry : globe_.Layers()) {
        const GlobeLayer& layer = *entry.Layer;
        p.setPen(QPen(ColourFromBgr(layer.Pen), 0.6));
        p.setBrush(layer.Filled ? QBrush(ColourFromBgr(layer.Brush)) : Qt::NoBrush);
        for (const GlobeObject& object : layer.Objects) {
            // The selected object is drawn with a yellow outline and a lighter fill, between a
            // save and a restore.
            const bool selected = &object == globe_.SelectedObject;
            if (selected) {
                p.save();
                p.setPen(QPen(kSelectedOutline, 1.5));
                if (layer.Filled)
                    p.setBrush(ColourFromBgr(layer.Brush).lighter(135));
            }
            for (const auto& part : object.Parts) {
                if (part.empty())
                    continue;
                if (layer.Kind == GlobeLayerKind::Point) {
                    // A selected point's dots are drawn one by one so they take the yellow pen;
                    // other points are stamped.
                    if (selected) {
                        for (const QPointF& at : part) {
                            QPointF view;
                            if (projector.ToView(at.y(), at.x(), view))
                                drawShifted(QRectF(view, QSizeF(0, 0)), [&] { p.drawEllipse(view, 1.5, 1.5); });
                        }
                    } else {
                        drawPointMarks(p, projector, part, pointMarks(layer));
                    }
                    continue;
                }
                if (projector.Spherical()) {
                    ProjectPart(projector, part, polygon);
                } else {
                    const MapShape& shape = *shapes[shapeIndex++];
                    const double x0 = FirstX(projector, shape);
                    // A shape that lies wholly outside the view and the map
                    // widths beside it costs no projecting.
                    if (!MapShapeNearView(frame, x0, shape))
                        continue;
                    ProjectMapShape(frame, x0, shape, polygon);
                }
                if (layer.Kind == GlobeLayerKind::Area)
                    drawShifted(polygon.boundingRect(), [&] { p.drawPolygon(polygon); });
                else
                    drawShifted(polygon.boundingRect(), [&] { p.drawPolyline(polygon); });
            }
            if (selected)
                p.restore();
        }
    }
}

// The cached shapes are rebuilt when the list of non-point layer pointers differs from the one
// they were built from. The returned pointers stay valid until the next rebuild.
std::vector<const SundialGlobeView::MapShape*> SundialGlobeView::mapShapes()
{
    // Made again only when the globe's layers change.
    std::vector<std::shared_ptr<const GlobeLayer>> layers;
    for (const GlobeLayerEntry& entry : globe_.Layers())
        if (entry.Layer->Kind != GlobeLayerKind::Point)
            layers.push_back(entry.Layer);
    if (layers != shapeLayers_) {
        shapeLayers_ = std::move(layers);
        mapShapes_.clear();
        for (const auto& layer : shapeLayers_)
            for (const GlobeObject& object : layer->Objects)
                for (const auto& part : object.Parts)
                    if (!part.empty())
                        mapShapes_.push_back(MakeMapShape(part));
    }
    std::vector<const MapShape*> shapes;
    shapes.reserve(mapShapes_.size());
    for (const MapShape& shape : mapShapes_)
        shapes.push_back(&shape);
    return shapes;
}

// A place mark drawn once at each quarter-pixel offset, so the many marks of
// the point layers are copied, not drawn: the same antialiased dot as
// drawing it at the place, to within an eighth of a pixel.
struct SundialGlobeView::PointMarks {
    // Four steps make quarter pixels; a stamp is 2 × 3 + 1 = 7 pixels square.
    static constexpr int Steps = 4;
    static constexpr int Half = 3;  // the dot's reach: radius 1.5 plus half the pen and the antialiasing
    QImage Stamp[Steps][Steps];
};

const SundialGlobeView::PointMarks& SundialGlobeView::pointMarks(const GlobeLayer& layer)
{
    // Packs the pen colour, the brush colour and the filled flag into one key, so layers that
    // share the same look share stamps.
    const quint64 key = (quint64(layer.Pen) << 33) | (quint64(layer.Brush) << 1) | (layer.Filled ? 1 : 0);
    auto found = pointMarks_.find(key);
    if (found != pointMarks_.end())
        return *found->second;
    auto marks = std::make_unique<PointMarks>();
    const int side = 2 * PointMarks::Half + 1;
    for (int sy = 0; sy < PointMarks::Steps; ++sy)
        for (int sx = 0; sx < PointMarks::Steps; ++sx) {
            QImage& stamp = marks->Stamp[sy][sx];
            stamp = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
            stamp.fill(Qt::transparent);
            QPainter q(&stamp);
            q.setRenderHint(QPainter::Antialiasing);
            q.setPen(QPen(ColourFromBgr(layer.Pen), 0.6));
            q.setBrush(layer.Filled ? QBrush(ColourFromBgr(layer.Brush)) : Qt::NoBrush);
            // Stamp (sx, sy) has its dot centred at 3 + sx/4, 3 + sy/4.
            q.drawEllipse(QPointF(PointMarks::Half + double(sx) / PointMarks::Steps,
                                  PointMarks::Half + double(sy) / PointMarks::Steps),
                          1.5, 1.5);
        }
    return *pointMarks_.emplace(key, std::move(marks)).first->second;
}

void SundialGlobeView::drawPointMarks(QPainter& p, const GlobeProjector& projector, const std::vector<QPointF>& part,
                                      const PointMarks& marks)
{
    const double mapWidth = 360 * projector.PixelsPerDegree();
    // On the map each point is also tried one map width to either side.
    const int shifts = projector.Spherical() ? 0 : 1;
    const double reach = PointMarks::Half + 1;
    for (const QPointF& at : part) {
        QPointF view;
        if (!projector.ToView(at.y(), at.x(), view))
            continue;
        for (int shift = -shifts; shift <= shifts; ++shift) {
            const double x = view.x() + shift * mapWidth, y = view.y();
            // Points more than the stamp's reach (4 pixels) outside the view are skipped.
            if (x < -reach || y < -reach || x > globe_.ViewWidth + reach || y > globe_.ViewHeight + reach)
                continue;
            int ix = int(std::floor(x)), iy = int(std::floor(y));
            // The fraction is rounded to the nearest quarter. A rounding to 4 carries into the
            // next pixel: x = 10.9 gives ix 10 and 3.6, which rounds to 4, so the stamp is (0, ix
            // 11).
            int sx = int(std::lround((x - ix) * PointMarks::Steps)), sy = int(std::lround((y - iy) * PointMarks::Steps));
            if (sx == PointMarks::Steps) {
                sx = 0;
                ++ix;
            }
            if (sy == PointMarks::Steps) {
                sy = 0;
                ++iy;
            }
            // The stamp's top-left is Half pixels up and left of the whole-pixel position.
            p.drawImage(QPoint(ix - PointMarks::Half, iy - PointMarks::Half), marks.Stamp[sy][sx]);
        }
    }
}

void SundialGlobeView::shade(QPainter& painter)
{
    // The cache is used only if the size, the layer key and the subsolar point all match.
    const int w = globe_.ViewWidth, h = globe_.ViewHeight;
    // A repaint of the same moment on the same projection draws the shading it has.
    if (shading_.size() == QSize(w, h) && shadingKey_ == layersKey_ && shadingLatitude_ == SubsolarLatitude &&
        shadingLongitude_ == SubsolarLongitude) {
        painter.drawImage(0, 0, shading_);
        return;
    }
    shadingKey_ = layersKey_;
    shadingLatitude_ = SubsolarLatitude;
    shadingLongitude_ = SubsolarLongitude;
    if (shading_.size() != QSize(w, h))
        shading_ = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    const GlobeProjector projector(globe_);
    const double sinD = std::sin(SubsolarLatitude * Rad), cosD = std::cos(SubsolarLatitude * Rad);
    const auto shadePixel = [](int alpha) { return qRgba(0, 0, 0, alpha); };
    if (!projector.Spherical()) {
        // On the map a column has one longitude and a row one latitude.
        std::vector<double> cosHourAngle(static_cast<size_t>(w));
        // On the map a column has one longitude, so the cosine of each column's hour angle is
        // worked out once, along the middle row.
        for (int x = 0; x < w; ++x) {
            double lat = 0, lon = 0;
            projector.ToPlace(QPointF(x + 0.5, h / 2.0), lat, lon);
            cosHourAngle[size_t(x)] = std::cos((lon - SubsolarLongitude) * Rad);
        }
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<QRgb*>(shading_.scanLine(y));
            double lat = 0, lon = 0;
            // A row's latitude is read at the middle column; a row that ToPlace cannot map is
            // shaded as 85 degrees north in the upper half and 85 south in the lower half.
            if (!projector.ToPlace(QPointF(w / 2.0, y + 0.5), lat, lon)) {
                lat = y < h / 2 ? 85 : -85;
            }
            // The Sun's sine altitude then splits into a + b × cos(hour angle).
            const double a = std::sin(lat * Rad) * sinD, b = std::cos(lat * Rad) * cosD;
            for (int x = 0; x < w; ++x)
                row[x] = shadePixel(SundialShadeAlpha(a + b * cosHourAngle[size_t(x)]));
        }
    } else {
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<QRgb*>(shading_.scanLine(y));
            for (int x = 0; x < w; ++x) {
                double lat = 0, lon = 0;
                if (!projector.ToPlace(QPointF(x + 0.5, y + 0.5), lat, lon)) {
                    // Pixels off the globe's disc stay fully transparent.
                    row[x] = 0;
                    continue;
                }
                row[x] = shadePixel(SundialShadeAlpha(SunSineAltitude(lat, lon, SubsolarLatitude, SubsolarLongitude)));
            }
        }
    }
    painter.drawImage(0, 0, shading_);
}

double HomeNameLeft(double PointX, double Gap, double TextWidth, int ViewWidth)
{
    // The name goes right of the point by the gap when it fits, otherwise left of it. With the
    // point at 590, a gap of 5, a 40-pixel name and a 600-pixel view, 635 > 600, so it starts at
    // 545.
    const double left = PointX + Gap + TextWidth <= ViewWidth ? PointX + Gap : PointX - Gap - TextWidth;
    // A name too long for either side of its point stays whole inside the view.
    return std::clamp(left, 0.0, std::max(0.0, ViewWidth - TextWidth));
}

void SundialGlobeView::overlay(QPainter& painter, const SundialScene& scene)
{
    const GlobeProjector projector(globe_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(scene.MarkColour, 1));
    painter.setBrush(Qt::NoBrush);
    // The scene's home longitude has the opposite sign to the globe's east longitude.
    const double homeLon = -scene.HomeLongitude;
    bool visible = false;
    QPolygonF circle = CirclePolygon(projector, scene.HomeLatitude, homeLon, scene.OuterKm, scene.OuterSides, visible);
    if (visible)
        painter.drawPolygon(circle);
    circle = CirclePolygon(projector, scene.HomeLatitude, homeLon, scene.InnerKm, scene.InnerSides, visible);
    if (visible)
        painter.drawPolygon(circle);

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    painter.setFont(font);
    QPointF at;
    // The name's pixel height is the scene's height in degrees times the pixels per degree, or 16.
    // It is drawn only from 6 pixels up and never larger than 200.
    const int nameHeight = scene.NameHeightDegrees > 0
                               ? static_cast<int>(scene.NameHeightDegrees * projector.PixelsPerDegree())
                               : 16;
    QPointF point;
    // The gap is the view distance of 0.3 degrees east of home, so it scales with the zoom.
    if (nameHeight >= 6 && projector.ToView(scene.HomeLatitude, homeLon + 0.3, at) &&
        projector.ToView(scene.HomeLatitude, homeLon, point)) {
        QFont nameFont(font);
        nameFont.setPixelSize(std::min(nameHeight, 200));
        painter.setFont(nameFont);
        painter.setPen(scene.NameColour);
        const double width = QFontMetricsF(nameFont).horizontalAdvance(scene.HomeName);
        at.setX(HomeNameLeft(point.x(), at.x() - point.x(), width, globe_.ViewWidth));
        painter.drawText(at, scene.HomeName);
        painter.setFont(font);
    }
    painter.setPen(QPen(Qt::white, 1));
    if (scene.Shade && projector.ToView(SubsolarLatitude, SubsolarLongitude, at))
        painter.drawText(at, QStringLiteral("S"));
    if (!scene.ScaleBar)
        return;

    // The scale bar: what one inch of the screen covers.
    const int ppi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    // The bar stands one inch plus 50 pixels from the right edge and 25 pixels from the bottom.
    const int r = globe_.ViewWidth - (ppi + 50), s = globe_.ViewHeight - 25;
    painter.setFont(this->font());
    // One inch in globe units, turned to degrees, then to km along a great circle: one degree
    // gives 111.2 km, shown as "111 KM".
    const double km = ppi / globe_.ScaleFactor() / GlobeUnitsPerDegree * (std::numbers::pi / 180.0) * EarthRadiusKm;
    QString text;
    // Shown in km from 10 km up, then in metres from 10 m up, else in cm.
    if (km >= 10)
        text = QStringLiteral("%1 KM").arg(std::lround(km));
    else if (km * 1000 >= 10)
        text = QStringLiteral("%1 M").arg(std::lround(km * 1000));
    else
        text = QStringLiteral("%1 CM").arg(std::lround(km * 100000));
    const QFontMetrics metrics(painter.font());
    painter.drawText(QPointF(r - metrics.horizontalAdvance('0') / 2.0, s + metrics.ascent()), QStringLiteral("0"));
    painter.drawText(QPointF(r + ppi - metrics.horizontalAdvance(text) / 2.0, s + metrics.ascent()), text);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A bracket: two upright ticks joined one inch apart along the bar's foot.
    painter.drawPolyline(QPolygon({QPoint(r, s + 16), QPoint(r, s + 20), QPoint(r + ppi, s + 20), QPoint(r + ppi, s + 15)}));

    // The labels for the time and date controls, on the map only, placed further left and higher
    // in full screen.
    if (scene.TimeControlShown && !projector.Spherical()) {
        QFont small(this->font());
        small.setPixelSize(12);
        painter.setFont(small);
        const int dy = scene.FullScreen ? -10 : -2;
        painter.drawText(QPoint(r - (scene.FullScreen ? 682 : 240), s + dy), QStringLiteral("Date"));
        painter.drawText(QPoint(r - (scene.FullScreen ? 852 : 408), s + dy), QStringLiteral("Time"));
    }
}

} // namespace qv
