#pragma once

#include <vector>

#include <QString>

// Values read from the program's files and registry that were damaged (not a
// number, or outside what they can mean) and have been replaced by their
// defaults. Readers note them; the start-up tells the user about them in one
// message naming each file.
namespace qv {

struct ReplacedValue {
    QString File;   // the file the value was read from
    QString Key;    // the key or field as the file names it ("Scheme Count:", "latitude of record 3")
    QString Text;   // what the file held
    QString Used;   // what replaces it; empty for the reader's default

    bool operator==(const ReplacedValue&) const = default;
};

using ReplacedValues = std::vector<ReplacedValue>;

void noteReplacedValue(ReplacedValue value);

// The values noted since the last call, in the order noted.
ReplacedValues takeReplacedValues();

} // namespace qv
