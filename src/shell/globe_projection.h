#pragma once

#include <cmath>
#include <numbers>

#include <QPointF>

#include "shell/globe.h"

// Where a place of a globe lies in its view and back: the orthographic
// projection of the 3-D globe and the Mercator map, both centred on the
// globe's centre in the middle of the view. Longitudes east positive.
namespace qv {

class GlobeProjector {
public:
    explicit GlobeProjector(const TGlobe& globe);

    bool Spherical() const { return spherical_; }
    // Pixels per degree (of longitude on the map; of arc at the centre of the globe).
    double PixelsPerDegree() const { return pixelsPerDegree_; }
    // The globe's radius in pixels.
    double Radius() const { return radius_; }
    QPointF ViewCentre() const { return {cx_, cy_}; }

    // False for a place on the far side of the globe.
    bool ToView(double latitude, double eastLongitude, QPointF& point) const;
    // False for a point off the globe (or beyond the map's poles).
    bool ToPlace(const QPointF& point, double& latitude, double& eastLongitude) const;

    // The map's y (up positive, degrees of the Mercator scale) of a latitude;
    // latitudes beyond 85 degrees are held at 85.
    static double MercatorY(double latitude);

private:
    bool spherical_;
    double cx_, cy_;
    double pixelsPerDegree_;
    double radius_;
    double centreLongitude_;
    double sinC_, cosC_;
    double centreY_;
};

} // namespace qv
