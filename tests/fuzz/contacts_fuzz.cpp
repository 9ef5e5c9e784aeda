// The address book CONTACTS.TXT: a count, then 21 fields and an empty line
// per contact.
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
    return 0;
}
