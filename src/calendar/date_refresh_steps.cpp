// Steps of the central date refresh whose views are filled in by the
// features that own them; until then each step records that it ran and
// leaves its view as it is.
#include "shell/app_state.h"
#include "shell/main_window.h"

void TForm1::ShowSelectedYearElsewhere(int /*Year*/)
{
    noteRefreshStep("ShowSelectedYearElsewhere");
    // The Events tab's year label and the event, calendar and report year
    // up-downs take the year once those tabs have their controls.
}

void TForm1::SelectReportMonth(int /*Month*/)
{
    noteRefreshStep("SelectReportMonth");
    // The Reports tab's month box follows the selection unless a yearly
    // report is chosen; the reports fill this in.
}

void TForm1::NewCalDisplay(const qv::MonthGrid& /*Cells*/, const qv::WeekNumberRows& /*WeekNumbers*/)
{
    noteRefreshStep("NewCalDisplay");
    // The Mini tab draws the grid on its own day labels.
}

void TForm1::PrefCalDisplay()
{
    noteRefreshStep("PrefCalDisplay");
    // The Options tab's preview grid shows the month of the selection.
}

void TForm1::MoonPhaseDisplayA()
{
    noteRefreshStep("MoonPhaseDisplayA");
    // The moon phase box of the Calendar tab is drawn by the moon phase views.
}

void TForm1::SortByNameButton2010Click(QObject* /*Sender*/)
{
    noteRefreshStep("SortByNameButton2010Click");
    // The list re-read and the day's texts shown; the Event Editor puts the
    // list in name order.
    EventDisplay2(true, true, false);
}

void TForm1::SortByDateButton2010Click(QObject* /*Sender*/)
{
    noteRefreshStep("SortByDateButton2010Click");
    EventDisplay2(true, true, false);
}

void TForm1::FillDiaryViews()
{
    noteRefreshStep("FillDiaryViews");
    // The daily and weekly diary views show the texts of the selected day or
    // week; the diary fills them in.
}
