#pragma once

#include <vector>

#include <QString>

#include "platform/paths.h"
#include "platform/replaced_values.h"

// What the start-up puts right after an interrupted run or a damaged file.
namespace qv {

// Removes the temporary files that interrupted replacements left in the
// folders the program writes: the work folder with its sub-folders and the
// registry store.
void RemoveInterruptedWrites(const WorkFolder& folder);

// A replaced value as the message shows it: a number of more than 9 digits
// cut to its first 9, other text to 64 characters, with "..." after a cut.
QString ReplacedValueShown(const QString& text);

// The one message that names each file whose damaged values were replaced
// by their defaults, with the values; empty when there are none. Values
// changed for another reason follow under their own heading
// (ReplacedValue::Heading).
QString ReplacedValuesMessage(const std::vector<ReplacedValue>& values);

// The part of the start's warning that names each settings file with lines
// that are no settings, with the lines (at most five a file, the others
// counted); empty when there are none. Each kind under a heading that says
// what the next save does: settings read in their section where they stand
// outside it (SkippedLine::ReadAs) are written in it, a section header that
// lost its closing bracket is written whole, any other line is left out.
QString SkippedLinesMessage(const std::vector<SkippedLine>& lines);

// The part of the start's warning that names each file with records of a
// line (or a byte) too few or too many (read as the file holds them and written back so),
// with each record's first line and what it is; empty when there are none.
QString RecordsKeptAsReadMessage(const std::vector<SkippedLine>& records);

// The part of the start's warning that names each settings file with a
// second section of one name (IniFile::secondSections), with the line of its
// header; empty when there are none.
QString SecondSectionsMessage(const std::vector<SkippedLine>& headers);

// Shows those messages, in one warning, for the values and lines noted since
// it was last shown.
void ShowReplacedValuesNotice();

} // namespace qv
