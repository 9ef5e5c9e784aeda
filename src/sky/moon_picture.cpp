#include "sky/moon_picture.h"

#include <cmath>
#include <numbers>

#include <QPainter>

namespace qv {

QRgb MoonSkyColour(int SkyState)
{
    switch (SkyState) {
    case 1: return qRgb(153, 204, 255);
    case 2: return qRgb(0, 0, 85);
    default: return qRgb(0, 0, 0);
    }
}

const char* MoonLitPictureFile(int SkyState)
{
    switch (SkyState) {
    case 1: return "Moons\\Light_Blue_Moon_Bright1.bmp";
    case 2: return "Moons\\Dark_Blue_Moon_Bright.bmp";
    default: return "Moons\\Black_Moon_Bright.bmp";
    }
}

const char* MoonDarkPictureFile(int SkyState)
{
    switch (SkyState) {
    case 1: return "Moons\\Light_Blue_Moon_Dark1.bmp";
    case 2: return "Moons\\Dark_Blue_Moon_Dark2.bmp";
    default: return "Moons\\Black_Moon_Dark.bmp";
    }
}

int RoundHalfEven(double Value)
{
    return static_cast<int>(std::nearbyint(Value)); // the default rounding mode: halves to even
}

void DrawPhaseOnMask(QImage& Mask, double IlluminatedPercent)
{
    const int percent = RoundHalfEven(IlluminatedPercent);
    const double halfWidth = MoonDiscRadius * std::abs(1.0 - percent / 50.0);
    const QColor colour = percent <= 50 ? Qt::black : Qt::white;
    QPainter painter(&Mask);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // The disc's own height, so the ellipse is the terminator seen on the sphere; a dark one
    // one pixel larger, so no lit rim is left at the disc's edge.
    const double grow = percent <= 50 ? 1.0 : 0.0;
    painter.drawEllipse(QRectF(MoonDiscCentre - halfWidth - grow, MoonDiscCentre - MoonDiscRadius - grow,
                               2 * (halfWidth + grow), 2 * (MoonDiscRadius + grow)));
}

namespace {

// A pixel of a source row: 4 bytes a pixel (Format_RGB32) or 3 (Format_RGB888, red first).
template <int Bytes>
QRgb moonSourcePixel(const uchar* row, int x)
{
    if constexpr (Bytes == 4) {
        return reinterpret_cast<const QRgb*>(row)[x];
    } else {
        const uchar* const p = row + 3 * x;
        return qRgb(p[0], p[1], p[2]);
    }
}

template <int Bytes>
void composeMoonRows(const QImage& Lit, const QImage& Dark, const QImage& Mask, double TiltDegrees,
                     QRgb SkyColour, QImage& Result)
{
    constexpr int n = MoonPictureSize;
    const double theta = -TiltDegrees * std::numbers::pi / 180.0;
    const double c = std::cos(theta), s = std::sin(theta);
    const int sourceWidth = std::min({Lit.width(), Dark.width(), Mask.width()});
    const int sourceHeight = std::min({Lit.height(), Dark.height(), Mask.height()});
    // Pixel centres on a doubled grid, so the centre of the picture is an exact point. The
    // coordinates grow by a constant step along a row; they are rounded to the nearest
    // integer by an offset cast (no library call per pixel), the offset keeping them positive.
    constexpr double offset = 4096.5;
    const double firstX = 2.0 * (0 - MoonDiscCentre) + 1;
    // The sources' rows are reached from their first bytes: a scan line call per pixel costs
    // more than the pixel.
    const uchar* const litBits = Lit.constBits();
    const uchar* const darkBits = Dark.constBits();
    const uchar* const maskBits = Mask.constBits();
    const qsizetype litStride = Lit.bytesPerLine(), darkStride = Dark.bytesPerLine(), maskStride = Mask.bytesPerLine();
    for (int y = 0; y < n; ++y) {
        auto* target = reinterpret_cast<QRgb*>(Result.scanLine(y));
        const double Y = 2.0 * (y - MoonDiscCentre) + 1;
        double dValue = firstX * c - Y * s + offset;
        double mValue = firstX * s + Y * c + offset;
        const double dStep = 2 * c, mStep = 2 * s;
        for (int x = 0; x < n; ++x, dValue += dStep, mValue += mStep) {
            const int d = static_cast<int>(dValue) - 4096;
            const int m = static_cast<int>(mValue) - 4096;
            const int sx = (d - 1) / 2 + MoonDiscCentre;
            const int sy = (m - 1) / 2 + MoonDiscCentre;
            if (sx < 0 || sy < 0 || sx >= sourceWidth || sy >= sourceHeight) {
                target[x] = SkyColour;
                continue;
            }
            const QRgb mask = moonSourcePixel<Bytes>(maskBits + sy * maskStride, sx);
            const uchar* const row = (mask & 0xffffff) == 0 ? darkBits + sy * darkStride : litBits + sy * litStride;
            target[x] = moonSourcePixel<Bytes>(row, sx);
        }
    }
}

// A source in Format_RGB32, converted when it is in another format.
QImage moonSourceAs32(const QImage& picture)
{
    return picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
}

} // namespace

void ComposeMoonPicture(const QImage& Lit, const QImage& Dark, const QImage& Mask, double TiltDegrees,
                        QRgb SkyColour, QImage& Result)
{
    constexpr int n = MoonPictureSize;
    if (Result.size() != QSize(n, n) || Result.format() != QImage::Format_RGB32)
        Result = QImage(n, n, QImage::Format_RGB32);
    constexpr QImage::Format rgb24 = QImage::Format_RGB888;
    if (Lit.format() == rgb24 && Dark.format() == rgb24 && Mask.format() == rgb24)
        composeMoonRows<3>(Lit, Dark, Mask, TiltDegrees, SkyColour, Result);
    else
        composeMoonRows<4>(moonSourceAs32(Lit), moonSourceAs32(Dark), moonSourceAs32(Mask), TiltDegrees, SkyColour,
                           Result);
}

bool ResizeGraphicByPercent(QImage& Graphic, int Percent)
{
    const int dw = static_cast<int>(std::lround(Graphic.width() * Percent / 100.0));
    const int dh = static_cast<int>(std::lround(Graphic.height() * Percent / 100.0));
    const int width = Graphic.width() + dw, height = Graphic.height() + dh;
    if (dw == 0 || dh == 0 || width <= 0 || height <= 0)
        return false;
    Graphic = Graphic.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return true;
}

int CountBrightDiscPixels(const QImage& Picture, int Threshold)
{
    int count = 0;
    const int r2 = MoonDiscRadius * MoonDiscRadius;
    for (int y = 0; y < Picture.height(); ++y)
        for (int x = 0; x < Picture.width(); ++x) {
            const int dx = x - MoonDiscCentre, dy = y - MoonDiscCentre;
            if (dx * dx + dy * dy > r2)
                continue;
            if (qGray(Picture.pixel(x, y)) > Threshold)
                ++count;
        }
    return count;
}

} // namespace qv
