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
    out.CountLine = lines[0];
    const int inFile = int((std::max<qsizetype>(lines.size() - 2, 0) + ContactLines - 1) / ContactLines);
    qsizetype used = lines.size();
    while (used > 2 && lines[used - 1].isEmpty())
        --used;
    const int held = int((std::max<qsizetype>(used - 2, 0) + ContactLines - 1) / ContactLines);
    if (count < held) {
        out.CountBelowContacts = true;
        count = held;
    }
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

QStringList ContactsFileLines(const std::vector<ContactRecord>& table)
{
    QStringList lines;
    lines.reserve(qsizetype(2 + table.size() * ContactLines));
    lines << QString::number(table.size()) << QString();
    for (const ContactRecord& c : table) {
        for (const QString& field : StorableContact(c).Fields)
            lines << field;
        lines << QString();
    }
    return lines;
}

bool WriteContactsFile(const QString& path, const std::vector<ContactRecord>& table, QString* error)
{
    return writeTextLines(path, ContactsFileLines(table), error);
}

ContactRecord StorableContact(const ContactRecord& record)
{
    ContactRecord out;
    for (std::size_t f = 0; f < out.Fields.size(); ++f)
        out.Fields[f] = storableLineText(record.Fields[f], ContactTextLimit);
    return out;
}

void SortContactsBySurname(std::vector<ContactRecord>& table)
{
    std::stable_sort(table.begin(), table.end(), [](const ContactRecord& a, const ContactRecord& b) {
        return QString::compare(a[ContactSurname], b[ContactSurname], Qt::CaseSensitive) < 0;
    });
}

void DeleteContactSlot(std::vector<ContactRecord>& table, int slot)
{
    if (slot < 1 || slot > int(table.size()))
        return;
    table[std::size_t(slot - 1)] = table.back();
    table.pop_back();
}

QStringList ContactsExportLines(const std::vector<ContactRecord>& table)
{
    QStringList lines;
    for (const ContactRecord& c : table) {
        lines << c[ContactTitle] + u' ' + c[ContactChristianName] + u' ' + c[ContactSurname] << c[ContactCompany]
              << c[ContactJobTitle];
        for (int f = ContactAddress1; f <= ContactAddress6; ++f)
            lines << c[ContactField(f)];
        lines << QStringLiteral("Tel. ") + c[ContactHomePhone] << QStringLiteral("Mob. ") + c[ContactMobilePhone]
              << QStringLiteral("Tel. ") + c[ContactWorkPhone] << QStringLiteral("Ext. ") + c[ContactExtension]
              << QStringLiteral("Fax. ") + c[ContactFax] << c[ContactEMail1] << c[ContactEMail2]
              << QStringLiteral("Web: ") + c[ContactWebsite] << storableLineText(c[ContactComments]) << QString();
    }
    return lines;
}

QString ContactAddressText(const ContactRecord& record, bool withCompany)
{
    const QString crlf = QStringLiteral("\r\n");
    QString text = record[ContactTitle] + u' ' + record[ContactChristianName] + u' ' + record[ContactSurname] + crlf;
    if (withCompany)
        text += record[ContactCompany] + crlf;
    for (int f = ContactAddress1; f <= ContactAddress6; ++f)
        text += record[ContactField(f)] + crlf;
    return text;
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
