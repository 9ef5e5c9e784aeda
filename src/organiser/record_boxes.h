#pragma once

#include <functional>
#include <optional>

#include <QString>

class QInputDialog;
class QLineEdit;
class QWidget;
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

// The dialog AskRecordText shows: its title (with room for it in the title
// bar), prompt and box, the box holding `text` and taking no more than
// `limit` characters (as KeepsCharacters).
void PrepareRecordTextDialog(QInputDialog& dialog, const QString& title, const QString& prompt, const QString& text,
                             qsizetype limit);
// Asks for a line of text in a box that takes no more than `limit`
// characters (as KeepsCharacters); no value when the user cancels.
std::optional<QString> AskRecordText(QWidget* parent, const QString& title, const QString& prompt,
                                     const QString& text, qsizetype limit);

} // namespace qv
