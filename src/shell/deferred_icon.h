#pragma once

#include <functional>

#include <QIcon>

namespace qv {

// An icon made by `make` when it is first drawn or measured (once; copies
// share it): an icon set at the start on a control that is never shown, or
// shown later, costs nothing at the start. `neverNull` says the icon made is
// never a null one, so asking whether it is one makes nothing yet.
QIcon DeferredIcon(std::function<QIcon()> make, bool neverNull = false);

} // namespace qv
