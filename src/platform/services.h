#pragma once

#include "platform/clock.h"
#include "platform/clock_setter.h"
#include "platform/desktop_icons.h"
#include "platform/keyboard.h"
#include "platform/message_boxes.h"
#include "platform/network.h"
#include "platform/notification_area.h"
#include "platform/pointer.h"
#include "platform/paths.h"
#include "platform/registry_store.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "platform/system_info.h"
#include "platform/window_list.h"

// The operating-system services the program uses, in one place, so that
// tests can put doubles in place of all of them at once. Nothing else in the
// program calls the operating system for these things.
namespace qv {

struct Services {
    Clock* clock = nullptr;
    Keyboard* keyboard = nullptr;
    WindowList* windows = nullptr;
    MessageBoxes* messages = nullptr;
    Sound* sound = nullptr;
    Shell* shell = nullptr;
    SystemInfo* system = nullptr;
    RegistryStore* registry = nullptr;
    WorkFolder workFolder;  // set by the start-up
    NotificationArea* notificationArea = nullptr;
    ClockSetter* clockSetter = nullptr;  // setting the PC clock
    Network* network = nullptr;
    // The home whose zone turns the clock's universal time into the time the
    // program shows; set once the home location is read (before that, the
    // system's zone stands in).
    const HomeState* home = nullptr;
    Pointer* pointer = nullptr;  // the mouse buttons held; none: not known
    DesktopIcons* desktopIcons = nullptr;  // none: the desktop has no icons to hide
};

// The services in force: the Linux implementations unless replaced.
Services& services();

// The home's local time now, by the services' clock (the system's universal
// time when none is set) and the home's own zone and daylight saving.
QDateTime Now();

// A date and time on the home's clock as a moment (its toUTC() is right); a
// plain local date-time while the home is not yet known.
QDateTime AtHome(const QDate& Date, const QTime& Time);

// Puts other services in force for its lifetime (a test's doubles).
class ScopedServices {
public:
    explicit ScopedServices(const Services& replacement);
    ~ScopedServices();
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

private:
    Services saved_;
};

} // namespace qv
