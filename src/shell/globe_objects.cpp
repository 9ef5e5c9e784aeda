// The map object under a place of a globe, for the globes' readouts.
#include <cmath>

#include "shell/globe.h"

namespace qv {

namespace {

double WrappedDegrees(double degrees)
{
    return std::remainder(degrees, 360.0);
}

// Even-odd ray casting on the part's longitudes made continuous (a part that
// crosses the date line has no jump), with the place's longitude moved into
// the part's span of longitudes.
bool PartHolds(const std::vector<QPointF>& part, double latitude, double eastLongitude)
{
    // Only an edge from above the latitude to below it (or back) turns the
    // count; a part wholly on one side holds nothing at that latitude.
    bool above = false, notAbove = false;
    for (const QPointF& at : part) {
        (at.y() > latitude ? above : notAbove) = true;
        if (above && notAbove)
            break;
    }
    if (!above || !notAbove)
        return false;
    const auto unwrapped = [&part](auto&& visit) {
        double x = part.front().x();
        visit(x, part.front().y());
        for (size_t i = 1; i < part.size(); ++i) {
            x += WrappedDegrees(part[i].x() - part[i - 1].x());
            visit(x, part[i].y());
        }
    };
    double west = part.front().x();
    unwrapped([&west](double x, double) { west = std::fmin(west, x); });
    const double place = west + std::fmod(std::fmod(eastLongitude - west, 360.0) + 360.0, 360.0);
    bool inside = false;
    double px = 0, py = 0;
    bool first = true;
    double fx = 0, fy = 0;
    const auto edge = [&](double x1, double y1, double x2, double y2) {
        if ((y1 > latitude) != (y2 > latitude) && place < x1 + (latitude - y1) * (x2 - x1) / (y2 - y1))
            inside = !inside;
    };
    unwrapped([&](double x, double y) {
        if (first) {
            fx = x;
            fy = y;
            first = false;
        } else {
            edge(px, py, x, y);
        }
        px = x;
        py = y;
    });
    edge(px, py, fx, fy);
    return inside;
}

} // namespace

const GlobeObject* TGlobe::ObjectAt(double Latitude, double EastLongitude, double Tolerance) const
{
    for (auto entry = layers_.rbegin(); entry != layers_.rend(); ++entry) {
        const GlobeLayer& layer = *entry->Layer;
        if (layer.Kind == GlobeLayerKind::Line)
            continue;
        for (const GlobeObject& object : layer.Objects) {
            for (const auto& part : object.Parts) {
                if (layer.Kind == GlobeLayerKind::Point) {
                    for (const QPointF& at : part)
                        if (std::fabs(at.y() - Latitude) <= Tolerance &&
                            std::fabs(WrappedDegrees(at.x() - EastLongitude)) <= Tolerance)
                            return &object;
                } else if (part.size() >= 3 && PartHolds(part, Latitude, EastLongitude)) {
                    return &object;
                }
            }
        }
    }
    return nullptr;
}

QString TGlobe::ObjectTitleAt(double Latitude, double EastLongitude, double Tolerance) const
{
    const GlobeObject* object = ObjectAt(Latitude, EastLongitude, Tolerance);
    return object ? object->Title : QString();
}

} // namespace qv
