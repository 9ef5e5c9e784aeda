#include "core/vsop.h"

#include "core/julian_dates.h"
#include "core/zq_math.h"

#include <cmath>
#include <vector>

namespace qv {

namespace {

void TermOf(const vsop87d::Series* table, int seriesCount, int index, int series,
            VSOPTerm& term)
{
    if (series < 0 || series >= seriesCount || index < 0 || index >= table[series].count) {
        term = VSOPTerm{0, 0, 0};
        return;
    }
    term = table[series].terms[index];
}

constexpr long double ArcSecond = 1.0L / 3600.0L;

// The sum of a coordinate's series straight from its table, term for term in
// the order SeriesValue takes them (the same value to the last bit), without
// a call per term: the Sun's position is asked for many times a year.
long double TableSeriesValue(const vsop87d::Series* table, int seriesCount, long double t)
{
    long double sums[6] = {};
    for (int n = 0; n < seriesCount; ++n) {
        const VSOPTerm* terms = table[n].terms;
        for (int i = 0; i < table[n].count && terms[i].A != 0; ++i)
            sums[n] += terms[i].A * CosRad(terms[i].B + terms[i].C * t);
    }
    const long double value =
        (((((sums[5] * t + sums[4]) * t + sums[3]) * t + sums[2]) * t + sums[1]) * t + sums[0]);
    return value * 1e-8L;
}

// The series with only their terms of at least AbridgedAmplitude (1e-8
// radian or AU, so 1e-7): the Sun's longitude within a third of a second of arc
// over the program's centuries with a tenth of the terms.
constexpr long double AbridgedAmplitude = 10.0L;

// The longitude's terms that reach 1e-8 radian over the years 1753-2150, a
// term of series n counted with the n-th power of the time from J2000 (at most
// a quarter of a millennium): the longitude within a twentieth of a second of
// arc with a quarter of its terms.
constexpr long double FineAmplitude = 1.0L;
constexpr long double FineMillennia = 0.25L;

struct AbridgedSeries {
    std::vector<VSOPTerm> Terms[6];
    int Count = 0;

    // The terms whose amplitude times Millennia to the power of their series
    // is at least Amplitude.
    AbridgedSeries(const vsop87d::Series* table, int seriesCount, long double Amplitude = AbridgedAmplitude,
                   long double Millennia = 1) :
        Count(seriesCount)
    {
        long double reach = 1;
        for (int n = 0; n < seriesCount; ++n, reach *= Millennia)
            for (int i = 0; i < table[n].count && table[n].terms[i].A != 0; ++i)
                if (table[n].terms[i].A * reach >= Amplitude)
                    Terms[n].push_back(table[n].terms[i]);
    }

    long double Value(long double t) const
    {
        long double sums[6] = {};
        for (int n = 0; n < Count; ++n)
            for (const VSOPTerm& term : Terms[n])
                sums[n] += term.A * CosRad(term.B + term.C * t);
        const long double value =
            (((((sums[5] * t + sums[4]) * t + sums[3]) * t + sums[2]) * t + sums[1]) * t + sums[0]);
        return value * 1e-8L;
    }
};

} // namespace

long double TVSOP::Millennia() const
{
    return (static_cast<long double>(date_) - J2000Date - 0.5L) / 365250.0L;
}

long double TVSOP::SeriesValue(TermOperation termOperation) const
{
    const long double t = Millennia();
    long double sums[6] = {};
    for (int n = 0; n < 6; ++n) {
        VSOPTerm term;
        // A series ends with the zero term past its last one.
        for (int i = 0;; ++i) {
            (this->*termOperation)(i, n, term);
            if (term.A == 0)
                break;
            sums[n] += term.A * CosRad(term.B + term.C * t);
        }
    }
    const long double value =
        (((((sums[5] * t + sums[4]) * t + sums[3]) * t + sums[2]) * t + sums[1]) * t + sums[0]);
    return value * 1e-8L;
}

void TVSOP::FK5Correction(long double& longitude, long double& latitude) const
{
    const long double T = 10.0L * Millennia();
    const long double shifted = longitude + DegToRad(T * (-1.397L - 0.00031L * T));
    const long double c = CosRad(shifted);
    const long double s = SinRad(shifted);
    longitude += DegToRad(-0.09033L * ArcSecond + 0.03916L * ArcSecond * (c + s) *
                                                      TanRad(latitude));
    latitude += DegToRad(0.03916L * ArcSecond * (c - s));
}

void TVSOPEarth::LongitudeTerm(int index, int series, VSOPTerm& term) const
{
    TermOf(vsop87d::EarthL, 6, index, series, term);
}

void TVSOPEarth::LatitudeTerm(int index, int series, VSOPTerm& term) const
{
    TermOf(vsop87d::EarthB, 5, index, series, term);
}

void TVSOPEarth::RadiusTerm(int index, int series, VSOPTerm& term) const
{
    TermOf(vsop87d::EarthR, 6, index, series, term);
}

void EarthHeliocentric(double date, long double& longitude, long double& latitude,
                       long double& radius)
{
    TVSOPEarth earth;
    earth.SetDate(date);
    const long double t = earth.Millennia();
    radius = TableSeriesValue(vsop87d::EarthR, 6, t);
    long double l = TableSeriesValue(vsop87d::EarthL, 6, t);
    long double b = TableSeriesValue(vsop87d::EarthB, 5, t);
    earth.FK5Correction(l, b);
    longitude = NormalizeDeg360(RadToDeg(l));
    latitude = RadToDeg(b);
}

namespace {

const AbridgedSeries& abridgedLatitude()
{
    static const AbridgedSeries series(vsop87d::EarthB, 5);
    return series;
}

const AbridgedSeries& abridgedRadius()
{
    static const AbridgedSeries series(vsop87d::EarthR, 6);
    return series;
}

void earthFromSeries(double date, const AbridgedSeries& L, long double& longitude, long double& latitude,
                     long double& radius)
{
    TVSOPEarth earth;
    earth.SetDate(date);
    const long double t = earth.Millennia();
    radius = abridgedRadius().Value(t);
    long double l = L.Value(t);
    long double b = abridgedLatitude().Value(t);
    earth.FK5Correction(l, b);
    longitude = NormalizeDeg360(RadToDeg(l));
    latitude = RadToDeg(b);
}

} // namespace

void EarthHeliocentricAbridged(double date, long double& longitude, long double& latitude,
                               long double& radius)
{
    static const AbridgedSeries L(vsop87d::EarthL, 6);
    earthFromSeries(date, L, longitude, latitude, radius);
}

void EarthHeliocentricFine(double date, long double& longitude, long double& latitude, long double& radius)
{
    static const AbridgedSeries L(vsop87d::EarthL, 6, FineAmplitude, FineMillennia);
    earthFromSeries(date, L, longitude, latitude, radius);
}

} // namespace qv
