#include "organiser/contacts.h"

#include <algorithm>

#include "organiser/event_scheme.h"
#include "organiser/record_text.h"
#include "platform/text_file.h"

namespace qv {

namespace {

// Lines of one contact in the file: its fields and the empty line after it.
constexpr int ContactLines = ContactFieldCount + 1;

} // namespace

ContactsRead ReadContactsFile(const QString& path)
{
    ContactsRead out;
    QStringList lines;
    out.FileRead = readTextLines(path, lines);
    if (!out.FileRead)
        return out;
    int count = 0;
    if (lines.isEmpty() || !leadingInteger(lines[0], count)) {
        out.CountNotNumber = true;
        return out;
    }
    const int inFile = int((std::max<qsizetype>(lines.size() - 2, 0) + ContactLines - 1) / ContactLines);
    count = std::clamp(count, 0, std::max(inFile, ContactTableSize));
    out.ContactCount = count;
    out.ContactTable.resize(std::size_t(count));
    for (int slot = 0; slot < count; ++slot) {
        ContactRecord& record = out.ContactTable[std::size_t(slot)];
        for (int f = 0; f < ContactFieldCount; ++f) {
            const qsizetype line = 2 + qsizetype(slot) * ContactLines + f;
            if (line < lines.size())
                record.Fields[std::size_t(f)] = cutRecordText(lines[line], ContactTextLimit);
        }
    }
    return out;
}

ContactList FilterContacts(const std::vector<ContactRecord>& table, ContactGroup group)
{
    const QString code = QString::number(int(group));
    ContactList list;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ContactRecord& c = table[i];
        if (group == ContactGroup::All || c[ContactType] == code) {
            list.Rows << c[ContactSurname] + QStringLiteral(", ") + c[ContactChristianName];
            list.ContactListMap.push_back(int(i) + 1);
        }
    }
    return list;
}

QString ContactStatusText(ContactGroup group, int selectedRow, int listCount, int contactCount)
{
    const QString position = u' ' + QString::number(selectedRow) + QStringLiteral(" of ") + QString::number(listCount);
    switch (group) {
    case ContactGroup::Personal:
        return position + QStringLiteral(" Personal Contacts; Total: ") + QString::number(contactCount);
    case ContactGroup::Business:
        return position + QStringLiteral(" Business Contacts; Total: ") + QString::number(contactCount);
    case ContactGroup::All:
        break;
    }
    return position + QStringLiteral(" Total Contacts");
}

} // namespace qv
