// The Reports tab: the favourite report chosen at start.
// Steps not yet filled in do nothing.
#include "shell/main_window.h"

void TForm1::SelectFavouriteReportAtStart() {}
