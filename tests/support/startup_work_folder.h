#pragma once

#include <QDateTime>

#include "support/fake_platform.h"

namespace qv::test {

// Readies a whole start-up of the program with the fake platform: the work
// folder a copy of the installed one (data/ and the astronomy library), the
// program installed there ("Path"), started `timesUsed` times before, the
// clock at `now`, this system's "unknown" version code, the program-wide
// state fresh (ResetStartupState). False when the copy fails.
[[nodiscard]] bool PrepareStartup(FakePlatform& platform, const QDateTime& now, int timesUsed);

// Undoes what a start-up leaves in the program-wide state: the astronomy
// library unloaded, every other part of the state fresh.
void ResetStartupState();

} // namespace qv::test
