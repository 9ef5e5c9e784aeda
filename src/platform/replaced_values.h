#pragma once

#include <optional>
#include <vector>

#include <QByteArray>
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
    // The notice's heading for a value changed for another reason than
    // damage; empty for a damaged value replaced.
    QString Heading = {};
    // Damage the reader leaves in the file on purpose (MarkUserFileDamaged);
    // empty for a value the next write changes.
    QByteArray Damage = {};

    bool operator==(const ReplacedValue&) const = default;
};

using ReplacedValues = std::vector<ReplacedValue>;

// The heading of values a file of records (the contacts, the diary, the
// locations) holds otherwise than its records should: they are no settings,
// and most are read as they stand rather than replaced by a default.
inline QString RecordFileReadHeading()
{
    return QStringLiteral("Parts of a file were read otherwise than the file holds them; the next change writes "
                          "them as read:");
}

// A line of a settings file that is no setting (no section header, comment
// or key=value line inside a section): reading the file skips it, and the
// program's next whole write of the file leaves it out.
//
// A setting that stands outside its own section (its section's header is
// lost, or it stands under another section) is read as its section's and
// put back there by the next write: ReadAs names that section, and Through
// the last line of a run of such lines.
struct SkippedLine {
    QString File;
    qsizetype Number = 0;  // its line in the file, from 1; 0 in a file of no lines (its text names it)
    QString Text;
    QString ReadAs = {};    // the section the line is read in; empty for a line skipped
    qsizetype Through = 0;  // the last line of the run read in ReadAs, from 1
    QByteArray Damage = {}; // the damage as the net names it (a record kept as read, a line that is no setting)

    bool operator==(const SkippedLine&) const = default;
};

void noteReplacedValue(ReplacedValue value);

// The values noted since the last call, in the order noted.
ReplacedValues takeReplacedValues();

// The whole numbers of the program's files, read one way wherever a file
// gives one: blanks, an optional sign, decimal digits, blanks; nothing else.
// A number of more digits than 64 bits hold reads as the largest (or the
// smallest) of them, so it is a number too large for any range, never a
// number cut to its first digits.
std::optional<qint64> FileWholeNumber(QStringView text);
// The number a text starts with (blanks, sign, digits); what follows is not
// read.
std::optional<qint64> LeadingFileNumber(QStringView text);
// FileWholeNumber when it lies within [lowest, highest].
std::optional<int> FileNumberIn(QStringView text, int lowest, int highest);

} // namespace qv
