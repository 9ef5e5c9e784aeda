#pragma once

#include <QDateTime>
#include <QSize>
#include <QString>

// Which part of the world the Sundial tab's globe shows: the regional
// presets, the home and world views and the full-screen scales, by layout
// and screen size. Plain values; the tab applies them to its globe.
namespace qv {

class TGlobe;

enum SundialRegions : int {
    RegionHome = 0,
    RegionEurope = 1,
    RegionUSA = 2,
    RegionAustralasia = 3,
    RegionAsia = 4,
    RegionMiddleEast = 5,
    RegionAfrica = 6,
    RegionSouthAmerica = 7,
    RegionAtlanticOcean = 8,
    RegionIndianOcean = 9,
    RegionWorld = 10,
    RegionCentralEurope = 11,
};
inline constexpr int SundialRegionCount = 12;
// The area menu's position of a region's item.
inline constexpr int SundialRegionMenuOffset = 9;

// A view: centre (degrees, longitude east positive) and scale factor, or the
// whole globe fitted.
struct SundialView {
    double Latitude = 0;
    double Longitude = 0;
    double ScaleFactor = 0;
    bool FitWhole = false;

    bool operator==(const SundialView&) const = default;
};

// The flat map's scale of the home and world views outside full screen.
inline constexpr double SundialMapScale = 2.9e-7;

// The scale of the home and world items in full screen by screen size.
double SundialFullScreenScale(QSize Screen);

// The view of the regional presets 1..9 and 11; false for the others.
bool SundialRegionPreset(int Region, bool FullScreen, QSize Screen, SundialView& View);

// The "Home" and "World" items: the home view (home longitude west positive).
SundialView SundialHomeItemView(bool Globe3D, bool FullScreen, QSize Screen, double HomeLatitude,
                                double HomeLongitude);

// Sets a globe to a view and asks for a redraw.
void ApplySundialView(TGlobe& Globe, const SundialView& View);

} // namespace qv

namespace qv {

// The right-button reset of the flat map by region (the 3-D globe is only
// centred on home); the home longitude west positive.
SundialView SundialMapResetView(int Region, bool FullScreen, QSize Screen, double HomeLongitude);

// The time control's slider positions of a moment: the minute of the day
// (0..1439) and the whole days since 1 January (0..364); the scroll bars stop
// there, so 31 December of a leap year shows day 364.
struct SundialSliders {
    int Time = 0;
    int Date = 0;
};
SundialSliders SundialSlidersOf(const QDateTime& Moment);

// The moment the sliders choose.
QDateTime SundialTimeOf(const QDate& YearStart, int DatePosition, int TimePosition);

// An angle as the globe formats it: "%d° %m' %s" %N" (latitude) or with %E
// (longitude); whole degrees, minutes and seconds of the absolute value,
// truncated.
QString GlobeAngleText(double Degrees, bool Longitude);

// The readout of a place of a globe: its latitude and longitude as above,
// then " - " and the capitalised title of the map object there, if any.
QString GlobeReadoutText(const TGlobe& Globe, double Latitude, double EastLongitude);

} // namespace qv
