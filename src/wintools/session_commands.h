#pragma once

#include <optional>

#include <QString>

#include "wintools/application_finder.h"

// The session and power commands of the tools launcher, through the session
// manager (systemd-logind, by `systemctl` and `loginctl`) or the desktop's
// own session program for logging off. Every command that ends the session
// or stops the machine is confirmed first, and none is ever forced: a forced
// log-off or shut-down would lose the unsaved work of the other programs, so
// programs and inhibitors get their say as on any normal shut-down.
namespace qv {

class MessageBoxes;
class Shell;

enum class SessionAction { Lock, LogOff, SwitchUser, Hibernate, Sleep, Restart, PowerOff };

// The command of an action on this system, or nothing when no program for
// it is installed.
std::optional<ProgramStart> SessionCommandFor(SessionAction action, const ApplicationFinder& finder);

// The question asked before the action; empty for the actions that lose
// nothing (lock, switch user).
QString SessionConfirmationText(SessionAction action);

// Asks (when the action needs it), then starts the command. False when the
// user said No or nothing could be started; a missing program is said in
// one message.
bool RunSessionAction(SessionAction action, const ApplicationFinder& finder, Shell& shell,
                      MessageBoxes& messages);

// The shut-down flags the alarms pass: EWX_LOGOFF 0, EWX_SHUTDOWN 1,
// EWX_REBOOT 2, EWX_FORCE 4 (never used here), EWX_POWEROFF 8.
enum ExitWindowsFlag : unsigned { EWX_LOGOFF = 0, EWX_SHUTDOWN = 1, EWX_REBOOT = 2, EWX_FORCE = 4, EWX_POWEROFF = 8 };
SessionAction SessionActionOfFlags(unsigned flags);
// The session manager's command for the flags, confirmed first and never
// forced; true when it was started.
bool ExitWindowsSession(unsigned flags);

} // namespace qv
