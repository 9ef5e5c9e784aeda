#pragma once

#include <QString>
#include <QStringList>

// Pieces of the start-up's first half that are decisions over values.
namespace qv {

// The folder of a month's On This Day day files, named by the leap-year day
// numbers it spans: month 3 gives "061 - 091 March"; empty for no month.
QString OnThisDayMonthFolder(int month);

// Today's On This Day day file: the month's folder, the day's number in a
// leap year (1 March is always 061), the month's code and the day of the
// month: 5 March gives "061 - 091 March\065MAR05".
QString OnThisDayFileName(int day, int month, int year);

// The work folder: the folder of the program file that the registry value
// "Path" names when it was read (status 0) and is not empty, else the folder
// of the running program. Ends with a separator.
QString WorkFolderFromPath(int pathStatus, const QString& registryPath, const QString& programPath);

// The tray and tools menu items the Windows version code hides and shows,
// in the order the start-up applies them (hides first, then shows).
struct MenuVisibility {
    QStringList hide;
    QStringList show;
};
MenuVisibility ToolsMenuByVersion(int versionCode);

// The files the start-up checks with FileError, in its order.
QStringList GlobeLayerFiles();
QStringList AppointmentIconFiles();  // categories 0..19
QStringList WeatherIconFiles();      // icons 1..16
QStringList RequiredDataFiles();     // after the settings files

} // namespace qv
