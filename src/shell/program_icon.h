#pragma once

#include <QIcon>
#include <QString>
#include <QStyle>

namespace qv {

// The program's icon (window, application and tray): a crescent moon on a
// night-blue disc, drawn at the sizes desktops ask for.
QIcon ProgramIcon();

// The tray icon of a sky state by its name: "PQVDAY"/"ZDAY" the sun,
// "PQVTWI"/"ZTWI" the sun on the horizon, any other the program's icon
// (night); "WEBICON" a globe, shown while the program works online. Drawn
// once per name.
QIcon TrayStateIcon(const QString& Name);

// The application style's standard picture `Picture`, read from the style
// once per run and style (reading one decodes its picture files), when it is
// first drawn or measured, then shared by every button that shows it.
QIcon StyleIcon(QStyle::StandardPixmap Picture);
// The same of `Style`; the pictures kept are those of the last style asked.
QIcon StyleIcon(const QStyle& Style, QStyle::StandardPixmap Picture);

} // namespace qv
