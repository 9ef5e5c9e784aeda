// The map object under a place of a globe, for the globes' readouts.
#include <cmath>

#include "shell/globe.h"

namespace qv {

namespace {

double WrappedDegrees(double degrees)
{
    return std::remainder(degrees, 360.0);
}

// Even-odd ray casting, in longitudes taken relative to the place so that a
// part that crosses the date line is tested whole.
bool PartHolds(const std::vector<QPointF>& part, double latitude, double eastLongitude)
{
    bool inside = false;
    const size_t n = part.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const double yi = part[i].y(), yj = part[j].y();
        if ((yi > latitude) == (yj > latitude))
            continue;
        const double xi = WrappedDegrees(part[i].x() - eastLongitude);
        const double xj = WrappedDegrees(part[j].x() - eastLongitude);
        if (std::fabs(xi - xj) > 180)  // an edge across the far meridian never meets the ray
            continue;
        const double crossing = xi + (latitude - yi) * (xj - xi) / (yj - yi);
        if (crossing > 0)
            inside = !inside;
    }
    return inside;
}

} // namespace

QString TGlobe::ObjectTitleAt(double Latitude, double EastLongitude, double Tolerance) const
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
                            return object.Title;
                } else if (part.size() >= 3 && PartHolds(part, Latitude, EastLongitude)) {
                    return object.Title;
                }
            }
        }
    }
    return {};
}

} // namespace qv
