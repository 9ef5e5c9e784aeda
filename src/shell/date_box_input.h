#pragma once

class QWidget;

namespace qv {

// Typing into the date boxes: a click into a part of a date (day, month,
// year) selects that part, so that the digits typed replace it (a date box
// takes no digit into a part that is already full).
void InstallDateBoxInput(QWidget& window);

} // namespace qv
