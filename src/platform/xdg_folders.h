#pragma once

#include <QString>

// The user's base folders of the freedesktop layout, and the desktop's
// folders below them. Only the one guarded writer
// (platform/own_desktop_entries.h) writes into the desktop's folders.
namespace qv {

// $XDG_CONFIG_HOME, or ~/.config.
QString XdgConfigHome();

// $XDG_DATA_HOME, or ~/.local/share.
QString XdgDataHome();

// The desktop folder: XDG_DESKTOP_DIR of user-dirs.dirs, or ~/Desktop.
QString XdgDesktopFolder();

// The user's applications menu: $XDG_DATA_HOME/applications.
QString XdgApplicationsFolder();

// The user's autostart entries: $XDG_CONFIG_HOME/autostart.
QString XdgAutostartFolder();

} // namespace qv
