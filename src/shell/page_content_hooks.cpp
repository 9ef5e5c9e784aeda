// Page contents that the pages' showings and the date steps call by name
// and that the features owning those pages fill in. Until they do, each
// records that it ran and does the part the navigation itself relies on.
#include <QDateEdit>
#include <QDateTime>
#include <QSignalBlocker>
#include <QVariant>

#include "shell/app_state.h"
#include "shell/main_window.h"

void TForm1::FadeOut()
{
    noteRefreshStep("FadeOut");
    // The About picture rising from black: drawn by the tab pictures.
}

