#pragma once

#include <QStringList>

#include "shell/startup_first_half.h"

// Decisions over values for the tools menu.
namespace qv {

// The items the menu starts with hidden, before any version rule.
QStringList ToolsMenuHiddenAtCreation();

// The items the screen's height hides and shows (for the version code v):
// a low screen keeps the menu short.
MenuVisibility ToolsMenuByScreenHeight(int versionCode, int screenHeight);

// The CD drives' device files in order (/dev/sr0, /dev/sr1, ...), from the
// block devices the kernel lists in `sysBlock`.
QStringList CdDrives(const QString& sysBlock = QStringLiteral("/sys/block"));
// The drive the Eject CD item opens: the first, or with Shift the second,
// with Ctrl the third; the last one found when there are fewer; "" when none.
QString CdDriveToEject(const QStringList& drives, bool shift, bool ctrl);

} // namespace qv
