// The Options tab's "Outlook Calendar Access": double clicks on the Calendar
// tab's days open the desktop's calendar program. The option can be switched
// on only where such a program is installed; one installed since the start
// is found when the box is ticked, and without one the tick says in one box
// what to install.
#include <QCheckBox>
#include <QSignalBlocker>

#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "wintools/personal_programs.h"

void TForm1::OutLook_CheckboxClick(QObject* /*Sender*/)
{
    qv::Settings& options = qv::State().Options;
    const bool wanted = OutLook_Checkbox->isChecked();
    if (!wanted) {
        options.OutlookCalendarAccess = false;
    } else {
        if (!OutlookAvailable)
            FindOutlookPath();
        if (OutlookAvailable)
            options.OutlookCalendarAccess = true;
    }
    // The box shows the option as it stands.
    {
        const QSignalBlocker quiet(OutLook_Checkbox);
        OutLook_Checkbox->setChecked(options.OutlookCalendarAccess);
    }
    if (wanted && !OutlookAvailable && qv::services().messages)
        qv::services().messages->information(qv::ToolNotInstalledText(qv::CalendarProgram()));
}
