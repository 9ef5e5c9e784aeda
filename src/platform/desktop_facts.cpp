#include "platform/desktop_facts.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QStringList>

#include "platform/text_file.h"

namespace qv {

namespace {

// The first "x-scheme-handler/http=" entry of a mimeapps.list.
QString HttpHandlerOf(const QString& file)
{
    bool inDefaults = false;
    for (const QString& raw : readTextLines(file)) {
        const QString line = raw.trimmed();
        if (line.startsWith('[')) {
            inDefaults = line == "[Default Applications]" || line == "[Added Associations]";
            continue;
        }
        if (inDefaults && line.startsWith("x-scheme-handler/http=")) {
            const QString handler = line.mid(line.indexOf('=') + 1).section(';', 0, 0).trimmed();
            if (!handler.isEmpty())
                return handler;
        }
    }
    return {};
}

} // namespace

QString DesktopWebBrowser()
{
    const QString browser = qEnvironmentVariable("BROWSER").trimmed();
    if (!browser.isEmpty())
        return browser;
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << data + "/applications";
    for (const QString& folder : folders) {
        const QString handler = HttpHandlerOf(folder + "/mimeapps.list");
        if (!handler.isEmpty())
            return handler;
    }
    return {};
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

bool SetDesktopIconsHidden(bool)
{
    return false;
}

} // namespace qv
