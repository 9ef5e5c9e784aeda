#pragma once

#include <QIcon>
#include <QString>

namespace qv {

// The program's icon (window, application and tray): a crescent moon on a
// night-blue disc, drawn at the sizes desktops ask for.
QIcon ProgramIcon();

// The tray icon of a sky state by its name: "PQVDAY"/"ZDAY" the sun,
// "PQVTWI"/"ZTWI" the sun on the horizon, any other the program's icon
// (night); "WEBICON" a globe, shown while the program works online. Drawn
// once per name.
QIcon TrayStateIcon(const QString& Name);

} // namespace qv
