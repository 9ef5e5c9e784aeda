#pragma once

#include <QFont>

namespace qv {

// The face most texts of the program's windows use ("ZI Doriv Avev 8", a
// font of the work folder's FONTS folder), at a size in pixels, so that a
// layout measured in pixels looks the same on every desktop and scale.
inline constexpr int ProgramFontPixels = 11;
QFont ProgramFont(int pixelSize = ProgramFontPixels);

} // namespace qv
