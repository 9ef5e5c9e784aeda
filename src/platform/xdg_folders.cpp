#include "platform/xdg_folders.h"

#include <QDir>

#include "platform/text_file.h"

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

// XDG_DESKTOP_DIR="$HOME/Desktop" of user-dirs.dirs.
QString XdgDesktopFolder()
{
    for (const QString& line : readTextLines(XdgConfigHome() + QStringLiteral("/user-dirs.dirs"))) {
        const QString t = line.trimmed();
        if (!t.startsWith(QLatin1String("XDG_DESKTOP_DIR=")))
            continue;
        QString value = t.mid(16);
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        value.replace(QLatin1String("$HOME"), QDir::homePath());
        if (QDir::isAbsolutePath(value))
            return value;
    }
    return QDir::homePath() + QStringLiteral("/Desktop");
}

QString XdgApplicationsFolder()
{
    return XdgDataHome() + QStringLiteral("/applications");
}

QString XdgAutostartFolder()
{
    return XdgConfigHome() + QStringLiteral("/autostart");
}

} // namespace qv
