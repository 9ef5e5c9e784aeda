#pragma once

#include <memory>
#include <vector>

#include <QString>

#include "organiser/event_scheme.h"

// The parsed event scheme files, so that a change of the selected date does
// not read and parse the scheme again: a file is parsed once and kept while
// its stamp (identity, size, times) stays as it was read.
namespace qv {

struct ParsedSchemeFile {
    QString Version;
    SchemeFileProblems Problems;
    std::vector<EventRecord> Records;  // events 1..count in file order
};

// The parsed file at a resolved path, from the cache while the file is
// unchanged; null when it is not a readable file.
std::shared_ptr<const ParsedSchemeFile> cachedSchemeFile(const QString& ResolvedPath);

// Forgets every parsed scheme: whatever writes a scheme file calls it, so the
// next read takes the file as written even within one tick of the file
// system's clock.
void ForgetCachedEventScheme();

} // namespace qv
