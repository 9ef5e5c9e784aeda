#pragma once

// The faults the whole-window checks find that are not fixed on this branch,
// one line per control and check ("reachable", "shown", "readable", "fits",
// "wired"): the check skips exactly these. A line that no scene meets any
// more makes its check fail, so the line of a fixed fault goes with the fix.
#include <vector>

#include "whole_window.h"

namespace qv::test {

// Faults the checks find that are still open, by page (none at present).
// A line goes as soon as its fault is mended.
inline const std::vector<PendingFix> kPendingFixesOnOtherBranches = {};

// Faults of pages being reworked, each with what it needs (none at present).
inline const std::vector<PendingFix> kOpenFaultsOfThisBranch = {};

} // namespace qv::test
