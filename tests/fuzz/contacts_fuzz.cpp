// The address book CONTACTS.TXT: a count, then 21 fields and an empty line
// per contact; contacts of a line too few or too many kept as read.
#include "fuzz_support.h"

#include "organiser/contacts.h"
#include "organiser/record_text.h"

using namespace qv;

namespace {

// The lines after the count that hold something, as a contact's field keeps them.
QStringList textLines(const QStringList& lines)
{
    QStringList text;
    for (qsizetype k = 1; k < lines.size(); ++k)
        if (!lines[k].isEmpty())
            text << storableLineText(lines[k], ContactTextLimit);
    return text;
}

} // namespace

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
    // A save loses no line of text: the lines after the count, empty ones
    // aside, are written in their order, each as a field holds it (a control
    // character as a blank, cut to 255, both said at the start). Saved, read
    // again and saved, the same holds; which contact owns which lines may
    // differ there where the file, damaged, has two readings that leave as
    // many lines out of shape.
    if (read.CountNotNumber)
        return 0;  // nothing read, and the file is not written
    const QStringList written = ContactsFileLines(read.ContactTable);
    QStringList lines = fuzz::linesOf(data, size);
    if (!read.Line2Skipped.isEmpty())
        lines[1].clear();  // said at the start; the file is kept before the next write
    const QStringList text = textLines(lines);
    fuzz::require(textLines(written) == text);
    fuzz::require(textLines(ContactsFileLines(ReadContactsLines(written).ContactTable)) == text);
    return 0;
}
