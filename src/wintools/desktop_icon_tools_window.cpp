// The desktop icon tools on the right clicks of the Calendar and Help tabs'
// buttons.
#include "platform/services.h"
#include "shell/main_window.h"
#include "shell/system_helpers.h"
#include "wintools/application_finder.h"
#include "wintools/desktop_shortcuts.h"

namespace {

const QString ShortcutArrowNotChanged =
    QStringLiteral("The shortcut arrow of the desktop icons can not be changed by Quen Vradik on this system.");

} // namespace

void TForm1::JvToolButton53AMouseDown(Qt::MouseButton Button)
{
    if (Button != Qt::RightButton)
        return;
    const qv::SystemToolShortcutsResult result =
        qv::WriteSystemToolShortcuts(qv::UserShortcutFolders().desktop, qv::ApplicationFinder());
    QStringList notes;
    if (!result.message.isEmpty())
        notes.append(result.message);
    // Shift, Ctrl or Alt would change the arrow on the shortcuts as well.
    if (qv::IsShiftDown() || qv::IsCtrlDown() || qv::IsAltDown())
        notes.append(ShortcutArrowNotChanged);
    if (!notes.isEmpty() && qv::services().messages)
        qv::services().messages->information(notes.join(QStringLiteral("\r\r")));
}

void TForm1::JvToolButton58MouseDown(Qt::MouseButton Button)
{
    // A disabled button (a year without a diary) answers no click.
    if (Button == Qt::RightButton && JvToolButton58->isEnabled())
        HideDesktopIconsInMenuClick(this);
}

void TForm1::RevisionButtonMouseDown(Qt::MouseButton Button)
{
    qv::MessageBoxes* messages = qv::services().messages;
    if (Button != Qt::RightButton || !messages)
        return;
    if (messages->confirm(QStringLiteral("Do you wish to remove your desktop icon shortcuts?")) == qv::mrYes)
        messages->warning(ShortcutArrowNotChanged);
}
