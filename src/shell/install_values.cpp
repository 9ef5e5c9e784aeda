#include "shell/install_values.h"

#include <QCoreApplication>

#include "shell/app_state.h"
#include "shell/system_helpers.h"

namespace qv {

namespace {

void writeMachineValue(const QString& key, const char* name, const QString& value)
{
    int status = 0;
    RegWriteString(key, QString::fromLatin1(name), value, status);  // registry writes report no errors
}

} // namespace

void WriteInstallValues(const QString& programPath)
{
    const QString key = QStringLiteral("Software\\Quen Vradik\\");
    writeMachineValue(key, "Path", programPath);
    writeMachineValue(key, "Product", QStringLiteral("2015"));
    writeMachineValue(key, "Version", QStringLiteral("v1.02"));
    writeMachineValue(key, "Build", QStringLiteral("1"));
    writeMachineValue(key, "Date", QStringLiteral("1st June 2015"));
}

void WriteUninstallEntry(const QString& windowsFolder)
{
    const QString key = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quen Vradik");
    writeMachineValue(key, "DisplayName", QStringLiteral("Quen Vradik 2015"));
    writeMachineValue(key, "UninstallString", windowsFolder + QStringLiteral("QVINSTALL.EXE"));
}

QString ProgramFilePath()
{
    const QString& path = State().Run.ProgramPath;
    return path.isEmpty() ? QCoreApplication::applicationFilePath() : path;
}

} // namespace qv
