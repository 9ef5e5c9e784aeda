// Start-up steps: the sound lists, the chime and the alarm clocks.
// Steps not yet filled in do nothing.
#include "shell/main_window.h"

void TForm1::FillSoundLists() {}
void TForm1::ApplyChimeSettingAtStart() {}
void TForm1::ShowMainAlarmAtStart() {}
void TForm1::ShowAlarmOneAtStart() {}
