#pragma once

#include <functional>

#include <QString>

class QLineEdit;
class QPlainTextEdit;

// The boxes that fill a field of a record take no more than the field
// keeps, so nothing typed is cut when the record is stored: what would not
// be kept is not taken (a key press does nothing, a paste takes what fits).
namespace qv {

// How many characters of a text a field keeps when it is stored.
using KeptLength = std::function<qsizetype(const QString& text)>;

// A field that keeps `limit` characters (a character pair counts two, and
// is never split).
KeptLength KeepsCharacters(qsizetype limit);

void LimitToRecord(QLineEdit* box, KeptLength kept);
void LimitToRecord(QPlainTextEdit* box, KeptLength kept);

} // namespace qv
