#include "shell/about_picture_effects.h"

#include <algorithm>

namespace qv {

void GrayscaleBitmap(QImage& Bitmap)
{
    if (Bitmap.isNull())
        return;
    if (Bitmap.format() != QImage::Format_RGB888)
        Bitmap = Bitmap.convertToFormat(QImage::Format_RGB888);
    const int width = Bitmap.width();
    for (int y = 0; y < Bitmap.height(); ++y) {
        uchar* p = Bitmap.scanLine(y);
        for (int x = 0; x < width; ++x, p += 3) {
            const auto grey = uchar((int(p[0]) + int(p[1]) + int(p[2])) / 3);
            p[0] = p[1] = p[2] = grey;
        }
    }
}

QImage AboutFadeFrame(const QImage& Picture, const QSize& Size, int Step)
{
    QImage frame(Size, QImage::Format_RGB888);
    frame.fill(Qt::black);
    const int k = std::clamp(Step, 0, AboutFadeLastStep);
    const QImage source = Picture.format() == QImage::Format_RGB888 ? Picture
                                                                       : Picture.convertToFormat(QImage::Format_RGB888);
    const int width = std::min(Size.width(), source.width());
    const int height = std::min(Size.height(), source.height());
    // One table per step: the channel values of this step.
    uchar scaled[256];
    for (int c = 0; c < 256; ++c)
        scaled[c] = uchar((k * c) >> 6);
    for (int y = 0; y < height; ++y) {
        const uchar* in = source.constScanLine(y);
        uchar* out = frame.scanLine(y);
        for (int i = 0; i < 3 * width; ++i)
            out[i] = scaled[in[i]];
    }
    return frame;
}

} // namespace qv
