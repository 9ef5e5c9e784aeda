// Heliocentric position of the Earth from the complete VSOP87 version D series.
#pragma once

#include "core/vsop87d_earth_tables.h"

namespace qv {

// A planetary theory in VSOP87 form: the terms of each coordinate by series number
// (the power of time). A term index outside a series yields a term of zeros.
class TVSOP {
public:
    using TermOperation = void (TVSOP::*)(int index, int series, VSOPTerm& term) const;

    virtual ~TVSOP() = default;

    virtual void LongitudeTerm(int index, int series, VSOPTerm& term) const = 0;
    virtual void LatitudeTerm(int index, int series, VSOPTerm& term) const = 0;
    virtual void RadiusTerm(int index, int series, VSOPTerm& term) const = 0;

    void SetDate(double date) { date_ = date; }
    double Date() const { return date_; }
    // Julian millennia from J2000.0.
    long double Millennia() const;

    // Sum of the series 0..5 of a coordinate: radians for longitude and latitude, AU for
    // the radius.
    long double SeriesValue(TermOperation term) const;
    long double Longitude() const { return SeriesValue(&TVSOP::LongitudeTerm); }
    long double Latitude() const { return SeriesValue(&TVSOP::LatitudeTerm); }
    long double Radius() const { return SeriesValue(&TVSOP::RadiusTerm); }

    // Conversion from the dynamical to the FK5 frame (radians, in place).
    void FK5Correction(long double& longitude, long double& latitude) const;

private:
    double date_ = 0;
};

class TVSOPEarth : public TVSOP {
public:
    void LongitudeTerm(int index, int series, VSOPTerm& term) const override;
    void LatitudeTerm(int index, int series, VSOPTerm& term) const override;
    void RadiusTerm(int index, int series, VSOPTerm& term) const override;
};

// The Earth by VSOP87 with the FK5 correction: longitude 0..360 and latitude in degrees,
// radius in AU.
void EarthHeliocentric(double date, long double& longitude, long double& latitude,
                       long double& radius);

// The same from the series' terms of 1e-7 and more only (213 of 2,425): within a
// third of a second of arc, for searches that finish with a step of the full series.
void EarthHeliocentricAbridged(double date, long double& longitude, long double& latitude,
                               long double& radius);

// The same with the longitude from its terms that reach 1e-8 radian over the years 1753-2150
// (269 of 1,080; latitude and radius as abridged): the longitude within a twentieth of a second
// of arc of the complete series over those years.
void EarthHeliocentricFine(double date, long double& longitude, long double& latitude, long double& radius);

} // namespace qv
