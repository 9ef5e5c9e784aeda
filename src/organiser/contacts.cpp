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

// A contact's type line: "0" personal, "1" business.
bool isTypeLine(const QString& line)
{
    return line == QLatin1String("0") || line == QLatin1String("1");
}

// One piece of the file: a contact in its shape at `First`, or the lines
// from `First` up to the next such contact (or the file's end).
struct ContactPiece {
    qsizetype First = 0;
    qsizetype End = 0;  // one past the contact's last field or the piece's last line
    bool InShape = false;
    bool SeparatorMissing = false;  // a contact in shape whose empty line after it is missing
};

// The pieces of lines[first, used): a contact in shape wherever one can be,
// chosen so that the fewest lines are left out of such contacts. Where a
// line is missing or added, the contact that holds it is a piece of its own
// and the contacts after it are read in their places again. A contact after
// such a piece follows an empty line (the separator of the piece's last
// contact). A contact whose empty line is missing (its type line followed
// at once by the next contact) is read whole when the next contact is one
// in shape too: one line less never joins two contacts. Linear in the
// lines: one pass back to count, one forward.
std::vector<ContactPiece> contactPieces(const QStringList& lines, qsizetype first, qsizetype used)
{
    const auto typeAt = [&](qsizetype p) {
        if (p + ContactFieldCount > used)
            return false;
        return isTypeLine(lines[p + ContactFieldCount - 1]);
    };
    const auto inShape = [&](qsizetype p) {
        return typeAt(p) && (p + ContactFieldCount == used || lines[p + ContactFieldCount].isEmpty());
    };
    // The fields of a contact, the next contact's first line straight after them.
    const auto bare = [&](qsizetype p) {
        return typeAt(p) && p + ContactFieldCount < used && !lines[p + ContactFieldCount].isEmpty();
    };
    const auto after = [&](qsizetype p) { return std::min<qsizetype>(p + ContactLines, used); };
    // fresh[p]: the fewest lines out of shape from p on, p after a contact or
    // at the first; within[p]: the same, p inside a piece out of shape;
    // next[p]: the same, a contact starting at p (after a contact whose
    // empty line is missing).
    constexpr qsizetype never = qsizetype(1) << 40;
    const qsizetype n = std::max<qsizetype>(used - first, 0);
    std::vector<qsizetype> fresh(std::size_t(n + 1), 0);
    std::vector<qsizetype> within(std::size_t(n + 1), 0);
    std::vector<qsizetype> next(std::size_t(n + 1), never);
    const auto at = [&](std::vector<qsizetype>& costs, qsizetype p) -> qsizetype& {
        return costs[std::size_t(p - first)];
    };
    for (qsizetype p = used - 1; p >= first; --p) {
        const qsizetype skip = 1 + at(within, p + 1);
        const qsizetype contact =
            std::min(inShape(p) ? at(fresh, after(p)) : never, bare(p) ? at(next, p + ContactFieldCount) : never);
        at(next, p) = contact;
        at(fresh, p) = std::min(contact, skip);
        at(within, p) = lines[p - 1].isEmpty() ? std::min(contact, skip) : skip;
    }
    std::vector<ContactPiece> pieces;
    enum class Place { Fresh, Within, Next } place = Place::Fresh;
    for (qsizetype p = first; p < used;) {
        const bool canStart = place != Place::Within || lines[p - 1].isEmpty();
        const qsizetype best = at(place == Place::Fresh ? fresh : place == Place::Within ? within : next, p);
        if (canStart && inShape(p) && at(fresh, after(p)) == best) {
            pieces.push_back({p, std::min<qsizetype>(p + ContactFieldCount, used), true});
            p = after(p);
            place = Place::Fresh;
            continue;
        }
        if (canStart && bare(p) && at(next, p + ContactFieldCount) == best) {
            pieces.push_back({p, p + ContactFieldCount, true, true});
            p += ContactFieldCount;
            place = Place::Next;
            continue;
        }
        if (place != Place::Within)
            pieces.push_back({p, p, false});
        pieces.back().End = ++p;
        place = Place::Within;
    }
    return pieces;
}

// Where the lines of a contact kept as read go. When its last line reads as
// a type, that line is its type, wherever a line is missing or added above
// it; its other lines are its fields from the first on, as far as they go.
struct KeptContactPlaces {
    qsizetype FieldLines = 0;  // its first lines, in the fields from the title on
    bool TypeLast = false;     // its last line is its type
};

KeptContactPlaces keptContactPlaces(const QStringList& lines)
{
    const qsizetype n = lines.size();
    if (n > 1 && isTypeLine(lines.last()))
        return {std::min<qsizetype>(n - 1, ContactType), true};
    return {std::min<qsizetype>(n, ContactFieldCount), false};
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
        if (keptAsRead) {
            // Written back as read: nothing of it is cut.
            record.LinesAsRead = lines.mid(first, end - first);
            const KeptContactPlaces places = keptContactPlaces(record.LinesAsRead);
            for (qsizetype k = 0; k < places.FieldLines; ++k)
                record.Fields[std::size_t(k)] = cutRecordText(record.LinesAsRead[k], ContactTextLimit);
            if (places.TypeLast)
                record[ContactType] = record.LinesAsRead.last();
            out.KeptAsRead.push_back({int(out.ContactTable.size()) + 1, first + 1});
            out.ContactTable.push_back(std::move(record));
            return;
        }
        for (qsizetype k = first; k < end && k - first < ContactFieldCount; ++k) {
            record.Fields[std::size_t(k - first)] = cutRecordText(lines[k], ContactTextLimit);
            const ContactFieldCut place{int(out.ContactTable.size()) + 1, int(k - first), k + 1, lines[k]};
            if (lines[k].size() > ContactTextLimit)
                out.FieldsCut.push_back(place);
            if (holdsCharacterALineCannotKeep(lines[k]))
                out.FieldsBlanked.push_back(place);
        }
        out.ContactTable.push_back(std::move(record));
    };
    // The first contact follows the empty line 2; with that line gone it is
    // on line 2.
    const bool typeOnLine22 = used > ContactFieldCount && isTypeLine(lines[ContactFieldCount]);
    const qsizetype first = !lines.value(1).isEmpty() && typeOnLine22 ? 1 : 2;
    if (first == 2 && !lines.value(1).isEmpty())
        out.Line2Skipped = lines[1];
    const std::vector<ContactPiece> pieces = contactPieces(lines, first, used);
    if (first == 1 && !pieces.empty() && pieces[0].InShape)
        out.SeparatorsMissing.push_back(0);
    for (const ContactPiece& piece : pieces) {
        if (piece.InShape) {
            addContact(piece.First, piece.End, false);
            if (piece.SeparatorMissing)
                out.SeparatorsMissing.push_back(int(out.ContactTable.size()));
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
    // What the file holds wins over its count line: no empty contact is
    // made up to match it.
    const int held = int(out.ContactTable.size());
    out.CountBelowContacts = count < held;
    out.CountAboveContacts = count > held;
    out.ContactCount = held;
    return out;
}

ContactsRead ReadContactsFile(const QString& path)
{
    QStringList lines;
    if (!readTextLines(path, lines))
        return {};
    ContactsRead read = ReadContactsLines(lines);
    if (!read.FieldsBlanked.empty())
        MarkUserFileDamaged(path);
    return read;
}

std::vector<ReplacedValue> ContactsReadNotes(const ContactsRead& read, const QString& path)
{
    std::vector<ReplacedValue> notes;
    if (read.CountBelowContacts || read.CountAboveContacts)
        notes.push_back({path, QStringLiteral("number of contacts on line 1"), read.CountLine,
                         read.ContactCount == 1
                             ? QStringLiteral("1, as the file holds 1 contact")
                             : QStringLiteral("%1, as the file holds %1 contacts").arg(read.ContactCount)});
    if (!read.Line2Skipped.isEmpty())
        notes.push_back({path, QStringLiteral("line 2, which the file keeps empty"), read.Line2Skipped,
                         QStringLiteral("skipped; the next change writes the empty line")});
    for (const int slot : read.SeparatorsMissing) {
        if (slot == 0) {
            notes.push_back({path, QStringLiteral("the empty line after the number of contacts"),
                             QStringLiteral("missing"), QStringLiteral("put back by the next change")});
            continue;
        }
        const ContactRecord& contact = read.ContactTable[std::size_t(slot - 1)];
        notes.push_back({path,
                         QStringLiteral("the empty line after the contact %1, %2")
                             .arg(contact[ContactSurname].left(40), contact[ContactChristianName].left(40)),
                         QStringLiteral("missing"),
                         QStringLiteral("put back by the next change; it and the next contact were both read")});
    }
    if (read.CountNotNumber && !read.CountLine.isEmpty())
        notes.push_back({path, QStringLiteral("number of contacts on line 1"), read.CountLine,
                         QStringLiteral("none read; the file is kept as it is until that line holds a number")});
    // A field longer than the file keeps, with its contact and line.
    for (const ContactFieldCut& cut : read.FieldsCut)
        if (cut.Slot >= 1 && cut.Slot <= int(read.ContactTable.size()))
            notes.push_back({path, ContactFieldCutPlace(cut, read.ContactTable[std::size_t(cut.Slot - 1)]), cut.Text,
                             QStringLiteral("its first %1 characters, as a contact's field keeps no more")
                                 .arg(ContactTextLimit)});
    for (const ContactFieldCut& blanked : read.FieldsBlanked)
        if (blanked.Slot >= 1 && blanked.Slot <= int(read.ContactTable.size()))
            notes.push_back({path, ContactFieldCutPlace(blanked, read.ContactTable[std::size_t(blanked.Slot - 1)]),
                             lineShownWithoutControls(blanked.Text),
                             QStringLiteral("with a blank for each tab or other control character (shown as \"?\"), "
                                            "as a contact's field keeps none")});
    for (ReplacedValue& note : notes)
        note.Heading = RecordFileReadHeading();
    return notes;
}

QString ContactKeptAsReadText(const ContactRecord& record)
{
    return QStringLiteral("%1 where a contact has %2: %3, %4")
        .arg(record.LinesAsRead.size() == 1 ? QStringLiteral("1 line")
                                             : QStringLiteral("%1 lines").arg(record.LinesAsRead.size()))
        .arg(ContactFieldCount)
        .arg(record[ContactSurname], record[ContactChristianName]);
}

QByteArray ContactDamageKeptAsRead(const ContactRecord& record)
{
    return record.LinesAsRead.join(QStringLiteral("\r\n")).toUtf8();
}

QString ContactEditLeavesOutQuestion(const ContactRecord& record)
{
    const KeptContactPlaces places = keptContactPlaces(record.LinesAsRead);
    const qsizetype placed = places.FieldLines + (places.TypeLast ? 1 : 0);
    const qsizetype extra = record.LinesAsRead.size() - placed;
    if (extra <= 0)
        return {};
    constexpr qsizetype shown = 5;
    QString text = QStringLiteral("This contact was read from %1 lines of the file where a contact has %2, and its "
                                  "fields show %3. When the edited contact is saved, %4 left out of the file:\r")
                       .arg(record.LinesAsRead.size())
                       .arg(ContactFieldCount)
                       .arg(places.TypeLast ? QStringLiteral("the first %1 and its type the last").arg(places.FieldLines)
                                            : QStringLiteral("the first %1").arg(places.FieldLines))
                       .arg(extra == 1 ? QStringLiteral("this line is") : QStringLiteral("these lines are"));
    for (qsizetype k = 0; k < extra && k < shown; ++k)
        text += u'\r' + storableLineText(record.LinesAsRead[places.FieldLines + k]);
    if (extra > shown)
        text += QStringLiteral("\r... and %1 more").arg(extra - shown);
    return text + QStringLiteral("\r\rType what you need of %1 into a field before you save.\r\rEdit Contact?")
                      .arg(extra == 1 ? QStringLiteral("it") : QStringLiteral("them"));
}

QString ContactDeleteQuestion(const ContactRecord& record)
{
    const QString question = QStringLiteral("Delete Contact?");
    if (record.LinesAsRead.isEmpty())
        return question;
    return question + QStringLiteral("\r\rIt was read from %1 lines of the file where a contact has %2; all %1 "
                                     "are deleted with it.")
                          .arg(record.LinesAsRead.size())
                          .arg(ContactFieldCount);
}

QString ContactFieldCutPlace(const ContactFieldCut& cut, const ContactRecord& record)
{
    static const char* const names[ContactFieldCount] = {
        "title", "surname", "christian name", "company", "job title", "web site", "address line 1",
        "address line 2", "address line 3", "address line 4", "address line 5", "address line 6", "home phone",
        "mobile phone", "work phone", "extension", "fax", "first e-mail address", "second e-mail address",
        "comments", "type"};
    const QString field = cut.Field >= 0 && cut.Field < ContactFieldCount ? QString::fromLatin1(names[cut.Field])
                                                                           : QStringLiteral("field");
    return QStringLiteral("line %1, the %2 of contact %3 (%4, %5)")
        .arg(cut.Line)
        .arg(field)
        .arg(cut.Slot)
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
