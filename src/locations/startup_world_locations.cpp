// Start-up steps: the world locations, the world clocks and the desk clock.
// Steps not yet filled in do nothing.
#include "shell/main_window.h"

void TForm1::ApplyClockStylesAtStart() {}
void TForm1::UpdateWorldClocks() {}
void TForm1::OpenDeskClockAtStart() {}
