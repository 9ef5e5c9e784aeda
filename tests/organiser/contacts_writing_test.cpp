// Writing the address book: round trips with hostile texts, the surname
// order, deleting, the export and clipboard texts, the addresses the action
// buttons hand on, and a write that fails.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "organiser/contact_actions.h"
#include "organiser/contacts.h"
#include "platform/text_file.h"
#include "support/file_checks.h"
#include "support/full_disk.h"

using namespace qv;

namespace {

// Builds a record with the title "Mr" and the given surname, christian name and type, which
// defaults to "0"; every other field keeps its default value.
ContactRecord contact(const QString& surname, const QString& christian, const QString& type = "0")
{
    ContactRecord c;
    c[ContactTitle] = "Mr";
    c[ContactSurname] = surname;
    c[ContactChristianName] = christian;
    c[ContactType] = type;
    return c;
}

// Collects the surname fields in table order, so a single comparison checks both the sort order
// and the order left after deleting.
QStringList surnames(const std::vector<ContactRecord>& table)
{
    QStringList out;
    for (const ContactRecord& c : table)
        out << c[ContactSurname];
    return out;
}

} // namespace

TEST(ContactsWrite, HostileFieldsReadBackAsStoredAndNeverShiftARecord)
{
    const QString hostile[] = {
        "line one\nline two", "cr\r\nlf", "tab\tbetween", QString(300, u'x'), QString(2000, u'y') + "\nz",
        QString::fromUtf8("Zoë Ångström – 北京"), "", "0", "1",
    };
    std::vector<ContactRecord> table;
    for (int n = 0; n < 4; ++n) {
        ContactRecord c;
        for (int f = 0; f < ContactFieldCount; ++f)
            c.Fields[std::size_t(f)] = hostile[(f + n) % std::size(hostile)] + QString::number(f);
        table.push_back(c);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("CONTACTS.TXT");
    ASSERT_TRUE(WriteContactsFile(path, table));
    const QStringList lines = readTextLines(path);
    // Expects a count line and a blank line, then 22 lines for each record with the last of them
    // blank: 2 + 4 * 22 = 90 lines. A line break that leaked from a field would break this count.
    ASSERT_EQ(lines.size(), 2 + 4 * 22);
    EXPECT_EQ(lines[0], "4");
    EXPECT_EQ(lines[1], "");
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(lines[2 + n * 22 + 21], "") << n;

    const ContactsRead read = ReadContactsFile(path);
    ASSERT_EQ(read.ContactCount, 4);
    for (int n = 0; n < 4; ++n) {
        // The read-back is compared with StorableContact of the original rather than the original
        // itself, because stored fields are at most 255 characters long and have no line breaks or
        // tabs.
        const ContactRecord stored = StorableContact(table[std::size_t(n)]);
        EXPECT_EQ(read.ContactTable[std::size_t(n)].Fields, stored.Fields) << n;
        for (const QString& field : stored.Fields) {
            EXPECT_LE(field.size(), 255);
            EXPECT_FALSE(field.contains(u'\n') || field.contains(u'\r') || field.contains(u'\t'));
        }
    }
    EXPECT_EQ(StorableContact(table[0])[ContactTitle], "line one line two0");
    EXPECT_EQ(StorableContact(table[0])[ContactChristianName], "tab between2");

    // No contacts: "0" and an empty line.
    ASSERT_TRUE(WriteContactsFile(path, {}));
    // The empty table still writes its count and blank line, each ending in CRLF.
    EXPECT_EQ(test::fileBytes(path), "0\r\n\r\n");
}

TEST(ContactsWrite, AFailedWriteLeavesTheOldFileByteForByte)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("CONTACTS.TXT");
    ASSERT_TRUE(WriteContactsFile(path, {contact("Brown", "Ann")}));
    const QByteArray before = test::fileBytes(path);
    // Forty contacts make the new file larger than the one-contact file, so a partial write would
    // show up as a changed file.
    const std::vector<ContactRecord> bigger(40, contact("Clark", "Bob"));
    // A read-only file must make the write fail and give an error text. Write access is restored
    // before the size limit is tried, so the second failure has another cause.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
    QString error;
    EXPECT_FALSE(WriteContactsFile(path, bigger, &error));
    EXPECT_FALSE(error.isEmpty());
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    {
        // The limit applies only inside this block, so the final comparison reads the file without
        // it.
        test::FileSizeLimit full(200);
        ASSERT_TRUE(full.ok());
        EXPECT_FALSE(WriteContactsFile(path, bigger));
    }
    EXPECT_EQ(test::fileBytes(path), before);
}

TEST(ContactsTable, SortsBySurnameCodesAndDeletesByMovingTheLast)
{
    std::vector<ContactRecord> table = {contact("Brown", "Ann"), contact("Clark", "Bob"), contact("Adams", "Cy")};
    // Surnames sort by character code, so "adams" comes after "Clark" and the prefix "Brow" comes
    // before "Brown".
    SortContactsBySurname(table);
    EXPECT_EQ(surnames(table), (QStringList{"Adams", "Brown", "Clark"}));
    table.push_back(contact("adams", "low"));
    table.push_back(contact("Brown", "second"));
    table.push_back(contact("Brow", "prefix"));
    SortContactsBySurname(table);
    EXPECT_EQ(surnames(table), (QStringList{"Adams", "Brow", "Brown", "Brown", "Clark", "adams"}));
    EXPECT_EQ(table[2][ContactChristianName], "Ann");  // equal surnames keep their order
    EXPECT_EQ(table[3][ContactChristianName], "second");

    std::vector<ContactRecord> three = {contact("A", "1"), contact("B", "2"), contact("C", "3")};
    // Slots count from 1. Deleting slot 1 moves the last record, C, into the gap and shrinks the
    // table, so order is not kept.
    DeleteContactSlot(three, 1);
    EXPECT_EQ(surnames(three), (QStringList{"C", "B"}));
    DeleteContactSlot(three, 2);
    DeleteContactSlot(three, 1);
    EXPECT_TRUE(three.empty());
    DeleteContactSlot(three, 1);  // nothing left: nothing happens
    EXPECT_TRUE(three.empty());
}

TEST(ContactsTable, ExportAndClipboardTexts)
{
    ContactRecord c = contact("Brown", "Ann");
    c[ContactCompany] = "Acme";
    c[ContactJobTitle] = "Buyer";
    c[ContactAddress1] = "1 High Street";
    c[ContactAddress2] = "Leeds";
    c[ContactHomePhone] = "0113 1";
    c[ContactMobilePhone] = "07700 2";
    c[ContactWorkPhone] = "0113 3";
    c[ContactExtension] = "44";
    c[ContactFax] = "0113 5";
    c[ContactEMail1] = "ann@example.org";
    c[ContactWebsite] = "www.example.org";
    c[ContactComments] = "met\nat the fair";
    // One contact gives 19 lines, unset fields among them as blank lines. The phone fields get
    // their prefixes, and the line break in the comment becomes a space.
    const QStringList expected = {"Mr Ann Brown", "Acme", "Buyer", "1 High Street", "Leeds", "", "", "", "",
                                  "Tel. 0113 1", "Mob. 07700 2", "Tel. 0113 3", "Ext. 44", "Fax. 0113 5",
                                  "ann@example.org", "", "Web: www.example.org", "met at the fair", ""};
    EXPECT_EQ(ContactsExportLines({c}), expected);
    EXPECT_TRUE(ContactsExportLines({}).isEmpty());

    // With false the company line is left out. The name, address lines and blank lines end in
    // CRLF.
    EXPECT_EQ(ContactAddressText(c, false), "Mr Ann Brown\r\n1 High Street\r\nLeeds\r\n\r\n\r\n\r\n\r\n");
    EXPECT_EQ(ContactAddressText(c, true), "Mr Ann Brown\r\nAcme\r\n1 High Street\r\nLeeds\r\n\r\n\r\n\r\n\r\n");
}

TEST(ContactActions, AddressesHandedToTheDesktopAreOnlyWebMailOrTelephone)
{
    struct Case {
        QString typed, web, mail, tel;
    };
    const Case cases[] = {
        {"www.example.org", "http://www.example.org", "mailto:www.example.org", ""},
        {"https://example.org/a?b=1", "https://example.org/a?b=1", "mailto:https%3A%2F%2Fexample.org%2Fa%3Fb%3D1",
         "tel:1"},
        {"file:///etc/passwd", "", "mailto:file%3A%2F%2F%2Fetc%2Fpasswd", ""},
        {"javascript://alert(1)", "", "mailto:javascript%3A%2F%2Falert%281%29", "tel:1"},
        {"ann@example.org?attach=/etc/passwd", "http://ann@example.org?attach=/etc/passwd",
         "mailto:ann@example.org%3Fattach%3D%2Fetc%2Fpasswd", ""},
        {"+44 (0)113 496 0000 ext. #12", "", "mailto:+44%20%280%29113%20496%200000%20ext.%20%2312",
         "tel:+4401134960000%2312"},
        {"", "", "mailto:", ""},
    };
    // Each failure message names the typed text that produced it.
    for (const Case& c : cases) {
        EXPECT_EQ(ContactWebAddress(c.typed), c.web) << c.typed.toStdString();
        EXPECT_EQ(ContactMailAddress(c.typed), c.mail) << c.typed.toStdString();
        EXPECT_EQ(ContactTelephoneAddress(c.typed), c.tel) << c.typed.toStdString();
    }
}
