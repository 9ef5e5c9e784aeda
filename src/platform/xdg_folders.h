#pragma once

#include <QString>

// The user's base folders of the freedesktop layout.
namespace qv {

// $XDG_CONFIG_HOME, or ~/.config.
QString XdgConfigHome();

// $XDG_DATA_HOME, or ~/.local/share.
QString XdgDataHome();

} // namespace qv
