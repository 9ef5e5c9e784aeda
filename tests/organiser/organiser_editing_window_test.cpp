// The PIM tab's contact commands and the quotation editor after a whole
// start-up: adding, editing, cancelling and deleting down to nothing, and the
// actions on the contact shown.
#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "organiser/quotations.h"
#include "platform/replaced_files.h"
#include "platform/text_file.h"
#include "shell/app_state.h"
#include "shell/application.h"
#include "shell/main_window.h"
#include "shell/pages.h"
#include "support/file_checks.h"
#include "support/startup_fixture.h"
#include "wintools/fake_desktop.h"
#include "wintools/personal_programs.h"

using namespace qv;

namespace {

class OrganiserEditing : public test::StartupFixture {
protected:
    QString file(const char* relative) const { return platform.workFolder().folder() + relative; }
    void enterContact(TForm1& form, const QString& surname, const QString& christian, bool business)
    {
        form.NewContactButton2010->click();
        form.ContactEdits[ContactSurname]->setText(surname);
        form.ContactEdits[ContactChristianName]->setText(christian);
        form.MemoEdit->setPlainText("line one\nline two");
        (business ? form.Businessrad1 : form.PersonalRad1)->setChecked(true);
        form.NewContactButton2010->click();
    }
    static QStringList rows(const TForm1& form)
    {
        QStringList out;
        for (int i = 0; i < form.ContactsListBox->count(); ++i)
            out << form.ContactsListBox->item(i)->text();
        return out;
    }
};

} // namespace

TEST_F(OrganiserEditing, ContactsAreAddedSortedEditedAndDeletedToNone)
{
    TForm1 form;
    start(form);
    form.AllBut->click();
    ASSERT_EQ(form.ContactsListBox->count(), 0);

    enterContact(form, "Clark", "Bob", true);
    enterContact(form, "Brown", "Ann", false);
    enterContact(form, "Adams", "Cy", false);
    EXPECT_TRUE(platform.messages.shown.isEmpty()) << platform.messages.texts().join(" | ").toStdString();
    EXPECT_EQ(rows(form), (QStringList{"Adams, Cy", "Brown, Ann", "Clark, Bob"}));
    EXPECT_EQ(form.ContactsListBox->currentRow(), 0);  // the new contact is shown
    EXPECT_EQ(form.Label281->text(), " 1 of 3 Total Contacts");
    EXPECT_EQ(form.NewContactButton2010->text(), "New Contact");
    EXPECT_EQ(form.EditContactButton2010->text(), "Edit Contact");
    EXPECT_FALSE(form.EditContactButton2010->isHidden());
    const QStringList lines = readTextLines(file("Data/CONTACTS.TXT"));
    ASSERT_EQ(lines.size(), 2 + 3 * 22);
    EXPECT_EQ(lines[0], "3");
    EXPECT_EQ(lines[2 + 1], "Adams");
    EXPECT_EQ(lines[2 + 19], "line one line two");  // the comments on one line
    EXPECT_EQ(lines[2 + 20], "0");
    EXPECT_EQ(lines[2 + 22 * 2 + 20], "1");  // Clark is business

    // Edit, then Cancel: the stored fields come back.
    form.EditContactButton2010->click();
    EXPECT_FALSE(form.ContactEdits[ContactSurname]->isReadOnly());
    EXPECT_EQ(form.DeleteContactButton2010->text(), "Cancel");
    form.ContactEdits[ContactSurname]->setText("Changed");
    form.DeleteContactButton2010->click();
    EXPECT_EQ(form.ContactEdits[ContactSurname]->text(), "Adams");
    EXPECT_TRUE(form.ContactEdits[ContactSurname]->isReadOnly());

    // Edit and save: the slot keeps its place.
    form.EditContactButton2010->click();
    form.ContactEdits[ContactCompany]->setText("Acme\tLtd");
    form.NewContactButton2010->click();
    EXPECT_EQ(readTextLines(file("Data/CONTACTS.TXT"))[2 + 3], "Acme Ltd");

    // The actions on the contact shown.
    form.ContactEdits[ContactEMail1]->setText("cy@example.org?attach=x");
    form.ContactEdits[ContactHomePhone]->setText("0113 496 0000");
    platform.shell.requests.clear();
    form.JvImgBtn43Click(&form);
    ASSERT_EQ(platform.shell.requests.size(), 1);
    EXPECT_EQ(platform.shell.requests[0].target, "mailto:cy@example.org%3Fattach%3Dx");
    // The contacts button opens the desktop's address book, or says that
    // none is installed; its tip names what it opens.
    {
        const auto* button = form.findChild<QToolButton*>("JvImgBtn45");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->toolTip(), "Open the Desktop's Address Book");
        test::FakeDesktop desktop;
        platform.shell.requests.clear();
        platform.messages.clear();
        form.JvImgBtn45Click(&form);
        EXPECT_EQ(platform.messages.texts(),
                  QStringList{"Contacts: no program for this is installed on this system.\r\rIt needs " +
                              AddressBookProgram().need + "."});
        EXPECT_TRUE(platform.shell.requests.isEmpty());
        const QString book = desktop.installProgram("address-book");
        test::FakeDesktop::writeEntry(desktop.userApplications(), "book.desktop",
                                      "Exec=" + book.toUtf8() + " %u\nCategories=Office;ContactManagement;\n");
        platform.messages.clear();
        form.JvImgBtn45Click(&form);
        ASSERT_EQ(platform.shell.requests.size(), 1);
        EXPECT_EQ(platform.shell.requests[0].kind, RecordingShell::Request::Program);
        EXPECT_EQ(platform.shell.requests[0].target, book);
        EXPECT_TRUE(platform.shell.requests[0].arguments.isEmpty());
        EXPECT_TRUE(platform.messages.shown.isEmpty());
    }
    form.JvImgBtn46MouseDown(Qt::RightButton);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(" Cy Adams\r\nAcme Ltd\r\n"))
        << QApplication::clipboard()->text().toStdString();
    platform.messages.answers = {mrOk};
    form.JvImgBtn47Click(&form);
    EXPECT_EQ(readTextLines(platform.path("DIAGNOSTICS\\CONTACTS.TXT")).size(), 3 * 19);
    EXPECT_TRUE(platform.messages.texts().last().startsWith("Quen Vradik 2015 Contacts successfully saved!"));
    ASSERT_FALSE(platform.shell.requests.isEmpty());
    EXPECT_EQ(platform.shell.requests.last().kind, RecordingShell::Request::File);
    // An export over an earlier one that differs (the user's notes in it)
    // keeps that one among the replaced files and says where.
    const QString exported = platform.path("DIAGNOSTICS\\CONTACTS.TXT");
    ASSERT_TRUE(test::writeBytes(exported, "my notes\r\n"));
    platform.messages.answers = {mrCancel};
    form.JvImgBtn47Click(&form);
    EXPECT_EQ(readTextLines(exported).size(), 3 * 19);
    const QString keptFolder = ReplacedFilesFolder(platform.workFolder().folder(), Now());
    EXPECT_EQ(test::fileBytes(keptFolder + "DIAGNOSTICS/CONTACTS.TXT"), "my notes\r\n");
    EXPECT_TRUE(platform.messages.texts().last().contains(ReplacedFilesNote(keptFolder)))
        << platform.messages.texts().last().toStdString();

    // Delete the first of three: the last moves into its slot.
    platform.messages.clear();
    platform.messages.answers = {mrYes};
    form.DeleteContactButton2010->click();
    ASSERT_EQ(platform.messages.shown.size(), 1);
    EXPECT_EQ(platform.messages.shown[0].text, "Delete Contact?");
    EXPECT_EQ(platform.messages.shown[0].caption, "Delete Contact");
    EXPECT_EQ(rows(form), (QStringList{"Clark, Bob", "Brown, Ann"}));
    // ... and the rest, down to an empty book.
    for (int n = 0; n < 2; ++n) {
        platform.messages.answers = {mrYes};
        form.DeleteContactButton2010->click();
    }
    EXPECT_EQ(form.ContactsListBox->count(), 0);
    EXPECT_EQ(test::fileBytes(file("Data/CONTACTS.TXT")), "0\r\n\r\n");
    EXPECT_EQ(form.Label281->text(), " 0 of 0 Total Contacts");
}

TEST_F(OrganiserEditing, TheHundredAndFiftyFirstContactIsRefusedAndAFailedSaveKeepsTheFile)
{
    QByteArray book = "150\r\n\r\n";
    for (int i = 0; i < 150; ++i)
        book += "\r\nS" + QByteArray::number(1000 + i) + QByteArray(19, '\r').replace("\r", "\r\n") + "0\r\n\r\n";
    ASSERT_TRUE(test::writeBytes(file("Data/CONTACTS.TXT"), book));
    TForm1 form;
    start(form);
    form.NewContactButton2010->click();
    EXPECT_EQ(platform.messages.texts(), QStringList{"Maximum of 150 Contacts reached!"});
    EXPECT_EQ(form.NewContactButton2010->text(), "New Contact");

    // A read-only address book: the new contact stays in the editor.
    ASSERT_TRUE(test::writeBytes(file("Data/CONTACTS.TXT"), "0\r\n\r\n"));
    form.ReadContacts();
    ASSERT_TRUE(QFile::setPermissions(file("Data/CONTACTS.TXT"), QFileDevice::ReadOwner));
    platform.messages.clear();
    enterContact(form, "Nowhere", "Ned", false);
    QFile::setPermissions(file("Data/CONTACTS.TXT"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_EQ(platform.messages.shown.size(), 1);
    EXPECT_TRUE(platform.messages.shown[0].text.startsWith("The contacts could not be saved"));
    EXPECT_EQ(test::fileBytes(file("Data/CONTACTS.TXT")), "0\r\n\r\n");
    EXPECT_EQ(form.NewContactButton2010->text(), "Save Contact");
    EXPECT_EQ(form.ContactEdits[ContactSurname]->text(), "Nowhere");
}

// A line deleted from the first of three contacts: the start names the file
// and the line once, and New Contact + Save keeps every field of the others
// in its place and the damaged contact as the file held it.
TEST_F(OrganiserEditing, ALineMissingInAContactIsSaidOnceAndNoSaveShiftsAField)
{
    QByteArray book = "3\r\n\r\n";
    for (const QByteArray surname : {"Ames", "Bell", "Cole"}) {
        for (int f = 0; f < ContactType; ++f)
            if (surname != "Ames" || f != ContactJobTitle)  // Ames lacks the job title's line
                book += (f == ContactSurname ? surname : surname + ' ' + QByteArray::number(f)) + "\r\n";
        book += "0\r\n\r\n";
    }
    ASSERT_TRUE(test::writeBytes(file("Data/CONTACTS.TXT"), book));
    TForm1 form;
    start(form);
    const QString path = platform.path("Data\\CONTACTS.TXT");
    const QStringList notices = platform.messages.texts().filter(path);
    ASSERT_EQ(notices.size(), 1) << platform.messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(notices[0].contains("\rline 3: 20 lines where a contact has 21: Ames, Ames 2"))
        << notices[0].toStdString();
    EXPECT_EQ(test::fileBytes(file("Data/CONTACTS.TXT")), book);

    form.AllBut->click();
    EXPECT_EQ(rows(form), (QStringList{"Ames, Ames 2", "Bell, Bell 2", "Cole, Cole 2"}));
    platform.messages.clear();
    enterContact(form, "Dunn", "Di", false);
    EXPECT_TRUE(platform.messages.shown.isEmpty()) << platform.messages.texts().join(" | ").toStdString();
    const QStringList lines = readTextLines(file("Data/CONTACTS.TXT"));
    ASSERT_EQ(lines.size(), 2 + 21 + 3 * 22);
    EXPECT_EQ(lines[0], "4");
    // Ames's 20 lines and its empty line, then Bell and Cole in their places.
    EXPECT_EQ(lines.mid(2, 21), QString::fromLatin1(book).split("\r\n").mid(2, 21));
    for (int n = 0; n < 2; ++n) {
        const QString surname = n == 0 ? "Bell" : "Cole";
        for (int f = 0; f < ContactType; ++f)
            EXPECT_EQ(lines[23 + 22 * n + f], f == ContactSurname ? surname : surname + ' ' + QString::number(f));
        EXPECT_EQ(lines[23 + 22 * n + ContactType], "0");
    }
    EXPECT_EQ(lines[23 + 44 + ContactSurname], "Dunn");
    EXPECT_EQ(lines[23 + 44 + ContactChristianName], "Di");
}

namespace {

// The lines of Ames, Bell and Cole with every field filled ("Bell 3" on
// Bell's company line); Bell is business. Each contact's 21 lines and an
// empty line after the count and the empty line 2.
QList<QByteArray> amesBellColeLines()
{
    QList<QByteArray> lines{"3", ""};
    for (const QByteArray surname : {"Ames", "Bell", "Cole"}) {
        for (int f = 0; f < ContactType; ++f)
            lines << (f == ContactSurname ? surname : surname + ' ' + QByteArray::number(f));
        lines << (surname == "Bell" ? "1" : "0") << "";
    }
    return lines;
}

QByteArray crlfJoined(const QList<QByteArray>& lines) { return lines.join("\r\n") + "\r\n"; }

} // namespace

// The empty line after Ames removed: the start reads Ames, Bell and Cole and
// says the line is missing; Edit Contact + Save Contact on Ames, and then
// Delete Contact on Ames, leave every line of Bell and Cole in the file.
TEST_F(OrganiserEditing, AnEditAndADeleteOfTheContactBeforeAMissingEmptyLineKeepTheNext)
{
    const QList<QByteArray> whole = amesBellColeLines();
    QList<QByteArray> damaged = whole;
    damaged.removeAt(2 + 21);
    ASSERT_TRUE(test::writeBytes(file("Data/CONTACTS.TXT"), crlfJoined(damaged)));
    TForm1 form;
    start(form);
    const QString path = platform.path("Data\\CONTACTS.TXT");
    const QStringList notices = platform.messages.texts().filter(path);
    ASSERT_EQ(notices.size(), 1) << platform.messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(notices[0].contains("\rthe empty line after the contact Ames, Ames 2: missing, now put back by the "
                                    "next change; it and the next contact were both read"))
        << notices[0].toStdString();
    EXPECT_FALSE(notices[0].contains("lines where a contact has")) << notices[0].toStdString();

    form.AllBut->click();
    EXPECT_EQ(rows(form), (QStringList{"Ames, Ames 2", "Bell, Bell 2", "Cole, Cole 2"}));
    platform.messages.clear();
    form.SelectContactRow(0);
    form.EditContactButton2010->click();
    form.ContactEdits[ContactJobTitle]->setText("Surveyor");
    form.NewContactButton2010->click();
    EXPECT_TRUE(platform.messages.shown.isEmpty()) << platform.messages.texts().join(" | ").toStdString();
    QList<QByteArray> edited = whole;
    edited[2 + ContactJobTitle] = "Surveyor";
    EXPECT_EQ(test::fileBytes(file("Data/CONTACTS.TXT")), crlfJoined(edited));

    platform.messages.answers = {mrYes};
    form.SelectContactRow(0);
    form.DeleteContactButton2010->click();
    ASSERT_EQ(platform.messages.shown.size(), 1);
    EXPECT_EQ(platform.messages.shown[0].text, "Delete Contact?");
    // Cole moves into Ames's slot.
    EXPECT_EQ(test::fileBytes(file("Data/CONTACTS.TXT")),
              crlfJoined(QList<QByteArray>{"2", ""} + whole.mid(46, 22) + whole.mid(24, 22)));
}

// Another program changes a field of the contacts file while the program
// runs: New Contact writes the contacts the program read over it, so the
// file as the other program left it is kept first, and the box says where
// and that another program had changed it.
TEST_F(OrganiserEditing, AContactsFileChangedByAnotherProgramIsKeptBeforeNewContactWritesOverIt)
{
    ASSERT_TRUE(test::writeBytes(file("Data/CONTACTS.TXT"), crlfJoined(amesBellColeLines())));
    TForm1 form;
    start(form);
    form.AllBut->click();
    QList<QByteArray> outside = amesBellColeLines();
    outside[2 + 22 + ContactCompany] = "Bell and Sons";
    ASSERT_TRUE(test::writeBytes(file("Data/CONTACTS.TXT"), crlfJoined(outside)));
    platform.messages.clear();

    enterContact(form, "Dunn", "Di", false);
    QCoreApplication::processEvents();
    EXPECT_EQ(readTextLines(file("Data/CONTACTS.TXT")).value(0), "4");
    const QStringList kept = QDir(file("Backups")).entryList({"Replaced*"}, QDir::Dirs);
    ASSERT_EQ(kept.size(), 1);
    const QString keptFolder = file("Backups/") + kept[0] + '/';
    EXPECT_EQ(test::fileBytes(keptFolder + "Data/CONTACTS.TXT"), crlfJoined(outside));
    ASSERT_EQ(platform.messages.shown.size(), 1) << platform.messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(platform.messages.shown[0].text.contains(ReplacedFilesNote(keptFolder)))
        << platform.messages.shown[0].text.toStdString();
    EXPECT_TRUE(platform.messages.shown[0].text.contains(
        "Data/CONTACTS.TXT had been changed by another program since it was read. That change is not in the address "
        "book now; it is in the kept copy:\r" + QDir::toNativeSeparators(keptFolder + "Data/CONTACTS.TXT")))
        << platform.messages.shown[0].text.toStdString();
}

// Ames holds a stray line: Edit Contact says which line a save leaves out
// before anything is edited; its last line is its type, so it shows as
// personal; saved, the type stays on its line.
TEST_F(OrganiserEditing, EditingAContactWithAStrayLineSaysWhatTheSaveLeavesOut)
{
    QList<QByteArray> lines = amesBellColeLines();
    lines.insert(2 + ContactJobTitle, "stray");
    ASSERT_TRUE(test::writeBytes(file("Data/CONTACTS.TXT"), crlfJoined(lines)));
    TForm1 form;
    start(form);
    form.AllBut->click();
    ASSERT_EQ(rows(form), (QStringList{"Ames, Ames 2", "Bell, Bell 2", "Cole, Cole 2"}));
    form.SelectContactRow(1);  // Bell, business
    ASSERT_TRUE(form.Businessrad1->isChecked());
    form.SelectContactRow(0);
    EXPECT_TRUE(form.PersonalRad1->isChecked());
    EXPECT_FALSE(form.Businessrad1->isChecked());

    // No: nothing is edited.
    platform.messages.clear();
    platform.messages.answers = {mrNo};
    form.EditContactButton2010->click();
    ASSERT_EQ(platform.messages.shown.size(), 1);
    EXPECT_TRUE(platform.messages.shown[0].text.contains(
        "When the edited contact is saved, this line is left out of the file:\r\rAmes 19\r\r"))
        << platform.messages.shown[0].text.toStdString();
    EXPECT_EQ(form.NewContactButton2010->text(), "New Contact");
    EXPECT_TRUE(form.ContactEdits[ContactJobTitle]->isReadOnly());

    // Yes: the edit is saved with the type the file held.
    platform.messages.answers = {mrYes};
    form.EditContactButton2010->click();
    EXPECT_EQ(form.NewContactButton2010->text(), "Save Contact");
    EXPECT_EQ(form.ContactEdits[ContactJobTitle]->text(), "stray");
    form.ContactEdits[ContactJobTitle]->setText("Surveyor");
    form.NewContactButton2010->click();
    const QStringList saved = readTextLines(file("Data/CONTACTS.TXT"));
    ASSERT_EQ(saved.size(), 2 + 3 * 22);
    EXPECT_EQ(saved[2 + ContactJobTitle], "Surveyor");
    EXPECT_EQ(saved[2 + ContactComments], "Ames 18");
    EXPECT_EQ(saved[2 + ContactType], "0");
    const QList<QByteArray> whole = amesBellColeLines();
    for (int k = 24; k < 2 + 3 * 22; ++k)
        EXPECT_EQ(saved[k], QString::fromLatin1(whole[k])) << k;
}

// A contact with a line too few: the start names it. Its type is its last
// line where that reads as one (else Edit Contact chooses Personal, as New
// Contact does), so the lists show it; Edit Contact + Save Contact keep the
// file first and write each field the boxes showed on its own line with that
// type, the others stay in place, and the next start lists the contact as
// personal and says nothing of the file.
TEST_F(OrganiserEditing, AnEditOfAContactMissingALineWritesEachFieldInItsPlaceWithAListedType)
{
    struct Case {
        const char* name;
        void (*damage)(QList<QByteArray>& lines);
        int slot;                  // the damaged contact, from 1
        QStringList personalRows;  // the Personal list at the start
    } const cases[] = {
        {"Ames's company line deleted", [](QList<QByteArray>& l) { l.removeAt(2 + ContactCompany); }, 1,
         {"Ames, Ames 2", "Cole, Cole 2"}},
        {"Cole cut after its seventh line", [](QList<QByteArray>& l) { l = l.mid(0, 2 + 2 * 22 + 7); }, 3,
         {"Ames, Ames 2"}},
    };
    const QList<QByteArray> whole = amesBellColeLines();
    const QString path = platform.path("Data\\CONTACTS.TXT");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<QByteArray> lines = whole;
        c.damage(lines);
        const QByteArray damaged = crlfJoined(lines);
        ASSERT_TRUE(test::writeBytes(file("Data/CONTACTS.TXT"), damaged));
        platform.messages.clear();
        auto form = std::make_unique<TForm1>();
        start(*form);
        const QStringList notices = platform.messages.texts().filter(path);
        ASSERT_EQ(notices.size(), 1) << platform.messages.texts().join(" | ").toStdString();
        EXPECT_TRUE(notices[0].contains(QStringLiteral("\rline %1: ").arg(3 + 22 * (c.slot - 1))))
            << notices[0].toStdString();
        form->PersonalBut->click();
        EXPECT_EQ(rows(*form), c.personalRows);

        form->AllBut->click();
        form->SelectContactRow(c.slot - 1);
        EXPECT_NE(form->MemoEdit->toPlainText(), "0");  // no type line in the comments
        platform.messages.clear();
        form->EditContactButton2010->click();
        form->ContactEdits[ContactTitle]->setText("Dr");
        QStringList shown;
        for (int f = 0; f < ContactComments; ++f)
            shown << form->ContactEdits[std::size_t(f)]->text();
        shown << form->MemoEdit->toPlainText() << "0";
        form->NewContactButton2010->click();
        EndImplicitUserFileCommand();

        // The file as it was is the copy a message names.
        QStringList copies;
        for (const QString& message : platform.messages.texts())
            for (const QString& folder : test::keptFoldersNamed(message))
                copies << folder + "Data/CONTACTS.TXT";
        ASSERT_EQ(copies.size(), 1) << platform.messages.texts().join(" | ").toStdString();
        EXPECT_EQ(test::fileBytes(copies[0]), damaged);

        const QStringList saved = readTextLines(file("Data/CONTACTS.TXT"));
        ASSERT_EQ(saved.size(), 2 + 3 * 22);
        const int first = 2 + 22 * (c.slot - 1);
        EXPECT_EQ(saved.mid(first, 21), shown);
        EXPECT_EQ(saved[first + ContactTitle], "Dr");
        for (int k = 0; k < saved.size(); ++k) {
            if (k < first || k >= first + 21) {
                EXPECT_EQ(saved[k], QString::fromLatin1(whole[k])) << k;
            }
        }
        form->PersonalBut->click();
        EXPECT_EQ(rows(*form), (QStringList{"Ames, Ames 2", "Cole, Cole 2"}));

        platform.messages.clear();
        restart(form);
        EXPECT_TRUE(platform.messages.texts().filter(path).isEmpty())
            << platform.messages.texts().join(" | ").toStdString();
        form->PersonalBut->click();
        EXPECT_EQ(rows(*form), (QStringList{"Ames, Ames 2", "Cole, Cole 2"}));
        form->SelectContactRow(c.slot == 1 ? 0 : 1);
        for (int f = 0; f < ContactComments; ++f)
            EXPECT_EQ(form->ContactEdits[std::size_t(f)]->text(), shown[f]) << f;
        EXPECT_TRUE(form->PersonalRad1->isChecked());
        const QString program = State().Run.ProgramPath;
        form.reset();
        test::ResetStartupState();
        State().Run.ProgramPath = program;
    }
}

// A count line above the contacts the file holds: the start says how many it
// holds, the list shows those, and a save makes up no empty contact.
TEST_F(OrganiserEditing, ACountAboveTheContactsMakesUpNoEmptyContact)
{
    QList<QByteArray> lines = amesBellColeLines().mid(0, 2 + 2 * 22);
    lines[0] = "3";
    ASSERT_TRUE(test::writeBytes(file("Data/CONTACTS.TXT"), crlfJoined(lines)));
    TForm1 form;
    start(form);
    const QString notices = platform.messages.texts().filter(platform.path("Data\\CONTACTS.TXT")).join(" | ");
    EXPECT_TRUE(notices.contains("\rnumber of contacts on line 1: 3, now 2, as the file holds 2 contacts"))
        << notices.toStdString();
    form.AllBut->click();
    EXPECT_EQ(rows(form), (QStringList{"Ames, Ames 2", "Bell, Bell 2"}));
    enterContact(form, "Dunn", "Di", false);
    const QStringList saved = readTextLines(file("Data/CONTACTS.TXT"));
    ASSERT_EQ(saved.size(), 2 + 3 * 22);
    EXPECT_EQ(saved[0], "3");
    EXPECT_EQ(rows(form), (QStringList{"Ames, Ames 2", "Bell, Bell 2", "Dunn, Di"}));
}

// A contact edit still pending when the program ends is saved as Save
// Contact saves it; a new contact nothing was typed into is not.
TEST_F(OrganiserEditing, APendingContactEditIsSavedAtExit)
{
    for (const bool typed : {true, false}) {
        SCOPED_TRACE(typed ? "a job title typed" : "nothing typed");
        auto form = std::make_unique<TForm1>();
        start(*form);
        form->AllBut->click();
        enterContact(*form, "Brown", "Ann", false);
        if (typed) {
            form->EditContactButton2010->click();
            form->ContactEdits[ContactJobTitle]->setText("Surveyor");
        } else {
            form->NewContactButton2010->click();
        }
        form->PageControl1->setCurrentIndex(PageMini);
        form->PageControl1->setCurrentIndex(PagePIM);
        const QByteArray before = test::fileBytes(file("Data/CONTACTS.TXT"));
        try {
            form->About1Click(nullptr);
            ADD_FAILURE() << "Exit did not end the program";
        } catch (const Ended& e) {
            EXPECT_EQ(e.code, 0);
        }
        const QStringList lines = readTextLines(file("Data/CONTACTS.TXT"));
        if (typed) {
            ASSERT_EQ(lines.size(), 2 + 22);
            EXPECT_EQ(lines[2 + ContactSurname], "Brown");
            EXPECT_EQ(lines[2 + ContactJobTitle], "Surveyor");
        } else {
            EXPECT_EQ(test::fileBytes(file("Data/CONTACTS.TXT")), before);
        }
        ASSERT_TRUE(test::writeBytes(file("Data/CONTACTS.TXT"), "0\r\n\r\n"));
        const QString program = State().Run.ProgramPath;
        form.reset();
        test::ResetStartupState();
        State().Run.ProgramPath = program;
    }
}

// A contact typed when the session ends, while the contacts file cannot
// take it (its first line holds no count, so it is kept as it is): the
// contact would be in no file. It goes into a file of its own under Backups,
// and the error log names that file.
TEST_F(OrganiserEditing, AContactTypedThatCannotBeWrittenAtTheEndGoesUnderBackups)
{
    const QByteArray held = "three\r\n\r\nMr\r\nAmes\r\n";
    ASSERT_TRUE(test::writeBytes(file("Data/CONTACTS.TXT"), held));
    TForm1 form;
    start(form);
    form.PageControl1->setCurrentIndex(PagePIM);
    form.NewContactButton2010->click();
    form.ContactEdits[ContactSurname]->setText("Brown");
    form.ContactEdits[ContactChristianName]->setText("Ann");
    form.ContactEdits[ContactHomePhone]->setText("01632 960123");
    form.MemoEdit->setPlainText("met at the fair\nlikes tulips");
    platform.messages.clear();
    expectProgramEnds([] { EndOnSignal(); });
    EXPECT_EQ(test::fileBytes(file("Data/CONTACTS.TXT")), held);
    const QStringList log = readTextLines(file("DIAGNOSTICS/QVERRLOG.TXT"));
    ASSERT_FALSE(log.isEmpty());
    const QString named = test::textFileNamedBelow(log.last(), file("Backups/"));
    ASSERT_FALSE(named.isEmpty()) << log.last().toStdString();
    const QByteArray kept = test::fileBytes(named);
    EXPECT_TRUE(kept.contains(" Ann Brown\r\n")) << kept.toStdString();
    EXPECT_TRUE(kept.contains("Tel. 01632 960123\r\n")) << kept.toStdString();
    EXPECT_TRUE(kept.endsWith("met at the fair\r\nlikes tulips\r\n")) << kept.toStdString();
}

TEST_F(OrganiserEditing, QuotationsAreAddedInsertedAndDeletedButNeverTheLastOne)
{
    // Ten quotations.
    QByteArray ten;
    for (int i = 1; i <= 10; ++i)
        ten += encodeQuotationRecord({"Q" + QString::number(i), "A" + QString::number(i), "T"});
    ASSERT_TRUE(test::writeBytes(file("Data/QUOTES.DAT"), ten));
    TForm1 form;
    start(form);
    ASSERT_EQ(form.Organiser.Quotes.count(), 10);

    form.Button18->click();
    EXPECT_FALSE(form.Button6->isEnabled());
    form.Memo3->setPlainText(QString::fromUtf8("Neue Zeile\nzwei – ü"));
    form.Button20->click();
    EXPECT_TRUE(form.Button6->isEnabled());
    EXPECT_EQ(QFile(file("Data/QUOTES.DAT")).size(), 11 * 768);
    EXPECT_EQ(form.Label333->text(), "11/11");
    EXPECT_EQ(form.Label109->text(), QString::fromUtf8("\"Neue Zeile zwei – ü\""));
    form.MoveToQuote(QuoteMove::Previous);
    EXPECT_EQ(form.Memo3->toPlainText(), "Q10");

    // Insert before quotation 4.
    form.Organiser.Quotes.seek(3);
    form.ShowQuotation();
    form.Memo3->setPlainText("inserted");
    form.Button15->click();
    EXPECT_EQ(form.Organiser.Quotes.count(), 12);
    QuotationRecord r;
    ASSERT_TRUE(form.Organiser.Quotes.read(3, r));
    EXPECT_EQ(r.Text, "inserted");
    ASSERT_TRUE(form.Organiser.Quotes.read(4, r));
    EXPECT_EQ(r.Text, "Q4");

    // Delete the last: the one before is current.
    form.MoveToQuote(QuoteMove::Last);
    platform.messages.answers = {mrYes};
    form.Button6->click();
    EXPECT_EQ(form.Organiser.Quotes.count(), 11);
    EXPECT_EQ(form.Label333->text(), "11/11");
    EXPECT_EQ(form.Memo3->toPlainText(), "Q10");

    // Down to one, which stays.
    while (form.Organiser.Quotes.count() > 1) {
        platform.messages.answers = {mrYes};
        form.Button6->click();
    }
    platform.messages.clear();
    form.Button6->click();
    EXPECT_EQ(platform.messages.texts(), QStringList{"You cannot delete the only remaining quotation"});
    EXPECT_EQ(QFile(file("Data/QUOTES.DAT")).size(), 768);

    // The dump: number, quoted text, author, empty line.
    form.Button20MouseDown(Qt::RightButton);
    EXPECT_EQ(readTextLines(platform.path("Diagnostics\\QUOTES.TXT")), (QStringList{"1/1", "\"Q1\"", "A1", ""}));
}

// The counter follows the quotation in the editor: New shows the place the
// new one takes, and dropping it (Delete, or a move) shows the current one
// again.
TEST_F(OrganiserEditing, TheQuotationCounterFollowsANewQuotation)
{
    QByteArray ten;
    for (int i = 1; i <= 10; ++i)
        ten += encodeQuotationRecord({"Q" + QString::number(i), "A" + QString::number(i), "T"});
    ASSERT_TRUE(test::writeBytes(file("Data/QUOTES.DAT"), ten));
    TForm1 form;
    start(form);
    ASSERT_TRUE(form.Organiser.Quotes.seek(2));
    form.ShowQuotation();
    ASSERT_EQ(form.Label333->text(), "3/10");

    form.Button18->click();
    EXPECT_EQ(form.Label333->text(), "11/11");
    form.Memo3->setPlainText("typed");
    EXPECT_EQ(form.Label333->text(), "11/11");
    form.MoveToQuote(QuoteMove::Previous);  // a move drops the new quotation
    EXPECT_EQ(form.Memo3->toPlainText(), "Q2");
    EXPECT_EQ(form.Label333->text(), "2/10");
    form.Button20->click();  // New, Insert and Delete come back with a Save
    EXPECT_EQ(form.Label333->text(), "2/10");

    form.Button18->click();
    EXPECT_EQ(form.Label333->text(), "11/11");
    platform.messages.answers = {mrYes};
    form.Button6Click(form.Button6);  // Delete drops the new quotation
    EXPECT_EQ(form.Memo3->toPlainText(), "Q2");
    EXPECT_EQ(form.Label333->text(), "2/10");
    form.Button20->click();

    form.Button18->click();
    form.Memo3->setPlainText("saved");
    form.Button20->click();
    EXPECT_EQ(form.Label333->text(), "11/11");
    EXPECT_EQ(form.Organiser.Quotes.count(), 11);
}
