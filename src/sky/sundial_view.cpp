#include "sky/sundial_view.h"

#include <algorithm>
#include <cmath>

#include "platform/services.h"
#include "shell/globe.h"
#include "sky/sundial_labels.h"

namespace qv {

namespace {

struct PresetCell {
    double Latitude, Longitude, Scale;
};

// By region 1..7 and 11, the columns: normal layout (and full screen below
// 800 x 600), full screen below 1024 x 768, full screen on larger screens.
struct PresetRow {
    int Region;
    PresetCell Cells[3];
};

constexpr PresetRow Presets[] = {
    {RegionEurope, {{49.91, 27.1, 1.3e-6}, {52.46, 14.74, 1.89e-6}, {53.95, 16.22, 2.3e-6}}},
    {RegionUSA, {{39.0, -93.21, 1.6e-6}, {35.34, -93.41, 2.19e-6}, {34.66, -92.79, 2.77e-6}}},
    {RegionAustralasia, {{-30.67, 133.77, 1.1e-6}, {-31.67, 144.6, 1.91e-6}, {-30.87, 146.34, 2.56e-6}}},
    {RegionAsia, {{20.43, 102.29, 1.1e-6}, {25.65, 106.44, 1.15e-6}, {25.64, 106.89, 1.54e-6}}},
    {RegionMiddleEast, {{27.85, 44.74, 1.5e-6}, {27.9, 51.62, 2.51e-6}, {27.7, 51.64, 3.2e-6}}},
    {RegionAfrica, {{1.87, 16.15, 6e-7}, {1.86, 18.63, 1.1e-6}, {2.78, 17.67, 1.47e-6}}},
    {RegionSouthAmerica, {{-20.9, -59.99, 5e-7}, {-18.4, -63.82, 8.8e-7}, {-20.44, -61.35, 1.24e-6}}},
    {RegionCentralEurope, {{49.91, 27.1, 1.3e-6}, {49.3, 20.23, 2.3e-6}, {49.28, 19.52, 3.11e-6}}},
};

int presetColumn(bool fullScreen, QSize screen)
{
    if (!fullScreen || (screen.width() < 800 && screen.height() < 600))
        return 0;
    if (screen.width() < 1024 && screen.height() < 768)
        return 1;
    return 2;
}

} // namespace

double SundialFullScreenScale(QSize Screen)
{
    const int w = Screen.width(), h = Screen.height();
    if (w < 1024 && h < 768)
        return 4.1e-7;
    if (w <= 1024 && h <= 768)
        return 5.18525e-7;
    if (w <= 1280 && h <= 720)
        return 6.6105276371e-7;
    if (w <= 1280 && h <= 800)
        return 6.4995372698e-7;
    if (w <= 1366 && h <= 768)
        return 6.941054019e-7;
    if (w <= 1440 && h <= 900)
        return 7.3209637e-7;
    if (w <= 1600 && h <= 900)
        return 8.1423902922e-7;
    if (w <= 1680 && h <= 1050)
        return 8.5495098068e-7;
    return 9.78524e-7;
}

bool SundialRegionPreset(int Region, bool FullScreen, QSize Screen, SundialView& View)
{
    if (Region == RegionAtlanticOcean || Region == RegionIndianOcean) {
        if (FullScreen) {
            View = Region == RegionAtlanticOcean ? SundialView{21.41, -39.26, 0, true}
                                                 : SundialView{26.42, 64.02, 0, true};
        } else {
            View = {-20.9, -59.99, 5e-7, false};
        }
        return true;
    }
    for (const PresetRow& row : Presets) {
        if (row.Region != Region)
            continue;
        const PresetCell& cell = row.Cells[presetColumn(FullScreen, Screen)];
        View = {cell.Latitude, cell.Longitude, cell.Scale, false};
        return true;
    }
    return false;
}

SundialView SundialHomeItemView(bool Globe3D, bool FullScreen, QSize Screen, double HomeLatitude,
                                double HomeLongitude)
{
    SundialView view;
    view.FitWhole = Globe3D;
    view.ScaleFactor = Globe3D ? 0 : SundialMapScale;
    if (FullScreen) {
        view.FitWhole = false;
        view.ScaleFactor = SundialFullScreenScale(Screen);
    }
    view.Longitude = -HomeLongitude;
    view.Latitude = Globe3D ? HomeLatitude : 16;
    return view;
}

void ApplySundialView(TGlobe& Globe, const SundialView& View)
{
    Globe.SetCentre(View.Latitude, View.Longitude);
    if (View.FitWhole)
        Globe.FitWholeGlobe();
    else
        Globe.SetScaleFactor(View.ScaleFactor);
    Globe.Redraw();
}

} // namespace qv

namespace qv {

SundialView SundialMapResetView(int Region, bool FullScreen, QSize Screen, double HomeLongitude)
{
    SundialView view;
    if (SundialRegionPreset(Region, FullScreen, Screen, view))
        return view;
    const int w = Screen.width(), h = Screen.height();
    double scale = SundialMapScale;
    if (FullScreen) {
        if (w < 1024 && h < 768)
            scale = 4.1e-7;
        else if (w < 1440 && h < 900)
            scale = 5.18525e-7;
        else if (Region != RegionWorld && w < 1920 && h < 1080)
            scale = 7.3209637e-7;
        else
            scale = 9.78524e-7;
    }
    if (Region == RegionWorld)
        return {16, 0, scale, false};
    return {15.86, -HomeLongitude, scale, false};
}

SundialSliders SundialSlidersOf(const QDateTime& Moment)
{
    const QTime t = Moment.time();
    // The fraction of the day times 1440, taken as minutes so that a half minute is exact.
    const double minutes = t.msecsSinceStartOfDay() / 60000.0;
    SundialSliders sliders;
    sliders.Time = std::clamp(static_cast<int>(std::nearbyint(minutes)), 0, 1439);
    sliders.Date = std::clamp(static_cast<int>(QDate(Moment.date().year(), 1, 1).daysTo(Moment.date())), 0, 364);
    return sliders;
}

QDateTime SundialTimeOf(const QDate& YearStart, int DatePosition, int TimePosition)
{
    const int minutes = std::max(TimePosition, 0);
    return AtHome(YearStart.addDays(DatePosition + minutes / 1440), QTime(0, 0).addSecs(minutes % 1440 * 60));
}

QString GlobeAngleText(double Degrees, bool Longitude)
{
    const bool negative = Degrees < 0;
    const double a = std::fabs(Degrees);
    const int d = static_cast<int>(a);
    const int m = static_cast<int>((a - d) * 60);
    const int s = static_cast<int>(((a - d) * 60 - m) * 60);
    const QChar hemisphere = Longitude ? (negative ? 'W' : 'E') : (negative ? 'S' : 'N');
    return QStringLiteral("%1\u00b0 %2' %3\" %4")
        .arg(d)
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(s, 2, 10, QLatin1Char('0'))
        .arg(hemisphere);
}

QString GlobeReadoutText(const TGlobe& Globe, double Latitude, double EastLongitude)
{
    QString text = GlobeAngleText(Latitude, false) + QStringLiteral(", ") + GlobeAngleText(EastLongitude, true);
    // Points within three pixels of the pointer count as under it.
    const double tolerance = 3.0 / std::max(Globe.ScaleFactor() * GlobeUnitsPerDegree, 1e-9);
    const QString title = Globe.ObjectTitleAt(Latitude, EastLongitude, tolerance);
    if (!title.isEmpty())
        text += QStringLiteral(" - ") + CapitalizeWords(title);
    return text;
}

} // namespace qv
