// The address book CONTACTS.TXT: a count, then 21 fields and an empty line
// per contact; contacts of a line too few or too many kept as read.
#include "fuzz_support.h"

#include "organiser/contacts.h"

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ContactsRead read = ReadContactsFile(fuzz::inputFile(QStringLiteral("CONTACTS.TXT"), data, size));
    fuzz::require(read.FileRead);
    fuzz::require(read.ContactCount >= 0 && size_t(read.ContactCount) == read.ContactTable.size());
    for (ContactGroup group : {ContactGroup::Personal, ContactGroup::Business, ContactGroup::All}) {
        const ContactList list = FilterContacts(read.ContactTable, group);
        fuzz::require(list.ContactListMap.size() == size_t(list.ContactListCount()));
        for (int slot : list.ContactListMap)
            fuzz::require(slot >= 1 && slot <= read.ContactCount);
        (void)ContactStatusText(group, list.ContactListCount(), list.ContactListCount(), read.ContactCount);
    }
    for (const ContactKeptAsRead& kept : read.KeptAsRead) {
        fuzz::require(kept.Slot >= 1 && kept.Slot <= read.ContactCount);
        fuzz::require(!read.ContactTable[size_t(kept.Slot - 1)].LinesAsRead.isEmpty());
        (void)ContactKeptAsReadText(read.ContactTable[size_t(kept.Slot - 1)]);
    }
    for (int slot : read.SeparatorsMissing)
        fuzz::require(slot >= 0 && slot <= read.ContactCount);
    (void)ContactsReadNotes(read, QStringLiteral("CONTACTS.TXT"));
    // What a save writes reads back as the same contacts (a control
    // character as a blank), each kept one with the lines it was read from.
    const QStringList written = ContactsFileLines(read.ContactTable);
    const ContactsRead again = ReadContactsLines(written);
    fuzz::require(!again.CountBelowContacts && again.ContactCount == read.ContactCount);
    for (size_t k = 0; k < read.ContactTable.size(); ++k) {
        const ContactRecord& before = read.ContactTable[k];
        const ContactRecord& after = again.ContactTable[k];
        fuzz::require(after.LinesAsRead == before.LinesAsRead);
        fuzz::require(after.Fields == (before.LinesAsRead.isEmpty() ? StorableContact(before) : before).Fields);
    }
    return 0;
}
