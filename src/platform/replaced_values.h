#pragma once

#include <vector>

#include <QString>

// Values read from the program's files and registry that were damaged and
// have been replaced by their defaults. Readers note them here; the start-up
// tells the user about them in one message.
namespace qv {

struct ReplacedValue {
    QString file;     // the file the value was read from
    QString value;    // the value's key or name as the file names it
    QString damaged;  // what the file held
    QString used;     // what replaces it
};

void noteReplacedValue(ReplacedValue value);

// The values noted since the last call, in the order noted.
std::vector<ReplacedValue> takeReplacedValues();

} // namespace qv
