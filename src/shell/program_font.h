#pragma once

#include <optional>

#include <QFont>
#include <QString>

namespace qv {

class WorkFolder;

// The face most texts of the program's windows use ("ZI Doriv Avev 8", a
// font of the work folder's FONTS folder), at a size in pixels, so that a
// layout measured in pixels looks the same on every desktop and scale.
inline constexpr int ProgramFontPixels = 11;
QFont ProgramFont(int pixelSize = ProgramFontPixels);

// A font the program cannot run without, missing from the FONTS folder: its
// path and the start-up trace line that says so.
struct MissingProgramFont {
    QString Path;
    const char* Trace = nullptr;
};

// Loads the fonts of the work folder's FONTS folder for this process alone,
// maps each face name the windows and reports ask for to the family inside
// its file, and makes ProgramFont() the application's font, so no text
// depends on what the desktop has installed. The first two files are
// required: the first of them that is missing is returned, and nothing is
// loaded after it. A missing report font leaves its faces to the desktop.
std::optional<MissingProgramFont> LoadProgramFonts(const WorkFolder& folder);

} // namespace qv
