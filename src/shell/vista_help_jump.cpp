// The help jump until the help viewer comes: the window comes forward on
// its Help page, where the program's help is reached.
#include "shell/main_window.h"
#include "shell/pages.h"

void TForm1::Vista_HelpJump(const QString& /*Topic*/)
{
    raise();
    PageControl1->setCurrentIndex(PageHelp);
}
