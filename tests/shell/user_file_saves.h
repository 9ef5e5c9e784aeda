#pragma once

// Whole starts on a work folder as the program entry makes them, and the
// window's own ordinary saves of the user's files, for the tests that damage
// a file, start, save and look at what the file holds afterwards.
#include <exception>

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "locations/replace_favourite_dialog.h"
#include "organiser/contacts.h"
#include "organiser/new_event_dialog.h"
#include "shell/end_sequence.h"
#include "shell/pages.h"
#include "shell/startup_first_half.h"
#include "support/file_checks.h"
#include "support/startup_fixture.h"

namespace qv::test {

// What the edits of a record put into the file.
inline constexpr const char* kEditedJobTitle = "Surveyor";
inline constexpr const char* kEditedEventMark = " (edited)";

// Today's On This Day file at the fixture's date, 5 March 2026.
inline constexpr const char* kTodaysDayFile = "On This Day\\061 - 091 March\\065MAR05.TXT";

// A day file for today, as the first start splits them: ten dated lines.
inline void writeTodaysDayFile(const FakePlatform& platform)
{
    // Every month folder is there, as after a first start, so the start
    // makes none of them.
    for (int month = 1; month <= 12; ++month)
        ASSERT_TRUE(QDir().mkpath(platform.path("On This Day\\" + OnThisDayMonthFolder(month))));
    const QString path = platform.path(kTodaysDayFile);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QByteArray day;
    for (int i = 1; i <= 10; ++i)
        day += "18" + QByteArray::number(10 + i) + ": something happened on this day\r\n";
    ASSERT_TRUE(writeBytes(path, day));
}

class SavingStartupFixture : public StartupFixture {
protected:
    // Starts as the program entry does: an error that reaches it ends the
    // program with the error's message. The exit code when the start ended
    // the program, -1 when it runs.
    int startAsTheProgram(TForm1& form)
    {
        try {
            try {
                form.FormCreate(&form);
            } catch (const std::exception& e) {
                AppException(nullptr, QString::fromUtf8(e.what()));
            }
        } catch (const Ended& e) {
            return e.code;
        }
        return -1;
    }

    // New Event, "Founders' Day" on the first Sunday of March, Save.
    void saveNewEvent(TForm1& form)
    {
        form.NewEventButton2010Click(&form);
        ASSERT_NE(form.Form2, nullptr);
        form.Form2->Event->setText("Founders' Day");
        form.Form2->EventDay->setCurrentIndex(3);
        form.Form2->EventWeekDay->setCurrentIndex(7);
        form.Form2->EventMonth->setCurrentIndex(2);
        form.Form2->SaveButton->click();
    }

    // New Contact, surname "Dunn", Save.
    void saveNewContact(TForm1& form)
    {
        form.NewContactButton2010->click();
        form.ContactEdits[ContactSurname]->setText("Dunn");
        form.NewContactButton2010->click();
    }

    // New quotation, "Well begun is half done." by Aristotle, Save.
    void saveNewQuotation(TForm1& form)
    {
        form.Button18Click(form.Button18);
        form.Memo3->setPlainText("Well begun is half done.");
        form.AuthorEdit->setText("Aristotle");
        form.CategoryEdit->setText("Work");
        form.Button20Click(form.Button20);
    }

    // Edit Contact on the first contact of the file (listed first under
    // All), the job title kEditedJobTitle typed, Save Contact.
    void editFirstContact(TForm1& form)
    {
        form.AllBut->click();
        form.SelectContactRow(0);
        platform.messages.answers = {mrYes};  // a question before an edit that leaves a line out
        form.EditContactButton2010->click();
        form.ContactEdits[ContactJobTitle]->setText(kEditedJobTitle);
        form.NewContactButton2010->click();
    }
    // Delete Contact on the first contact listed under All.
    void deleteFirstContact(TForm1& form)
    {
        form.AllBut->click();
        form.SelectContactRow(0);
        platform.messages.answers = {mrYes};
        form.DeleteContactButton2010->click();
    }

    // The first event of the scheme (first by name, as the shipped schemes
    // are sorted) renamed with Edit Event (kEditedEventMark added) and Save.
    void editFirstEvent(TForm1& form)
    {
        form.PageControl1->setCurrentIndex(PageEventEditor);
        form.EventEditorListBox->setCurrentRow(0);
        form.EditEventButton2010Click(&form);
        ASSERT_NE(form.Form2, nullptr);
        form.Form2->Event->setText(form.Form2->Event->text() + kEditedEventMark);
        form.Form2->SaveButton->click();
    }
    // Delete Event on the first event listed.
    void deleteFirstEvent(TForm1& form)
    {
        form.PageControl1->setCurrentIndex(PageEventEditor);
        form.EventEditorListBox->setCurrentRow(0);
        platform.messages.answers = {mrYes};
        form.DeleteEventButton2010Click(&form);
    }

    // Edinburgh stored among the favourites (in the slot ranked 1), not as
    // the home.
    void storeEdinburgh(TForm1& form)
    {
        form.ContinentCombo->setCurrentIndex(0);  // "United Kingdom"
        const int edinburgh = form.CityCombo->findText("Edinburgh");
        ASSERT_GE(edinburgh, 0);
        form.CityCombo->setCurrentIndex(edinburgh);
        form.StoreButtonClick(form.StoreButton);
        ASSERT_NE(form.ReplaceForm, nullptr);
        platform.messages.answers = {mrNo};
        form.ReplaceForm->Button2Click();
    }
};

} // namespace qv::test
