#pragma once

#include <QImage>
#include <QSize>

// The About picture's two effects, on 24-bit pictures.
namespace qv {

inline constexpr QSize AboutPictureSize{569, 408};
// The fade-in's steps run 0 (black) .. 64 (the picture itself).
inline constexpr int AboutFadeLastStep = 64;

// Every pixel's three channels become (R + G + B) div 3; the picture becomes
// 24-bit first.
void GrayscaleBitmap(QImage& Bitmap);

// Step k of the fade-in in an area of Size: each channel c of the picture
// gives k * c / 64 (shifted right by 6); where the area is larger than the
// picture it stays black.
QImage AboutFadeFrame(const QImage& Picture, const QSize& Size, int Step);

} // namespace qv
