// The contacts file and the list's filter.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "organiser/contacts.h"
#include "support/file_checks.h"

using namespace qv;

namespace {

// A contact's 21 lines and the empty line after it.
QByteArray contact(const char* surname, const char* christian, const char* type, const char* email = "")
{
    QByteArray out;
    for (int f = 0; f < ContactFieldCount; ++f) {
        switch (f) {
        case ContactSurname: out += surname; break;
        case ContactChristianName: out += christian; break;
        case ContactEMail1: out += email; break;
        case ContactType: out += type; break;
        default: break;
        }
        out += "\r\n";
    }
    return out + "\r\n";
}

class ContactsFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath("CONTACTS.TXT");

    ContactsRead read(const QByteArray& bytes)
    {
        EXPECT_TRUE(test::writeBytes(path, bytes));
        return ReadContactsFile(path);
    }
};

} // namespace

TEST_F(ContactsFile, FilterByGroup)
{
    const ContactsRead r = read("4 contacts\r\nanything\r\n" + contact("Brown", "Ann", "1", "ann@example.org") +
                                contact("Clark", "Bob", "0") + contact("Adams", "Cy", "1") +
                                contact("Dunn", "Di", "2"));
    ASSERT_TRUE(r.FileRead);
    EXPECT_EQ(r.ContactCount, 4);
    ASSERT_EQ(r.ContactTable.size(), 4u);
    EXPECT_EQ(r.ContactTable[0][ContactEMail1], "ann@example.org");

    const ContactList business = FilterContacts(r.ContactTable, ContactGroup::Business);
    EXPECT_EQ(business.Rows, (QStringList{"Brown, Ann", "Adams, Cy"}));  // file order, not sorted
    EXPECT_EQ(business.ContactListMap, (std::vector<int>{1, 3}));
    const ContactList personal = FilterContacts(r.ContactTable, ContactGroup::Personal);
    EXPECT_EQ(personal.Rows, QStringList{"Clark, Bob"});
    EXPECT_EQ(personal.ContactListMap, std::vector<int>{2});
    // All lists every contact whatever its type says.
    const ContactList all = FilterContacts(r.ContactTable, ContactGroup::All);
    EXPECT_EQ(all.ContactListCount(), 4);
    EXPECT_EQ(all.ContactListMap, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(ContactsFile, EmptyShortAndFaultyFiles)
{
    // The shipped empty book.
    ContactsRead r = read("0\r\n\r\n");
    EXPECT_EQ(r.ContactCount, 0);
    EXPECT_FALSE(r.CountNotNumber);
    EXPECT_EQ(ContactStatusText(ContactGroup::Personal, 0, 0, 0), " 0 of 0 Personal Contacts; Total: 0");

    // Three contacts said, one there: two empty contacts follow it.
    r = read("3\r\n\r\n" + contact("Brown", "Ann", "0").left(40));
    EXPECT_EQ(r.ContactCount, 3);
    EXPECT_EQ(r.ContactTable[0][ContactSurname], "Brown");
    EXPECT_EQ(r.ContactTable[0][ContactType], "");
    EXPECT_EQ(FilterContacts(r.ContactTable, ContactGroup::All).Rows, (QStringList{"Brown, Ann", ", ", ", "}));

    // A count far beyond the file never makes more than the table's 150.
    r = read("999999999\r\n\r\n" + contact("Brown", "Ann", "0"));
    EXPECT_EQ(r.ContactCount, ContactTableSize);

    // No number on line 1: no contacts. A missing file: not read.
    r = read("many\r\n\r\n" + contact("Brown", "Ann", "0"));
    EXPECT_TRUE(r.CountNotNumber);
    EXPECT_EQ(r.ContactCount, 0);
    EXPECT_FALSE(ReadContactsFile(dir.filePath("NONE.TXT")).FileRead);

    // Fields are cut to 255 characters.
    r = read("1\r\n\r\n" + contact(QByteArray(300, 's').constData(), "Ann", "0"));
    EXPECT_EQ(r.ContactTable[0][ContactSurname].size(), 255);
    EXPECT_EQ(r.ContactTable[0][ContactChristianName], "Ann");
}

// A count short of the contacts the file holds reads them all, says so, and
// the file written from them counts them; empty lines at the end are none.
TEST_F(ContactsFile, ACountShortOfTheContactsReadsThemAll)
{
    const QByteArray three = contact("Brown", "Ann", "0") + contact("Clark", "Bob", "1") + contact("Adams", "Cy", "0");
    struct Case {
        QByteArray count;
        QByteArray contacts;
        int read;
        bool told;
    } const cases[] = {
        {"0", three, 3, true},
        {"-5", three, 3, true},
        {"-2147483649", three, 3, true},
        {"1", three, 3, true},
        {"3", three, 3, false},
        {"0", "\r\n\r\n\r\n", 0, false},
        {"1", contact("Brown", "Ann", "0") + QByteArray(60, '\n'), 1, false},
        // A piece of a third contact: its lines are kept, its other fields empty.
        {"2", contact("Brown", "Ann", "0") + contact("Clark", "Bob", "1") + contact("Adams", "Cy", "0").left(12), 3,
         true},
    };
    for (const Case& c : cases) {
        const ContactsRead r = read(c.count + "\r\n\r\n" + c.contacts);
        EXPECT_EQ(r.ContactCount, c.read) << c.count.constData();
        EXPECT_EQ(r.CountBelowContacts, c.told) << c.count.constData();
        EXPECT_EQ(r.CountLine, QString::fromLatin1(c.count));
        if (c.read == 3) {
            EXPECT_EQ(FilterContacts(r.ContactTable, ContactGroup::All).Rows,
                      (QStringList{"Brown, Ann", "Clark, Bob", "Adams, Cy"}))
                << c.count.constData();
        }
        ASSERT_TRUE(WriteContactsFile(path, r.ContactTable));
        const ContactsRead again = ReadContactsFile(path);
        EXPECT_EQ(again.ContactCount, c.read) << c.count.constData();
        EXPECT_FALSE(again.CountBelowContacts) << c.count.constData();
    }
}

TEST(ContactStatus, Texts)
{
    EXPECT_EQ(ContactStatusText(ContactGroup::Personal, 2, 5, 9), " 2 of 5 Personal Contacts; Total: 9");
    EXPECT_EQ(ContactStatusText(ContactGroup::Business, 1, 4, 9), " 1 of 4 Business Contacts; Total: 9");
    EXPECT_EQ(ContactStatusText(ContactGroup::All, 3, 9, 9), " 3 of 9 Total Contacts");
}
