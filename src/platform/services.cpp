#include "platform/services.h"

#include <QCoreApplication>
#include <QDir>

namespace qv {
namespace {

Services makeSystemServices()
{
    static SystemClock clock;
    static X11Keyboard keyboard;
    static DesktopWindowList windows;
    static QtMessageBoxes messages;
    static PlayerSound sound;
    static DesktopShell shell;
    static LinuxSystemInfo system;
    static RegistryStore registry(RegistryStore::defaultFolder());
    static DesktopNotificationArea notificationArea;
    static SystemClockSetter clockSetter;
    static Network network;
    Services s{&clock, &keyboard, &windows, &messages, &sound, &shell, &system, &registry, {}};
    s.notificationArea = &notificationArea;
    s.clockSetter = &clockSetter;
    s.network = &network;
    s.workFolder = WorkFolder(QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                           : QDir::currentPath());
    return s;
}

} // namespace

QDateTime Now()
{
    const Clock* clock = services().clock;
    return clock ? clock->now() : QDateTime::currentDateTime();
}

Services& services()
{
    static Services current = makeSystemServices();
    return current;
}

ScopedServices::ScopedServices(const Services& replacement) : saved_(services())
{
    services() = replacement;
}

ScopedServices::~ScopedServices()
{
    services() = saved_;
}

} // namespace qv
