#include "platform/error_log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/paths.h"
#include "platform/services.h"

namespace qv {

void appendLogLine(const QString& fileName, const QString& line)
{
    const QString path = resolvePath(fileName);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        file.write(line.toUtf8() + "\r\n");
        file.close();
    }
}

QString errorLogPath()
{
    return services().workFolder.path(QStringLiteral("DIAGNOSTICS\\QVERRLOG.TXT"));
}

void appendErrorLogLine(const QString& line)
{
    appendLogLine(errorLogPath(), line);
}

} // namespace qv
