#pragma once

#include <QString>

// Facts about the desktop that the start-up checks.
namespace qv {

// The desktop's web browser: the $BROWSER command, else the desktop entry
// that handles http addresses (mimeapps.list of the user and the system);
// empty when none is set. Reads a few small files, starts no program.
QString DesktopWebBrowser();

// The desktop entry that opens addresses of a scheme ("tel"): the user's
// and the system's mimeapps.list, then the desktop's mimeinfo.cache; empty
// when none does. Reads a few small files, starts no program.
QString DesktopSchemeHandler(const QString& scheme);

struct DisplayMode {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
};

// The primary screen's size and colour depth.
DisplayMode CurrentDisplayMode();

// Switching the display mode is not available on this system: the display
// server owns it. Always false; nothing is changed.
bool SetDisplayMode(const DisplayMode& mode);

} // namespace qv
