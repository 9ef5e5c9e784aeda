#pragma once

class QTabWidget;
class QWidget;

namespace qv {

// Typing into the date boxes: a click into a part of a date (day, month,
// year) selects that part, so that the digits typed replace it (a date box
// takes no digit into a part that is already full); and Ctrl+Tab and
// Ctrl+Shift+Tab in a date box of `window` step through `pages`, as from any
// other control (the box would take them for its own parts).
void InstallDateBoxInput(QWidget& window, QTabWidget& pages);

} // namespace qv
