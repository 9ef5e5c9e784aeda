#include "platform/shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QUrl>

#include "platform/error_log.h"
#include "platform/message_boxes.h"
#include "platform/paths.h"
#include "platform/services.h"

namespace qv {

bool isAllowedDataUrl(const QString& url)
{
    const QUrl u(url.trimmed(), QUrl::StrictMode);
    if (!u.isValid())
        return false;
    const QString scheme = u.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return !u.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !u.host().isEmpty();
}

void SayNothingOpens(const QString& What)
{
    appendErrorLogLine(QStringLiteral("No program to open ") + What);
    if (MessageBoxes* boxes = services().messages)
        boxes->information(QStringLiteral("No program is set up on this system to open ") + What + QLatin1Char('.'));
}

bool Shell::openUrl(const QString& url, UrlSource source)
{
    if (source == UrlSource::Data && !isAllowedDataUrl(url))
        return false;
    const QString address = url.trimmed();
    if (openUrlChecked(address))
        return true;
    const bool mail = address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
    SayNothingOpens((mail ? QStringLiteral("mail addresses (") + address.mid(7).left(200)
                          : QStringLiteral("web pages (") + address.left(200))
                    + QLatin1Char(')'));
    return false;
}

bool Shell::openFile(const QString& path)
{
    if (openFileChecked(path))
        return true;
    const QString shown = QDir::toNativeSeparators(resolvePath(path)).left(200);
    SayNothingOpens((QFileInfo(resolvePath(path)).isDir() ? QStringLiteral("folders (") : QStringLiteral("files ("))
                    + shown + QLatin1Char(')'));
    return false;
}

namespace {

// Whether the desktop names a program for a type ("x-scheme-handler/https",
// "text/plain", "inode/directory"). Without the freedesktop query tool the
// desktop's own services decide (true).
bool desktopHasHandler(const QString& mimeType)
{
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!query.waitForStarted(2000))
        return true;
    if (!query.waitForFinished(3000)) {
        query.kill();
        query.waitForFinished(1000);
        return true;
    }
    return !query.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

bool DesktopShell::openUrlChecked(const QString& url)
{
    const QUrl address(url);
    const QString scheme = address.scheme().toLower();
    // A browser named for the session counts for web pages.
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    if (!(web && !qEnvironmentVariableIsEmpty("BROWSER"))
        && !desktopHasHandler(QStringLiteral("x-scheme-handler/") + scheme))
        return false;
    return QDesktopServices::openUrl(address);
}

bool DesktopShell::openFileChecked(const QString& path)
{
    const QString file = resolvePath(path);
    const QString type = QFileInfo(file).isDir() ? QStringLiteral("inode/directory")
                                                 : QMimeDatabase().mimeTypeForFile(file).name();
    if (!desktopHasHandler(type))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

bool DesktopShell::runProgram(const QString& program, const QStringList& arguments, int TimeoutMs, QString& Error)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(TimeoutMs)) {
        Error = program + QStringLiteral(" could not be started");
        return false;
    }
    if (!process.waitForFinished(TimeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        Error = program + QStringLiteral(" did not end");
        return false;
    }
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return true;
    const QString said = QString::fromLocal8Bit(process.readAllStandardError()).trimmed().section(QLatin1Char('\n'), 0, 0);
    Error = said.isEmpty() ? program + QStringLiteral(" ended with status ") + QString::number(process.exitCode())
                           : said.left(200);
    return false;
}

bool DesktopShell::startProgram(const QString& program, const QStringList& arguments,
                                const QString& workingFolder)
{
    return QProcess::startDetached(program, arguments,
                                   workingFolder.isEmpty() ? QString() : resolvePath(workingFolder));
}

} // namespace qv
