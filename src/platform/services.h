#pragma once

#include "platform/clock.h"
#include "platform/clock_setter.h"
#include "platform/keyboard.h"
#include "platform/message_boxes.h"
#include "platform/network.h"
#include "platform/notification_area.h"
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
};

// The services in force: the Linux implementations unless replaced.
Services& services();

// The time by the services' clock; the system time when none is set.
QDateTime Now();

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
