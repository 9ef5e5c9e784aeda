#pragma once

#include <memory>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/services.h"

namespace qv::test {

// Every platform service replaced by its test double for the lifetime of
// the object: a settable clock, keys and windows, recorders for dialogs,
// sounds and the shell, Windows version facts, a registry store and a work
// folder in a temporary folder (empty until copyData()), a desktop
// without a notification area, and a recorder in place of the clock setter.
class FakePlatform {
public:
    FakePlatform();
    ~FakePlatform();
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    // Copies files or folders of data/ (all of it when none are named) into
    // the work folder.
    [[nodiscard]] bool copyData(const QStringList& relativePaths = {});
    // The resolved path of a file of the work folder.
    QString path(const QString& relative) const { return services().workFolder.path(relative); }
    const WorkFolder& workFolder() const { return services().workFolder; }

    QTemporaryDir dir;
    TestClock clock;
    FakeKeyboard keyboard;
    FakePointer pointer;  // the buttons held are not known until a test says
    FakeWindowList windows;
    RecordingMessageBoxes messages;
    RecordingSound sound;
    RecordingShell shell;
    FakeSystemInfo system;
    RegistryStore registry;
    FakeNotificationArea notificationArea;  // none until a test puts one there
    RecordingClockSetter clockSetter;       // the machine's clock is never set
    Network network;  // real: tests talk to servers on 127.0.0.1 that they start

private:
    std::unique_ptr<ScopedServices> scope_;
};

} // namespace qv::test
