#pragma once

#include <array>
#include <vector>

#include <QString>
#include <QStringList>

#include "platform/replaced_values.h"

// The address book Data\CONTACTS.TXT: line 1 the number of contacts, line 2
// empty, then per contact its 21 fields, one a line, and an empty line.
namespace qv {

inline constexpr int ContactFieldCount = 21;
inline constexpr int ContactTableSize = 150;
inline constexpr int ContactTextLimit = 255;

// The fields in file order (indexes into ContactRecord::Fields).
enum ContactField : int {
    ContactTitle, ContactSurname, ContactChristianName, ContactCompany, ContactJobTitle, ContactWebsite,
    ContactAddress1, ContactAddress2, ContactAddress3, ContactAddress4, ContactAddress5, ContactAddress6,
    ContactHomePhone, ContactMobilePhone, ContactWorkPhone, ContactExtension, ContactFax,
    ContactEMail1, ContactEMail2, ContactComments,
    ContactType,  // "0" personal, "1" business
};

struct ContactRecord {
    std::array<QString, ContactFieldCount> Fields{};
    // The lines the file held for a contact that has a line too few or too
    // many: its type is then its last line when that reads as a type, and its
    // fields from the title on are its other lines, as far as they go. The
    // file keeps them as they are until the contact is edited (Edit Contact
    // first names the lines a save of the edit leaves out) or deleted.
    QStringList LinesAsRead;
    const QString& operator[](ContactField f) const { return Fields[std::size_t(f)]; }
    QString& operator[](ContactField f) { return Fields[std::size_t(f)]; }
};

// The filter buttons: personal, business or all.
enum class ContactGroup { Personal = 0, Business = 1, All = 2 };

// A contact read from lines that do not have a contact's shape.
struct ContactKeptAsRead {
    int Slot = 0;        // from 1
    qsizetype Line = 0;  // its first line in the file, from 1
};

// A field longer than the ContactTextLimit characters the file keeps: read
// cut, and written so by the next save.
struct ContactFieldCut {
    int Slot = 0;        // from 1
    int Field = 0;       // a ContactField
    qsizetype Line = 0;  // its line in the file, from 1
    QString Text;        // the field as the file holds it
};

struct ContactsRead {
    std::vector<ContactRecord> ContactTable;  // slots 1..ContactCount at 0..ContactCount − 1
    int ContactCount = 0;
    bool FileRead = false;       // the file could be opened
    bool CountNotNumber = false; // line 1 held no number: no contacts
    QString CountLine;           // line 1 as the file has it
    bool CountBelowContacts = false; // line 1 names fewer contacts than the file holds: all of them read
    bool CountAboveContacts = false; // ... more than it holds: the contacts it holds read
    std::vector<ContactKeptAsRead> KeptAsRead;  // in slot order
    // Contacts (slots from 1) read whole whose empty line after them was
    // missing, 0 for the empty line 2; a write puts each back.
    std::vector<int> SeparatorsMissing;
    std::vector<ContactFieldCut> FieldsCut;     // in file order
    // Fields holding a tab, form feed or other character a field cannot
    // keep (isCharacterALineCannotKeep): read as they stand, written with a
    // blank for each by the next save. In file order.
    std::vector<ContactFieldCut> FieldsBlanked;
    // Text on line 2, where the file keeps an empty line: skipped, and said
    // at the start (the next write puts the empty line back).
    QString Line2Skipped;
};

// What the start says of the file beyond its contacts kept as read: a count
// line other than the contacts it holds ("number of contacts on line 1: 3,
// now 2, as the file holds 2 contacts"), text on line 2, each empty line
// missing after a contact, which the next write puts back, a count line that
// holds no number, each field read cut (ContactFieldCutPlace) and each field
// whose characters the next save writes as blanks.
std::vector<ReplacedValue> ContactsReadNotes(const ContactsRead& read, const QString& path);

// Where a cut field is, for the start's notice: "line 45, the comments of
// contact 2 (Bell, Bea)".
QString ContactFieldCutPlace(const ContactFieldCut& cut, const ContactRecord& record);

// What a contact kept as read is, for the start's notice:
// "20 lines where a contact has 21: Ames, Ann".
QString ContactKeptAsReadText(const ContactRecord& record);
// The damage the file keeps on purpose in a contact kept as read: its lines.
QByteArray ContactDamageKeptAsRead(const ContactRecord& record);

// The question before a contact kept as read is edited, when the file holds
// more lines for it than a contact has: the fields show its first 21, and a
// save of the edit leaves the others out. Empty when it leaves none out.
QString ContactEditLeavesOutQuestion(const ContactRecord& record);
// The question before a contact is deleted: "Delete Contact?", and for a
// contact kept as read how many lines of the file go with it.
QString ContactDeleteQuestion(const ContactRecord& record);

// Reads the contacts. A contact is found by its shape: 21 lines, the last
// its type ("0" or "1"), then an empty line (or the file's end). A contact
// whose empty line is missing is read whole when the next contact follows
// its type line at once. Where a line is missing or added, the reader
// realigns at the next contact of that shape: every intact contact is read
// with its fields in place, and the lines between (a contact with a line too
// few or too many, a cut tail) make one contact kept as read; lines that are
// all empty there make none. The contacts are those the file holds, whatever
// its count line says (the number on it, text after it skipped, is only
// compared): a count below them reads them all, so a later write keeps them,
// and a count above them makes up no empty one. Each field is cut to 255
// characters. A file with a field whose characters a save changes is marked
// for the net (ReadContactsFile).
ContactsRead ReadContactsLines(const QStringList& lines);
ContactsRead ReadContactsFile(const QString& path);

// The rows of the list for a filter: "surname, christian name" in file order
// and the slot (from 1) each row shows.
struct ContactList {
    QStringList Rows;
    std::vector<int> ContactListMap;
    int ContactListCount() const { return int(Rows.size()); }
};
ContactList FilterContacts(const std::vector<ContactRecord>& table, ContactGroup group);

// The file's lines for a table: the count, an empty line, then per contact
// its 21 fields (or the lines it was read from, when it is kept as read) and
// an empty line.
QStringList ContactsFileLines(const std::vector<ContactRecord>& table);
// Rewrites the file whole; false, with the reason in *error, when it could
// not be written (the old file is then left as it was).
[[nodiscard]] bool WriteContactsFile(const QString& path, const std::vector<ContactRecord>& table,
                                     QString* error = nullptr);

// A record as the file can keep it: each field one line of at most 255
// characters (line breaks and tabs become blanks).
ContactRecord StorableContact(const ContactRecord& record);

// Sorts by surname, comparing character codes (case-sensitive, a prefix
// first); contacts with equal surnames keep their order.
void SortContactsBySurname(std::vector<ContactRecord>& table);

// Deletes slot `slot` (from 1): the last contact moves into its place.
void DeleteContactSlot(std::vector<ContactRecord>& table, int slot);

// The address book as a text to read: per contact its name, company, job,
// address, numbers, mail addresses, web site, comments and an empty line.
QStringList ContactsExportLines(const std::vector<ContactRecord>& table);

// The postal address for the clipboard: the name line, the company with
// `withCompany`, then the six address lines, each line ended by CR LF.
QString ContactAddressText(const ContactRecord& record, bool withCompany);

// The status line above the list for the shown row (from 1, 0 for none).
QString ContactStatusText(ContactGroup group, int selectedRow, int listCount, int contactCount);

} // namespace qv
