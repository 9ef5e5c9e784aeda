#pragma once

#include <functional>

#include <QString>

// Pieces of the start-up's second half that are decisions over values.
namespace qv {

struct RunState;

// The first heartbeat and the first showing of the window: the tick runs
// once in any case; without "Show at Startup" the showing keeps the window
// in the tray, unless an upgrade or data copy was done at this start (and
// without a notification area `Details1Click` shows it all the same).
void FirstTickAndShowing(RunState& Run, bool ShowAtStartup, bool UpgradedThisStart,
                         const std::function<void()>& Tick, const std::function<void()>& Details1Click);

// "Scheme6" + the two-digit scheme number + ".TXT".
QString EventSchemeFileName(int SchemeChosen);

} // namespace qv
