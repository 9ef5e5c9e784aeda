#pragma once

#include <array>
#include <vector>

#include <QString>
#include <QStringList>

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
    const QString& operator[](ContactField f) const { return Fields[std::size_t(f)]; }
    QString& operator[](ContactField f) { return Fields[std::size_t(f)]; }
};

// The filter buttons: personal, business or all.
enum class ContactGroup { Personal = 0, Business = 1, All = 2 };

struct ContactsRead {
    std::vector<ContactRecord> ContactTable;  // slots 1..ContactCount at 0..ContactCount − 1
    int ContactCount = 0;
    bool FileRead = false;       // the file could be opened
    bool CountNotNumber = false; // line 1 held no number: no contacts
};

// Reads the contacts. The count line decides how many are read (text after
// the number is skipped); a file that ends early gives empty fields for the
// contacts it lacks, but never more contacts than the table holds beyond
// those the file has. Each field is cut to 255 characters.
ContactsRead ReadContactsFile(const QString& path);

// The rows of the list for a filter: "surname, christian name" in file order
// and the slot (from 1) each row shows.
struct ContactList {
    QStringList Rows;
    std::vector<int> ContactListMap;
    int ContactListCount() const { return int(Rows.size()); }
};
ContactList FilterContacts(const std::vector<ContactRecord>& table, ContactGroup group);

// The status line above the list for the shown row (from 1, 0 for none).
QString ContactStatusText(ContactGroup group, int selectedRow, int listCount, int contactCount);

} // namespace qv
