// Keeping the session's screen saver from starting, through the session's
// org.freedesktop.ScreenSaver service (Inhibit and UnInhibit, as GNOME, KDE
// and the other desktops offer it). Without a session bus or such a service
// nothing is held and the caller falls back to the X server's own saver.
#pragma once

#include <QString>

namespace qv {

class ScreenSaverInhibitor {
public:
    // The one inhibitor of the program.
    static ScreenSaverInhibitor& instance();

    // Asks the service to keep the screen saver off; true when it is held
    // (now or already).
    bool inhibit(const QString& Reason);
    // Gives the hold back; nothing when none is held.
    void release();
    bool held() const { return cookie_ != 0; }
    // The D-Bus connection (by name) that stands for the session bus; empty
    // for the session bus itself. Tests name a private bus of their own.
    void useConnection(const QString& Name) { connection_ = Name; }

private:
    ScreenSaverInhibitor() = default;
    quint32 cookie_ = 0;
    QString connection_;
};

} // namespace qv
