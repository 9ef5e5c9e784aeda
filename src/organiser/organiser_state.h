#pragma once

#include "organiser/contacts.h"
#include "organiser/diary_store.h"
#include "organiser/quotations.h"

// What the main window keeps of the personal organiser besides the event
// scheme: the quotations file and its current record, the diary store and
// the contacts with the rows of the list.
namespace qv {

struct OrganiserState {
    QuotationsFile Quotes;       // Data\QUOTES.DAT, open while the program runs
    QuotationRecord QuoteBuffer; // the record last read
    int QuoteCount = 0;          // quotations last counted

    DiaryStore Diary;

    ContactsRead Contacts;       // ContactTable and ContactCount
    ContactList ContactRows;     // the rows of ContactsListBox and their slots
    ContactGroup ContactFilter = ContactGroup::Personal; // the filter of the rows
    int SelectedContactRow = 0;  // the row shown (from 1), 0 for none
};

} // namespace qv
