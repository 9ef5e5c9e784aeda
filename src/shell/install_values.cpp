#include "shell/install_values.h"

#include <QCoreApplication>

#include "platform/registry_store.h"
#include "platform/services.h"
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
    // One replacement of the store's file for the five (registry writes
    // report no errors).
    (void)services().registry->writeStrings(RegistryRoot::LocalMachine, QStringLiteral("Software\\Quen Vradik\\"),
                                            {{QStringLiteral("Path"), programPath},
                                             {QStringLiteral("Product"), QStringLiteral("2015")},
                                             {QStringLiteral("Version"), QStringLiteral("v1.02")},
                                             {QStringLiteral("Build"), QStringLiteral("1")},
                                             {QStringLiteral("Date"), QStringLiteral("1st June 2015")}});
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
