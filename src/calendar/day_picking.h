#pragma once

class TForm1;

namespace qv {

// Binds the presses of the Calendar tab's day cells, of the shape behind the grid, of the
// tab sheet and of the window itself to their handlers.
void InstallDayPicking(TForm1& Form);

} // namespace qv
