// The Reports tab: the favourite report chosen at start.
#include <QToolButton>

#include "reports/report_types.h"
#include "shell/app_state.h"
#include "shell/main_window.h"

void TForm1::SelectFavouriteReportAtStart()
{
    createReportControls();
    // The saved report number chooses its type as a press of its button
    // would; a number that names no type chooses none.
    if (QToolButton* button = ReportTypeButton(qv::State().Options.FavouriteReport)) {
        button->setChecked(true);
        ReportTypeButtonClick(qv::State().Options.FavouriteReport);
    }
    if (auto* julian = findChild<QWidget*>(QStringLiteral("ToolButton9")))
        julian->setEnabled(true);
    for (QToolButton* button : ReportTypeButtons)
        button->show();
}
