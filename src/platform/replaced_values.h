#pragma once

#include <vector>

#include <QString>

namespace qv {

// A value read from a file that could not be used (not a number, or outside
// what it can mean) and was replaced by its default. The readers collect
// them so that the start can say once which file and value were replaced.
struct ReplacedValue {
    QString File;   // the file's path
    QString Key;    // the key or field ("Scheme Count:", "latitude of record 3")
    QString Text;   // the text the file held

    bool operator==(const ReplacedValue&) const = default;
};

using ReplacedValues = std::vector<ReplacedValue>;

} // namespace qv
