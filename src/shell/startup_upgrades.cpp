// Start-up steps: upgrades, first-run notices and the automatic backup.
// Steps not yet filled in do nothing.
#include "shell/main_window.h"

void TForm1::RunUpgradePathAtStart() {}
void TForm1::ShowUpgradeNoticesAtStart() {}
void TForm1::ShowFirstRunNoticesAtStart() {}
void TForm1::RunAutomaticBackupAtStart() {}
