// The Options tab's "Outlook Calendar Access": the option can be switched on
// only where Outlook is installed, which it never is on this system.
#include <QCheckBox>
#include <QSignalBlocker>

#include "shell/app_state.h"
#include "shell/main_window.h"

void TForm1::OutLook_CheckboxClick(QObject* /*Sender*/)
{
    qv::Settings& options = qv::State().Options;
    if (!OutLook_Checkbox->isChecked())
        options.OutlookCalendarAccess = false;
    else if (OutlookAvailable)
        options.OutlookCalendarAccess = true;
    // The box shows the option as it stands.
    const QSignalBlocker quiet(OutLook_Checkbox);
    OutLook_Checkbox->setChecked(options.OutlookCalendarAccess);
}
