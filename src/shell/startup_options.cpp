// Start-up steps: the Options switches, settings shown on their controls, the window.
// Steps not yet filled in do nothing.
#include "shell/main_window.h"

void TForm1::ApplyOptionSwitchesAtStart() {}
void TForm1::ApplyReportAndStatisticsSettingsAtStart() {}
void TForm1::ApplyMoreSwitchesAtStart() {}
void TForm1::ApplyWindowOrderAtStart() {}
void TForm1::ShowVersionInfoAtStart() {}
void TForm1::ApplyOptionControlsAtStart() {}
void TForm1::ShowNewVersionNoticeAtStart() {}
void TForm1::ShowCaptionAndTabsAtStart() {}
void TForm1::FreePageHandlesAtStart() {}
void TForm1::ResetDiagnosticsAndWorkFolderAtStart() {}
