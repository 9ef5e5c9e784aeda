#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QPointF>
#include <QString>

// The globes of the Location and Sundial pages hold map layers read from the
// work folder's layer files (Data\*.lyr, described in data/README.md). Here
// they are read and kept; the pages draw them.
namespace qv {

enum class GlobeLayerKind { Area, Line, Point };

struct GlobeObject {
    QString Title;
    // Each part's points: x = longitude (east positive), y = latitude.
    std::vector<std::vector<QPointF>> Parts;
};

struct GlobeLayer {
    QString Title;
    GlobeLayerKind Kind = GlobeLayerKind::Point;
    quint32 Pen = 0;        // $00BBGGRR
    bool Filled = false;    // "Brush: None" leaves areas and marks unfilled
    quint32 Brush = 0;
    QString FontFace;
    int FontPoints = 0;
    quint32 FontColour = 0;
    std::vector<GlobeObject> Objects;
};

// Reads a layer file's bytes; false, with the line and a reason in *error,
// when they are not a well-formed layer (the layer then has no objects).
// Counts in the file size nothing before their items are read.
bool ReadGlobeLayer(const QByteArray& bytes, GlobeLayer& layer, QString* error = nullptr);

// Reads a layer file of the work folder. A damaged layer (or one larger than
// any layer file, or one that can't be read) is refused: a line naming the
// file and the fault goes to the error log, and the result is null, so the
// globes draw without it.
std::shared_ptr<const GlobeLayer> LoadGlobeLayerFile(const QString& Path, const QString& ErrorLog);

// A number of a layer's points at s (before f), as std::from_chars reads it
// (the same value to the last bit): the end of the number, or null when there
// is none. The plain decimals of the layer files ("-12.34", up to 15 digits)
// are read directly, exactly (a whole number of at most 15 digits divided by
// a power of ten rounds once); any other form goes to std::from_chars.
const char* ReadLayerNumber(const char* s, const char* f, double& value);
inline constexpr qint64 GlobeLayerFileLimit = 64 * 1024 * 1024;

// A layer as one globe shows it. A file layer may be shared by several
// globes; a layer made in the program (the marker layer) has no file.
struct GlobeLayerEntry {
    std::shared_ptr<const GlobeLayer> Layer;
    int PresenterId = 0;  // 99: the point presenter of the marker layer
};

// Globe units: 1/1500 arc second, so 5,400,000 to the degree.
inline constexpr double GlobeUnitsPerDegree = 5400000.0;
// The largest scale factor (pixels per globe unit) a globe allows, and the smallest.
inline constexpr double GlobeMaxScaleFactor = 3.0;
inline constexpr double GlobeMinScaleFactor = 1e-8;

inline const QString SphericalProjection = QStringLiteral("TSphericalPrj");
inline const QString MercatorProjection = QStringLiteral("TMercatorPrj");

class TGlobe {
public:
    void AddLayer(std::shared_ptr<const GlobeLayer> layer, int presenterId = 0)
    {
        layers_.push_back({std::move(layer), presenterId});
    }
    const std::vector<GlobeLayerEntry>& Layers() const { return layers_; }
    void Clear() { layers_.clear(); }

    // The altitude of the projection's eye above the surface (0 is a flat
    // view of the whole globe).
    double ProjectionAltitude = 0;

    // The projection: "TSphericalPrj" (a 3-D globe seen from far away) or
    // "TMercatorPrj" (the flat map); its centre in degrees, longitude east
    // positive; its scale factor in pixels per globe unit.
    QString ProjectionClass = SphericalProjection;
    double CentreLatitude = 0;
    double CentreLongitude = 0;
    bool IsSpherical() const { return ProjectionClass == SphericalProjection; }
    double ScaleFactor() const { return scaleFactor_; }
    // Kept within the globe's limits; the view is then no longer fitted.
    void SetScaleFactor(double factor);
    void SetCentre(double latitude, double eastLongitude);
    // The view in which the globe is drawn, in pixels; a fitted globe is
    // fitted again.
    int ViewWidth = 567;
    int ViewHeight = 253;
    void SetViewSize(int width, int height);
    // The whole globe or map fitted into the view (the eye's altitude 0).
    void FitWholeGlobe();

    // The title of the topmost map object at a place (longitude east
    // positive): a point of a point layer within Tolerance degrees, or an
    // area that holds the place; empty when there is none.
    QString ObjectTitleAt(double Latitude, double EastLongitude, double Tolerance) const;
    // The object under a place, the layers searched from the top one down
    // (areas that hold it, points within the tolerance); none when nothing is there.
    const GlobeObject* ObjectAt(double Latitude, double EastLongitude, double Tolerance) const;
    // The selected object, drawn highlighted; none when null.
    const GlobeObject* SelectedObject = nullptr;

    // Asks the view that shows this globe to draw it again.
    void Redraw()
    {
        ++RedrawRequests;
        if (RedrawRequested)
            RedrawRequested();
    }
    int RedrawRequests = 0;
    std::function<void()> RedrawRequested;

private:
    std::vector<GlobeLayerEntry> layers_;
    void setScale(double factor);
    double scaleFactor_ = 2.9e-7;
};

} // namespace qv
