/*
 * Reads map layer files, a line-based text format, and keeps the scale, centre and view size of a
 * globe. LayerReader walks the bytes line by line and reads "Key: value" fields. readLayer checks
 * the "QVLAYER 1" header, six header fields in fixed order, then each object's parts and their
 * coordinate lines, using ReadLayerNumber for the numbers. ReadGlobeLayer resets the layer first
 * and leaves it with no objects on failure. TGlobe clamps its scale, and refits on each resize
 * while ProjectionAltitude is 0. SetScaleFactor sets the altitude to 1 so later resizes leave the
 * chosen scale alone.
 */
#include "shell/globe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <cstdint>
#include <cstring>

#include <QStringList>

#include "core/sun_moon_horizon.h"

namespace qv {

namespace {

// Walks the bytes line by line without copying them.
class LayerReader {
public:
    // Holds only pointers into the array, so the bytes must outlive the reader.
    explicit LayerReader(const QByteArray& bytes) : p_(bytes.constData()), end_(p_ + bytes.size()) {}

    bool atEnd() const { return p_ >= end_; }
    size_t bytesLeft() const { return size_t(end_ - p_); }
    int lineNumber() const { return line_; }

    // The next line without its CR LF.
    bool nextLine(const char*& begin, const char*& finish)
    {
        if (p_ >= end_)
            return false;
        begin = p_;
        const void* nl = std::memchr(p_, '\n', size_t(end_ - p_));
        finish = nl ? static_cast<const char*>(nl) : end_;
        p_ = nl ? finish + 1 : end_;
        // Only one CR before the LF is dropped, so both CR LF and LF endings read the same.
        if (finish > begin && finish[-1] == '\r')
            --finish;
        // Counts every line returned, so error messages can name the line last read.
        ++line_;
        return true;
    }

    // The value of a "Key: value" line.
    bool field(const char* key, QString& value)
    {
        const char *b, *f;
        if (!nextLine(b, f))
            return false;
        const size_t n = std::strlen(key);
        // The key must start the line and be followed at once by a colon, e.g. "Points:".
        if (size_t(f - b) < n + 1 || std::memcmp(b, key, n) != 0 || b[n] != ':')
            return false;
        b += n + 1;
        while (b < f && *b == ' ')
            ++b;
        value = QString::fromUtf8(b, int(f - b));
        return true;
    }

    bool intField(const char* key, int& value)
    {
        QString text;
        if (!field(key, text))
            return false;
        bool ok = false;
        value = text.toInt(&ok);
        // Negative numbers are refused, so no count read here is ever below 0.
        return ok && value >= 0;
    }

private:
    const char* p_;
    const char* end_;
    int line_ = 0;
};

// "$" followed by hexadecimal digits, e.g. "$0000FF" gives 255; a bare "$" fails.
bool Colour(const QString& text, quint32& colour)
{
    if (!text.startsWith('$'))
        return false;
    bool ok = false;
    colour = text.mid(1).toUInt(&ok, 16);
    return ok;
}

bool Fail(QString* error, int line, const QString& reason)
{
    if (error)
        *error = QString("line %1: %2").arg(line).arg(reason);
    return false;
}

} // namespace

// Example "-12.34": the sign is noted, whole becomes 1234 with 2 decimals and 4 digits, so the
// value is -(1234 / 100).
const char* ReadLayerNumber(const char* s, const char* f, double& value)
{
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char* p = s;
    const bool negative = p < f && *p == '-';
    p += negative ? 1 : 0;
    std::uint64_t whole = 0;
    const char* const first = p;
    // A character below '0' wraps to a large unsigned value, so a single comparison tests for a
    // digit.
    while (p < f && unsigned(*p - '0') < 10u)
        whole = whole * 10 + unsigned(*p++ - '0');
    int digits = int(p - first), decimals = 0;
    if (p < f && *p == '.') {
        const char* const fraction = ++p;
        while (p < f && unsigned(*p - '0') < 10u)
            whole = whole * 10 + unsigned(*p++ - '0');
        decimals = int(p - fraction);
        digits += decimals;
    }
    // Exponents, hexadecimal, infinities and long numbers: the library reads them.
    const bool plain = digits > 0 && digits <= 15 && (p == f || (*p != 'e' && *p != 'E' && *p != 'x' && *p != 'X'));
    if (!plain) {
        const auto r = std::from_chars(s, f, value);
        return r.ec == std::errc() ? r.ptr : nullptr;
    }
    // Both operands are exact doubles (below 2^53 and 10^15), so the quotient
    // is the correctly rounded value of the decimal.
    const double magnitude = double(whole) / kPowersOfTen[decimals];
    value = negative ? -magnitude : magnitude;
    return p;
}

// An altitude of 1 marks the view as not fitted, so SetViewSize no longer refits it.
void TGlobe::SetScaleFactor(double factor)
{
    ProjectionAltitude = 1;  // no longer fitted
    setScale(factor);
}

void TGlobe::setScale(double factor)
{
    // Written so that NaN, like any value at or below the minimum, becomes the minimum.
    if (!(factor > GlobeMinScaleFactor))
        factor = GlobeMinScaleFactor;
    scaleFactor_ = factor > GlobeMaxScaleFactor ? GlobeMaxScaleFactor : factor;
}

void TGlobe::SetCentre(double latitude, double eastLongitude)
{
    CentreLatitude = std::clamp(latitude, -90.0, 90.0);
    CentreLongitude = SignedDegrees(eastLongitude);
}

void TGlobe::SetViewSize(int width, int height)
{
    // At least one pixel each way, so the fitted scale below never comes from a zero or negative
    // size.
    ViewWidth = std::max(width, 1);
    ViewHeight = std::max(height, 1);
    if (ProjectionAltitude == 0)
        FitWholeGlobe();
}

void TGlobe::FitWholeGlobe()
{
    ProjectionAltitude = 0;
    if (IsSpherical()) {
        // The globe's diameter fills the shorter side of the view.
        const double radiusPixels = std::min(ViewWidth, ViewHeight) / 2.0 - 1;
        setScale(radiusPixels / (GlobeUnitsPerDegree * 180.0 / std::numbers::pi));
    } else {
        // The 360 degrees of longitude fill the width of the view.
        setScale(ViewWidth / (360.0 * GlobeUnitsPerDegree));
    }
}

namespace {

bool readLayer(const QByteArray& bytes, GlobeLayer& layer, QString* error)
{
    LayerReader in(bytes);
    const char *b, *f;
    // After the CR is dropped, the first line must be exactly "QVLAYER 1".
    if (!in.nextLine(b, f) || QByteArray(b, int(f - b)) != "QVLAYER 1")
        return Fail(error, 1, "not a layer file");

    QString kind, pen, brush, font;
    int objects = 0;
    if (!in.field("Title", layer.Title) || !in.field("Kind", kind) || !in.field("Pen", pen) ||
        !in.field("Brush", brush) || !in.field("Font", font) || !in.intField("Objects", objects))
        return Fail(error, in.lineNumber(), "bad header");
    if (kind == "Area")
        layer.Kind = GlobeLayerKind::Area;
    else if (kind == "Line")
        layer.Kind = GlobeLayerKind::Line;
    else if (kind == "Point")
        layer.Kind = GlobeLayerKind::Point;
    else
        return Fail(error, 3, "unknown kind " + kind);
    if (!Colour(pen, layer.Pen))
        return Fail(error, 4, "bad pen colour");
    // Any brush other than "None" must be a "$" colour.
    layer.Filled = brush != "None";
    if (layer.Filled && !Colour(brush, layer.Brush))
        return Fail(error, 5, "bad brush colour");
    // The font reads "face,points,$colour"; unreadable points become 0.
    const QStringList fontParts = font.split(',');
    if (fontParts.size() != 3 || !Colour(fontParts[2], layer.FontColour))
        return Fail(error, 6, "bad font");
    layer.FontFace = fontParts[0];
    layer.FontPoints = fontParts[1].toInt();

    // The counts of the file size nothing before their items are read: each
    // item is added as it is read, so a count the bytes can't hold ends at
    // the end of the file, not in an allocation.
    for (int n = 0; n < objects; ++n) {
        GlobeObject object;
        int parts = 0;
        // An object needs at least one part, though a layer may hold no objects.
        if (!in.field("Object", object.Title) || !in.intField("Parts", parts) || parts < 1)
            return Fail(error, in.lineNumber(), "bad object");
        for (int p = 0; p < parts; ++p) {
            int count = 0;
            if (!in.intField("Points", count))
                return Fail(error, in.lineNumber(), "bad part");
            std::vector<QPointF> points;
            // A point takes at least four bytes ("0 0 ").
            points.reserve(std::min(size_t(count), in.bytesLeft() / 4));
            // A part's points may be spread over several lines, and a blank line adds none; a line
            // that goes past the count is caught after the loop.
            while (int(points.size()) < count) {
                if (!in.nextLine(b, f))
                    return Fail(error, in.lineNumber(), "points missing");
                // Pairs "longitude latitude" separated by single blanks; the
                // decimal point is "." whatever the locale.
                const char* s = b;
                auto skipBlanks = [&s, f] {
                    while (s < f && *s == ' ')
                        ++s;
                };
                skipBlanks();
                while (s < f) {
                    double lon = 0, lat = 0;
                    s = ReadLayerNumber(s, f, lon);
                    if (!s)
                        return Fail(error, in.lineNumber(), "bad coordinates");
                    skipBlanks();
                    s = ReadLayerNumber(s, f, lat);
                    if (!s)
                        return Fail(error, in.lineNumber(), "odd number of coordinates");
                    skipBlanks();
                    // Written so that NaN fails too.
                    if (!(lon >= -180 && lon <= 180 && lat >= -90 && lat <= 90))
                        return Fail(error, in.lineNumber(), "coordinate out of range");
                    points.emplace_back(lon, lat);
                }
            }
            if (int(points.size()) != count)
                return Fail(error, in.lineNumber(), "too many points");
            object.Parts.push_back(std::move(points));
        }
        layer.Objects.push_back(std::move(object));
    }
    return true;
}

} // namespace

bool ReadGlobeLayer(const QByteArray& bytes, GlobeLayer& layer, QString* error)
{
    // Reset first, so nothing from an earlier read is left behind.
    layer = GlobeLayer{};
    if (readLayer(bytes, layer, error))
        return true;
    // Header fields read before the fault may stay set, but with no objects the layer draws
    // nothing.
    layer.Objects.clear();  // a damaged layer draws nothing
    return false;
}

} // namespace qv
