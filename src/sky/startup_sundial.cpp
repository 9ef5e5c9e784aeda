// Start-up steps: the Sundial tab and the sun graph.
// Steps not yet filled in do nothing.
#include "shell/main_window.h"

void TForm1::SetSundialTimeAtStart() {}
void TForm1::SetSundialGlobeAtStart() {}
void TForm1::UpdateSunGraphButtonClick(QObject* /*Sender*/) {}
