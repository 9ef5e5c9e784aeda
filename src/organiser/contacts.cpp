#include "organiser/contacts.h"

#include <algorithm>

#include "organiser/event_scheme.h"
#include "organiser/record_text.h"
#include "platform/text_file.h"
#include "platform/user_file_net.h"

namespace qv {

namespace {

// Lines of one contact in the file: its fields and the empty line after it.
constexpr int ContactLines = ContactFieldCount + 1;

// One piece of the file: a contact in its shape at `First`, or the lines
// from `First` up to the next such contact (or the file's end).
struct ContactPiece {
    qsizetype First = 0;
    qsizetype End = 0;  // one past the contact's last field or the piece's last line
    bool InShape = false;
};

// The pieces of lines[2, used): a contact in shape wherever one can be,
// chosen so that the fewest lines are left out of such contacts. Where a
// line is missing or added, the contact that holds it is a piece of its own
// and the contacts after it are read in their places again. A contact after
// such a piece follows an empty line (the separator of the piece's last
// contact). Linear in the lines: one pass back to count, one forward.
std::vector<ContactPiece> contactPieces(const QStringList& lines, qsizetype used)
{
    const auto inShape = [&](qsizetype p) {
        if (p + ContactFieldCount > used)
            return false;
        const QString& type = lines[p + ContactFieldCount - 1];
        if (type != QLatin1String("0") && type != QLatin1String("1"))
            return false;
        return p + ContactFieldCount == used || lines[p + ContactFieldCount].isEmpty();
    };
    const auto after = [&](qsizetype p) { return std::min<qsizetype>(p + ContactLines, used); };
    // fresh[p]: the fewest lines out of shape from p on, p after a contact or
    // at the first; within[p]: the same, p inside a piece out of shape.
    const qsizetype n = std::max<qsizetype>(used - 2, 0);
    std::vector<qsizetype> fresh(std::size_t(n + 1), 0);
    std::vector<qsizetype> within(std::size_t(n + 1), 0);
    for (qsizetype p = used - 1; p >= 2; --p) {
        const std::size_t i = std::size_t(p - 2);
        const qsizetype skip = 1 + within[i + 1];
        const bool shape = inShape(p);
        const qsizetype contact = shape ? fresh[std::size_t(after(p) - 2)] : skip + 1;
        fresh[i] = std::min(contact, skip);
        within[i] = shape && lines[p - 1].isEmpty() ? std::min(contact, skip) : skip;
    }
    std::vector<ContactPiece> pieces;
    bool inside = false;
    for (qsizetype p = 2; p < used;) {
        const std::size_t i = std::size_t(p - 2);
        const bool shape = inShape(p) && (!inside || lines[p - 1].isEmpty());
        const qsizetype best = inside ? within[i] : fresh[i];
        if (shape && fresh[std::size_t(after(p) - 2)] == best) {
            pieces.push_back({p, std::min<qsizetype>(p + ContactFieldCount, used), true});
            p = after(p);
            inside = false;
            continue;
        }
        if (!inside)
            pieces.push_back({p, p, false});
        pieces.back().End = ++p;
        inside = true;
    }
    return pieces;
}

} // namespace

ContactsRead ReadContactsLines(const QStringList& lines)
{
    ContactsRead out;
    out.FileRead = true;
    int count = 0;
    if (lines.isEmpty() || !leadingInteger(lines[0], count)) {
        out.CountNotNumber = true;
        out.CountLine = lines.value(0);
        return out;
    }
    out.CountLine = lines[0];
    qsizetype used = lines.size();
    while (used > 2 && lines[used - 1].isEmpty())
        --used;
    const auto addContact = [&](qsizetype first, qsizetype end, bool keptAsRead) {
        bool anyText = false;
        for (qsizetype k = first; k < end && !anyText; ++k)
            anyText = !lines[k].isEmpty();
        if (!anyText)
            return;  // empty lines between contacts are none
        ContactRecord record;
        for (qsizetype k = first; k < end && k - first < ContactFieldCount; ++k)
            record.Fields[std::size_t(k - first)] = cutRecordText(lines[k], ContactTextLimit);
        if (keptAsRead) {
            record.LinesAsRead = lines.mid(first, end - first);
            out.KeptAsRead.push_back({int(out.ContactTable.size()) + 1, first + 1});
        }
        out.ContactTable.push_back(std::move(record));
    };
    for (const ContactPiece& piece : contactPieces(lines, used)) {
        if (piece.InShape) {
            addContact(piece.First, piece.End, false);
            continue;
        }
        // Lines out of shape whose every 22nd line is empty are contacts in
        // their places whose types are none: read at that stride.
        const qsizetype length = piece.End - piece.First + (piece.End == used ? 1 : 0);
        bool stride = length % ContactLines == 0;
        for (qsizetype k = piece.First + ContactFieldCount; stride && k < used && k < piece.End; k += ContactLines)
            stride = lines[k].isEmpty();
        if (stride) {
            for (qsizetype k = piece.First; k < piece.End; k += ContactLines)
                addContact(k, std::min<qsizetype>(k + ContactFieldCount, used), false);
            continue;
        }
        // Otherwise one contact, its last line before the next contact's separator.
        addContact(piece.First, piece.End < used ? piece.End - 1 : piece.End, true);
    }
    const int held = int(out.ContactTable.size());
    if (count < held) {
        out.CountBelowContacts = true;
        count = held;
    }
    out.CountAboveContacts = count > held;
    count = std::clamp(count, 0, std::max(held, ContactTableSize));
    out.ContactCount = count;
    out.ContactTable.resize(std::size_t(count));
    return out;
}

ContactsRead ReadContactsFile(const QString& path)
{
    QStringList lines;
    if (!readTextLines(path, lines))
        return {};
    return ReadContactsLines(lines);
}

QString ContactKeptAsReadText(const ContactRecord& record)
{
    return QStringLiteral("%1 lines where a contact has %2: %3, %4")
        .arg(record.LinesAsRead.size())
        .arg(ContactFieldCount)
        .arg(record[ContactSurname], record[ContactChristianName]);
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
        if (!c.LinesAsRead.isEmpty())
            lines << c.LinesAsRead;
        else
            for (const QString& field : StorableContact(c).Fields)
                lines << field;
        lines << QString();
    }
    return lines;
}

bool WriteContactsFile(const QString& path, const std::vector<ContactRecord>& table, QString* error)
{
    return WriteUserFileLines(path, ContactsFileLines(table), error);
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
