#pragma once

#include <vector>

#include <QString>

#include "platform/paths.h"
#include "platform/replaced_values.h"

// What the start-up puts right after an interrupted run or a damaged file.
namespace qv {

// Removes the temporary files that interrupted replacements left in the
// folders the program writes: the work folder (settings files), Data and
// Data\DIARIES, the month folders of On This Day and the registry store.
void RemoveInterruptedWrites(const WorkFolder& folder);

// The one message that names each file whose damaged values were replaced
// by their defaults, with the values; empty when there are none.
QString ReplacedValuesMessage(const std::vector<ReplacedValue>& values);

// Shows that message for the values noted since it was last shown.
void ShowReplacedValuesNotice();

} // namespace qv
