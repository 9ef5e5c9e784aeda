#include "shell/globe_projection.h"

#include <algorithm>

#include "core/sun_moon_horizon.h"

namespace qv {

namespace {

constexpr double Rad = std::numbers::pi / 180.0;

} // namespace

GlobeProjector::GlobeProjector(const TGlobe& globe)
    : spherical_(globe.IsSpherical()),
      cx_(globe.ViewWidth / 2.0),
      cy_(globe.ViewHeight / 2.0),
      pixelsPerDegree_(globe.ScaleFactor() * GlobeUnitsPerDegree),
      radius_(pixelsPerDegree_ / Rad),
      centreLongitude_(globe.CentreLongitude),
      sinC_(std::sin(globe.CentreLatitude * Rad)),
      cosC_(std::cos(globe.CentreLatitude * Rad)),
      centreY_(MercatorY(globe.CentreLatitude))
{
}

double GlobeProjector::MercatorY(double latitude)
{
    const double phi = std::clamp(latitude, -85.0, 85.0) * Rad;
    return std::log(std::tan(std::numbers::pi / 4 + phi / 2)) / Rad;
}

bool GlobeProjector::ToView(double latitude, double eastLongitude, QPointF& point) const
{
    const double dLon = SignedDegrees(eastLongitude - centreLongitude_);
    if (!spherical_) {
        point = {cx_ + dLon * pixelsPerDegree_, cy_ - (MercatorY(latitude) - centreY_) * pixelsPerDegree_};
        return true;
    }
    const double phi = latitude * Rad, lambda = dLon * Rad;
    const double cosPhi = std::cos(phi), sinPhi = std::sin(phi), cosL = std::cos(lambda);
    const double depth = sinC_ * sinPhi + cosC_ * cosPhi * cosL;
    const double x = cosPhi * std::sin(lambda);
    const double y = cosC_ * sinPhi - sinC_ * cosPhi * cosL;
    point = {cx_ + radius_ * x, cy_ - radius_ * y};
    return depth >= 0;
}

bool GlobeProjector::ToPlace(const QPointF& point, double& latitude, double& eastLongitude) const
{
    if (!spherical_) {
        const double my = centreY_ + (cy_ - point.y()) / pixelsPerDegree_;
        if (std::fabs(my) > MercatorY(85.0))
            return false;
        latitude = (2 * std::atan(std::exp(my * Rad)) - std::numbers::pi / 2) / Rad;
        eastLongitude = SignedDegrees(centreLongitude_ + (point.x() - cx_) / pixelsPerDegree_);
        return true;
    }
    const double x = (point.x() - cx_) / radius_, y = (cy_ - point.y()) / radius_;
    const double rho2 = x * x + y * y;
    if (rho2 > 1)
        return false;
    const double z = std::sqrt(1 - rho2);
    latitude = std::asin(std::clamp(z * sinC_ + y * cosC_, -1.0, 1.0)) / Rad;
    eastLongitude = SignedDegrees(centreLongitude_ + std::atan2(x, z * cosC_ - y * sinC_) / Rad);
    return true;
}

} // namespace qv
