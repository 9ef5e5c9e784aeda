#pragma once

#include <cstdint>

#include <QImage>

// The brightness of the Events, Moon Phases and Astronomy pictures: every
// colour byte of the picture moves by the slider's value, all three channels
// alike, and is held inside 0..255.
namespace qv {

// The sliders' range.
inline constexpr int MinimumBrightnessShift = -75;
inline constexpr int MaximumBrightnessShift = 75;

constexpr std::uint8_t ShiftedColourByte(std::uint8_t value, int shift)
{
    const int shifted = int(value) + shift;
    return std::uint8_t(shifted < 0 ? 0 : shifted > 255 ? 255 : shifted);
}

// A new 24-bit picture of the source's size whose every colour byte is the
// source's byte shifted by `shift` and held inside 0..255. The source may be
// of any format; it is read as 24-bit colour.
QImage ShiftedBrightness(const QImage& source, int shift);

} // namespace qv
