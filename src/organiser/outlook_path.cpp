#include "organiser/outlook_path.h"

#include <QFileInfo>

#include "shell/system_helpers.h"

namespace qv {

bool FindOutlookPath(QString& path)
{
    QString folder;
    int status = 1;
    RegReadString(QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\OUTLOOK.EXE"),
                  QStringLiteral("Path"), folder, status);
    if (status != 0)
        return false;
    const QString candidate = folder + QStringLiteral("OUTLOOK.EXE");
    if (!QFileInfo(candidate).isFile())
        return false;
    path = candidate;
    return true;
}

} // namespace qv
