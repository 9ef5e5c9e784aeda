#include "platform/services.h"

#include <QCoreApplication>
#include <QDir>

#include <cmath>

namespace qv {
namespace {

Services makeSystemServices()
{
    static SystemClock clock;
    static X11Keyboard keyboard;
    static X11Pointer pointer;
    static DesktopWindowList windows;
    static QtMessageBoxes messages;
    static PlayerSound sound;
    static DesktopShell shell;
    static LinuxSystemInfo system;
    static RegistryStore registry(RegistryStore::defaultFolder());
    static DesktopNotificationArea notificationArea;
    static SystemClockSetter clockSetter;
    static Network network;
    static X11DesktopIcons desktopIcons;
    Services s{&clock, &keyboard, &windows, &messages, &sound, &shell, &system, &registry, {}};
    s.notificationArea = &notificationArea;
    s.clockSetter = &clockSetter;
    s.network = &network;
    s.pointer = &pointer;
    s.desktopIcons = &desktopIcons;
    s.workFolder = WorkFolder(QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                           : QDir::currentPath());
    return s;
}

} // namespace

QDateTime Now()
{
    const Services& s = services();
    const QDateTime reading = s.clock ? s.clock->now() : QDateTime::currentDateTimeUtc();
    // A test clock set to a wall time already reads as the home's time.
    if (reading.timeSpec() == Qt::LocalTime)
        return reading;
    return s.home ? HomeTime(reading, *s.home) : reading.toLocalTime();
}

QDateTime AtHome(const QDate& Date, const QTime& Time)
{
    const HomeState* home = services().home;
    if (!home)
        return QDateTime(Date, Time);
    const QDateTime wall(Date, Time, Qt::UTC);
    // The standard offset first; then the offset in force at that moment.
    const qint64 standard = std::llround(home->HomeUtcOffset * 3600.0);
    const QDateTime guess = HomeTime(wall.addSecs(-standard), *home);
    return HomeTime(wall.addSecs(-guess.offsetFromUtc()), *home);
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
