// Steps of the central date refresh whose views are filled in by the
// features that own them; until then each step records that it ran and
// leaves its view as it is.
#include "shell/app_state.h"
#include "shell/main_window.h"

void TForm1::FillDiaryViews()
{
    noteRefreshStep("FillDiaryViews");
    // The daily and weekly diary views show the texts of the selected day or
    // week; the diary fills them in.
}
