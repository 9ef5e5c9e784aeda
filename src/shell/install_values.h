#pragma once

#include <QString>

// The install values the program keeps in the machine registry: under
// "Software\Quen Vradik\" the program's file name and its version, and the
// uninstall entry. Writes whose key can't be opened are skipped silently.
namespace qv {

// "Path" (the program's full file name), "Product", "Version", "Build" and
// "Date", in that order.
void WriteInstallValues(const QString& programPath);
// "DisplayName" and "UninstallString" (the installer in `windowsFolder`,
// which ends with a separator).
void WriteUninstallEntry(const QString& windowsFolder);

// The running program's full file name (the one the start was given, else
// the application's own).
QString ProgramFilePath();

} // namespace qv
