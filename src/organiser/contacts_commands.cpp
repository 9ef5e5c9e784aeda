// The PIM tab's commands: New/Save Contact, Edit Contact and Delete
// Contact/Cancel. Every change is written to the contacts file at once; a
// write that fails leaves the file and the list as they were and says so.
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "organiser/contacts.h"
#include "platform/services.h"
#include "platform/user_file_net.h"
#include "shell/app_state.h"
#include "shell/main_window.h"

namespace {

const QString kNewContact = QStringLiteral("New Contact");
const QString kSaveContact = QStringLiteral("Save Contact");
const QString kEditContact = QStringLiteral("Edit Contact");
const QString kDeleteContact = QStringLiteral("Delete Contact");
const QString kCancel = QStringLiteral("Cancel");

// The contact typed, as the address book's export shows one, its comments as
// typed, line by line: for a file of its own when the contacts file cannot
// take it at the end.
QStringList typedContactLines(const TForm1& form)
{
    QStringList lines = qv::ContactsExportLines({form.ContactFromControls()});
    lines.removeLast();  // the empty line after the contact
    lines.removeLast();  // the comments, as one line
    return lines + form.MemoEdit->toPlainText().split(u'\n');
}

} // namespace

void TForm1::SetContactEditing(bool Editing)
{
    for (QLineEdit* edit : ContactEdits)
        edit->setReadOnly(!Editing);
    MemoEdit->setReadOnly(!Editing);
    GroupBox3->setEnabled(Editing);
    NewContactButton2010->setText(Editing ? kSaveContact : kNewContact);
    DeleteContactButton2010->setText(Editing ? kCancel : kDeleteContact);
}

qv::ContactRecord TForm1::ContactFromControls() const
{
    qv::ContactRecord record;
    for (int f = 0; f < qv::ContactComments; ++f)
        record.Fields[std::size_t(f)] = ContactEdits[std::size_t(f)]->text();
    record[qv::ContactComments] = MemoEdit->toPlainText();
    // Neither chosen: the type as the file holds it stays (see the edit).
    record[qv::ContactType] = PersonalRad1->isChecked()   ? QStringLiteral("0")
                              : Businessrad1->isChecked() ? QStringLiteral("1")
                                                          : QString();
    return qv::StorableContact(record);
}

bool TForm1::WriteContacts(const std::vector<qv::ContactRecord>& Table)
{
    const QString path = qv::services().workFolder.path(QStringLiteral("Data\\CONTACTS.TXT"));
    QString error;
    // A file that could not be read would lose every contact it holds.
    const qv::ContactsRead& read = Organiser.Contacts;
    if (!read.FileRead || read.CountNotNumber)
        error = QStringLiteral("The file could not be read, so it is not overwritten");
    else if (qv::WriteContactsFile(path, Table, &error))
        return true;
    error += QStringLiteral("\rThe file keeps the contacts it held before.");
    // At the end the page goes: the contact typed goes into a file of its own.
    if (qv::State().Run.KeepingTypedAtEnd)
        error += QStringLiteral("\r") + qv::KeepUnsavedText(QStringLiteral("CONTACTS.TXT"), typedContactLines(*this));
    if (qv::services().messages)
        qv::services().messages->error(QStringLiteral("The contacts could not be saved to ") + path +
                                       QStringLiteral(":\r") + error);
    return false;
}

void TForm1::SelectContactRow(int Row)
{
    {
        const QSignalBlocker quiet(ContactsListBox);
        ContactsListBox->setCurrentRow(Row);
    }
    ContactsListBoxClick(ContactsListBox);
}

void TForm1::NewContactButton2010Click(QObject* /*Sender*/)
{
    qv::OrganiserState& o = Organiser;
    if (NewContactButton2010->text() != kSaveContact) {
        if (o.Contacts.ContactCount > qv::ContactTableSize - 1) {
            if (qv::services().messages)
                qv::services().messages->warning(QStringLiteral("Maximum of 150 Contacts reached!"));
            return;
        }
        for (QLineEdit* edit : ContactEdits)
            edit->clear();
        MemoEdit->clear();
        // A new contact is personal unless Business is chosen.
        if (!Businessrad1->isChecked())
            PersonalRad1->setChecked(true);
        SetContactEditing(true);
        EditContactButton2010->hide();
        EditContactButton2010->setText(kNewContact);
        ContactWhenEditingBegan = ContactFromControls();
        return;
    }

    qv::ContactRecord entered = ContactFromControls();
    if (EditContactButton2010->text() == kNewContact) {
        std::vector<qv::ContactRecord> table = o.Contacts.ContactTable;
        table.push_back(entered);
        // Among equal surnames the new contact stays the last.
        qv::SortContactsBySurname(table);
        if (!WriteContacts(table))
            return;  // still entering: nothing typed is lost
        SetContactEditing(false);
        ReadContacts();
        int newSlot = 0;
        for (int i = int(table.size()); i >= 1; --i)
            if (table[std::size_t(i - 1)].Fields == entered.Fields) {
                newSlot = i;
                break;
            }
        const auto& map = o.ContactRows.ContactListMap;
        const auto row = std::find(map.begin(), map.end(), newSlot);
        SelectContactRow(row == map.end() ? -1 : int(row - map.begin()));
        EditContactButton2010->setText(kEditContact);
        EditContactButton2010->show();
        return;
    }

    // An edited contact goes back into its own slot; the order stays.
    const int row = o.SelectedContactRow;
    if (row < 1 || row > o.ContactRows.ContactListCount()) {
        SetContactEditing(false);
        EditContactButton2010->show();
        return;
    }
    const int slot = o.ContactRows.ContactListMap[std::size_t(row - 1)];
    std::vector<qv::ContactRecord> table = o.Contacts.ContactTable;
    // Only this contact's own lines change: a type that reads as neither
    // personal nor business, and not chosen, stays as the file holds it.
    if (entered[qv::ContactType].isEmpty())
        entered[qv::ContactType] = table[std::size_t(slot - 1)][qv::ContactType];
    table[std::size_t(slot - 1)] = entered;
    if (!WriteContacts(table))
        return;
    o.Contacts.ContactTable = std::move(table);
    SetContactEditing(false);
    EditContactButton2010->show();
    ContactsListBox->item(row - 1)->setText(entered[qv::ContactSurname] + QStringLiteral(", ") +
                                            entered[qv::ContactChristianName]);
    // The view shows the fields as stored (a line break or tab as a blank).
    SelectContactRow(row - 1);
}

void TForm1::KeepTypedContact()
{
    if (NewContactButton2010 && NewContactButton2010->text() == kSaveContact &&
        ContactFromControls().Fields != ContactWhenEditingBegan.Fields)
        NewContactButton2010Click(NewContactButton2010);
}

void TForm1::EditContactButton2010Click(QObject* /*Sender*/)
{
    const qv::OrganiserState& o = Organiser;
    const int row = o.SelectedContactRow;
    if (row < 1 || row > o.ContactRows.ContactListCount())
        return;  // no contact shown: nothing to edit
    // A contact the file holds more lines for than its fields: the save of
    // the edit leaves the others out, so it is said before editing begins.
    const int slot = o.ContactRows.ContactListMap[std::size_t(row - 1)];
    const qv::ContactRecord& shown = o.Contacts.ContactTable[std::size_t(slot - 1)];
    if (const QString question = qv::ContactEditLeavesOutQuestion(shown); !question.isEmpty()) {
        if (!qv::services().messages ||
            qv::services().messages->show({question, qv::MessageKind::Confirmation, qv::mbYes | qv::mbNo,
                                           kEditContact, {}}) != qv::mrYes)
            return;
    }
    SetContactEditing(true);
    // A contact read from lines out of shape with none that reads as its
    // type is saved as personal unless Business is chosen, as a new one is:
    // the lists show it.
    if (!shown.LinesAsRead.isEmpty() && !PersonalRad1->isChecked() && !Businessrad1->isChecked())
        PersonalRad1->setChecked(true);
    EditContactButton2010->hide();
    ContactWhenEditingBegan = ContactFromControls();
}

void TForm1::DeleteContactButton2010Click(QObject* /*Sender*/)
{
    qv::OrganiserState& o = Organiser;
    if (DeleteContactButton2010->text() == kCancel) {
        SetContactEditing(false);
        EditContactButton2010->setText(kEditContact);
        EditContactButton2010->show();
        SelectContactRow(o.SelectedContactRow - 1);
        return;
    }
    const int row = o.SelectedContactRow;
    if (row < 1 || row > o.ContactRows.ContactListCount())
        return;  // no contact shown
    const int slot = o.ContactRows.ContactListMap[std::size_t(row - 1)];
    const QString question = qv::ContactDeleteQuestion(o.Contacts.ContactTable[std::size_t(slot - 1)]);
    if (!qv::services().messages ||
        qv::services().messages->show({question, qv::MessageKind::Confirmation, qv::mbYes | qv::mbNo,
                                       kDeleteContact, {}}) != qv::mrYes)
        return;
    std::vector<qv::ContactRecord> table = o.Contacts.ContactTable;
    qv::DeleteContactSlot(table, slot);
    if (!WriteContacts(table))
        return;
    ReadContacts();
    o.SelectedContactRow = 0;
    SelectContactRow(0);
}
