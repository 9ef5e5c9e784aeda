// The contacts file and the list's filter.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "organiser/contacts.h"
#include "shell/startup_repairs.h"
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
    // The text on line 2 is skipped, and the start says so.
    EXPECT_EQ(r.Line2Skipped, "anything");
    const std::vector<ReplacedValue> notes = ContactsReadNotes(r, path);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].Key, "line 2, which the file keeps empty");
    EXPECT_EQ(notes[0].Text, "anything");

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

    // Three contacts said, a piece of one there: that one is read, and no
    // empty contact is made up to match the count.
    r = read("3\r\n\r\n" + contact("Brown", "Ann", "0").left(40));
    EXPECT_EQ(r.ContactCount, 1);
    EXPECT_TRUE(r.CountAboveContacts);
    EXPECT_EQ(r.ContactTable[0][ContactSurname], "Brown");
    EXPECT_EQ(r.ContactTable[0][ContactType], "");
    EXPECT_EQ(FilterContacts(r.ContactTable, ContactGroup::All).Rows, QStringList{"Brown, Ann"});

    // A count far beyond the file: the contacts it holds.
    r = read("999999999\r\n\r\n" + contact("Brown", "Ann", "0"));
    EXPECT_EQ(r.ContactCount, 1);
    EXPECT_TRUE(r.CountAboveContacts);

    // No number on line 1: no contacts. A missing file: not read.
    r = read("many\r\n\r\n" + contact("Brown", "Ann", "0"));
    EXPECT_TRUE(r.CountNotNumber);
    EXPECT_EQ(r.ContactCount, 0);
    EXPECT_EQ(ContactsReadNotes(r, "C.TXT"),
              (std::vector<ReplacedValue>{{"C.TXT", "number of contacts on line 1", "many",
                                           "none read; the file is kept as it is until that line holds a number",
                                           RecordFileReadHeading()}}));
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

namespace {

// A contact whose every field is filled and tells where it belongs: field f
// of Ames is "Ames 3" for f = 3, its surname "Ames" and its type `type`.
QList<QByteArray> fullContactLines(const QByteArray& surname, const QByteArray& type)
{
    QList<QByteArray> lines;
    for (int f = 0; f < ContactFieldCount; ++f)
        lines << (f == ContactSurname ? surname : f == ContactType ? type : surname + ' ' + QByteArray::number(f));
    return lines;
}

ContactRecord fullContact(const QByteArray& surname, const QByteArray& type)
{
    ContactRecord record;
    const QList<QByteArray> lines = fullContactLines(surname, type);
    for (int f = 0; f < ContactFieldCount; ++f)
        record.Fields[std::size_t(f)] = QString::fromUtf8(lines[f]);
    return record;
}

// The book of Ames, Bell and Cole as lines: the count, an empty line, each
// contact's 21 lines and an empty line. Ames's lines are 2..22.
QList<QByteArray> threeContactLines()
{
    QList<QByteArray> lines{"3", ""};
    for (const char* surname : {"Ames", "Bell", "Cole"})
        lines << fullContactLines(surname, surname[0] == 'B' ? "1" : "0") << "";
    return lines;
}

} // namespace

// A line missing or added in one contact spoils only that contact: every
// other is read with its fields in place, the damaged one is kept as the
// file holds it and written back so, and a new contact saved after it
// leaves every field of every contact where it was.
TEST_F(ContactsFile, ALineTooFewOrTooManyInAContactSpoilsOnlyThatContact)
{
    struct Case {
        const char* name;
        void (*damage)(QList<QByteArray>& lines);
        int kept;              // the contact kept as read (0 for none), from 1 in file order
        QStringList keptLines; // its lines as read
        const char* keptType;  // its type: its last line, where that reads as one
    } const cases[] = {
        {"a field of the first deleted", [](QList<QByteArray>& l) { l.removeAt(2 + ContactCompany); }, 1,
         QStringList{"Ames 0", "Ames", "Ames 2", "Ames 4"}, "0"},
        {"a line added to the first", [](QList<QByteArray>& l) { l.insert(2 + ContactWebsite, "added"); }, 1,
         QStringList{"Ames 0", "Ames", "Ames 2", "Ames 3", "Ames 4", "added", "Ames 5"}, "0"},
        {"a lone CR inside a field of the first", [](QList<QByteArray>& l) { l[2 + ContactComments] = "Ames\r19"; },
         1, QStringList{"Ames 0", "Ames", "Ames 2"}, "0"},
        {"bad UTF-8 bytes between CR and LF in the first",
         [](QList<QByteArray>& l) { l[2 + ContactAddress1] += "\r\xC3\x28\xFF"; }, 1,
         QStringList{"Ames 0", "Ames", "Ames 2"}, "0"},
        {"a field of the middle contact deleted", [](QList<QByteArray>& l) { l.removeAt(24 + ContactFax); }, 2,
         QStringList{"Bell 0", "Bell", "Bell 2"}, "1"},
        {"the last contact cut", [](QList<QByteArray>& l) { l = l.mid(0, 46 + 7); }, 3,
         QStringList{"Cole 0", "Cole", "Cole 2", "Cole 3", "Cole 4", "Cole 5", "Cole 6"}, ""},
        {"an empty line added between contacts", [](QList<QByteArray>& l) { l.insert(24, ""); }, 0, {}, ""},
        {"bad UTF-8 bytes inside a field", [](QList<QByteArray>& l) { l[2 + ContactCompany] = "Caf\xE9"; }, 0, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<QByteArray> lines = threeContactLines();
        c.damage(lines);
        const ContactsRead r = read(lines.join("\r\n") + "\r\n");
        ASSERT_EQ(r.ContactCount, 3);
        std::vector<ContactRecord> expected = {fullContact("Ames", "0"), fullContact("Bell", "1"),
                                               fullContact("Cole", "0")};
        if (QByteArray(c.name).startsWith("bad UTF-8 bytes inside"))
            expected[0][ContactCompany] = QString::fromUtf8("Café");
        for (int n = 1; n <= 3; ++n) {
            const ContactRecord& got = r.ContactTable[std::size_t(n - 1)];
            if (n == c.kept) {
                EXPECT_EQ(got.LinesAsRead.mid(0, c.keptLines.size()), c.keptLines);
                continue;
            }
            EXPECT_TRUE(got.LinesAsRead.isEmpty()) << n;
            EXPECT_EQ(got.Fields, expected[std::size_t(n - 1)].Fields) << n;
        }
        if (c.kept == 0) {
            EXPECT_TRUE(r.KeptAsRead.empty());
        } else {
            ASSERT_EQ(r.KeptAsRead.size(), 1u);
            EXPECT_EQ(r.KeptAsRead[0].Slot, c.kept);
            EXPECT_EQ(r.KeptAsRead[0].Line, 3 + 22 * (c.kept - 1));
            // Its fields show what the file holds, line by line.
            const ContactRecord& kept = r.ContactTable[std::size_t(c.kept - 1)];
            EXPECT_EQ(kept[ContactSurname], kept.LinesAsRead.value(ContactSurname));
            EXPECT_EQ(kept[ContactType], c.keptType);
            EXPECT_NE(kept[ContactComments], "0");
        }

        // New Contact + Save: sorted in, every other contact as it was.
        std::vector<ContactRecord> table = r.ContactTable;
        table.push_back(fullContact("Abel", "1"));
        SortContactsBySurname(table);
        ASSERT_TRUE(WriteContactsFile(path, table));
        const ContactsRead again = ReadContactsFile(path);
        ASSERT_EQ(again.ContactCount, 4);
        EXPECT_EQ(again.ContactTable[0].Fields, fullContact("Abel", "1").Fields);
        for (int n = 1; n <= 3; ++n) {
            const ContactRecord& before = r.ContactTable[std::size_t(n - 1)];
            const ContactRecord& after = again.ContactTable[std::size_t(n)];
            EXPECT_EQ(after.Fields, before.Fields) << n;
            EXPECT_EQ(after.LinesAsRead, before.LinesAsRead) << n;
        }
        EXPECT_EQ(again.KeptAsRead.size(), r.KeptAsRead.size());
        EXPECT_FALSE(again.CountBelowContacts);
    }
}

// Contacts of the right length whose type is neither "0" nor "1" are read
// in their places; the notice names the lines of a contact kept as read.
TEST_F(ContactsFile, TheStrideHoldsWhereNoTypeReadsAsOne)
{
    QList<QByteArray> lines{"3", ""};
    for (const char* surname : {"Ames", "Bell", "Cole"})
        lines << fullContactLines(surname, "x") << "";
    const ContactsRead r = read(lines.join("\r\n"));
    ASSERT_EQ(r.ContactCount, 3);
    EXPECT_TRUE(r.KeptAsRead.empty());
    EXPECT_EQ(r.ContactTable[2].Fields, fullContact("Cole", "x").Fields);

    ContactRecord kept = fullContact("Ames", "0");
    kept.LinesAsRead = QStringList(20, "x");
    EXPECT_EQ(ContactKeptAsReadText(kept), "20 lines where a contact has 21: Ames, Ames 2");
}

// The empty line after a contact removed: both contacts are read whole, in
// their places, the start is told, and a write puts the empty line back. An
// edit or a delete of the contact before it leaves every line of the others.
TEST_F(ContactsFile, AMissingEmptyLineJoinsNoTwoContacts)
{
    const QList<QByteArray> whole = threeContactLines();
    // The empty lines of the book: line 2, then after Ames, Bell and Cole.
    constexpr int afterCount = 1, afterAmes = 23, afterBell = 45;
    struct Case {
        const char* name;
        std::vector<int> removed;  // indexes in the whole book, from the last
        std::vector<int> said;     // the contacts whose empty line is missing, 0 for line 2
    } const cases[] = {
        {"after the first", {afterAmes}, {1}},
        {"after the middle one", {afterBell}, {2}},
        {"after two in a row", {afterBell, afterAmes}, {1, 2}},
        {"after the count", {afterCount}, {0}},
        {"after the count and the first", {afterAmes, afterCount}, {0, 1}},
    };
    const std::vector<ContactRecord> expected = {fullContact("Ames", "0"), fullContact("Bell", "1"),
                                                 fullContact("Cole", "0")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<QByteArray> lines = whole;
        for (int index : c.removed)
            lines.removeAt(index);
        const ContactsRead r = read(lines.join("\r\n") + "\r\n");
        ASSERT_EQ(r.ContactCount, 3);
        EXPECT_FALSE(r.CountAboveContacts || r.CountBelowContacts);
        EXPECT_TRUE(r.KeptAsRead.empty());
        EXPECT_EQ(r.SeparatorsMissing, c.said);
        for (std::size_t n = 0; n < 3; ++n)
            EXPECT_EQ(r.ContactTable[n].Fields, expected[n].Fields) << n;

        // Any write puts every empty line back.
        ASSERT_TRUE(WriteContactsFile(path, r.ContactTable));
        EXPECT_EQ(test::fileBytes(path), whole.join("\r\n") + "\r\n");

        // Ames edited, then deleted: Bell and Cole whole.
        std::vector<ContactRecord> table = r.ContactTable;
        table[0][ContactJobTitle] = "Surveyor";
        ASSERT_TRUE(WriteContactsFile(path, table));
        ContactsRead again = ReadContactsFile(path);
        ASSERT_EQ(again.ContactCount, 3);
        EXPECT_EQ(again.ContactTable[0][ContactJobTitle], "Surveyor");
        EXPECT_EQ(again.ContactTable[1].Fields, expected[1].Fields);
        EXPECT_EQ(again.ContactTable[2].Fields, expected[2].Fields);
        DeleteContactSlot(table, 1);
        ASSERT_TRUE(WriteContactsFile(path, table));
        again = ReadContactsFile(path);
        ASSERT_EQ(again.ContactCount, 2);
        EXPECT_EQ(again.ContactTable[0].Fields, expected[2].Fields);
        EXPECT_EQ(again.ContactTable[1].Fields, expected[1].Fields);
    }
}

// Lines that only look like a contact without its empty line, a line added
// inside a contact whose 21st line reads as a type, stay one contact kept as
// read: no field is read from another field's line.
TEST_F(ContactsFile, ALineAddedIsNoMissingEmptyLine)
{
    QList<QByteArray> lines = threeContactLines();
    lines[2 + ContactComments] = "1";  // Ames's comments read as a type
    lines.insert(2 + ContactCompany, "added");
    const ContactsRead r = read(lines.join("\r\n") + "\r\n");
    ASSERT_EQ(r.ContactCount, 3);
    EXPECT_TRUE(r.SeparatorsMissing.empty());
    ASSERT_EQ(r.KeptAsRead.size(), 1u);
    EXPECT_EQ(r.ContactTable[0].LinesAsRead.size(), 22);
    EXPECT_EQ(r.ContactTable[1].Fields, fullContact("Bell", "1").Fields);
}

// What the start says of a count line and of the empty lines missing.
TEST(ContactsNotes, SayWhatTheFileHolds)
{
    ContactsRead r;
    r.CountLine = "3";
    r.CountAboveContacts = true;
    r.ContactCount = 2;
    r.ContactTable = {fullContact("Ames", "0"), fullContact("Bell", "1")};
    r.SeparatorsMissing = {0, 1};
    const std::vector<ReplacedValue> notes = ContactsReadNotes(r, "C.TXT");
    ASSERT_EQ(notes.size(), 3u);
    // Under a heading of their own: a contacts file holds no settings.
    const QString heading = RecordFileReadHeading();
    EXPECT_EQ(notes[0], (ReplacedValue{"C.TXT", "number of contacts on line 1", "3", "2, as the file holds 2 contacts",
                                       heading}));
    EXPECT_EQ(notes[1], (ReplacedValue{"C.TXT", "the empty line after the number of contacts", "missing",
                                       "put back by the next change", heading}));
    EXPECT_EQ(notes[2], (ReplacedValue{"C.TXT", "the empty line after the contact Ames, Ames 2", "missing",
                                       "put back by the next change; it and the next contact were both read",
                                       heading}));
    EXPECT_FALSE(ReplacedValuesMessage(notes).contains("setting"));
    r = {};
    r.CountLine = "0";
    r.CountBelowContacts = true;
    r.ContactCount = 1;
    r.ContactTable = {fullContact("Ames", "0")};
    EXPECT_EQ(ContactsReadNotes(r, "C.TXT").at(0).Used, "1, as the file holds 1 contact");
    r.CountBelowContacts = false;
    EXPECT_TRUE(ContactsReadNotes(r, "C.TXT").empty());

    ContactRecord stray;
    stray.LinesAsRead = {"call Bea back"};
    stray[ContactTitle] = "call Bea back";
    EXPECT_EQ(ContactKeptAsReadText(stray), "1 line where a contact has 21: , ");
}

// The questions before a contact kept as read is edited or deleted name the
// lines that go.
TEST(ContactsQuestions, NameTheLinesAnEditOrADeleteLeavesOut)
{
    ContactRecord record = fullContact("Ames", "0");
    EXPECT_EQ(ContactEditLeavesOutQuestion(record), "");
    EXPECT_EQ(ContactDeleteQuestion(record), "Delete Contact?");
    record.LinesAsRead = QStringList(20, "x");
    EXPECT_EQ(ContactEditLeavesOutQuestion(record), "");  // every line is in a field
    record.LinesAsRead = QStringList(21, "x") << "Ames 19" << "0";
    // Its last line is its type: the lines before it past the twentieth go.
    EXPECT_EQ(ContactEditLeavesOutQuestion(record),
              "This contact was read from 23 lines of the file where a contact has 21, and its fields show the first "
              "20 and its type the last. When the edited contact is saved, these lines are left out of the "
              "file:\r\rx\rAmes 19\r\rType what you need of them into a field before you save.\r\rEdit Contact?");
    EXPECT_EQ(ContactDeleteQuestion(record),
              "Delete Contact?\r\rIt was read from 23 lines of the file where a contact has 21; all 23 are deleted "
              "with it.");
    record.LinesAsRead = QStringList(21 + 7, "y");
    const QString many = ContactEditLeavesOutQuestion(record);
    EXPECT_EQ(many.count("\ry"), 5);
    EXPECT_TRUE(many.contains("\r... and 2 more\r")) << many.toStdString();
    EXPECT_TRUE(many.contains("these lines are left out")) << many.toStdString();
}

// A field longer than the file keeps is read cut and named with its line and
// contact; a contact kept as read is written back whole, so nothing of it is
// named.
TEST_F(ContactsFile, AFieldLongerThanTheFileKeepsIsNamedWithItsContact)
{
    QByteArray bell = contact("Bell", "Bea", "0");
    bell.replace("\r\n\r\n0\r\n", "\r\n" + QByteArray(300, 'c') + "\r\n0\r\n");
    const ContactsRead r = read("2\r\n\r\n" + contact("Ames", "Ann", "1") + bell);
    ASSERT_EQ(r.ContactCount, 2);
    EXPECT_EQ(r.ContactTable[1][ContactComments], QString(255, u'c'));
    ASSERT_EQ(r.FieldsCut.size(), 1u);
    const ContactFieldCut& cut = r.FieldsCut[0];
    EXPECT_EQ(cut.Slot, 2);
    EXPECT_EQ(cut.Field, int(ContactComments));
    EXPECT_EQ(cut.Line, 2 + 22 + 20);
    EXPECT_EQ(cut.Text, QString(300, u'c'));
    EXPECT_EQ(ContactFieldCutPlace(cut, r.ContactTable[1]), "line 44, the comments of contact 2 (Bell, Bea)");
    // The start's notice says it with the file's other notes.
    const std::vector<ReplacedValue> notes = ContactsReadNotes(r, "C.TXT");
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0], (ReplacedValue{"C.TXT", "line 44, the comments of contact 2 (Bell, Bea)", QString(300, u'c'),
                                       "its first 255 characters, as a contact's field keeps no more",
                                       RecordFileReadHeading()}));

    // The same field in a contact of a line too many.
    QByteArray longer = bell;
    longer.insert(0, "an added line\r\n");
    const ContactsRead kept = read("1\r\n\r\n" + longer);
    ASSERT_EQ(kept.KeptAsRead.size(), 1u);
    EXPECT_TRUE(kept.FieldsCut.empty());
}
