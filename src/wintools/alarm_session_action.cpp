// The computer actions an alarm clock can take instead of a sound, through the
// session manager: asked first like every session command, never forced.
#include "shell/main_window.h"
#include "shell/system_helpers.h"
#include "wintools/session_commands.h"

void TForm1::AlarmComputerAction(int Sound)
{
    switch (Sound) {
    case 8: // "Shut Down PC"
        qv::ExitWindowsSession(qv::WindowsVersionCode() < 4 ? qv::EWX_SHUTDOWN : qv::EWX_POWEROFF);
        break;
    case 9: // "Hibernate PC": a restart, as the item has always done
        qv::ExitWindowsSession(qv::EWX_REBOOT);
        break;
    case 10: // "Log Off PC"
        qv::ExitWindowsSession(qv::EWX_LOGOFF);
        break;
    default:
        break;
    }
}
