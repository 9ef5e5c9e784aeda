// The desktop's screen saver starting and ending, as the session's screen
// saver service announces it (org.freedesktop.ScreenSaver ActiveChanged).
// Without a session bus or such a service nothing is ever announced.
#pragma once

#include <QObject>

namespace qv {

class ScreenSaverWatch : public QObject {
    Q_OBJECT
public:
    // The one watch of the program, listening from its first use.
    static ScreenSaverWatch& instance();

signals:
    void activeChanged(bool Active);

private:
    ScreenSaverWatch();
private slots:
    void onActiveChanged(bool Active);
};

} // namespace qv
