// The desktop's date and time settings, started as a program with its
// arguments; a desktop without one says so.
#include "platform/services.h"
#include "shell/main_window.h"

void TForm1::SetDateTime1Click(QObject* /*Sender*/)
{
    qv::Services& s = qv::services();
    const struct {
        const char* program;
        const char* argument;
    } settings[] = {{"gnome-control-center", "datetime"}, {"systemsettings", "kcm_clock"}, {"xfce4-datetime-settings", nullptr}};
    for (const auto& setting : settings) {
        QStringList arguments;
        if (setting.argument)
            arguments << QString::fromLatin1(setting.argument);
        if (s.shell->startProgram(QString::fromLatin1(setting.program), arguments))
            return;
    }
    s.messages->information(QStringLiteral("The date and time settings are not available on this system."));
}
