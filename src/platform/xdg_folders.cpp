#include "platform/xdg_folders.h"

#include <QDir>

namespace qv {

namespace {

QString FolderOr(const char* variable, const QString& belowHome)
{
    const QString folder = qEnvironmentVariable(variable);
    return folder.isEmpty() ? QDir::homePath() + belowHome : folder;
}

} // namespace

QString XdgConfigHome()
{
    return FolderOr("XDG_CONFIG_HOME", QStringLiteral("/.config"));
}

QString XdgDataHome()
{
    return FolderOr("XDG_DATA_HOME", QStringLiteral("/.local/share"));
}

} // namespace qv
