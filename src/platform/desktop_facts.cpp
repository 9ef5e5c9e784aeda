#include "platform/desktop_facts.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QStringList>

#include "platform/text_file.h"

namespace qv {

namespace {

// The first "x-scheme-handler/<scheme>=" entry of a mimeapps.list or a
// mimeinfo.cache.
QString SchemeHandlerOf(const QString& file, const QString& scheme)
{
    const QString key = "x-scheme-handler/" + scheme + "=";
    bool inDefaults = false;
    for (const QString& raw : readTextLines(file)) {
        const QString line = raw.trimmed();
        if (line.startsWith('[')) {
            inDefaults = line == "[Default Applications]" || line == "[Added Associations]" || line == "[MIME Cache]";
            continue;
        }
        if (inDefaults && line.startsWith(key)) {
            const QString handler = line.mid(line.indexOf('=') + 1).section(';', 0, 0).trimmed();
            if (!handler.isEmpty())
                return handler;
        }
    }
    return {};
}

// The user's and the system's mimeapps.list, with the desktop's
// mimeinfo.cache files after them when asked.
QStringList DesktopMimeFiles(bool withCache)
{
    QStringList files;
    for (const QString& config : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        files << config + "/mimeapps.list";
    const QStringList data = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString& folder : data)
        files << folder + "/applications/mimeapps.list";
    if (withCache)
        for (const QString& folder : data)
            files << folder + "/applications/mimeinfo.cache";
    return files;
}

QString SchemeHandlerIn(const QStringList& files, const QString& scheme)
{
    for (const QString& file : files) {
        const QString handler = SchemeHandlerOf(file, scheme);
        if (!handler.isEmpty())
            return handler;
    }
    return {};
}

} // namespace

QString DesktopWebBrowser()
{
    const QString browser = qEnvironmentVariable("BROWSER").trimmed();
    if (!browser.isEmpty())
        return browser;
    return SchemeHandlerIn(DesktopMimeFiles(false), "http");
}

QString DesktopSchemeHandler(const QString& scheme)
{
    return SchemeHandlerIn(DesktopMimeFiles(true), scheme);
}

DisplayMode CurrentDisplayMode()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return {screen->geometry().width(), screen->geometry().height(), screen->depth()};
}

bool SetDisplayMode(const DisplayMode&)
{
    return false;
}

} // namespace qv
