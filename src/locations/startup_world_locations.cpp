// Start-up steps: the world locations, the world clocks and the desk clock.
// Steps not yet filled in do nothing.
#include "shell/main_window.h"

void TForm1::LoadMemorisedLocationsAtStart() {}
void TForm1::LoadHomeLocationAtStart() {}
void TForm1::ShowTodayLineAtStart() {}
void TForm1::ShowHomeCaptionAtStart() {}
void TForm1::ApplyCompassPositionAtStart() {}
void TForm1::UpdateWorldLocations() {}
