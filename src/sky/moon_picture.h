// The moon picture: the lit part of the disc, from a fully lit and an unlit picture of the
// moon chosen through a half-phase mask with the terminator's ellipse drawn on it, turned by
// the moon's tilt and set on the colour of the sky.
#pragma once

#include <QImage>

namespace qv {

inline constexpr int MoonPictureSize = 412;
inline constexpr int MoonDiscCentre = 206;
inline constexpr int MoonDiscRadius = 194;
inline constexpr int MoonSmallPictureSize = 103;

// Sky state 0 night, 1 day, 2 twilight (any other value is night).
QRgb MoonSkyColour(int SkyState);
const char* MoonLitPictureFile(int SkyState);
const char* MoonDarkPictureFile(int SkyState);
inline constexpr const char* MoonWaxingMaskFile = "Moons\\Leftmoon2.bmp";
inline constexpr const char* MoonWaningMaskFile = "Moons\\Rightmoon2.bmp";

// Rounds halves to the even neighbour.
int RoundHalfEven(double Value);

// Draws the terminator on a half-phase mask (black selects the unlit picture): a black
// ellipse that narrows the lit half to a crescent up to 50 %, a white one that widens it to
// a gibbous disc above. Its half-width is the disc radius times |1 - 2 k| for the lit
// fraction k, so the lit area of the disc follows the illuminated fraction.
void DrawPhaseOnMask(QImage& Mask, double IlluminatedPercent);

// The composed picture turned clockwise on the screen by TiltDegrees: each pixel comes from
// the unlit picture where the mask is black, else from the lit one; pixels from outside the
// source take the sky colour. All pictures are MoonPictureSize square; the result is
// Format_RGB32, the sources are read as they are when all three are Format_RGB888 (the
// start-up's 24-bit pictures) and as Format_RGB32 otherwise.
void ComposeMoonPicture(const QImage& Lit, const QImage& Dark, const QImage& Mask, double TiltDegrees,
                        QRgb SkyColour, QImage& Result);

// Grows (Percent > 0) or shrinks a picture by a percentage of its width and height, each
// change rounded to whole pixels and smoothly scaled; false, with the picture unchanged,
// when a change rounds to nothing or leaves no picture.
bool ResizeGraphicByPercent(QImage& Graphic, int Percent);

// Lit pixels of a composed picture inside the disc: those brighter than Threshold (0..255).
int CountBrightDiscPixels(const QImage& Picture, int Threshold);

} // namespace qv
