#include "platform/screen_saver_watch.h"

#include <QDBusConnection>

namespace qv {

ScreenSaverWatch& ScreenSaverWatch::instance()
{
    static ScreenSaverWatch* watch = new ScreenSaverWatch;
    return *watch;
}

ScreenSaverWatch::ScreenSaverWatch()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Desktops announce it on one of two object paths.
    for (const char* path : {"/org/freedesktop/ScreenSaver", "/ScreenSaver"})
        bus.connect(QString(), QLatin1String(path), QStringLiteral("org.freedesktop.ScreenSaver"),
                    QStringLiteral("ActiveChanged"), this, SLOT(onActiveChanged(bool)));
}

void ScreenSaverWatch::onActiveChanged(bool Active)
{
    emit activeChanged(Active);
}

} // namespace qv
