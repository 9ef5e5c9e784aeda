// The main window's shortcut commands.
#include <QCoreApplication>

#include "platform/services.h"
#include "shell/main_window.h"
#include "wintools/desktop_shortcuts.h"

void TForm1::GenerateShortcuts(bool FirstRun)
{
    QString kept;
    qv::WriteProgramShortcuts(qv::UserShortcutFolders(), QCoreApplication::applicationFilePath(),
                              qv::services().workFolder.folder(), FirstRun, &kept);
    if (!kept.isEmpty() && qv::services().messages)
        qv::services().messages->information(kept);
}

void TForm1::CreateShortcut1Click(QObject* /*Sender*/)
{
    GenerateShortcuts(false);
    // The Internet links folder has no Favorites folder to go to here.
    if (qv::services().messages)
        qv::services().messages->warning("Quen Vradik Internet links not copied as Favorites folder not found!");
}
