// Start-up steps: the tab pictures, the month picture and the picture sets.
// Steps not yet filled in do nothing.
#include "shell/main_window.h"

void TForm1::LoadTabPicturesAtStart() {}
void TForm1::LoadMonthPictureAtStart() {}
void TForm1::LoadNaturePackAtStart() {}
void TForm1::CheckPictureSetAtStart() {}
void TForm1::SetBrightnessTrackBarsAtStart() {}
