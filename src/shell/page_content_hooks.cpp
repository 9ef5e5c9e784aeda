// Page contents that the pages' showings and the date steps call by name
// and that the features owning those pages fill in. Until they do, each
// records that it ran and does the part the navigation itself relies on.
#include <QDateEdit>
#include <QDateTime>
#include <QSignalBlocker>
#include <QVariant>

#include "shell/app_state.h"
#include "shell/main_window.h"

void TForm1::OneYearJulianCalendar360Click(QObject* /*Sender*/)
{
    noteRefreshStep("OneYearJulianCalendar360Click");
    // The one-year Julian calendar page at 360 dots per inch: made by the
    // calendar layouts of the reports.
}


