#include "wintools/session_commands.h"

#include "platform/services.h"

namespace qv {

namespace {

struct SessionCandidate {
    const char* program;
    QStringList arguments;
};

QList<SessionCandidate> CandidatesOf(SessionAction action)
{
    switch (action) {
    case SessionAction::Lock:
        return {{"loginctl", {"lock-session"}}, {"xdg-screensaver", {"lock"}}};
    case SessionAction::LogOff:
        // The desktop's own log-off, which asks each program to close and
        // lets it keep its unsaved work; ending the session from outside
        // would not.
        return {{"gnome-session-quit", {"--logout"}},
                {"cinnamon-session-quit", {"--logout"}},
                {"xfce4-session-logout", {"--logout"}},
                {"mate-session-save", {"--logout-dialog"}},
                {"lxqt-leave", {"--logout"}},
                {"qdbus6", {"org.kde.Shutdown", "/Shutdown", "logout"}},
                {"qdbus", {"org.kde.ksmserver", "/KSMServer", "logout", "1", "0", "0"}}};
    case SessionAction::SwitchUser:
        return {{"dm-tool", {"switch-to-greeter"}}, {"gdmflexiserver", {}}};
    case SessionAction::Hibernate:
        return {{"systemctl", {"hibernate"}}, {"loginctl", {"hibernate"}}};
    case SessionAction::Sleep:
        return {{"systemctl", {"suspend"}}, {"loginctl", {"suspend"}}};
    case SessionAction::Restart:
        return {{"systemctl", {"reboot"}}, {"loginctl", {"reboot"}}};
    case SessionAction::PowerOff:
        return {{"systemctl", {"poweroff"}}, {"loginctl", {"poweroff"}}};
    }
    return {};
}

QString SessionNeedText(SessionAction action)
{
    switch (action) {
    case SessionAction::Lock:
        return QStringLiteral("Locking the computer needs loginctl (systemd-logind) or xdg-screensaver.");
    case SessionAction::LogOff:
        return QStringLiteral("Logging off needs the desktop's session program, such as gnome-session-quit, "
                              "xfce4-session-logout or lxqt-leave.");
    case SessionAction::SwitchUser:
        return QStringLiteral("Switching the user needs the display manager's switch, such as dm-tool (LightDM) "
                              "or gdmflexiserver (GDM).");
    default:
        return QStringLiteral("This command needs systemctl or loginctl (systemd-logind).");
    }
}

// Locking ends at once, so each way is run to its end: loginctl without a
// running systemd-logind only says so on its error output, and then the
// next way is tried. When none locked, one message says why.
bool lockSession(const ApplicationFinder& finder, Shell& shell, MessageBoxes& messages)
{
    QString why;
    bool found = false;
    for (const SessionCandidate& c : CandidatesOf(SessionAction::Lock)) {
        const QString path = finder.findProgram(QString::fromLatin1(c.program));
        if (path.isEmpty())
            continue;
        found = true;
        QString error;
        if (shell.runProgram(path, c.arguments, 5000, error))
            return true;
        why += QStringLiteral("\r") + QString::fromLatin1(c.program) + QStringLiteral(": ") + error;
    }
    messages.information(found ? QStringLiteral("The computer could not be locked.\r") + why
                               : SessionNeedText(SessionAction::Lock));
    return false;
}

} // namespace

std::optional<ProgramStart> SessionCommandFor(SessionAction action, const ApplicationFinder& finder)
{
    for (const SessionCandidate& c : CandidatesOf(action)) {
        const QString path = finder.findProgram(QString::fromLatin1(c.program));
        if (!path.isEmpty())
            return ProgramStart{path, c.arguments, {}};
    }
    return std::nullopt;
}

QString SessionConfirmationText(SessionAction action)
{
    switch (action) {
    case SessionAction::LogOff:
        return QStringLiteral("Are you sure you want to log off?");
    case SessionAction::Hibernate:
        return QStringLiteral("Are you sure you want to hibernate your computer?");
    case SessionAction::Sleep:
        return QStringLiteral("Are you sure you want to put your computer to sleep?");
    case SessionAction::Restart:
        return QStringLiteral("Are you sure you want to restart your computer?");
    case SessionAction::PowerOff:
        return QStringLiteral("Are you sure you want to turn off your computer?");
    case SessionAction::Lock:
    case SessionAction::SwitchUser:
        break;
    }
    return {};
}

bool RunSessionAction(SessionAction action, const ApplicationFinder& finder, Shell& shell, MessageBoxes& messages)
{
    if (action == SessionAction::Lock)
        return lockSession(finder, shell, messages);
    const auto command = SessionCommandFor(action, finder);
    if (!command) {
        messages.information(SessionNeedText(action));
        return false;
    }
    const QString question = SessionConfirmationText(action);
    if (!question.isEmpty() && messages.confirm(question) != mrYes)
        return false;
    return shell.startProgram(command->program, command->arguments);
}

SessionAction SessionActionOfFlags(unsigned flags)
{
    flags &= ~unsigned(EWX_FORCE);
    if (flags & EWX_REBOOT)
        return SessionAction::Restart;
    if (flags & (EWX_SHUTDOWN | EWX_POWEROFF))
        return SessionAction::PowerOff;
    return SessionAction::LogOff;
}

bool ExitWindowsSession(unsigned flags)
{
    Services& s = services();
    if (!s.shell || !s.messages)
        return false;
    return RunSessionAction(SessionActionOfFlags(flags), ApplicationFinder(), *s.shell, *s.messages);
}

} // namespace qv
