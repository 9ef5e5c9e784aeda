// Start-up steps: the Calendar tab's side panel.
// Steps not yet filled in do nothing.
#include "shell/main_window.h"

void TForm1::ShowSavedCalendarViewAtStart() {}
void TForm1::ShowMoonPhasesViewAfter2010AtStart() {}
