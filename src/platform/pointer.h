#pragma once

#include <optional>

#include <QtCore/qnamespace.h>

namespace qv {

// The mouse buttons held down at the moment of asking, as the display knows
// them: ahead of the events the program has yet to handle, so a release
// already made is seen even while an earlier move is being handled.
class Pointer {
public:
    virtual ~Pointer() = default;
    // Nothing when the display can't be asked.
    virtual std::optional<Qt::MouseButtons> heldButtons() const = 0;
};

// Asks the X server when the program's windows are on an X display;
// elsewhere (a Wayland compositor, Qt's offscreen platform) it can't tell.
class X11Pointer : public Pointer {
public:
    std::optional<Qt::MouseButtons> heldButtons() const override;
};

// The buttons a test says are held; nothing until it says.
class FakePointer : public Pointer {
public:
    std::optional<Qt::MouseButtons> held;
    std::optional<Qt::MouseButtons> heldButtons() const override { return held; }
};

} // namespace qv
