// The PIM tab's address book: the filter buttons, the list and the record
// view of the selected contact.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"

// Personal wins if both buttons are checked. When neither is checked, the filter is All.
qv::ContactGroup TForm1::PressedContactGroup() const
{
    if (PersonalBut->isChecked())
        return qv::ContactGroup::Personal;
    if (BusinessBut->isChecked())
        return qv::ContactGroup::Business;
    return qv::ContactGroup::All;
}

// Each call rereads the contacts file and filters it by the group whose button is checked. The
// list is refilled with its signals blocked, so clearing and adding rows fires no selection
// handlers.
void TForm1::ReadContacts()
{
    qv::OrganiserState& o = Organiser;
    const QString path = qv::services().workFolder.path(QStringLiteral("Data\\CONTACTS.TXT"));
    qv::FileError(path);
    o.ContactFilter = PressedContactGroup();
    o.Contacts = qv::ReadContactsFile(path);
    o.ContactRows = qv::FilterContacts(o.Contacts.ContactTable, o.ContactFilter);
    const QSignalBlocker quiet(ContactsListBox);
    ContactsListBox->clear();
    ContactsListBox->addItems(o.ContactRows.Rows);
}

void TForm1::ContactsListBoxClick(QObject* /*Sender*/)
{
    qv::OrganiserState& o = Organiser;
    // The row is 1-based. With no current row, currentRow() gives -1, so the row becomes 0, fails
    // the range check below and leaves the record view empty.
    o.SelectedContactRow = ContactsListBox->currentRow() + 1;
    Label281->setText(qv::ContactStatusText(o.ContactFilter, o.SelectedContactRow,
                                            o.ContactRows.ContactListCount(), o.Contacts.ContactCount));
    // No row shown: the record view is emptied.
    qv::ContactRecord shown;
    if (o.SelectedContactRow >= 1 && o.SelectedContactRow <= o.ContactRows.ContactListCount()) {
        // ContactListMap turns a shown row into a 1-based slot of ContactTable. For example, shown
        // row 3 reads map[2]; if that holds 7, ContactTable[6] is shown.
        const int slot = o.ContactRows.ContactListMap[std::size_t(o.SelectedContactRow - 1)];
        shown = o.Contacts.ContactTable[std::size_t(slot - 1)];
    }
    for (int f = 0; f < qv::ContactComments; ++f) {
        ContactEdits[std::size_t(f)]->setText(shown.Fields[std::size_t(f)]);
        ContactEdits[std::size_t(f)]->setReadOnly(true);
    }
    MemoEdit->setPlainText(shown[qv::ContactComments]);
    MemoEdit->setReadOnly(true);
    // A type the file holds as neither personal nor business shows neither.
    for (QRadioButton* type : {PersonalRad1, Businessrad1}) {
        const bool chosen = shown[qv::ContactType] == (type == PersonalRad1 ? QLatin1String("0") : QLatin1String("1"));
        type->setAutoExclusive(false);
        type->setChecked(chosen);
        type->setAutoExclusive(true);
    }
    GroupBox3->setEnabled(false);
}

namespace {

// The list is filtered by whichever button is checked, not by group; group only sets the stored
// favourite. The list's first row is selected quietly, then the click handler reads it to fill the
// record view.
void FilterClick(TForm1& form, qv::ContactGroup group)
{
    form.ReadContacts();
    {
        const QSignalBlocker quiet(form.ContactsListBox);
        form.ContactsListBox->setCurrentRow(0);
    }
    form.Organiser.SelectedContactRow = 0;
    form.ContactsListBoxClick(form.ContactsListBox);
    qv::State().Options.FavouriteContactGroup = int(group);
}

} // namespace

void TForm1::PersonalButClick(QObject* /*Sender*/) { FilterClick(*this, qv::ContactGroup::Personal); }
void TForm1::BusinessButClick(QObject* /*Sender*/) { FilterClick(*this, qv::ContactGroup::Business); }
void TForm1::AllButClick(QObject* /*Sender*/) { FilterClick(*this, qv::ContactGroup::All); }
