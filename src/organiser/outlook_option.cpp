// The Options tab's "Outlook Calendar Access": double clicks on the Calendar
// tab's days open the desktop's calendar program. The option can be switched
// on only where such a program is installed; one installed since the start
// is found when the box is ticked.
#include <QCheckBox>
#include <QSignalBlocker>

#include "shell/app_state.h"
#include "shell/main_window.h"

void TForm1::OutLook_CheckboxClick(QObject* /*Sender*/)
{
    qv::Settings& options = qv::State().Options;
    if (!OutLook_Checkbox->isChecked()) {
        options.OutlookCalendarAccess = false;
    } else {
        if (!OutlookAvailable)
            FindOutlookPath();
        if (OutlookAvailable)
            options.OutlookCalendarAccess = true;
    }
    // The box shows the option as it stands.
    const QSignalBlocker quiet(OutLook_Checkbox);
    OutLook_Checkbox->setChecked(options.OutlookCalendarAccess);
}
